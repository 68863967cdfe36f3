/*
 * Ties a named object to its transform, components and runtime. Parent, path and search questions
 * are answered through the transform tree, while activity changes and new components are reported
 * to the runtime once the object's own state is updated.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/FrameChanges.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : _runtime(&runtime), _name(std::move(name)), _transform(*this) {}

// Children (through the transform) go first, then the components.
GameObject::~GameObject() {
    _transform._children.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Get().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::parent() const {
    return _transform._parent != nullptr ? _transform._parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    _activeSelf = active;
    FrameChanges::Mark();
    _runtime->RefreshActivity(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The back pointer and list entry are set before SyncComponent, so hooks run from there can
    // use gameObject().
    added._gameObject = this;
    _components.push_back(std::move(component));
    if (added._updates) {
        Runtime::CountUpdating(this, 1);
    }
    FrameChanges::Mark();
    _runtime->SyncComponent(added);
}

std::vector<int> GameObject::SceneOrderKey() const {
    std::vector<int> key;
    for (const Transform* at = &_transform; at != nullptr; at = at->parent()) {
        key.push_back(at->GetSiblingIndex());
    }
    // Indices are gathered from the object up to its root, then reversed with this flag in front.
    // Sibling index 2 under a root at index 1 in an ordinary scene pushes 2, 1, 0 and returns 0,
    // 1, 2. Compared as vectors, parents sort before their children and persistent scenes come
    // last.
    key.push_back(_scene != nullptr && _scene->IsPersistent() ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

GameObject* GameObject::Find(std::string_view path) const {
    const Transform* found = _transform.Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    const GameObject* up = parent();
    return up != nullptr ? up->Path() + "/" + _name : _name;
}

}  // namespace engine
