/*
 * Checks and converts what the author types into the editor's fields, without keeping any state.
 * The Parse functions first trim the text and accept plain digits within a range; grid sizes
 * outside it yield no value, while a percentage falls back to 100. The Check functions work the
 * other way round: no value means the text is accepted, and a string is the refusal message to
 * show. Name rules come from DataFileNames, which also makes the typed text printable for the
 * messages.
 */
#include "world4/editor/EditorInputs.h"

#include <cctype>
#include <charconv>

#include "framework/StringFormat.h"
#include "scene_common/DataFileNames.h"

namespace zefo::EditorInputs {

namespace {

// Only narrows the view, so the result still points into the caller's text. The casts matter
// because isspace is undefined for negative char values, such as bytes of accented letters.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Digits only (no sign, no point), within int.
std::optional<int> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // This loop refuses "-5", which from_chars would read as a number. The error test below then
    // catches digits too large for int, such as 99999999999.
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts each
        // character once, so the two bytes C4 8D add 1.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::optional<std::string> CheckTaskText(std::string_view text) {
    const std::size_t count = CharacterCount(text);
    if (count <= MAX_TASK_TEXT_CHARACTERS) {
        return std::nullopt;
    }
    return FormatMessage("The task text has {0} characters, and a task text holds at most {1}: "
                         "shorten it to save the task.",
                         {std::to_string(count), std::to_string(MAX_TASK_TEXT_CHARACTERS)});
}

std::optional<int> ParseGridSize(std::string_view text) {
    const std::optional<int> value = ParseWhole(text);
    if (!value || *value < 1 || *value > MAX_GRID_CELLS_PER_SIDE) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> CheckUnitPath(std::string_view dirPath) {
    const std::string printable = DataFileNames::Printable(dirPath);
    const std::size_t slash = dirPath.find('/');
    // Without the npos test a bare "world4" would pass, as slash + 1 would wrap to 0 and make the
    // whole text the unit.
    if (slash == std::string_view::npos || dirPath.substr(0, slash) != WORLD_DIRECTORY) {
        return FormatMessage("Directory ({0}) is refused: it must be {1}/<unit>.",
                             {printable, WORLD_DIRECTORY});
    }
    const std::string_view unit = dirPath.substr(slash + 1);
    if (!DataFileNames::IsUnitName(unit)) {
        return FormatMessage(
            "Directory ({0}) is refused: a unit is named \"unit\" and one letter or digit "
            "(unitA), which is its label in the task codes; it must be one folder inside {1}.",
            {printable, WORLD_DIRECTORY});
    }
    return std::nullopt;
}

std::optional<std::string> CheckTaskName(std::string_view fileName) {
    if (!DataFileNames::IsTaskFileName(fileName)) {
        return FormatMessage(
            "File name ({0}) is refused: a task is named by its two-digit number (01 to 99), "
            "optionally followed by \"_\" and a language code (05, 05_sk-sk).",
            {DataFileNames::Printable(fileName)});
    }
    return std::nullopt;
}

int ParsePercentOrFull(std::string_view text) {
    const std::optional<int> value = ParseWhole(text);
    // So " 40 " gives 40, while "0", "150", "40%" and an empty field give 100.
    if (!value || *value < 1 || *value > 100) {
        return 100;
    }
    return *value;
}

}  // namespace zefo::EditorInputs
