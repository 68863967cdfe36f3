/*
 * Gives the animation tests their fixture folder and a probe that reads a state machine's pose by
 * object path and property. The probe evaluates the machine into a pose of its own, and the
 * readers look only at that pose, so a reading shows the last Evaluate and not a later update.
 * Path and property are first turned into an index into the controller's bindings, which is also
 * the slot in the pose.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/resources/FileRoot.h"

namespace engine::testing {

// The folder of the animation fixtures.
inline FileRoot AnimFixtures() {
    return FileRoot(std::string(ZEFO_SOURCE_DIR) + "/tests/data/engine/anim");
}

// Evaluates a state machine and reads its pose by object path and property.
class PoseProbe final {
public:
    explicit PoseProbe(AnimatorStateMachine& machine) : _machine(machine) {}

    void Evaluate() { _machine.Evaluate(_pose); }

    // A linear search for the first match; nullopt means that the controller has no such binding,
    // which is not yet a test failure here.
    std::optional<std::size_t> Binding(std::string_view path, AnimationProperty property) const {
        const auto& bindings = _machine.Controller().Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i].path == path && bindings[i].property == property) {
                return i;
            }
        }
        return std::nullopt;
    }

    AnimationPose::Write WriteOf(std::string_view path, AnimationProperty property) const {
        const auto binding = Binding(path, property);
        // An unknown binding has to fail here, because the None returned for it would otherwise
        // satisfy a test that expects None.
        EXPECT_TRUE(binding) << "no binding " << path << " " << AnimationPropertyName(property);
        return binding ? _pose.WriteAt(*binding) : AnimationPose::Write::None;
    }

    // The value written; fails the test when the slot holds no value.
    AnimationValue ValueOf(std::string_view path, AnimationProperty property) const {
        const auto binding = Binding(path, property);
        if (!binding || _pose.WriteAt(*binding) != AnimationPose::Write::Value) {
            ADD_FAILURE() << "no value for " << path << " " << AnimationPropertyName(property);
            return {};
        }
        return _pose.ValueAt(*binding);
    }

    std::string Sprite(std::string_view path = "") const {
        const AnimationValue value = ValueOf(path, AnimationProperty::Sprite);
        // A null sprite becomes a readable text, so a comparison fails with a message instead of
        // dereferencing null.
        return value.sprite != nullptr ? value.sprite->texture + "/" + value.sprite->name
                                       : std::string("<none>");
    }
    float Number(std::string_view path, AnimationProperty property) const {
        return ValueOf(path, property).number;
    }

private:
    // Held by reference, so the machine must outlive the probe.
    AnimatorStateMachine& _machine;
    AnimationPose _pose;
};

}  // namespace engine::testing
