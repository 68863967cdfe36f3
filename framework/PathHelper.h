#pragma once

#include <string>
#include <string_view>

namespace zefo::PathHelper {

inline constexpr std::string_view DirSeparator = "/";

// The parts joined with "/"; nothing is trimmed or normalised, so an empty part gives "//".
std::string Join(std::string_view path1, std::string_view path2);
std::string Join(std::string_view path1, std::string_view path2, std::string_view path3);
std::string Join(std::string_view path1, std::string_view path2, std::string_view path3,
                 std::string_view path4);
std::string Join(std::string_view path1, std::string_view path2, std::string_view path3,
                 std::string_view path4, std::string_view path5);

// The address under which a local file is requested: here the path itself.
std::string WebRequestPath(std::string_view path);

}  // namespace zefo::PathHelper
