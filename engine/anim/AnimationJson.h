#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reading of controller and clip files: every fault throws FileFormatError whose message
// names the file and the place in it ("state \"Move\": transitions[0]: ...").
namespace engine {
class AnimationClip;
}

namespace engine::anim_json {

using Json = nlohmann::ordered_json;

// A number as a reader would write it: "0.5", "2", "1e+06".
std::string NumberText(double value);

class Place final {
public:
    // `kind` is what the file is ("Animator controller", "Animation clip").
    Place(std::string_view kind, std::string_view file) : _kind(kind), _file(file) {}

    Place Key(std::string_view key) const;
    Place Index(std::size_t index) const;
    Place Named(std::string_view what, std::string_view name) const;

    const std::string& File() const { return _file; }

    [[noreturn]] void Fail(const std::string& problem) const;

    // The value must be an object (any keys).
    void Object(const Json& value) const;
    // The value must be an object whose keys are all in `allowed`.
    void ExpectObject(const Json& value, std::initializer_list<std::string_view> allowed) const;
    const Json& Require(const Json& object, std::string_view key) const;
    // Null when the key is absent.
    const Json* Find(const Json& object, std::string_view key) const;

    // Readers of the value at this place.
    float Number(const Json& value) const;
    int Integer(const Json& value) const;
    bool Boolean(const Json& value) const;
    std::string Text(const Json& value) const;
    const Json& Array(const Json& value) const;

private:
    std::string _kind;
    std::string _file;
    std::string _where;
};

// A clip written at `place` (its own file, or inline in a controller).
std::shared_ptr<const AnimationClip> ReadClip(const Json& json, const Place& place);

}  // namespace engine::anim_json
