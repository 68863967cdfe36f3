/*
 * Walks the play area's object tree once, depth first, sorting the components it meets into lists
 * and keeping the first robot. Gather runs the walk and returns the result by value; ActiveTiles
 * filters the tile list afresh at each call. The lists hold plain pointers into the scene, so they
 * are usable only while those objects live.
 */
#include "world4/play/PlayAreaObjects.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/VisualTileHandlerW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawningHandlerW4.h"

namespace zefo {

namespace {

template <class T>
void Take(engine::Component* component, std::vector<T*>& into) {
    if (T* match = engine::ComponentCast<T>::From(component)) {
        into.push_back(match);
    }
}

void Visit(engine::GameObject& object, PlayAreaObjects& found) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component* component = object.GetComponentAt(i);
        Take(component, found.tiles);
        Take(component, found.visualTiles);
        Take(component, found.drawings);
        if (found.robot == nullptr) {
            found.robot = engine::ComponentCast<RobotHandlerW4Play>::From(component);
        }
    }
    const engine::Transform* transform = object.transform();
    // Children follow the object's own components, which gives the lists their scene order.
    for (std::size_t i = 0; i < transform->childCount(); ++i) {
        Visit(*transform->GetChild(i)->gameObject(), found);
    }
}

}  // namespace

PlayAreaObjects PlayAreaObjects::Gather(engine::GameObject& area) {
    PlayAreaObjects found;
    Visit(area, found);
    return found;
}

std::vector<TileHandlerW4*> PlayAreaObjects::ActiveTiles() const {
    std::vector<TileHandlerW4*> active;
    active.reserve(tiles.size());
    for (TileHandlerW4* tile : tiles) {
        // Tested at the time of the call, so a tile switched off since Gather is left out.
        if (tile->gameObject()->activeInHierarchy()) {
            active.push_back(tile);
        }
    }
    return active;
}

}  // namespace zefo
