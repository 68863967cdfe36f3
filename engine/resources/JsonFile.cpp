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

// The document builder of nlohmann's own parse, counting the nesting as it goes: a file past
// the limit stops at the first value too deep. (The parser callback would see the depth too,
// but its builder rescans a parent for each finished child, which makes long lists of objects
// quadratic.)
class BoundedSax final {
public:
    using Json = nlohmann::ordered_json;
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    BoundedSax(Json& result, int maxDepth, const std::string& path)
        : _dom(result), _maxDepth(maxDepth), _path(path) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return _dom.number_float(value, text);
    }
    bool string(Json::string_t& value) { return _dom.string(value); }
    bool binary(Json::binary_t& value) { return _dom.binary(value); }
    bool start_object(std::size_t size) {
        Enter();
        return _dom.start_object(size);
    }
    bool key(Json::string_t& value) { return _dom.key(value); }
    bool end_object() {
        --_depth;
        return _dom.end_object();
    }
    bool start_array(std::size_t size) {
        Enter();
        return _dom.start_array(size);
    }
    bool end_array() {
        --_depth;
        return _dom.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return _dom.parse_error(position, token, error);
    }

private:
    void Enter() {
        if (++_depth > _maxDepth) {
            throw FileFormatError(_path, "JSON file (" + _path +
                                             ") is nested too deep: the limit is " +
                                             std::to_string(_maxDepth) + " levels, found " +
                                             std::to_string(_depth) + ".");
        }
    }

    Dom _dom;
    int _maxDepth;
    const std::string& _path;
    int _depth = 0;
};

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
    nlohmann::ordered_json result;
    BoundedSax sax(result, limits.maxDepth, shown);
    try {
        nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw FileFormatError(shown,
                              "JSON file (" + shown + ") is broken: " + WithoutId(error.what()));
    }
    return result;
}

nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path) {
    return ParseJson(ReadTextFile(root, path), Shown(root, path));
}

nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path,
                                    JsonLimits limits) {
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
