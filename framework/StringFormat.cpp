/*
 * Builds the message in one pass from left to right, so inserted text is not scanned again and an
 * argument containing "{1}" comes out unchanged. With arguments "a" and "b", "{1}-{0}-{2}" gives
 * "b-a-{2}".
 */
#include "framework/StringFormat.h"

#include <vector>

namespace zefo {

std::string FormatMessage(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            // Needs at least one character between the braces, so "{}" is copied as it stands.
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9') {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (numeric && index < args.size()) {
                    out += args[index];
                    // Continues from the closing brace, which the loop's increment then skips.
                    i = close;
                    continue;
                }
            }
        }
        // Only the one character is copied when a brace starts no placeholder, so the "{0}" in
        // "{x{0}" is still replaced.
        out += pattern[i];
    }
    return out;
}

}  // namespace zefo
