#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationProperty.h"

namespace engine {

class FileRoot;

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // also the state a trigger starts in (never set)
};

// "is set" serves triggers and bools that must be true; "is clear" bools that must be false.
enum class AnimatorConditionMode { IsSet, IsClear, Greater, Less, Equals };

struct AnimatorCondition {
    std::size_t parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::IsSet;
    float threshold = 0.0f;  // Greater / Less on a float
    int value = 0;           // Greater / Less / Equals on an int
};

struct AnimatorTransition {
    std::size_t target = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    std::optional<float> exitTime;              // normalised time of the source state
    bool toSelf = false;  // an "any state" transition may restart the state it leads to
};

// One object property driven by the controller; the index of a binding is the same in
// every clip and every pose of the controller.
struct AnimationBinding {
    std::string path;
    AnimationProperty property = AnimationProperty::PositionX;
};

// A clip as a state plays it: its curve i drives binding curveBindings[i].
struct AnimatorMotion {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<std::size_t> curveBindings;
};

struct AnimatorBlendChild {
    float threshold = 0.0f;
    AnimatorMotion motion;
};

struct AnimatorStateDefinition {
    std::string name;
    float speed = 1.0f;
    std::optional<AnimatorMotion> clip;         // a plain clip, or
    std::optional<std::size_t> blendParameter;  // a 1-D blend on this float parameter
    std::vector<AnimatorBlendChild> children;   // ... of these, thresholds ascending
    std::vector<AnimatorTransition> transitions;
    std::vector<bool> writes;  // per binding: whether this state drives it
};

// A controller file: parameters, one layer of states with their transitions, the "any
// state" transitions and the default state. Immutable once read; many animators may share
// one.
class AnimatorController final {
public:
    // Gives the clip a state names by its reference as written in the file (a path, see
    // Load); throws when it can't.
    using ClipLoader =
        std::function<std::shared_ptr<const AnimationClip>(const std::string& reference)>;

    // Reads a controller from its JSON. Bad content throws FileFormatError naming `file`.
    // Without a loader only clips written inline in the controller can be used.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::ordered_json& json,
                                                              std::string_view file,
                                                              const ClipLoader& loadClip = {});

    // Reads `path` + ".json" from the root. A clip reference is a path without extension
    // from the root, or, starting with "./" or "../", from the controller's folder; each clip
    // file is read once. Throws FileError (unreadable, refused path) or FileFormatError.
    static std::shared_ptr<const AnimatorController> Load(const FileRoot& root,
                                                          std::string_view path);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorStateDefinition>& States() const { return _states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyState; }
    const std::vector<AnimationBinding>& Bindings() const { return _bindings; }
    std::size_t DefaultState() const { return _defaultState; }

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    friend class AnimatorControllerReader;
    AnimatorController() = default;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorStateDefinition> _states;
    std::vector<AnimatorTransition> _anyState;
    std::vector<AnimationBinding> _bindings;
    std::size_t _defaultState = 0;
};

}  // namespace engine
