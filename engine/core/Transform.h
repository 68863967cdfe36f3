#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FrameChanges.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Placement of a game object: local position, rotation and scale relative to its parent, and
// the ordered list of its children (which the transform owns).
class Transform final {
public:
    explicit Transform(GameObject& gameObject);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        if (!(position == _localPosition)) {
            _localPosition = position;
            Changed();
        }
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    // Euler angles in degrees (z, then x, then y), each in [0, 360).
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        if (!(scale == _localScale)) {
            _localScale = scale;
            Changed();
        }
    }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the local scales (exact without skew).
    Vector3 lossyScale() const;

    // Turns by these Euler angles (degrees) about the object's own axes.
    void Rotate(Vector3 eulerDegrees);

    // Local point of this object to world, and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // A direction (rotation only) local to world, and back.
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return rotation().Inverse() * worldDirection;
    }

    // Changes whenever this transform's local placement or parent does, and never goes back.
    std::uint64_t changeStamp() const { return _changeStamp; }
    // The latest change stamp on the way to the root: the world placement is the same as long
    // as this is.
    std::uint64_t PlacementStamp() const {
        std::uint64_t latest = 0;
        for (const Transform* at = this; at != nullptr; at = at->_parent) {
            latest = std::max(latest, at->_changeStamp);
        }
        return latest;
    }

    Transform* parent() const { return _parent; }
    Transform* root();
    // Moves this object under parent (null: to the root of its scene), last among the children.
    // With worldPositionStays the world position, rotation and scale are kept; otherwise the
    // local values are. Parenting to itself or to a descendant is refused with an error log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    std::size_t childCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const;
    // Index among the siblings (children of the parent, or roots of the scene).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by slash path of child names ("Body/Arm"), inactive ones included.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Scene;
    friend class ObjectBuilder;

    std::vector<std::unique_ptr<GameObject>>* SiblingList() const;
    void Changed() {
        _changeStamp = ++s_changes;
        FrameChanges::Mark();
    }

    static inline std::uint64_t s_changes = 0;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    std::uint64_t _changeStamp = ++s_changes;
};

}  // namespace engine
