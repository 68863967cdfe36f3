/*
 * Drives a state machine on the robot fixture without any game objects and reads its results
 * through a pose probe. Tests set parameters, then step: the update takes transitions and advances
 * time, and the evaluation fills the pose that the checks look at. They cover triggers, blending,
 * speed, exit times, looping and the return of properties to rest. Because a step that takes a
 * transition leaves the new state at time 0, many tests use a step of zero seconds to enter a
 * state before they measure time in it.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorStateMachine.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using testing::AnimFixtures;
using testing::PoseProbe;
using Write = AnimationPose::Write;
constexpr auto SPRITE = AnimationProperty::Sprite;

// The fixture is built anew for each test, so parameters, state and pose don't carry over from one
// to the next.
class AnimatorStateMachineTest : public ::testing::Test {
protected:
    AnimatorStateMachineTest()
        : _machine(AnimatorController::Load(AnimFixtures(), "Robot/Robot")), _probe(_machine) {}

    // One frame: advance, then read the pose.
    void Step(float seconds) {
        // Transitions are taken in Update, so evaluating first would read the pose of the state
        // before them. An update of zero seconds still takes transitions.
        _machine.Update(seconds);
        _probe.Evaluate();
    }

    // Declared before the probe because members are initialised in this order and the probe takes
    // a reference to the machine.
    AnimatorStateMachine _machine;
    PoseProbe _probe;
};

TEST_F(AnimatorStateMachineTest, TriggerCutsToItsStateAndIsConsumed) {
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Idle");
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/IdleUp");

    EXPECT_TRUE(_machine.SetTrigger("move"));
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Move");
    // The 0.1 s of the step that cuts to Move is not played in Move, so its time starts at 0.
    EXPECT_FLOAT_EQ(_machine.NormalizedTime(), 0.0f);
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/Move_0");
    // GetBool can read a trigger too: it is true while the trigger is waiting and false once a
    // transition has used it.
    EXPECT_EQ(_machine.GetBool("move"), false);

    Step(0.3f);
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/Move_1");
}

TEST_F(AnimatorStateMachineTest, ResetTriggerDoesNotFire) {
    _machine.SetTrigger("move");
    _machine.ResetTrigger("move");
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Idle");
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/IdleUp");
}

// Numbers are mixed by distance: at 0.25 the scale is 1 + 0.25 * (2 - 1) = 1.25, and at 3.6 it is
// 4 + 0.6 * (1 - 4) = 2.2. A sprite can't be mixed, so it comes from the nearer child, and from
// the lower one on a tie, as at 3.5. Values outside 0 to 4 act like the nearest end.
TEST_F(AnimatorStateMachineTest, FloatSelectsTheBlendChild) {
    // Children: Up 0, Right 1, Down 2, Left 3, Up 4; each keys Body scale.x 1, 2, 3, 4, 1.
    const struct {
        float blend;
        const char* sprite;
        float scaleX;
    } cases[] = {
        {-1.0f, "IdleUp", 1.0f},     {0.0f, "IdleUp", 1.0f},    {0.25f, "IdleUp", 1.25f},
        {0.75f, "IdleRight", 1.75f}, {1.0f, "IdleRight", 2.0f}, {2.0f, "IdleDown", 3.0f},
        {3.5f, "IdleLeft", 2.5f},    {3.6f, "IdleUp", 2.2f},    {4.0f, "IdleUp", 1.0f},
        {9.0f, "IdleUp", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blend);
        EXPECT_TRUE(_machine.SetFloat("idleBlend", c.blend));
        Step(0.02f);
        EXPECT_EQ(_probe.Sprite(), std::string("Robot/Textures/") + c.sprite);
        EXPECT_NEAR(_probe.Number("Body", AnimationProperty::ScaleX), c.scaleX, 1e-5f);
    }
}

TEST_F(AnimatorStateMachineTest, SpeedScalesTimeAndZeroHoldsTheFrame) {
    _machine.SetTrigger("move");
    // Enters Move without using up time, so that the speed set next applies from time 0.
    Step(0.0f);
    _machine.SetSpeed(0.0f);
    // At normal speed this second would be two loops of the 0.5 s clip. The normalized time counts
    // loops, so it would show 2 and not 0.
    for (int i = 0; i < 10; ++i) {
        Step(0.1f);
    }
    EXPECT_FLOAT_EQ(_machine.NormalizedTime(), 0.0f);
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/Move_0");

    _machine.SetSpeed(2.0f);
    Step(0.1f);  // 0.2 s of a 0.5 s clip
    EXPECT_FLOAT_EQ(_machine.NormalizedTime(), 0.4f);
    EXPECT_NEAR(_probe.Number("Body", AnimationProperty::PositionY), 0.16f, 1e-5f);

    // The state's own speed multiplies too: "Jump" plays the move clip at 2x.
    _machine.SetSpeed(1.0f);
    EXPECT_TRUE(_machine.SetInteger("jumps", 1));
    Step(0.0f);
    ASSERT_EQ(_machine.CurrentStateName(), "Jump");
    // At the state's 2x, 0.125 s plays 0.25 s of the 0.5 s clip, which is half of it.
    Step(0.125f);
    EXPECT_FLOAT_EQ(_machine.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorStateMachineTest, ExitTimeLeavesAfterTheClipHasPlayed) {
    _machine.SetBool("happy", true);
    Step(0.0f);
    ASSERT_EQ(_machine.CurrentStateName(), "Happy");
    // Cleared while the state is still playing: Happy must stay until its exit time, and once back
    // in Idle nothing calls for Happy again.
    _machine.SetBool("happy", false);
    Step(0.5f);
    EXPECT_NEAR(_probe.Number("Body", AnimationProperty::ScaleY), 1.5f, 1e-5f);
    // The time in Happy is now 0.95 s and the state still holds; the next step brings it to 1.05
    // s, past the exit time.
    Step(0.45f);
    EXPECT_EQ(_machine.CurrentStateName(), "Happy");
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Idle");
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/IdleUp");
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsReachEveryStateButDoNotRestartTheirOwn) {
    _machine.SetTrigger("sad");
    Step(0.0f);
    ASSERT_EQ(_machine.CurrentStateName(), "Sad");
    _machine.SetTrigger("move");
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Move");

    // Already in Move: the trigger is not consumed and the state keeps its time...
    Step(0.1f);
    _machine.SetTrigger("move");
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Move");
    // Two steps of 0.1 s since entering give 0.2 s of 0.5 s, so 0.4. A restart would show 0.
    EXPECT_NEAR(_machine.NormalizedTime(), 0.4f, 1e-5f);
    EXPECT_EQ(_machine.GetBool("move"), true);
    // ...so it fires again once another transition has left the state.
    _machine.SetTrigger("onIdle");
    // Both triggers are waiting here. Move can't be re-entered from itself, so this step goes to
    // Idle, and the waiting "move" is taken only in the next one.
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Idle");
    Step(0.1f);
    EXPECT_EQ(_machine.CurrentStateName(), "Move");
    EXPECT_FLOAT_EQ(_machine.NormalizedTime(), 0.0f);
    EXPECT_EQ(_machine.GetBool("move"), false);
}

TEST_F(AnimatorStateMachineTest, LoopingClipWrapsAndOneShotHoldsItsLastFrame) {
    _machine.SetTrigger("move");
    Step(0.0f);
    Step(0.6f);  // 0.1 s into the second loop
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/Move_0");
    EXPECT_NEAR(_probe.Number("Body", AnimationProperty::PositionY), 0.08f, 1e-5f);
    // 0.6 s of a 0.5 s clip: the normalized time keeps counting past 1, though the pose is read at
    // the wrapped time of 0.1 s.
    EXPECT_NEAR(_machine.NormalizedTime(), 1.2f, 1e-5f);

    _machine.SetTrigger("sad");
    Step(0.0f);
    Step(3.0f);
    EXPECT_EQ(_machine.CurrentStateName(), "Sad");
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/Sad_1");
    EXPECT_TRUE(_probe.ValueOf("Body/Tear", AnimationProperty::Active).flag);
    EXPECT_FLOAT_EQ(_probe.Number("Body/Tear", AnimationProperty::PositionY), -0.5f);
    EXPECT_FLOAT_EQ(_probe.Number("", AnimationProperty::TintB), 0.5f);
}

TEST_F(AnimatorStateMachineTest, LeavingAStatePutsWhatOnlyItDroveBackToRest) {
    Step(0.0f);  // the first pose puts back everything the default state doesn't drive
    EXPECT_EQ(_probe.WriteOf("Body/Tear", AnimationProperty::Active), Write::Rest);
    Step(0.1f);
    // Rest is written in one evaluation only. After that the slot is left alone, so anything else
    // may change the property.
    EXPECT_EQ(_probe.WriteOf("Body/Tear", AnimationProperty::Active), Write::None);

    _machine.SetTrigger("sad");
    // The probe has to evaluate once inside Sad, so that there is a driven pose to put back on
    // leaving.
    Step(0.1f);
    _machine.SetTrigger("onIdle");
    Step(0.1f);
    ASSERT_EQ(_machine.CurrentStateName(), "Idle");
    EXPECT_EQ(_probe.WriteOf("Body/Tear", AnimationProperty::Active), Write::Rest);
    EXPECT_EQ(_probe.WriteOf("Body/Tear", AnimationProperty::PositionY), Write::Rest);
    EXPECT_EQ(_probe.WriteOf("", AnimationProperty::TintB), Write::Rest);
    // Both Sad and Idle drive the sprite, so it goes straight to the new value with no return to
    // rest.
    EXPECT_EQ(_probe.WriteOf("", SPRITE), Write::Value);
    // Neither Sad nor Idle drives this property, so leaving Sad has nothing to put back.
    EXPECT_EQ(_probe.WriteOf("Body", AnimationProperty::PositionY), Write::None);
    Step(0.1f);
    EXPECT_EQ(_probe.WriteOf("", AnimationProperty::TintB), Write::None);
}

TEST_F(AnimatorStateMachineTest, PlayJumpsToAStateByName) {
    EXPECT_TRUE(_machine.HasState("Sad"));
    EXPECT_FALSE(_machine.HasState("sad"));
    EXPECT_TRUE(_machine.Play("Sad", 0.5f));
    // Play changes the state at once; the pose can be read with no update in between.
    _probe.Evaluate();
    EXPECT_EQ(_machine.CurrentStateName(), "Sad");
    EXPECT_EQ(_probe.Sprite(), "Robot/Textures/Sad_1");
    EXPECT_FALSE(_machine.Play("Nowhere"));
    // The failed Play leaves the current state as it was.
    EXPECT_EQ(_machine.CurrentStateName(), "Sad");
}

TEST_F(AnimatorStateMachineTest, ParametersAreSetOnlyByTheirOwnKind) {
    EXPECT_FALSE(_machine.SetFloat("move", 1.0f));
    EXPECT_FALSE(_machine.SetTrigger("happy"));
    EXPECT_FALSE(_machine.SetBool("nothing", true));
    EXPECT_FALSE(_machine.SetInteger("idleBlend", 2));
    // nullopt tells a parameter of another kind, or none at all, from a float that is 0.
    EXPECT_EQ(_machine.GetFloat("move"), std::nullopt);
    EXPECT_TRUE(_machine.SetFloat("idleBlend", 2.5f));
    EXPECT_EQ(_machine.GetFloat("idleBlend"), 2.5f);
}

TEST_F(AnimatorStateMachineTest, RestartGoesBackToTheDefaultStateAndValues) {
    _machine.SetFloat("idleBlend", 3.0f);
    _machine.SetInteger("jumps", 4);
    _machine.SetTrigger("sad");
    Step(0.2f);
    // Set after the step so that it is still waiting at the restart, which must clear it as well.
    _machine.SetTrigger("move");
    _machine.SetSpeed(2.0f);
    _machine.Restart();
    EXPECT_EQ(_machine.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(_machine.NormalizedTime(), 0.0f);
    EXPECT_EQ(_machine.GetFloat("idleBlend"), 0.0f);
    EXPECT_EQ(_machine.GetInteger("jumps"), 0);
    EXPECT_EQ(_machine.GetBool("move"), false);
    EXPECT_FLOAT_EQ(_machine.Speed(), 2.0f);  // speed belongs to the animator, not the state
}

}  // namespace
}  // namespace engine
