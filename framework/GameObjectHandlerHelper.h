#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "framework/FrameworkException.h"
#include "framework/GameObjectHandler.h"
#include "framework/ObjectExtension.h"
#include "framework/StringFormat.h"

namespace zefo {

// Creates nodes on new scene objects (roots of the active scene): by class key, by class, or
// as copies of object templates.
class GameObjectHandlerHelper final {
public:
    GameObjectHandlerHelper() = delete;

    // A new empty object with a node of class key cls (GameEngine's handler factory). On an
    // unknown key the empty object is removed again and the factory's error passes on.
    static GameObjectHandler* CreateAndGet(const std::string& cls);

    // A new empty object with a new T.
    template <class T>
    static T* CreateAndGet() {
        return engine::GameObject::Create()->AddComponent<T>();
    }

    // A copy of an object template and its node, which records both paths. The path used is
    // prefabAdminRef outside the play scene when given, else prefabRef; the scene mode comes
    // from GlobalData "scene-mode", which must be set.
    static GameObjectHandler* CreateAndGetFromPrefab(
        const std::optional<std::string>& prefabRef,
        const std::optional<std::string>& prefabAdminRef);

    // The same, returning the copy's T (a node class).
    template <class T>
    static T* CreateAndGetFromPrefab(const std::optional<std::string>& prefabRef,
                                     const std::optional<std::string>& prefabAdminRef) {
        engine::GameObject* copy = InstantiatePrefab(prefabRef, prefabAdminRef);
        T* node = copy->GetComponent<T>();
        if (node == nullptr) {
            ThrowMissingNode(*copy, ObjectExtension::TypeName(typeid(T)));
        }
        node->SetPrefabReference(prefabRef, prefabAdminRef);
        return node;
    }

    // The template path that applies in the current scene mode (see CreateAndGetFromPrefab).
    static std::optional<std::string> ChoosePrefabPath(
        const std::optional<std::string>& prefabRef,
        const std::optional<std::string>& prefabAdminRef);

private:
    static engine::GameObject* InstantiatePrefab(const std::optional<std::string>& prefabRef,
                                                 const std::optional<std::string>& prefabAdminRef);
    // Removes the copy, which has no node of the class, and fails naming the class.
    [[noreturn]] static void ThrowMissingNode(engine::GameObject& copy,
                                              const std::string& typeName);
};

}  // namespace zefo
