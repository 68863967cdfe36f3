/*
 * Loads JSON templates on first request and hands out shared, read-only documents. Get looks in
 * the cache first, then checks the path, reads the file and makes sure it holds an object; only a
 * document that passes all of this is cached, so a failed path is tried afresh at the next call.
 * ReadJsonFile knows only the file, so Get rethrows its errors with the template path added. Clear
 * drops just the store's own references: a caller still holding a document keeps it alive.
 */
#include "engine/core/TemplateStore.h"

#include <fstream>
#include <sstream>

#include "engine/core/TemplateException.h"

namespace engine {

// Walks the parts between slashes and refuses the first bad one: "a//b" fails on its empty middle
// part, "ui/../x" on its second.
bool TemplateStore::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

nlohmann::ordered_json TemplateStore::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw EngineException("cannot read file '" + file.string() + "'");
    }
    // Scenes and templates are ours, but a damaged install must fail with a message, not
    // exhaust the memory or the stack: far above the largest (about 80 KB, 12 deep).
    constexpr std::uintmax_t MAX_BYTES = 8U * 1024U * 1024U;
    constexpr int MAX_DEPTH = 32;
    std::error_code sizeError;
    // The error_code form reports failure without throwing, so a size that can't be told doesn't
    // end the load here.
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    if (!sizeError && size > MAX_BYTES) {
        throw EngineException("file '" + file.string() + "' is too large: the limit is " +
                              std::to_string(MAX_BYTES) + " bytes, found " + std::to_string(size));
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto bound = [](int depth, nlohmann::ordered_json::parse_event_t event,
                          nlohmann::ordered_json&) {
        using Event = nlohmann::ordered_json::parse_event_t;
        // The outermost object or array arrives with depth 0, so 32 nested levels pass and the
        // 33rd (depth 32) is refused.
        if ((event == Event::object_start || event == Event::array_start) &&
            depth + 1 > MAX_DEPTH) {
            // Returning false would only drop the nested value and parse on; a JSON exception
            // stops the parse and reaches the catch below, which adds the file name.
            throw nlohmann::ordered_json::out_of_range::create(
                406, "nested too deep: the limit is " + std::to_string(MAX_DEPTH) + " levels",
                static_cast<const nlohmann::ordered_json*>(nullptr));
        }
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.str(), bound);
    } catch (const nlohmann::json::exception& e) {
        throw EngineException("file '" + file.string() + "' is not valid JSON: " + e.what());
    }
}

std::shared_ptr<const nlohmann::ordered_json> TemplateStore::Get(std::string_view path) {
    if (const auto it = _cache.find(path); it != _cache.end()) {
        return it->second;
    }
    const std::string key(path);
    if (!IsSafeRelativePath(path)) {
        throw TemplateException(key, "", "", "not a relative path of names joined by '/'");
    }
    // The extension is appended as text, so a dot in a name survives: "a.b" reads "a.b.json".
    const std::filesystem::path file = *_root / (key + ".json");
    nlohmann::ordered_json document;
    try {
        document = ReadJsonFile(file);
    } catch (const EngineException& e) {
        throw TemplateException(key, "", "", e.what());
    }
    if (!document.is_object()) {
        throw TemplateException(key, "", "",
                                "file '" + file.string() + "' does not hold a JSON object");
    }
    auto parsed = std::make_shared<const nlohmann::ordered_json>(std::move(document));
    _cache.emplace(key, parsed);
    return parsed;
}

}  // namespace engine
