#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zefo {

// Replaces the placeholders {0}, {1}, ... of a message pattern with the given texts.
// A placeholder without a matching argument is left as it stands.
std::string FormatMessage(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);

}  // namespace zefo
