/*
 * Turns text typed in the editor into checked values. The number readers share ParseWhole, which
 * strips outer spaces and takes digits only, and each then applies its own range. The two name
 * checks work the other way round: no value means accepted, and a string is the message to show,
 * with the refused text passed through DataFileNames::Printable first.
 */
#include "world4/editor/EditorInputs.h"

#include <cctype>
#include <charconv>

#include "framework/StringFormat.h"
#include "scene_common/DataFileNames.h"

namespace zefo::EditorInputs {

namespace {

// Only narrows the view, so the result points into the caller's text and lives no longer than it.
// The casts to unsigned char matter: std::isspace is undefined for negative char values.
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
    // from_chars alone would accept a leading minus, so "-5" is stopped here.
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: "3000000000" overflows int and gives no value.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsCodeCharacter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '-';
}

}  // namespace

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
    if (slash == std::string_view::npos || dirPath.substr(0, slash) != WORLD_DIRECTORY) {
        return FormatMessage("Directory ({0}) is refused: it must be {1}/<unit>.",
                             {printable, WORLD_DIRECTORY});
    }
    // Everything after the first slash counts as the unit, so for "world4/a/b" the name to be
    // judged is "a/b".
    const std::string_view unit = dirPath.substr(slash + 1);
    if (!DataFileNames::IsPlainName(unit)) {
        return FormatMessage(
            "Directory ({0}) is refused: the unit must be one plain folder name inside {1}.",
            {printable, WORLD_DIRECTORY});
    }
    return std::nullopt;
}

std::optional<std::string> CheckTaskName(std::string_view fileName) {
    const bool number = fileName.size() >= 2 && IsDigit(fileName[0]) && IsDigit(fileName[1]);
    bool valid = number && (fileName.size() == 2 || fileName[2] == '_');
    if (valid && fileName.size() > 2) {
        // Skips the two digits and the underscore: "05_sk-sk" leaves "sk-sk". An empty code
        // ("05_") fails, as does one that starts or ends with "-".
        const std::string_view code = fileName.substr(3);
        valid = !code.empty() && std::isalpha(static_cast<unsigned char>(code.front())) != 0 &&
                code.back() != '-';
        for (const char c : code) {
            valid = valid && IsCodeCharacter(c);
        }
    }
    if (!valid) {
        return FormatMessage(
            "File name ({0}) is refused: a task is named by its two-digit number, optionally "
            "followed by \"_\" and a language code (05, 05_sk-sk).",
            {DataFileNames::Printable(fileName)});
    }
    return std::nullopt;
}

int ParsePercentOrFull(std::string_view text) {
    const std::optional<int> value = ParseWhole(text);
    if (!value || *value < 1 || *value > 100) {
        return 100;
    }
    return *value;
}

}  // namespace zefo::EditorInputs
