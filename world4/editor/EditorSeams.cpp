/*
 * Implements the template drawings as the child nodes of one container, which both start calls
 * set. The list is not cached: saving, moving and hiding walk the container's children afresh, so
 * they act on whatever is there at that moment. Requests to draw something new only write a log
 * line.
 */
#include "world4/editor/EditorSeams.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace zefo {

void KeptDrawingTemplates::Initialize(GameObjectHandler* drawingsContainer) {
    _container = drawingsContainer;
}

void KeptDrawingTemplates::LoadFromStructure(GameObjectHandler* drawingsContainer) {
    _container = drawingsContainer;
}

// Follows child order, which is therefore the order of the saved records. Children without a
// GameObjectHandler are skipped, and without a container the list is empty, so the callers' loops
// do nothing.
std::vector<GameObjectHandler*> KeptDrawingTemplates::Drawings() const {
    std::vector<GameObjectHandler*> drawings;
    if (!_container) {
        return drawings;
    }
    engine::Transform* transform = _container->transform();
    for (std::size_t i = 0; i < transform->childCount(); ++i) {
        if (auto* node = transform->GetChild(i)->gameObject()->GetComponent<GameObjectHandler>()) {
            drawings.push_back(node);
        }
    }
    return drawings;
}

ConfigList KeptDrawingTemplates::GetDictForSaveToFile() {
    ConfigList records;
    for (GameObjectHandler* drawing : Drawings()) {
        // The record is made from the node's present state, so a preceding MoveAll is included.
        records.push_back(drawing->SaveStatus());
    }
    return records;
}

void KeptDrawingTemplates::MoveAll(engine::Vector3 vector) {
    for (GameObjectHandler* drawing : Drawings()) {
        drawing->MoveIn(vector);
    }
}

void KeptDrawingTemplates::UpdateScale(float /*playgroundScale*/) {}

void KeptDrawingTemplates::SetVisibleLines(bool visible) {
    for (GameObjectHandler* drawing : Drawings()) {
        if (visible) {
            drawing->Show();
        } else {
            drawing->Hide();
        }
    }
}

void KeptDrawingTemplates::AddNewLine(engine::Vector2 /*localPosition*/) {
    engine::Log::Info("Template lines can't be drawn in this editor yet.");
}

void KeptDrawingTemplates::AddPointToSelectedLine(TileHandlerW4& /*tile*/) {
    engine::Log::Info("Template lines can't be drawn in this editor yet.");
}

void KeptDrawingTemplates::CreateStamp(int /*stampNumber*/, TileHandlerW4& /*tile*/) {
    engine::Log::Info("Template stamps can't be placed in this editor yet.");
}

void KeptDrawingTemplates::BringTo(GameObjectHandler* /*drawing*/, bool /*top*/) {}

}  // namespace zefo
