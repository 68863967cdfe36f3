/*
 * Turns a controller's JSON into an AnimatorController in which states, parameters and animated
 * properties are referred to by index instead of by name. Load reads the file and supplies a clip
 * loader, FromJson runs one AnimatorControllerReader over the JSON, and the result is handed out
 * as const. The reader works in a fixed order, since each step looks up what earlier ones stored:
 * parameters, state names, state bodies, any-state transitions, the default state, and last the
 * table of what each state writes. Faults go through Place, which knows the position in the file;
 * the code after a Fail relies on it not returning.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "engine/anim/AnimationJson.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"

namespace engine {

using anim_json::Json;
using anim_json::Place;

// Builds a controller from its file; a friend of the controller.
class AnimatorControllerReader final {
public:
    // Keeps references to the controller and the loader, so both must outlive the reader. FromJson
    // creates and uses it within one expression.
    AnimatorControllerReader(AnimatorController& controller, std::string_view file,
                             const AnimatorController::ClipLoader& loadClip)
        : _controller(controller), _place("Animator controller", file), _loadClip(loadClip) {}

    void Read(const Json& json) {
        _place.ExpectObject(json, {"parameters", "states", "default", "anyState"});
        // Parameters come before states because blends and conditions look them up by name while
        // they are read. Without this block, a blend or condition fails on its parameter name.
        if (const Json* parameters = _place.Find(json, "parameters")) {
            ReadParameters(*parameters, _place.Key("parameters"));
        }

        const Place statesPlace = _place.Key("states");
        const Json& states = _place.Require(json, "states");
        statesPlace.Object(states);
        if (states.empty()) {
            statesPlace.Fail("a controller needs at least one state");
        }
        // Names first, so that transitions may lead to states further down.
        for (const auto& [name, body] : states.items()) {
            if (name.empty()) {
                statesPlace.Fail("a state needs a name");
            }
            AnimatorStateDefinition state;
            state.name = name;
            _controller._states.push_back(std::move(state));
        }
        // Both loops walk the same unchanged JSON object, so the order is the same and index pairs
        // each body with the state pushed for it above. No state is added in this loop, which
        // keeps the reference given to ReadState valid.
        std::size_t index = 0;
        for (const auto& [name, body] : states.items()) {
            ReadState(_controller._states[index++], body, _place.Named("state", name));
        }

        if (const Json* any = _place.Find(json, "anyState")) {
            const Place anyPlace = _place.Key("anyState");
            const Json& list = anyPlace.Array(*any);
            for (std::size_t i = 0; i < list.size(); ++i) {
                // The true flag allows "toSelf", which a state's own transitions reject.
                _controller._anyState.push_back(ReadTransition(list[i], anyPlace.Index(i), true));
            }
        }

        // Optional: when it is missing, _defaultState keeps its initial value.
        if (const Json* value = _place.Find(json, "default")) {
            const Place defaultPlace = _place.Key("default");
            const std::string name = defaultPlace.Text(*value);
            const auto state = _controller.FindState(name);
            if (!state) {
                defaultPlace.Fail("no state \"" + name + "\"");
            }
            _controller._defaultState = *state;
        }

        // Which bindings each state drives, for putting back what a state change lets go.
        const std::size_t count = _controller._bindings.size();
        // Has to wait until all states are read, because each clip may add bindings and the tables
        // must cover the final count. With three bindings, a state whose clip drives 0 and 2 gets
        // true, false, true. A state without a clip or blend gets only false.
        for (AnimatorStateDefinition& state : _controller._states) {
            state.writes.assign(count, false);
            auto mark = [&state](const AnimatorMotion& motion) {
                for (const std::size_t binding : motion.curveBindings) {
                    state.writes[binding] = true;
                }
            };
            if (state.clip) {
                mark(*state.clip);
            }
            // A blend counts as writing whatever at least one of its children drives, whatever the
            // blend parameter's value is.
            for (const AnimatorBlendChild& child : state.children) {
                mark(child.motion);
            }
        }
    }

private:
    // Accepts a short form, "run": "bool", and a long one, "run": {"type": "bool", "default":
    // true}. Both end in the same type check; the short form simply has no default, so the value
    // starts as false or 0. The order of reading gives the index that conditions and blends store.
    void ReadParameters(const Json& json, const Place& place) {
        place.Object(json);
        for (const auto& [name, body] : json.items()) {
            const Place at = place.Named("parameter", name);
            if (name.empty()) {
                place.Fail("a parameter needs a name");
            }
            AnimatorParameter parameter;
            parameter.name = name;
            const Json* defaultValue = nullptr;
            std::string type;
            if (body.is_object()) {
                at.ExpectObject(body, {"type", "default"});
                type = at.Key("type").Text(at.Require(body, "type"));
                defaultValue = at.Find(body, "default");
            } else {
                type = at.Text(body);
            }
            const Place defaultPlace = at.Key("default");
            if (type == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
                // A trigger can't start out set, so even a default of false is refused.
                if (defaultValue != nullptr) {
                    defaultPlace.Fail("a trigger has no default");
                }
            } else if (type == "bool") {
                parameter.type = AnimatorParameterType::Bool;
                parameter.defaultBool = defaultValue ? defaultPlace.Boolean(*defaultValue) : false;
            } else if (type == "float") {
                parameter.type = AnimatorParameterType::Float;
                parameter.defaultFloat = defaultValue ? defaultPlace.Number(*defaultValue) : 0.0f;
            } else if (type == "int") {
                parameter.type = AnimatorParameterType::Int;
                parameter.defaultInt = defaultValue ? defaultPlace.Integer(*defaultValue) : 0;
            } else {
                at.Fail("unknown type \"" + type + "\" (trigger, bool, float or int)");
            }
            _controller._parameters.push_back(std::move(parameter));
        }
    }

    // Fills in a state whose name is already stored. Neither a clip nor a blend is required: such
    // a state is accepted and drives no property. The transitions may name any state, including
    // this one, since all names are known by now.
    void ReadState(AnimatorStateDefinition& state, const Json& json, const Place& place) {
        place.ExpectObject(json, {"clip", "blend", "speed", "transitions"});
        if (const Json* speed = place.Find(json, "speed")) {
            state.speed = place.Key("speed").Number(*speed);
        }
        const Json* clip = place.Find(json, "clip");
        const Json* blend = place.Find(json, "blend");
        if (clip != nullptr && blend != nullptr) {
            place.Fail("a state plays a clip or a blend, not both");
        }
        if (clip != nullptr) {
            state.clip = ReadMotion(*clip, place);
        }
        if (blend != nullptr) {
            ReadBlend(state, *blend, place.Key("blend"));
        }
        if (const Json* transitions = place.Find(json, "transitions")) {
            const Place listPlace = place.Key("transitions");
            const Json& list = listPlace.Array(*transitions);
            for (std::size_t i = 0; i < list.size(); ++i) {
                state.transitions.push_back(ReadTransition(list[i], listPlace.Index(i), false));
            }
        }
    }

    void ReadBlend(AnimatorStateDefinition& state, const Json& json, const Place& place) {
        place.ExpectObject(json, {"parameter", "children"});
        const Place parameterPlace = place.Key("parameter");
        const std::string name = parameterPlace.Text(place.Require(json, "parameter"));
        const std::size_t parameter = RequireParameter(name, parameterPlace);
        // The type is checked once here, so a stored blendParameter always refers to a float.
        if (_controller._parameters[parameter].type != AnimatorParameterType::Float) {
            parameterPlace.Fail("a blend needs a float parameter, \"" + name + "\" is not one");
        }
        state.blendParameter = parameter;

        const Place childrenPlace = place.Key("children");
        const Json& children = childrenPlace.Array(place.Require(json, "children"));
        if (children.empty()) {
            childrenPlace.Fail("a blend needs at least one child");
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Place at = childrenPlace.Index(i);
            at.ExpectObject(children[i], {"threshold", "clip"});
            AnimatorBlendChild child;
            child.threshold = at.Key("threshold").Number(at.Require(children[i], "threshold"));
            child.motion = ReadMotion(at.Require(children[i], "clip"), at);
            state.children.push_back(std::move(child));
        }
        // Puts the children in ascending threshold order whatever the file's order: 1, 0, 0.5
        // becomes 0, 0.5, 1. Being stable, it keeps children with equal thresholds in file order.
        // Each motion moves along with its child, so its binding indices stay right.
        std::stable_sort(state.children.begin(), state.children.end(),
                         [](const AnimatorBlendChild& a, const AnimatorBlendChild& b) {
                             return a.threshold < b.threshold;
                         });
    }

    // The "clip" of `owner`: a clip object, or a reference to a clip file.
    AnimatorMotion ReadMotion(const Json& json, const Place& owner) {
        // The result pairs the clip with curveBindings, where entry k is the controller-wide
        // binding of the clip's curve k. Clips number their curves independently, and this list is
        // what maps them to the shared bindings.
        AnimatorMotion motion;
        if (json.is_object()) {
            // An inline clip; its faults are reported in the controller's file.
            motion.clip = anim_json::ReadClip(json, owner.Key("clip"));
        } else {
            const std::string reference = owner.Key("clip").Text(json);
            const Place place = owner.Named("clip", reference);
            if (reference.empty()) {
                place.Fail("a clip reference can't be empty");
            }
            // An empty loader is allowed and restricts the controller to inline clips.
            if (!_loadClip) {
                place.Fail("clip files can't be read here, only clips written in the controller");
            }
            // A fault in a clip file is raised again at the place of the reference, so the message
            // shows which use in the controller led to the broken file.
            try {
                motion.clip = _loadClip(reference);
            } catch (const std::exception& error) {
                place.Fail(error.what());
            }
            if (!motion.clip) {
                place.Fail("could not be read");
            }
        }
        // The order must follow Curves() exactly, without skipping a curve, or the later entries
        // would name the wrong binding.
        for (const AnimationCurve& curve : motion.clip->Curves()) {
            motion.curveBindings.push_back(BindingFor(curve.path, curve.property));
        }
        return motion;
    }

    // Resolves the target and the parameters to indices, so it may only run once all parameters
    // and state names are stored. fromAnyState only decides whether "toSelf" is an allowed key.
    AnimatorTransition ReadTransition(const Json& json, const Place& place, bool fromAnyState) {
        if (fromAnyState) {
            place.ExpectObject(json, {"to", "conditions", "exitTime", "duration", "toSelf"});
        } else {
            place.ExpectObject(json, {"to", "conditions", "exitTime", "duration"});
        }
        AnimatorTransition transition;
        const Place toPlace = place.Key("to");
        const std::string to = toPlace.Text(place.Require(json, "to"));
        const auto target = _controller.FindState(to);
        if (!target) {
            toPlace.Fail("no state \"" + to + "\"");
        }
        transition.target = *target;

        if (const Json* conditions = place.Find(json, "conditions")) {
            const Place listPlace = place.Key("conditions");
            const Json& list = listPlace.Array(*conditions);
            for (std::size_t i = 0; i < list.size(); ++i) {
                transition.conditions.push_back(ReadCondition(list[i], listPlace.Index(i)));
            }
        }
        if (const Json* exitTime = place.Find(json, "exitTime")) {
            const float value = place.Key("exitTime").Number(*exitTime);
            if (value < 0.0f) {
                place.Key("exitTime").Fail("an exit time can't be negative");
            }
            transition.exitTime = value;
        }
        if (const Json* duration = place.Find(json, "duration")) {
            // The key is accepted, but only with the value 0, which says the same as leaving it
            // out. Nothing is stored for it.
            if (place.Key("duration").Number(*duration) != 0.0f) {
                place.Key("duration").Fail("only cuts are played: the duration must be 0");
            }
        }
        if (const Json* toSelf = place.Find(json, "toSelf")) {
            transition.toSelf = place.Key("toSelf").Boolean(*toSelf);
        }
        // It would fire on every frame.
        if (transition.conditions.empty() && !transition.exitTime) {
            place.Fail("a transition needs conditions or an exit time");
        }
        return transition;
    }

    // The parameter's type decides which tests are allowed and which field holds the operand:
    // threshold for floats, value for ints, none for triggers and bools. Unsuitable keys are
    // refused here instead of being ignored.
    AnimatorCondition ReadCondition(const Json& json, const Place& place) {
        place.ExpectObject(json, {"parameter", "is", "greater", "less", "equals"});
        const Place parameterPlace = place.Key("parameter");
        const std::string name = parameterPlace.Text(place.Require(json, "parameter"));
        AnimatorCondition condition;
        condition.parameter = RequireParameter(name, parameterPlace);
        const AnimatorParameterType type = _controller._parameters[condition.parameter].type;

        const Json* is = place.Find(json, "is");
        const Json* greater = place.Find(json, "greater");
        const Json* less = place.Find(json, "less");
        const Json* equals = place.Find(json, "equals");
        // Counting the tests lets each case below reject both unsuitable and combined ones. An int
        // with "greater" and "less" counts 2 and fails; a range takes two conditions.
        const int tests = (is ? 1 : 0) + (greater ? 1 : 0) + (less ? 1 : 0) + (equals ? 1 : 0);
        const std::string of = " for \"" + name + "\"";
        switch (type) {
            case AnimatorParameterType::Trigger:
                if (tests != 0) {
                    place.Fail("a trigger condition has only its parameter" + of);
                }
                condition.mode = AnimatorConditionMode::IsSet;
                break;
            case AnimatorParameterType::Bool:
                // Holds only when "is" is the sole test or there is none. "greater" alone gives 1
                // against 0, and "is" with "greater" gives 2 against 1, so both fail.
                if (tests != (is ? 1 : 0)) {
                    place.Fail("a bool condition takes \"is\": true or false" + of);
                }
                // Leaving out "is" means true, so a condition with just its parameter waits for
                // the bool to be set.
                condition.mode = !is || place.Key("is").Boolean(*is)
                                     ? AnimatorConditionMode::IsSet
                                     : AnimatorConditionMode::IsClear;
                break;
            case AnimatorParameterType::Float:
                // After this check exactly one of greater and less is non-null, which the two
                // choices below depend on when they dereference less.
                if (tests != 1 || is || equals) {
                    place.Fail("a float condition takes one of \"greater\" or \"less\"" + of);
                }
                condition.mode =
                    greater ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
                condition.threshold = greater ? place.Key("greater").Number(*greater)
                                              : place.Key("less").Number(*less);
                break;
            case AnimatorParameterType::Int:
                if (tests != 1 || is) {
                    place.Fail("an int condition takes one of \"equals\", \"greater\" or \"less\"" +
                               of);
                }
                if (equals) {
                    condition.mode = AnimatorConditionMode::Equals;
                    condition.value = place.Key("equals").Integer(*equals);
                } else if (greater) {
                    condition.mode = AnimatorConditionMode::Greater;
                    condition.value = place.Key("greater").Integer(*greater);
                } else {
                    // The check above leaves only "less" here, so the pointer can't be null.
                    condition.mode = AnimatorConditionMode::Less;
                    condition.value = place.Key("less").Integer(*less);
                }
                break;
        }
        return condition;
    }

    // Gives the parameter's index in _parameters, or fails at the place that named it.
    // Dereferencing the result relies on Fail not returning.
    std::size_t RequireParameter(const std::string& name, const Place& place) const {
        const auto parameter = _controller.FindParameter(name);
        if (!parameter) {
            place.Fail("no parameter \"" + name + "\"");
        }
        return *parameter;
    }

    // Gives each pair of path and property one index, handed out in the order the pairs are first
    // met. If two clips both animate the same property of "Arm", they get the same index, so a
    // state change between them continues one binding. A second clip that adds another property of
    // "Arm" gets the next free index.
    std::size_t BindingFor(const std::string& path, AnimationProperty property) {
        const auto key = std::make_pair(path, property);
        const auto it = _bindingIndex.find(key);
        if (it != _bindingIndex.end()) {
            return it->second;
        }
        // Taken before the push, so it is the position the new binding will have.
        const std::size_t index = _controller._bindings.size();
        _controller._bindings.push_back(AnimationBinding{path, property});
        _bindingIndex.emplace(key, index);
        return index;
    }

    AnimatorController& _controller;
    Place _place;
    const AnimatorController::ClipLoader& _loadClip;
    // Needed only while reading; it mirrors _controller._bindings and must gain an entry whenever
    // that does.
    std::map<std::pair<std::string, AnimationProperty>, std::size_t> _bindingIndex;
};

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                       std::string_view file,
                                                                       const ClipLoader& loadClip) {
    // Stays local and writable until Read has finished. If reading throws, the half-built
    // controller is freed and no caller sees it.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    AnimatorControllerReader(*controller, file, loadClip).Read(json);
    return controller;
}

namespace {

// Adds ".json" unless it is already there, so paths may be written either way and still give the
// same file name.
std::string WithExtension(std::string_view path) {
    std::string file(path);
    if (!file.ends_with(".json")) {
        file += ".json";
    }
    return file;
}

// "A/B/./C/../D" as "A/B/D"; a ".." above the start is kept for the root to refuse.
std::string Normalised(const std::string& path) {
    // Parts are kept as a stack: a name is pushed, and ".." takes the last name off.
    // "S/Robot/../../../X" pushes S and Robot, removes both, then keeps the third ".." and gives
    // "../X".
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash find gives npos, which min cuts to the path's length, so the
        // last part is handled like the others. The start then moves past the end and the loop
        // stops.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // A kept ".." must not be cancelled by the next one: "../../X" has to remain two
            // levels up.
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : "/") + part;
    }
    return joined;
}

// The path as shown in messages, not one used to open the file.
std::string Shown(const FileRoot& root, const std::string& path) {
    return root.Text() + "/" + path;
}

}  // namespace

// Reads the controller and, through the loader, each clip file it refers to. A fault in one of
// them ends the whole load, so a controller is never returned with some clips missing.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const FileRoot& root,
                                                                   std::string_view path) {
    const std::string file = WithExtension(path);
    const Json json = ReadJsonFile(root, file);

    const std::size_t slash = file.rfind('/');
    // The base for relative clip references: "SceneW4/Animations/Robot/Robot.json" gives
    // "SceneW4/Animations/Robot". A file directly in the root gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash);
    // Lasts for this load only and lets states that name the same clip file share one clip.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    const ClipLoader loadClip = [&](const std::string& reference) {
        std::string clipPath = reference;
        // Only references starting with "./" or "../" are taken from the controller's folder;
        // others count from the root. With the folder "S/Robot", "../Shared/Walk" becomes
        // "S/Shared/Walk", while "Shared/Walk" stays as it is.
        if (reference.starts_with("./") || reference.starts_with("../")) {
            clipPath = Normalised(folder.empty() ? reference : folder + "/" + reference);
        }
        // Done before the lookup, so "./Walk" and "./Walk.json" share one entry and the file is
        // read once.
        clipPath = WithExtension(clipPath);
        // A reference into the map, so the assignment below also fills the cache.
        auto& clip = clips[clipPath];
        if (!clip) {
            clip = AnimationClip::FromJson(ReadJsonFile(root, clipPath), Shown(root, clipPath));
        }
        return clip;
    };
    return FromJson(json, Shown(root, file), loadClip);
}

// Compares names exactly and returns the first match. The index is what transitions and
// _defaultState store, so the order of _states must not change after reading.
std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Works like FindState, on _parameters; the same holds for the indices kept in conditions and
// blends.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace engine
