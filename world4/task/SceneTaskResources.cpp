/*
 * Answers the validator's questions by loading the template or sprite through the shared manager
 * and turning a thrown std::exception into its message, while class keys are looked up in
 * HandlerFactory.
 */
#include "world4/task/SceneTaskResources.h"

#include <exception>

#include "framework/HandlerFactory.h"
#include "framework/PrefabManager.h"
#include "framework/SpriteManager.h"

namespace zefo {

std::optional<std::string> SceneTaskResources::TemplateProblem(const std::string& templatePath) {
    try {
        PrefabManager::INSTANCE().GetOrLoadPrefab(templatePath);
        return std::nullopt;
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::optional<std::string> SceneTaskResources::SpriteProblem(const std::string& spriteReference) {
    try {
        SpriteManager::INSTANCE().GetOrLoadSprite(spriteReference);
        return std::nullopt;
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::optional<std::string> SceneTaskResources::ClassProblem(const std::string& cls, bool handler) {
    // A node class is accepted for a handler record as well, but a handler class passes only when
    // handler is true.
    if (HandlerFactory::IsNodeClass(cls) || (handler && HandlerFactory::IsHandlerClass(cls))) {
        return std::nullopt;
    }
    return "unknown class (" + cls + "), unable to create handler";
}

}  // namespace zefo
