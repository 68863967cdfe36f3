#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parsed object templates by path, read from <resourcesRoot>/<path>.json at first use and
// kept until the scene changes.
class TemplateStore {
public:
    // resourcesRoot is read at each load, so it may be changed before templates are used.
    explicit TemplateStore(const std::filesystem::path& resourcesRoot) : _root(&resourcesRoot) {}
    // Throws TemplateException when the path is not a plain relative path, or the file is
    // missing, unreadable or not a JSON object.
    std::shared_ptr<const nlohmann::ordered_json> Get(std::string_view path);
    void Clear() { _cache.clear(); }
    std::size_t size() const { return _cache.size(); }

    // A relative path of names joined by "/" with no "." or ".." parts, so that data can't
    // reach outside the resources root.
    static bool IsSafeRelativePath(std::string_view path);
    // Reads and parses a JSON file; throws EngineException with the file's path.
    static nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file);

private:
    const std::filesystem::path* _root;
    std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>> _cache;
};

}  // namespace engine
