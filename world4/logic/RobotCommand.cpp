#include "world4/logic/RobotCommand.h"

#include "world4/logic/RandomSource.h"

namespace zefo {

engine::Color RobotCommand::GetRandomColor() {
    return GetRandomColor(RandomSource::Process());
}

engine::Color RobotCommand::GetRandomColor(RandomSource& random) {
    // Separate statements: the order of draws is fixed, unlike arguments of one call.
    const float red = random.NextUnitClosed();
    const float green = random.NextUnitClosed();
    const float blue = random.NextUnitClosed();
    return {red, green, blue, 1.0f};
}

}  // namespace zefo
