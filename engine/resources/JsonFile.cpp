#include "engine/resources/JsonFile.h"

#include <string>

#include "engine/resources/FileFormatError.h"

namespace engine {

namespace {

// nlohmann's messages start with an id in brackets that tells a reader nothing.
std::string WithoutId(const char* message) {
    std::string_view text(message);
    if (!text.empty() && text.front() == '[') {
        const std::size_t end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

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

nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path, JsonLimits limits) {
    const std::string shown(path);
    if (text.size() > limits.maxBytes) {
        throw FileFormatError(shown, "JSON file (" + shown + ") is too large: the limit is " +
                                         std::to_string(limits.maxBytes) + " bytes, found " +
                                         std::to_string(text.size()) + ".");
    }
    // The callback sees the depth of every value as it is parsed; an array or object opened
    // at depth d nests d + 1 deep.
    const int maxDepth = limits.maxDepth;
    const auto bound = [maxDepth, &shown](int depth, nlohmann::ordered_json::parse_event_t event,
                                          nlohmann::ordered_json&) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth + 1 > maxDepth) {
            throw FileFormatError(shown, "JSON file (" + shown + ") is nested too deep: the limit is " +
                                             std::to_string(maxDepth) + " levels, found " +
                                             std::to_string(depth + 1) + ".");
        }
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end(), bound);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw FileFormatError(shown, "JSON file (" + shown + ") is broken: " + WithoutId(error.what()));
    }
}

nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path) {
    return ParseJson(ReadTextFile(root, path), Shown(root, path));
}

nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path, JsonLimits limits) {
    return ParseJson(ReadTextFile(root, path, limits.maxBytes), Shown(root, path), limits);
}

std::string DumpJson(const nlohmann::ordered_json& value, std::string_view path) {
    try {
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
    const std::string text = DumpJson(value, Shown(root, path));
    WriteTextFile(root, path, text, options);
}

}  // namespace engine
