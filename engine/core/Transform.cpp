/*
 * Derives world placement from local values by walking up the parents on each call; no world value
 * is stored, so moving a parent needs no update of its children. The world setters convert into
 * the parent's space and go through the local setters, which call Changed when the value differs.
 * SetParent and SetSiblingIndex edit the lists that own the objects, either the parent's children
 * or the scene's roots, and raise the runtime's hierarchy version.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// An axis scaled to 0 can't be undone; it yields 0 here, so no infinity or NaN gets into local
// positions and scales.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 Divide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

}  // namespace

Transform::Transform(GameObject& gameObject) : _gameObject(&gameObject) {}

Transform::~Transform() = default;

void Transform::SetLocalRotation(Quaternion rotation) {
    // Compared after normalizing, since the stored value is normalized too. The test is by
    // component, so a quaternion and its negation, though the same turn, count as a change.
    const Quaternion normalized = rotation.Normalized();
    if (normalized.x != _localRotation.x || normalized.y != _localRotation.y ||
        normalized.z != _localRotation.z || normalized.w != _localRotation.w) {
        _localRotation = normalized;
        Changed();
    }
}

Vector3 Transform::position() const {
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    // Normalized at each level, so that rounding errors don't build up in deep trees.
    return _parent != nullptr ? (_parent->rotation() * _localRotation).Normalized()
                              : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse has to stand on the left.
    SetLocalRotation(_parent != nullptr ? _parent->rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    return _parent != nullptr ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::Rotate(Vector3 eulerDegrees) {
    SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees));
}

// Scale, then rotation, then position, then the same in each parent. With position (10,0,0), scale
// 2 and no rotation or parent, (1,0,0) becomes (12,0,0).
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent =
        _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
    return _parent != nullptr ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, the outermost parent first: (12,0,0) in the example there
// gives (12 - 10) / 2 = 1 again.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent =
        _parent != nullptr ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return Divide(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    return top;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    GameObject& self = *_gameObject;
    // Children are owned by their parent, so a loop would cut the tree off from its scene and
    // leave the walks to the root without an end.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("cannot put '" + self.Path() + "' under itself or its own child '" +
                   parent->gameObject()->Path() + "'");
        return;
    }
    if (self._destroying || (parent != nullptr && parent->_gameObject->_destroying)) {
        Log::Warning("cannot re-parent '" + self.Path() + "' while it is being destroyed");
        return;
    }
    Scene* scene = parent != nullptr ? parent->_gameObject->_scene : self._scene;
    if (scene == nullptr) {
        return;  // a tree still being built; the builder places it
    }
    // Read before the move, while _parent still leads to the old placement.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Runtime& runtime = self.runtime();
    // From here until the push below, this local pointer is the object's only owner; a return in
    // between would destroy the object.
    std::unique_ptr<GameObject> owned = runtime.TakeOwned(self);
    if (parent != nullptr) {
        parent->_children.push_back(std::move(owned));
        Runtime::CountUpdating(parent->_gameObject, self._updatingBelow);
    } else {
        scene->_roots.push_back(std::move(owned));
    }
    _parent = parent;
    Runtime::SetSceneOfTree(self, scene);
    ++runtime._hierarchyVersion;

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of world scale 4 becomes local 0.5. The field is written
        // directly because Changed follows in any case.
        _localScale = parent != nullptr ? Divide(worldScale, parent->lossyScale()) : worldScale;
    }
    // Needed even when the local values stay as they were: the new parent alone can alter the
    // world placement, and PlacementStamp has to show it.
    Changed();
    runtime.RefreshActivity(self);
}

// An index out of range throws std::out_of_range.
Transform* Transform::GetChild(std::size_t index) const {
    return _children.at(index)->transform();
}

// Null for a root that has no scene yet, as in a tree still being built; the callers check for it.
std::vector<std::unique_ptr<GameObject>>* Transform::SiblingList() const {
    if (_parent != nullptr) {
        return &_parent->_children;
    }
    return _gameObject->_scene != nullptr ? &_gameObject->_scene->_roots : nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto* siblings = SiblingList();
    if (siblings == nullptr) {
        return 0;
    }
    const auto it = std::find_if(siblings->begin(), siblings->end(),
                                 [this](const auto& s) { return s.get() == _gameObject; });
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = SiblingList();
    if (siblings == nullptr || siblings->empty()) {
        return;
    }
    const int last = static_cast<int>(siblings->size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    auto begin = siblings->begin();
    if (target < current) {
        // Moves one object back and shifts those between by one, keeping their order: in A B C D,
        // moving D to 1 gives A D B C.
        std::rotate(begin + target, begin + current, begin + current + 1);
        ++_gameObject->runtime()._hierarchyVersion;
        FrameChanges::Mark();  // the drawing order follows the sibling order
    } else if (target > current) {
        // The same forward: in A B C D, moving A to 2 gives B C A D.
        std::rotate(begin + current, begin + current + 1, begin + target + 1);
        ++_gameObject->runtime()._hierarchyVersion;
        FrameChanges::Mark();
    }
}

void Transform::SetAsLastSibling() {
    if (const auto* siblings = SiblingList()) {
        SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
    }
}

// An empty path gives this transform, and empty parts are skipped, so "Body//Arm" equals
// "Body/Arm". Among children of the same name the first is taken for good: if it lacks the next
// part the result is null, even when a later namesake has it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
