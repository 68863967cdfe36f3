#include "engine/resources/JsonFile.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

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

// Builds the document from the parser's events, counting the nesting as it goes: a file past
// the limit stops at the first value too deep. (The parser callback would see the depth too,
// but its builder rescans a parent for each finished child, which makes long lists of objects
// quadratic.) An object's members are gathered first and put in place once it ends: grown one
// by one, an ordered object copies every member it holds, subtrees and all, each time it makes
// room, as a member with a constant key cannot be moved. A key given twice keeps its first
// place and its last value, as nlohmann's own builder does.
class DocumentBuilder final {
public:
    using Json = nlohmann::ordered_json;

    DocumentBuilder(Json& result, int maxDepth, const std::string& path)
        : _result(result), _maxDepth(maxDepth), _path(path) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) {
        return Put(Json(value));
    }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) {
        Enter();
        _frames.push_back(Frame{true, {}, {}, {}});
        return true;
    }
    bool key(Json::string_t& value) {
        _frames.back().key = std::move(value);
        return true;
    }
    bool end_object() {
        Frame frame = std::move(_frames.back());
        _frames.pop_back();
        --_depth;
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(frame.members.size());
        for (auto& [key, value] : frame.members) {
            if (const auto it = members.find(key); it != members.end()) {
                it->second = std::move(value);
            } else {
                members.emplace_back(std::move(key), std::move(value));
            }
        }
        return Put(std::move(object));
    }
    bool start_array(std::size_t /*size*/) {
        Enter();
        _frames.push_back(Frame{false, Json::array(), {}, {}});
        return true;
    }
    bool end_array() {
        Json array = std::move(_frames.back().array);
        _frames.pop_back();
        --_depth;
        return Put(std::move(array));
    }
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Exception& error) {
        throw error;
    }

private:
    struct Frame {
        bool object;
        Json array;
        std::vector<std::pair<std::string, Json>> members;
        std::string key;
    };

    bool Put(Json&& value) {
        if (_frames.empty()) {
            _result = std::move(value);
        } else if (Frame& top = _frames.back(); top.object) {
            top.members.emplace_back(std::move(top.key), std::move(value));
        } else {
            top.array.get_ref<Json::array_t&>().push_back(std::move(value));
        }
        return true;
    }

    void Enter() {
        if (++_depth > _maxDepth) {
            throw FileFormatError(_path, "JSON file (" + _path +
                                             ") is nested too deep: the limit is " +
                                             std::to_string(_maxDepth) + " levels, found " +
                                             std::to_string(_depth) + ".");
        }
    }

    Json& _result;
    int _maxDepth;
    const std::string& _path;
    int _depth = 0;
    std::vector<Frame> _frames;
};

nlohmann::ordered_json Build(std::string_view text, const std::string& shown, int maxDepth) {
    nlohmann::ordered_json result;
    DocumentBuilder builder(result, maxDepth, shown);
    try {
        nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw FileFormatError(shown,
                              "JSON file (" + shown + ") is broken: " + WithoutId(error.what()));
    }
    return result;
}

// An empty path gives the root's text alone, without a trailing slash.
std::string Shown(const FileRoot& root, std::string_view path) {
    return path.empty() ? root.Text() : root.Text() + "/" + std::string(path);
}

}  // namespace

nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path) {
    return Build(text, std::string(path), std::numeric_limits<int>::max());
}

nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path, JsonLimits limits) {
    const std::string shown(path);
    if (text.size() > limits.maxBytes) {
        throw FileFormatError(shown, "JSON file (" + shown + ") is too large: the limit is " +
                                         std::to_string(limits.maxBytes) + " bytes, found " +
                                         std::to_string(text.size()) + ".");
    }
    return Build(text, shown, limits.maxDepth);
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
