/*
 * Tests names from data files character by character, without touching the disk. The task and unit
 * checks accept fixed shapes only, while the plain-name check just excludes what would change a
 * path.
 */
#include "scene_common/DataFileNames.h"

namespace zefo::DataFileNames {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool IsUnitName(std::string_view name) {
    return name.size() == 5 && name.substr(0, 4) == "unit" &&
           (IsAsciiLetter(name[4]) || IsAsciiDigit(name[4]));
}

bool IsTaskFileName(std::string_view name) {
    if (name.size() < 2 || !IsAsciiDigit(name[0]) || !IsAsciiDigit(name[1])) {
        return false;
    }
    if (name.size() == 2) {
        return true;
    }
    // At least three characters remain here, so substr cannot throw; "05_" gives an empty code,
    // refused below along with "05_-sk" and "05_sk-".
    const std::string_view code = name.substr(3);
    if (name[2] != '_' || code.empty() || !IsAsciiLetter(code.front()) || code.back() == '-') {
        return false;
    }
    for (const char c : code) {
        if (!IsAsciiLetter(c) && c != '-') {
            return false;
        }
    }
    return true;
}

std::string Printable(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            // The high half of the byte comes first: 0x1f gives "\x1F".
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0x0f];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace zefo::DataFileNames
