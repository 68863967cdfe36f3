#include "world4/task/ValidateTaskForPlay.h"

#include <string>
#include <string_view>

#include "framework/GameException.h"
#include "world4/task/TaskFile.h"

namespace zefo {

namespace {

// The play scene's robot comes from this template folder.
constexpr std::string_view ROBOT_TEMPLATES = "SceneW4Play/Prefabs/Robot/";

bool HoldsRobot(const ConfigDict& record) {
    if (!record.is_object()) {
        return false;
    }
    const auto reference = record.find("prefab-reference");
    if (reference != record.end() && reference->is_string() &&
        reference->get_ref<const std::string&>().starts_with(ROBOT_TEMPLATES)) {
        return true;
    }
    const auto children = record.find("children");
    if (children == record.end() || !children->is_array()) {
        return false;
    }
    for (const ConfigDict& child : *children) {
        if (HoldsRobot(child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ValidateTaskForPlay(const ConfigDict& taskFile) {
    TaskFile::Validate(taskFile);
    if (!HoldsRobot(taskFile.at(std::string(TaskFile::SCALABLE_AREA)))) {
        throw GameException("The task has no robot: one tile of its play area must carry it.");
    }
}

}  // namespace zefo
