#pragma once

#include <memory>
#include <string>

#include "framework/ConfigDict.h"

namespace zefo {

class FieldHandlerW4Play;
class PlannedCommand;
class ProcedurePlannedCommand;
class ProcedureHandlerW4;

// The play scene by meaning, for the state dump and the random-input checker: the game state,
// the robot, the program as the logic holds it, the panels and buttons as the player sees them,
// the drawings, whether the task is done (now, and before on this device, with the progress
// file) and the scene tools. Reads only; changes nothing.
class PlayStateDump final {
public:
    static ConfigDict Read(const FieldHandlerW4Play& field, const std::string& sceneName);

    // One planned action: {"action": NAME} and its parameters ("width", "color", "random",
    // "stamp", "procedure", "tile"); null for the header and the undo markers.
    static ConfigDict Action(const std::shared_ptr<PlannedCommand>& command);
    // The procedure's actions in order, without its header and undo markers.
    static ConfigDict Program(const ProcedurePlannedCommand& procedure);
    // The panel's containers top to bottom: their actions, badge and highlight.
    static ConfigDict Containers(const ProcedureHandlerW4& panel);
    // Time stands still or input is frozen (the pause, and the moment after the mail form
    // closes before input is taken again).
    static bool IsPaused(const FieldHandlerW4Play& field);
    // Every template of the play area, then the registry's drawings in order.
    static ConfigDict Drawings(const FieldHandlerW4Play& field);
};

}  // namespace zefo
