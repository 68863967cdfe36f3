/*
 * Builds path strings by plain concatenation. The Join overloads differ only in their number of
 * parts and all hand them to one helper, which puts the separator between neighbours.
 */
#include "framework/PathHelper.h"

#include <initializer_list>

namespace zefo::PathHelper {

namespace {

std::string JoinAll(std::initializer_list<std::string_view> parts) {
    std::string joined;
    // A flag rather than a test for empty text, so that an empty first part still gets its
    // separator: joining "" and "a" gives "/a".
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) {
            joined += DirSeparator;
        }
        joined += part;
        first = false;
    }
    return joined;
}

// Local files need no scheme on this platform.
constexpr std::string_view WEB_REQUEST_PREFIX = "";

}  // namespace

std::string Join(std::string_view path1, std::string_view path2) {
    return JoinAll({path1, path2});
}

std::string Join(std::string_view path1, std::string_view path2, std::string_view path3) {
    return JoinAll({path1, path2, path3});
}

std::string Join(std::string_view path1, std::string_view path2, std::string_view path3,
                 std::string_view path4) {
    return JoinAll({path1, path2, path3, path4});
}

std::string Join(std::string_view path1, std::string_view path2, std::string_view path3,
                 std::string_view path4, std::string_view path5) {
    return JoinAll({path1, path2, path3, path4, path5});
}

// Puts the scheme prefix before the path in a new string; the path's characters are not escaped or
// checked.
std::string WebRequestPath(std::string_view path) {
    std::string address(WEB_REQUEST_PREFIX);
    address += path;
    return address;
}

}  // namespace zefo::PathHelper
