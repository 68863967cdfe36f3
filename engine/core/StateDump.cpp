/*
 * Turns the runtime's loaded scenes into an ordered JSON tree, with keys in the order they are
 * assigned. DumpState writes the clock, then passes each scene root to DumpObject, which recurses
 * through the transform's children. The result holds copied values only, so it stays valid after
 * the objects change or go away.
 */
#include "engine/core/StateDump.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

nlohmann::ordered_json DumpObject(const GameObject& object) {
    nlohmann::ordered_json record;
    record["name"] = object.name();
    record["tag"] = object.tag();
    // Both flags are kept since they can differ: an object that is itself active under an inactive
    // parent gives true, then false.
    record["active"] = object.activeSelf();
    record["activeInHierarchy"] = object.activeInHierarchy();
    const Vector3 position = object.transform()->position();
    record["position"] = {{"x", position.x}, {"y", position.y}, {"z", position.z}};
    // Starting from array() makes an object without components give [] instead of null; the other
    // lists do the same.
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        components.push_back(object.GetComponentAt(i)->TypeName());
    }
    record["components"] = std::move(components);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < object.transform()->childCount(); ++i) {
        children.push_back(DumpObject(*object.transform()->GetChild(i)->gameObject()));
    }
    record["children"] = std::move(children);
    return record;
}

}  // namespace

nlohmann::ordered_json DumpState(const Runtime& runtime) {
    nlohmann::ordered_json state;
    state["frame"] = runtime.time().frameCount;
    state["time"] = runtime.time().time;
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    // The active scene comes first, the persistent one after it.
    for (const Scene* scene : runtime.loadedScenes()) {
        nlohmann::ordered_json entry;
        entry["name"] = scene->name();
        nlohmann::ordered_json objects = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            objects.push_back(DumpObject(*scene->GetRoot(i)));
        }
        entry["objects"] = std::move(objects);
        scenes.push_back(std::move(entry));
    }
    state["scenes"] = std::move(scenes);
    return state;
}

}  // namespace engine
