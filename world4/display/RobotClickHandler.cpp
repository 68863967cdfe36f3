/*
 * Turns each press on the robot into an event with empty command text.
 */
#include "world4/display/RobotClickHandler.h"

#include "framework/EventTrigger.h"

namespace zefo {

void RobotClickHandler::OnPress(const std::optional<std::string>&) {
    TriggerNodeEvent(CLICK_EVENT, "", nullptr);
}

}  // namespace zefo
