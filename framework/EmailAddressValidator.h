#pragma once

#include <cstddef>
#include <string_view>

namespace zefo::EmailAddressValidator {

// Longest address accepted (the limit of a mail path). Longer text is refused before the
// regular expression runs: the standard library's matcher recurses per character and would
// exhaust the stack on very long input.
inline constexpr std::size_t MAX_LENGTH = 254;

// Whether the whole text is a plain address: local part of word characters, "-" or "."; "@";
// host labels each ending in ".", or "[" and three numeric groups; a last part of 2-4 letters
// or 1-3 digits; an optional "]".
bool IsValid(std::string_view emailaddress);

}  // namespace zefo::EmailAddressValidator
