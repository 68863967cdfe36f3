/*
 * Maps keys to names and back through one table indexed by the numeric value of Key. KeyName reads
 * its entry directly, while KeyFromName scans the table and ignores ASCII case. Both treat index
 * 0, None, as no key.
 */
#include "engine/input/Key.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

// In the order of Key, starting with None.
constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "",           "A",           "B",         "C",         "D",        "E",
    "F",          "G",           "H",         "I",         "J",        "K",
    "L",          "M",           "N",         "O",         "P",        "Q",
    "R",          "S",           "T",         "U",         "V",        "W",
    "X",          "Y",           "Z",         "1",         "2",        "3",
    "4",          "5",           "6",         "7",         "8",        "9",
    "0",          "Return",      "Escape",    "Backspace", "Tab",      "Space",
    "-",          "=",           "[",         "]",         "\\",       ";",
    "'",          "`",           ",",         ".",         "/",        "F1",
    "F2",         "F3",          "F4",        "F5",        "F6",       "F7",
    "F8",         "F9",          "F10",       "F11",       "F12",      "Insert",
    "Home",       "PageUp",      "Delete",    "End",       "PageDown", "Right",
    "Left",       "Down",        "Up",        "Keypad/",   "Keypad*",  "Keypad-",
    "Keypad+",    "KeypadEnter", "Keypad1",   "Keypad2",   "Keypad3",  "Keypad4",
    "Keypad5",    "Keypad6",     "Keypad7",   "Keypad8",   "Keypad9",  "Keypad0",
    "Keypad.",    "LeftControl", "LeftShift", "LeftAlt",   "LeftGUI",  "RightControl",
    "RightShift", "RightAlt",    "RightGUI",
};

// Entries missing from the initialiser become empty views, so raising KEY_COUNT without adding a
// name fails the build here. The order is not checked: a name must stand at the position of its
// Key.
constexpr bool EveryKeyNamed() {
    for (std::size_t i = 1; i < NAMES.size(); ++i) {
        if (NAMES[i].empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryKeyNamed(), "a key was added without a name");

// Independent of the locale: 'Q' becomes 'q', and bytes outside A to Z pass unchanged.
constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    // Checked as an int, so that a value cast from outside the enum gives an empty view instead of
    // indexing past the table.
    const int index = static_cast<int>(key);
    if (index <= 0 || index >= KEY_COUNT) {
        return {};
    }
    return NAMES[static_cast<std::size_t>(index)];
}

// Takes the whole name in either case: "pageup" finds "PageUp", but "page" finds nothing.
std::optional<Key> KeyFromName(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    for (int index = 1; index < KEY_COUNT; ++index) {
        if (EqualsIgnoringCase(NAMES[static_cast<std::size_t>(index)], name)) {
            return static_cast<Key>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine
