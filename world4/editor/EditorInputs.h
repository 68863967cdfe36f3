#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The editor's text inputs are typed by the author: what they may hold before the editor
// builds a grid from them or turns them into paths of the data folder.
namespace zefo::EditorInputs {

// The only world the editor writes into; a unit path is this folder, "/" and one unit folder.
inline constexpr std::string_view WORLD_DIRECTORY = "world4";
// A grid larger than this is refused: every cell is a scene object.
inline constexpr int MAX_GRID_CELLS_PER_SIDE = 100;

// The whole number of rows or columns of cells in text (spaces around it allowed), from 1 to
// MAX_GRID_CELLS_PER_SIDE; no value otherwise.
std::optional<int> ParseGridSize(std::string_view text);

// Why a unit path typed by the author is refused, or no value when it is "world4/<unit>" and
// the unit is "unit" and one letter or digit (DataFileNames::IsUnitName).
std::optional<std::string> CheckUnitPath(std::string_view dirPath);

// Why a task file name is refused, or no value when it is a task number: two digits, or two
// digits, "_" and a language code of letters and "-" ("05", "05_sk-sk"). Separators, "..",
// extensions and anything else are refused.
std::optional<std::string> CheckTaskName(std::string_view fileName);

// The longest task text, in characters: the bubble shrinks its letters to fit, down to a size a
// child still reads, and 600 characters is what it still fits.
inline constexpr std::size_t MAX_TASK_TEXT_CHARACTERS = 600;

// Characters of UTF-8 text, as the input fields count them.
std::size_t CharacterCount(std::string_view text);

// Why a task text is refused (too long, with its length), or no value.
std::optional<std::string> CheckTaskText(std::string_view text);

// The percentage in text when it is a whole number from 1 to 100, else 100.
int ParsePercentOrFull(std::string_view text);

}  // namespace zefo::EditorInputs
