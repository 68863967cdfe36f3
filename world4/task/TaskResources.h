#pragma once

#include <optional>
#include <string>

namespace zefo {

// The resources a task names, as the validator asks about them: each answer is no value when
// the resource can be used, else why it can't.
class TaskResources {
public:
    virtual ~TaskResources() = default;

    // An object template by its path ("SceneW4/Prefabs/Tile/Primary").
    virtual std::optional<std::string> TemplateProblem(const std::string& templatePath) = 0;
    // A sprite by its reference ("<texture path>/<sprite name>").
    virtual std::optional<std::string> SpriteProblem(const std::string& spriteReference) = 0;
    // A class key of a node ("cls" of a node) or, with handler true, of a handler record.
    virtual std::optional<std::string> ClassProblem(const std::string& cls, bool handler) = 0;
};

}  // namespace zefo
