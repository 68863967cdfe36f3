#pragma once

#include <cstdint>
#include <string>

#include "framework/ConfigDict.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

class GameConfigW4;

// The entries the editor adds to GameConfigW4::SaveStatus() when it saves a task, from its
// controls; FromConfig gives the values those controls start from when a task is loaded, so
// loading and saving untouched gives the "game-config" record back.
struct GameConfigEditorEntries {
    std::int32_t penWidth = 1;
    RobotHeadingEnum zefosHeading = RobotHeadingEnum::South;
    bool workbookConnection = false;
    bool email = false;
    std::int32_t taskType = 0;
    std::int32_t stampNumberRef = 1;
    std::string tileTexture = "Dashed";
    // Procedure records as the panels save them.
    ConfigList procedures;

    static GameConfigEditorEntries FromConfig(const GameConfigW4& config);

    // Appends "pen-width", "zefos-heading", "workbook-connection", "email", "task-type",
    // "stamp-number-ref", "tile-texture" and "procedures", in this order.
    void AddTo(ConfigDict& gameConfigRecord) const;
};

}  // namespace zefo
