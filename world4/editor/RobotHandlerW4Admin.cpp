/*
 * Equips an existing robot object for the editor and keeps its drag option. Adopt looks for each
 * component before adding it, so adopting the same robot again creates no duplicates. The option
 * is held here, apart from the robot's own record, and SaveRobotRecord joins the two.
 */
#include "world4/editor/RobotHandlerW4Admin.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "framework/IDictionaryExtension.h"
#include "scene_common/SpriteDragHandlerWF.h"
#include "world4/editor/RobotClickHandlerW4Admin.h"

namespace zefo {

RobotHandlerW4Admin& RobotHandlerW4Admin::Adopt(GameObjectHandler& robot) {
    engine::GameObject* object = robot.gameObject();
    // A drag handler that is already there keeps its own event and target.
    if (object->GetComponent<SpriteDragHandlerWF>() == nullptr) {
        auto* drag = object->AddComponent<SpriteDragHandlerWF>();
        drag->SetEvent(ROBOT_DRAG_END, "");
        drag->SetGameObjectHandler(&robot);
    }
    RobotHandlerW4Admin* admin = object->GetComponent<RobotHandlerW4Admin>();
    if (admin == nullptr) {
        admin = object->AddComponent<RobotHandlerW4Admin>();
    }
    // Control + click or wheel sizes the robot.
    if (object->GetComponent<RobotClickHandlerW4Admin>() == nullptr) {
        object->AddComponent<RobotClickHandlerW4Admin>();
    }
    return *admin;
}

void RobotHandlerW4Admin::Initialize(const ConfigDict& configurationDict) {
    // An absent option becomes false and does not keep the value from an earlier load.
    _isDraggable =
        IDictionaryExtension::GetOrNull<std::optional<bool>>(configurationDict, "draggable")
            .value_or(false);
}

ConfigDict RobotHandlerW4Admin::SaveStatus() {
    return ConfigDict{{"draggable", _isDraggable}};
}

GameObjectHandler* RobotHandlerW4Admin::Robot() const {
    return gameObject()->GetComponent<GameObjectHandler>();
}

ConfigDict RobotHandlerW4Admin::SaveRobotRecord() const {
    GameObjectHandler* robot = Robot();
    ConfigDict record = robot != nullptr ? robot->SaveStatus() : ConfigDict::object();
    // Written last, so this handler's value replaces a "draggable" entry the robot's record may
    // already have.
    record["draggable"] = _isDraggable;
    return record;
}

}  // namespace zefo
