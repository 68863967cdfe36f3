#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/ConfigDict.h"
#include "framework/SingletonComponentDestroy.h"

namespace zefo {

// The object templates of the current scene by path, each loaded at most once per scene from
// the packaged resources. A per-scene singleton: a new scene starts with an empty cache.
class PrefabManager final : public SingletonComponentDestroy<PrefabManager> {
public:
    // The cached template, or the one loaded by path (then cached). Fails with "PrefabManager
    // error - can't load prefab for path ({0})" when the path can't be loaded.
    std::shared_ptr<const ConfigDict> GetOrLoadPrefab(const std::string& prefabPath);
    std::size_t PrefabCount() const { return _prefabs.size(); }
    // "[PrefabManager] - {0}" with the cache as JSON.
    std::string ToString() const;

private:
    std::map<std::string, std::shared_ptr<const ConfigDict>> _prefabs;
};

}  // namespace zefo
