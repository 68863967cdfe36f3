/*
 * Serves object templates by path through a cache in front of the engine's template store. A hit
 * returns the shared template at once; a miss loads it, and only a successful load is stored, so a
 * failed path is tried again on the next request.
 */
#include "framework/PrefabManager.h"

#include "engine/core/EngineException.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateStore.h"
#include "framework/FrameworkException.h"
#include "framework/StringFormat.h"

namespace zefo {

std::shared_ptr<const ConfigDict> PrefabManager::GetOrLoadPrefab(const std::string& prefabPath) {
    if (const auto cached = _prefabs.find(prefabPath); cached != _prefabs.end()) {
        if (!cached->second) {
            throw FrameworkException(
                FormatMessage("Source from reference ({0}) is null.", {prefabPath}));
        }
        return cached->second;
    }
    std::shared_ptr<const ConfigDict> prefab;
    // An engine failure is logged and leaves prefab null, so it ends in the same
    // FrameworkException as a null result. Other exception types pass through.
    try {
        prefab = engine::Runtime::Get().templates().Get(prefabPath);
    } catch (const engine::EngineException& error) {
        // The engine's reason (missing file, parse error and where) goes to the log.
        engine::Log::Error(error.what());
    }
    if (!prefab) {
        throw FrameworkException(
            FormatMessage("PrefabManager error - can't load prefab for path ({0})", {prefabPath}));
    }
    _prefabs.emplace(prefabPath, prefab);
    return prefab;
}

std::string PrefabManager::ToString() const {
    ConfigDict cache = ConfigDict::object();
    for (const auto& [path, prefab] : _prefabs) {
        // Copies each whole template into the JSON object, so the cost grows with the cache.
        cache[path] = prefab ? *prefab : ConfigDict();
    }
    return FormatMessage("[PrefabManager] - {0}", {ToJsonText(cache)});
}

}  // namespace zefo
