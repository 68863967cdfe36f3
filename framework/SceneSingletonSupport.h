#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/ObjectExtension.h"

// Shared steps of the two scene-object singleton bases (SingletonComponent and
// SingletonComponentDestroy).
namespace zefo::SceneSingletonSupport {

// The first component of class T in the loaded scenes that is not on its way out. Inactive
// objects count: a singleton placed in a scene in advance is found even before it woke.
template <class T>
T* FindLiving() {
    for (T* candidate : engine::Runtime::Get().FindAllComponents<T>(true)) {
        if (!candidate->IsDestroyPending() && !candidate->gameObject()->IsDestroyPending()) {
            return candidate;
        }
    }
    return nullptr;
}

// A new scene object named after the class, holding one T (whose Awake runs at once).
template <class T>
T* CreateOnOwnObject() {
    engine::GameObject* object =
        engine::GameObject::Create(ObjectExtension::SimpleTypeName(typeid(T)));
    return object->AddComponent<T>();
}

// Keeps just this object across scene loads: surviving takes a whole root along, so an object
// inside a scene's tree leaves its parent first. One already kept stays where it is.
inline void MarkToSurvive(engine::GameObject& object) {
    if (object.scene() != nullptr && object.scene()->IsPersistent()) {
        return;
    }
    if (object.parent() != nullptr) {
        object.transform()->SetParent(nullptr, true);
    }
    engine::DontDestroyOnLoad(&object);
}

}  // namespace zefo::SceneSingletonSupport
