#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;
class Scene;

// A thing in a scene: a name, a tag, an active flag, a transform and components. Owned by
// its parent's transform, or by its scene when it is a root.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object in the current runtime: under parent, or a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and all its ancestors, and in a scene.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs OnEnable/OnDisable (and first Awake) of the components whose activity changes.
    void SetActive(bool active);

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }
    GameObject* parent() const;
    Scene* scene() const { return _scene; }
    Runtime& runtime() const { return *_runtime; }
    // Where it comes in the order of the loaded scenes (the active scene, then the persistent
    // one, depth first): keys compare with <. For the few objects a lookup keeps in a list.
    std::vector<int> SceneOrderKey() const;

    // Adds a component; its Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        component->_updates = Component::UpdatesEachFrame<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            component->_factory = [] {
                auto blank = std::make_unique<T>();
                blank->_updates = Component::UpdatesEachFrame<T>();
                return std::unique_ptr<Component>(std::move(blank));
            };
        }
        AttachComponent(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // Components found by class (a checked cast, so a base class finds its subclasses).
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = ComponentCast<T>::From(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = ComponentCast<T>::From(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object first, then its descendants depth first; only active objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _transform._children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors; only active objects unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->parent()) {
            if (includeInactive || object->_activeInHierarchy) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    std::size_t componentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components.at(index).get(); }

    // A descendant by slash path of names below this object ("Body/Arm"), inactive included.
    GameObject* Find(std::string_view path) const;
    // Names from the scene root down to this object, joined by "/".
    std::string Path() const;

    // Left by a walk over part of the tree on the objects it is to visit, instead of a set of
    // them: a value each walk takes anew marks its own.
    std::uint64_t walkMark() const { return _walkMark; }
    void SetWalkMark(std::uint64_t mark) const { _walkMark = mark; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class ObjectBuilder;

    GameObject(Runtime& runtime, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* match = ComponentCast<T>::From(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _transform._children) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    Runtime* _runtime;
    Scene* _scene = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;  // a template tree under construction: nothing wakes yet
    // Components that update each frame on this object and below it, so the frame's walk
    // skips the branches (tiles, drawings, panel icons) that have none.
    int _updatingBelow = 0;
    bool _destroying = false;
    mutable std::uint64_t _walkMark = 0;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
