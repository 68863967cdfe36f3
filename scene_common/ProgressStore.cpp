/*
 * Keeps the set of finished keys in memory and mirrors it to a JSON file of the form {"done":
 * {"key": true}}. Load fills the set, and MarkDone adds a key and rewrites the file from the whole
 * set, so Load has to come first or the keys already on disk would be lost. A file that Load
 * cannot make sense of sets _broken, which stops MarkDone from writing over it.
 */
#include "scene_common/ProgressStore.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/resources/FileError.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"

namespace zefo {

namespace {

constexpr const char* DONE = "done";

// A variable set to nothing counts as unset, so the caller moves on to its next choice.
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path ProgressStore::DefaultFile() {
    if (const char* data = Environment("XDG_DATA_HOME")) {
        return std::filesystem::path(data) / "zefo" / "progress.json";
    }
    if (const char* home = Environment("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "zefo" / "progress.json";
    }
    // The empty path means there is nowhere to store progress; Load, Reset and MarkDone each test
    // for it.
    return {};
}

std::string ProgressStore::KeyOf(const std::string& dirPath, const std::string& fileName) {
    return dirPath + "/" + fileName;
}

bool ProgressStore::Reset(const std::filesystem::path& file, std::string& error) {
    if (file.empty()) {
        error = "no progress file: neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    std::error_code code;
    // Removing a file that does not exist sets no error code, so resetting twice succeeds.
    std::filesystem::remove(file, code);
    if (code) {
        error = "can't remove " + file.string() + ": " + code.message();
        return false;
    }
    return true;
}

bool ProgressStore::Load(std::string& error) {
    _done.clear();
    _broken = false;
    std::error_code code;
    // A first run has no file yet, which is an empty record and not a failure.
    if (_file.empty() || !std::filesystem::exists(_file, code)) {
        return true;
    }
    try {
        const nlohmann::ordered_json json =
            engine::ReadJsonFile(engine::FileRoot(_file.parent_path()), _file.filename().string());
        const auto done = json.is_object() ? json.find(DONE) : json.end();
        if (!json.is_object() || done == json.end() || !done->is_object()) {
            // Caught below, so valid JSON of the wrong shape is treated like a file that cannot be
            // parsed.
            throw std::runtime_error("it holds no \"done\" record");
        }
        for (const auto& [key, value] : done->items()) {
            // Only a literal true counts; false, 1 or "true" leaves the key undone.
            if (value.is_boolean() && value.get<bool>()) {
                _done.insert(key);
            }
        }
        return true;
    } catch (const std::exception& e) {
        _done.clear();
        _broken = true;
        error =
            "The progress file " + _file.string() +
            " is not read and is left as it is (zefo --reset-progress starts afresh): " + e.what();
        return false;
    }
}

int ProgressStore::DoneCount(const std::vector<std::string>& keys) const {
    int count = 0;
    for (const std::string& key : keys) {
        // A key listed twice is counted twice.
        count += IsDone(key) ? 1 : 0;
    }
    return count;
}

bool ProgressStore::MarkDone(const std::string& key, std::string& error) {
    if (_broken) {
        error = "The progress file " + _file.string() + " is broken and is not written over";
        return false;
    }
    if (_file.empty()) {
        error = "No progress file: neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    // Added before the write, so the key counts as done for this run even when saving fails.
    _done.insert(key);
    nlohmann::ordered_json done = nlohmann::ordered_json::object();
    for (const std::string& name : _done) {
        done[name] = true;
    }
    try {
        std::filesystem::create_directories(_file.parent_path());
        engine::WriteJsonFile(engine::FileRoot(_file.parent_path()), _file.filename().string(),
                              {{DONE, std::move(done)}});
        return true;
    } catch (const std::exception& e) {
        error = "The progress can't be written: " + std::string(e.what());
        return false;
    }
}

}  // namespace zefo
