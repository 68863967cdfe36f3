#pragma once

#include <cstddef>

namespace engine {

// Bounds on a JSON file read from outside the program. Each kind of file gets limits far above
// any real file of that kind: a file past them is refused before it is parsed (size) or while
// it is parsed (depth), so a hostile file can neither exhaust memory nor, through the recursion
// of later copies and writes, the stack.
struct JsonLimits {
    std::size_t maxBytes = 0;
    // Arrays and objects inside each other; the top value is at depth 1.
    int maxDepth = 0;

    // Task files: the largest shipped one is about 30 KB, 8 deep.
    static constexpr JsonLimits Task() { return {4U * 1024U * 1024U, 32}; }
    // FilesStructure/Structure.json.
    static constexpr JsonLimits Structure() { return {1024U * 1024U, 16}; }
    // Localization/languages.json.
    static constexpr JsonLimits Languages() { return {64U * 1024U, 8}; }
    // Localization/text_xx-yy.json.
    static constexpr JsonLimits Texts() { return {4U * 1024U * 1024U, 8}; }
    // The mail settings file.
    static constexpr JsonLimits MailSettings() { return {64U * 1024U, 8}; }
    // Scenes and object templates under the resources folder (the largest scene is about
    // 80 KB, 12 deep).
    static constexpr JsonLimits Resource() { return {8U * 1024U * 1024U, 32}; }
};

}  // namespace engine
