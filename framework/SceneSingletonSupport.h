#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/ObjectExtension.h"

// Shared steps of the two scene-object singleton bases (SingletonComponent and
// SingletonComponentDestroy).
namespace zefo::SceneSingletonSupport {

// Every constructed component of class T, kept by the singleton bases: finding the living one
// then needs no walk of the scenes, which hold thousands of objects once a task is built.
template <class T>
std::vector<engine::Component*>& Constructed() {
    static std::vector<engine::Component*> constructed;
    return constructed;
}

template <class T>
void Register(engine::Component* component) {
    Constructed<T>().push_back(component);
}

template <class T>
void Unregister(engine::Component* component) {
    std::erase(Constructed<T>(), component);
}

// The first component of class T in the loaded scenes (in scene order) that is not on its way
// out. Inactive objects count: a singleton placed in a scene in advance is found even before it
// woke. Templates being built belong to no scene and are passed over.
template <class T>
T* FindLiving() {
    engine::Runtime& runtime = engine::Runtime::Get();
    T* best = nullptr;
    std::size_t bestScene = 0;
    std::vector<int> bestKey;
    std::vector<engine::Scene*> scenes;
    for (engine::Component* component : Constructed<T>()) {
        engine::GameObject* object = component->gameObject();
        if (object == nullptr || object->scene() == nullptr || &object->runtime() != &runtime ||
            component->IsDestroyPending() || object->IsDestroyPending()) {
            continue;
        }
        if (scenes.empty()) {
            scenes = runtime.loadedScenes();
        }
        const auto at = std::find(scenes.begin(), scenes.end(), object->scene());
        if (at == scenes.end()) {
            continue;
        }
        const auto sceneIndex = static_cast<std::size_t>(at - scenes.begin());
        std::vector<int> key = object->SceneOrderKey();
        if (best == nullptr || sceneIndex < bestScene ||
            (sceneIndex == bestScene && key < bestKey)) {
            best = static_cast<T*>(component);
            bestScene = sceneIndex;
            bestKey = std::move(key);
        }
    }
    return best;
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
