#pragma once

#include <string_view>

#include "engine/resources/FileRoot.h"
#include "framework/ConfigDict.h"

// A World 4 task file as a whole: one JSON object with the play area, the background paper, the
// configuration and the action buttons, each a record of its own.
namespace zefo::TaskFile {

inline constexpr std::string_view SCALABLE_AREA = "scalable-area";
inline constexpr std::string_view BACKGROUND_PAPER = "background-paper";
inline constexpr std::string_view GAME_CONFIG = "game-config";
inline constexpr std::string_view ACTION_BUTTONS = "action-buttons";

// Checks what a task must hold before a scene builds anything from it (TaskValidator, without
// looking up templates and sprites). Throws GameException "{key path}: {reason}" for the first
// fault.
void Validate(const ConfigDict& taskFile);

// Parses the text of a task file within the task file limits and validates it. Any fault, broken
// JSON included, throws GameException "task file ({0}) can't be loaded: {1}" naming the file.
ConfigDict Parse(std::string_view text, std::string_view path);
// Reads a task file inside the root (a file that can't be read fails the same way) and parses it.
ConfigDict Read(const engine::FileRoot& root, std::string_view path);

// The four records in the order the editor writes them.
ConfigDict Compose(ConfigDict scalableArea, ConfigDict backgroundPaper, ConfigDict gameConfig,
                   ConfigDict actionButtons);
// Writes the file atomically in the project's JSON format; a failure throws GameException
// "task file ({0}) can't be written: {1}" and leaves the old file as it was.
void Write(const engine::FileRoot& root, std::string_view path, const ConfigDict& taskFile);

}  // namespace zefo::TaskFile
