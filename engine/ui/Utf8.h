#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Code points of UTF-8 text; malformed bytes (stray continuation bytes, overlong or cut-off
// sequences, surrogates, values above U+10FFFF) are dropped.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);

}  // namespace engine
