/*
 * Converts between JSON text and ordered_json values, and turns the library's exceptions into
 * FileFormatError. Reading runs from ReadTextFile into ParseJson; writing builds the complete text
 * in DumpJson before WriteTextFile is called. Messages get the path with the root in front, while
 * file access uses the relative path.
 */
#include "engine/resources/JsonFile.h"

#include "engine/resources/FileFormatError.h"

namespace engine {

namespace {

// nlohmann's messages start with an id in brackets that tells a reader nothing.
std::string WithoutId(const char* message) {
    // "[json.exception.type_error.316] invalid UTF-8" becomes "invalid UTF-8"; a message without
    // the bracketed start is returned whole.
    std::string_view text(message);
    if (!text.empty() && text.front() == '[') {
        const std::size_t end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

// An empty path gives the root's text alone, without a trailing slash.
std::string Shown(const FileRoot& root, std::string_view path) {
    return path.empty() ? root.Text() : root.Text() + "/" + std::string(path);
}

}  // namespace

nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw FileFormatError(std::string(path), "JSON file (" + std::string(path) +
                                                     ") is broken: " + WithoutId(error.what()));
    }
}

nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path) {
    return ParseJson(ReadTextFile(root, path), Shown(root, path));
}

std::string DumpJson(const nlohmann::ordered_json& value, std::string_view path) {
    try {
        // The strict handler makes dump throw on invalid UTF-8; the replace and ignore handlers
        // would silently change the text.
        std::string text =
            value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
        text += '\n';
        return text;
    } catch (const nlohmann::ordered_json::exception& error) {
        const std::string name =
            path.empty() ? std::string("JSON text") : "JSON file (" + std::string(path) + ")";
        throw FileFormatError(std::string(path),
                              "Can't write " + name + ": " + WithoutId(error.what()));
    }
}

void WriteJsonFile(const FileRoot& root, std::string_view path, const nlohmann::ordered_json& value,
                   WriteOptions options) {
    // Serialising comes first, so a value that can't be dumped leaves the existing file alone.
    const std::string text = DumpJson(value, Shown(root, path));
    WriteTextFile(root, path, text, options);
}

}  // namespace engine
