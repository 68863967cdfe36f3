/*
 * Builds a scene and hands out its roots as plain pointers, keeping ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}

// Destroying _roots needs the complete GameObject type, which the header only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

}  // namespace engine
