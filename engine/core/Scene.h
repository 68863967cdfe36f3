#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace engine {

class Component;
class GameObject;

// A loaded scene: its name, its root objects (which it owns) in order, the sorting layer
// names from its file (back to front) and its handler component, if the file names one.
class Scene final {
public:
    Scene(std::string name, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<std::string>& sortingLayers() const { return _sortingLayers; }
    void SetSortingLayers(std::vector<std::string> layers) { _sortingLayers = std::move(layers); }
    // The scene file's "handler" component (null if none, or destroyed).
    Component* handler() const { return _handler.Get(); }
    // The scene of the objects that survive scene loads.
    bool IsPersistent() const { return _persistent; }

    std::size_t rootCount() const { return _roots.size(); }
    GameObject* GetRoot(std::size_t index) const { return _roots.at(index).get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Runtime;
    friend class Transform;

    std::string _name;
    bool _persistent;
    std::vector<std::string> _sortingLayers;
    ObjectRef<Component> _handler;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
