/*
 * Puts nodes on new scene objects, either by class key through the handler factory or by copying a
 * template record. For a template, the scene mode picks one of two paths, the record is loaded and
 * instantiated, and the copy is then checked for the wanted node class. When the node can't be
 * supplied, the new object is removed before the error reaches the caller, who never receives a
 * pointer to it.
 */
#include "framework/GameObjectHandlerHelper.h"

#include "engine/core/Runtime.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "framework/PrefabManager.h"
#include "framework/SceneMode.h"

namespace zefo {

GameObjectHandler* GameObjectHandlerHelper::CreateAndGet(const std::string& cls) {
    engine::GameObject* object = engine::GameObject::Create();
    try {
        return GameEngine::INSTANCE().HandlerFactory().CreateForGameObject(*object, cls);
    } catch (...) {
        engine::DestroyImmediate(object);  // new and empty: nothing refers to it yet
        throw;
    }
}

GameObjectHandler* GameObjectHandlerHelper::CreateAndGetFromPrefab(
    const std::optional<std::string>& prefabRef, const std::optional<std::string>& prefabAdminRef) {
    // The explicit template argument matters: without it the call would resolve to this same
    // function and recurse.
    return CreateAndGetFromPrefab<GameObjectHandler>(prefabRef, prefabAdminRef);
}

std::optional<std::string> GameObjectHandlerHelper::ChoosePrefabPath(
    const std::optional<std::string>& prefabRef, const std::optional<std::string>& prefabAdminRef) {
    const auto sceneMode = GlobalData::INSTANCE().GetItemOrThrow<SceneMode>("scene-mode");
    // With both paths given, Play takes prefabRef and other modes take prefabAdminRef; without an
    // admin path, each mode falls back to prefabRef.
    if (sceneMode != SceneMode::Play && prefabAdminRef) {
        return prefabAdminRef;
    }
    return prefabRef;
}

engine::GameObject* GameObjectHandlerHelper::InstantiatePrefab(
    const std::optional<std::string>& prefabRef, const std::optional<std::string>& prefabAdminRef) {
    const std::optional<std::string> path = ChoosePrefabPath(prefabRef, prefabAdminRef);
    if (!path) {
        // Only an admin path, in the play scene: there is nothing to build from.
        throw FrameworkException(
            FormatMessage("PrefabManager error - can't load prefab for path ({0})", {"null"}));
    }
    // Holding the shared pointer keeps the template record alive while it is being copied.
    const std::shared_ptr<const ConfigDict> prefab =
        PrefabManager::INSTANCE().GetOrLoadPrefab(*path);
    return engine::Runtime::Get().InstantiateRecord(*prefab, *path);
}

void GameObjectHandlerHelper::ThrowMissingNode(engine::GameObject& copy,
                                               const std::string& typeName) {
    engine::Destroy(&copy);
    throw FrameworkException(FormatMessage("GameObjectHandler ({0}) doesn't exist", {typeName}));
}

}  // namespace zefo
