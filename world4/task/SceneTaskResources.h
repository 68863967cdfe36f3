#pragma once

#include <optional>
#include <string>

#include "world4/task/TaskResources.h"

namespace zefo {

// The templates and sprites of the running scene, through the scene's template and sprite
// caches, so what the validator loads the building finds loaded.
class SceneTaskResources final : public TaskResources {
public:
    std::optional<std::string> TemplateProblem(const std::string& templatePath) override;
    std::optional<std::string> SpriteProblem(const std::string& spriteReference) override;
    std::optional<std::string> ClassProblem(const std::string& cls, bool handler) override;
};

}  // namespace zefo
