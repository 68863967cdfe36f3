/*
 * Loads JSON object files below a root directory and hands them out as shared, read-only
 * documents. Get looks in the cache first, then checks the path, reads and parses the file, and
 * stores the result last. A failed load therefore leaves no entry, and the next call for that path
 * tries again.
 */
#include "engine/core/TemplateStore.h"

#include <fstream>
#include <sstream>

#include "engine/core/TemplateException.h"

namespace engine {

bool TemplateStore::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Walks the parts between slashes. For "a/../b" the second pass starts at 2 and finds "..",
    // which is refused; "a//b" fails on its empty part.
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
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw EngineException("file '" + file.string() + "' is not valid JSON: " + e.what());
    }
}

std::shared_ptr<const nlohmann::ordered_json> TemplateStore::Get(std::string_view path) {
    // Entries are stored only after the checks below, so a hit needs none of them.
    if (const auto it = _cache.find(path); it != _cache.end()) {
        return it->second;
    }
    const std::string key(path);
    if (!IsSafeRelativePath(path)) {
        throw TemplateException(key, "", "", "not a relative path of names joined by '/'");
    }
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
    // Ownership is shared with the caller, so a document already handed out stays alive after
    // Clear().
    auto parsed = std::make_shared<const nlohmann::ordered_json>(std::move(document));
    _cache.emplace(key, parsed);
    return parsed;
}

}  // namespace engine
