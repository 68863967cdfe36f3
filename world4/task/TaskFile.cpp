/*
 * Turns the text of a task file into a validated ConfigDict and writes one back. Read fetches the
 * text under the task byte limit and hands it to Parse, which parses and then validates, so a
 * caller gets either a checked task or a GameException. Failures in reading, parsing and writing
 * are caught as std::exception and thrown again with the path in the message. Compose and Write
 * don't validate.
 */
#include "world4/task/TaskFile.h"

#include <exception>
#include <string>

#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonFile.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "world4/task/TaskValidator.h"

namespace zefo::TaskFile {

namespace {

[[noreturn]] void ThrowForFile(std::string_view pattern, std::string_view path,
                               const std::exception& error) {
    throw GameException(FormatMessage(pattern, {path, error.what()}));
}

}  // namespace

void Validate(const ConfigDict& taskFile) {
    // The null pointer makes the validator skip template, sprite and class lookups, so no scene is
    // needed. The file name stays empty because only keyPath and reason are used here.
    if (const std::optional<TaskRefusal> refusal = TaskValidator(nullptr).Check(taskFile, "")) {
        throw GameException(refusal->keyPath.empty() ? refusal->reason
                                                     : refusal->keyPath + ": " + refusal->reason);
    }
}

ConfigDict Parse(std::string_view text, std::string_view path) {
    try {
        ConfigDict taskFile = engine::ParseJson(text, path, engine::JsonLimits::Task());
        Validate(taskFile);
        return taskFile;
    } catch (const std::exception& error) {
        ThrowForFile("task file ({0}) can't be loaded: {1}", path, error);
    }
}

ConfigDict Read(const engine::FileRoot& root, std::string_view path) {
    std::string text;
    try {
        text = engine::ReadTextFile(root, path, engine::JsonLimits::Task().maxBytes);
    } catch (const std::exception& error) {
        ThrowForFile("task file ({0}) can't be loaded: {1}", path, error);
    }
    // Kept outside the try block because Parse names the file itself; inside it, the message would
    // be wrapped twice.
    return Parse(text, path);
}

ConfigDict Compose(ConfigDict scalableArea, ConfigDict backgroundPaper, ConfigDict gameConfig,
                   ConfigDict actionButtons) {
    ConfigDict taskFile = ConfigDict::object();
    taskFile[std::string(SCALABLE_AREA)] = std::move(scalableArea);
    taskFile[std::string(BACKGROUND_PAPER)] = std::move(backgroundPaper);
    taskFile[std::string(GAME_CONFIG)] = std::move(gameConfig);
    taskFile[std::string(ACTION_BUTTONS)] = std::move(actionButtons);
    return taskFile;
}

void Write(const engine::FileRoot& root, std::string_view path, const ConfigDict& taskFile) {
    try {
        engine::WriteJsonFile(root, path, taskFile);
    } catch (const std::exception& error) {
        ThrowForFile("task file ({0}) can't be written: {1}", path, error);
    }
}

}  // namespace zefo::TaskFile
