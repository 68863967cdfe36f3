/*
 * Works on names byte by byte without decoding UTF-8: bytes from 0x80 up pass through both
 * functions as they are.
 */
#include "scene_common/DataFileNames.h"

namespace zefo::DataFileNames {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // A plain char may be signed, and a UTF-8 byte such as 0xC4 would then be negative and
        // count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) {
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
            // High four bits first: a line feed, 0x0A, gives "0" and then "A".
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0x0f];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace zefo::DataFileNames
