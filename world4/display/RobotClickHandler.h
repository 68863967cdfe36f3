#pragma once

#include "framework/EventButtonHandler.h"

namespace zefo {

// A tap on the robot raises "Robot-click" (in the error state the play controller then takes
// the failed commands away); the button's own configured event follows as on every button.
class RobotClickHandler : public EventButtonHandler {
public:
    static constexpr const char* CLICK_EVENT = "Robot-click";

protected:
    void OnPress(const std::optional<std::string>& interactableCommand) override;
};

}  // namespace zefo
