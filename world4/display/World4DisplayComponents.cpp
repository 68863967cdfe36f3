/*
 * Ties the robot component classes to the text names by which scene files and object templates ask
 * for them, so a name changed here must change in that data too.
 */
#include "world4/display/World4DisplayComponents.h"

#include "world4/display/RobotClickHandler.h"
#include "world4/display/RobotDragHandlerW4Play.h"
#include "world4/display/RobotHandler.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

void RegisterWorld4DisplayComponents(engine::ComponentRegistry& registry) {
    registry.Register<RobotHandler>("RobotHandler");
    registry.Register<RobotHandlerW4Play>("RobotHandlerW4Play");
    registry.Register<RobotDragHandlerW4Play>("RobotDragHandlerW4Play");
    registry.Register<RobotClickHandler>("RobotClickHandler");
}

}  // namespace zefo
