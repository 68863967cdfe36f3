#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "framework/ConfigDict.h"
#include "framework/FrameworkException.h"
#include "framework/Handler.h"
#include "framework/InteractionRelayHandler.h"
#include "framework/ObjectExtension.h"
#include "framework/StringFormat.h"

namespace zefo {

// The node: the handler that stands for its scene object in the tree of nodes. It is built
// from a node record (Initialize) and writes its state back into one (SaveStatus).
//
// Node record keys read here: "children" (node records), "local-position" ("x", "y" and an
// optional "z"), "local-scale" and "local-rotation" (Euler degrees; "x", "y", "z" each),
// "flip-horizontal", "name", "handlers" (handler records with "cls"). Object templates are
// chosen by "prefab-reference" / "prefab-admin-reference" in ProcessChild.
class GameObjectHandler : public Handler {
public:
    // Adds the object's interaction relay.
    void CheckAndAddComponents() override;
    // The handler's creation step, then the local position is recorded.
    void Awake() override;
    // Children first, then transform, flip, name and handlers, in that order.
    void Initialize(const ConfigDict& configurationDict) override;
    // "name", then transform values that differ from the defaults and the template paths.
    ConfigDict SaveStatus() override;

    virtual void SetLocalPosition(engine::Vector3 localPosition);
    virtual void SetPosition(engine::Vector3 position);
    // Hide/Show every Hideable handler on this object and its active descendants. The sprite
    // node overrides these; an override must not call them back here.
    virtual void Hide();
    virtual void Show();

    // Sets the object's name; no value leaves it unchanged.
    void SetName(const std::optional<std::string>& name);
    bool HorizontalFlip() const { return _horizontalFlip; }
    // Storing a different value mirrors the node (FlipHorizontaly).
    void SetHorizontalFlip(bool horizontalFlip);
    // Negates the x of the local scale.
    void FlipHorizontaly();
    // Each component becomes scale, or -scale where it is negative now (a mirrored node stays
    // mirrored; zero counts as positive).
    void SetScale(float scale);
    void SetScale(engine::Vector3 scale);
    // Turns by these Euler degrees from the current orientation, about the object's own axes.
    void SetRotation(engine::Vector3 rotation);
    // Sets the local rotation.
    void SetHeading(engine::Quaternion rotation);
    // Null detaches the object (Parent keeps its value). Otherwise attaches it under parent
    // keeping its world placement, unless it is already there; with saveOriginalLocalPosition
    // its local position is then set back to what it was.
    void SetParent(GameObjectHandler* parentGameObject, bool saveOriginalLocalPosition);
    void SetHandlerActive(bool active);
    // Adds vector to the world position.
    void MoveIn(engine::Vector3 vector);

    // The component of class T on the parent object, or null.
    template <class T>
    T* GetParent() const {
        engine::GameObject* parent = gameObject()->parent();
        return parent != nullptr ? parent->GetComponent<T>() : nullptr;
    }
    // The first T on this object or its active descendants; fails when there is none.
    template <class T>
    T* GetGameObjectOrThrow() const {
        if (T* found = gameObject()->GetComponentInChildren<T>()) {
            return found;
        }
        throw FrameworkException(FormatMessage("GameObjectHandler ({0}) doesn't exist",
                                               {ObjectExtension::TypeName(typeid(T))}));
    }

    void SetPrefabReference(std::optional<std::string> prefabReference,
                            std::optional<std::string> prefabAdminReference);
    const std::optional<std::string>& PrefabReference() const { return _prefabReference; }
    const std::optional<std::string>& PrefabAdminReference() const { return _prefabAdminReference; }

    // Creates one child node from its record (from a template when the record names one, else
    // by "cls"), attaches it under this node keeping its local position, initialises it and
    // returns it.
    GameObjectHandler* ProcessChild(const ConfigDict& childConfigurationDict);

    engine::Vector3 Position() const;
    engine::Vector3 LocalPosition() const;
    engine::Vector3 LocalScale() const;
    // World Euler angles, each in [0, 360).
    engine::Vector3 Rotation() const;
    engine::Vector3 InitLocalPosition() const { return _initLocalPosition; }
    // The node this one was last attached to by SetParent (null once destroyed).
    GameObjectHandler* Parent() const { return _parent.Get(); }
    InteractionRelayHandler* GetInteractionRelayHandler() const {
        return _interactionRelayHandler.Get();
    }

private:
    engine::ObjectRef<InteractionRelayHandler> _interactionRelayHandler;
    std::optional<std::string> _prefabReference;
    std::optional<std::string> _prefabAdminReference;
    engine::Vector3 _initLocalPosition;
    engine::ObjectRef<GameObjectHandler> _parent;
    bool _horizontalFlip = false;
};

}  // namespace zefo
