/*
 * Runs Animator components inside a real Runtime and reads the outcome from the objects they
 * drive: transforms, sprite, tint and active flags. Most tests share a robot built from a
 * template; two build their objects by hand to see what happens when targets or the controller
 * can't be used. The usual path is to set a parameter or trigger, step the runtime, then check the
 * pose. The frame that enters a state shows its time zero, so a state is one frame less far along
 * than the number of steps since its trigger.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// Twenty steps make one second. Expected poses below are worked out from this step, so changing it
// changes them too.
constexpr double FRAME = 0.05;

// ZEFO_SOURCE_DIR has to be defined by the build as a string literal. Names such as "Robot/Robot"
// are looked up below the folder put together here.
RuntimeSettings FixtureSettings() {
    RuntimeSettings settings;
    settings.resourcesRoot = std::string(ZEFO_SOURCE_DIR) + "/tests/data/engine/anim";
    return settings;
}

// The robot fixture: an animator on "Robot" driving "Body" and "Body/Tear".
class AnimatorTest : public ::testing::Test {
protected:
    // The component types are registered before Instantiate, because the template refers to them
    // by name. The lookups that follow depend on the tree it returns.
    AnimatorTest() : _runtime(FixtureSettings()) {
        RegisterAnimComponents(_runtime.registry());
        RegisterRenderComponents(_runtime.registry());
        _robot = _runtime.Instantiate("Robot/RobotObject");
        _renderer = _robot->GetComponent<SpriteRenderer>();
        _body = _robot->Find("Body");
        _tear = _robot->Find("Body/Tear");
        _animator = _robot->GetComponent<Animator>();
    }

    // Declared first, so it exists before the pointers below are filled. Those are borrowed: the
    // objects belong to the running scene, and a test that destroys one must not use its pointer
    // again.
    Runtime _runtime;
    GameObject* _robot = nullptr;
    GameObject* _body = nullptr;
    GameObject* _tear = nullptr;
    Animator* _animator = nullptr;
    SpriteRenderer* _renderer = nullptr;

    std::string Sprite() const {
        // Joined in the same "texture/name" form that clip files use for sprite keys.
        const SpriteRef sprite = _renderer->spriteRef();
        return sprite.texture + "/" + sprite.name;
    }
};

TEST_F(AnimatorTest, PlaysItsControllerOnTheTreeFromATemplate) {
    ASSERT_NE(_animator, nullptr);
    EXPECT_EQ(_animator->controller(), "Robot/Robot");
    ASSERT_TRUE(_animator->HasController());

    _animator->SetFloat("idleBlend", 1.5f);  // halfway from right (2) to down (3)
    // At 1.5 the blended scale is the mean, (2 + 3) / 2 = 2.5. A sprite can't be mixed, so one
    // child supplies it: the tie at 1.5 shows IdleRight, and 1.6 lies nearer to IdleDown.
    _runtime.Step(FRAME);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(_body->transform()->localScale().x, 2.5f);
    EXPECT_EQ(Sprite(), "Robot/Textures/IdleRight");
    _animator->SetFloat("idleBlend", 1.6f);
    _runtime.Step(FRAME);
    EXPECT_EQ(Sprite(), "Robot/Textures/IdleDown");

    // Set in Update or earlier, a trigger shows in the same frame.
    _animator->SetTrigger("move");
    _runtime.Step(FRAME);
    EXPECT_TRUE(_animator->IsInState("Move"));
    EXPECT_EQ(Sprite(), "Robot/Textures/Move_0");
    EXPECT_FLOAT_EQ(_body->transform()->localPosition().y, 0.0f);
    _runtime.Step(FRAME);
    // The step before entered Move at time zero, so only 0.05 s have passed. The height rises by
    // 0.8 a second, and 0.8 * 0.05 = 0.04.
    EXPECT_NEAR(_body->transform()->localPosition().y, 0.04f, 1e-5f);
    EXPECT_FLOAT_EQ(_body->transform()->localScale().x, 1.0f);  // only Idle drives it: at rest

    _animator->SetTrigger("sad");
    // The first of the 11 frames enters the state at time zero; the other ten add 10 * 0.05 = 0.5
    // s.
    _runtime.RunFrames(11, FRAME);  // 0.5 s into the one-shot
    EXPECT_TRUE(_tear->activeSelf());
    EXPECT_EQ(Sprite(), "Robot/Textures/Sad_1");
    EXPECT_NEAR(_renderer->color().b, 0.75f, 1e-5f);
    // Another two seconds, which runs past the end of the clip.
    _runtime.RunFrames(40, FRAME);
    EXPECT_TRUE(_tear->activeSelf());  // held at its last frame
    EXPECT_FLOAT_EQ(_tear->transform()->localPosition().y, -0.5f);
    EXPECT_FLOAT_EQ(_renderer->color().b, 0.5f);
    EXPECT_FLOAT_EQ(_renderer->color().g, 0.8f);  // other channels untouched
}

TEST_F(AnimatorTest, LeavingAStateAndRebindPutPropertiesBackToRest) {
    _animator->SetTrigger("sad");
    _runtime.RunFrames(20, FRAME);
    ASSERT_TRUE(_tear->activeSelf());

    _animator->SetTrigger("onIdle");
    _runtime.Step(FRAME);
    EXPECT_FALSE(_tear->activeSelf());
    // The resting values, 0.25 here and 0.6 for blue, differ from plain 0 and 1, so a reset to
    // type defaults instead of the template's values would be noticed.
    EXPECT_FLOAT_EQ(_tear->transform()->localPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(_renderer->color().b, 0.6f);  // the template's tint

    _animator->SetTrigger("move");
    // Set away from zero so that the reset of parameters by Rebind can be seen at the end of the
    // test.
    _animator->SetFloat("idleBlend", 2.0f);
    _runtime.RunFrames(3, FRAME);
    // Makes sure the pose has really moved off its rest value; otherwise the check after Rebind
    // would prove nothing.
    ASSERT_NE(_body->transform()->localPosition().y, 0.3f);
    _animator->Rebind();
    // No step lies between Rebind and these checks, so the rest pose must be back when the call
    // returns.
    EXPECT_EQ(Sprite(), "Robot/Textures/Still");
    EXPECT_FLOAT_EQ(_body->transform()->localPosition().y, 0.3f);  // the template's value
    EXPECT_FLOAT_EQ(_body->transform()->localScale().x, 1.0f);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(_animator->GetFloat("idleBlend"), 0.0f);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheFrameAndUnscaledTimeIgnoresTheTimeScale) {
    _animator->SetTrigger("move");
    _runtime.Step(FRAME);
    // Set after the frame that entered Move, so the time to be held is exactly zero.
    _animator->SetSpeed(0.0f);
    _runtime.RunFrames(7, FRAME);
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(_body->transform()->localPosition().y, 0.0f);

    _animator->SetSpeed(1.0f);
    // The animator's own speed is 1 again, so from here the time scale alone keeps it still.
    Time::SetTimeScale(0.0f);
    _runtime.RunFrames(3, FRAME);
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 0.0f);
    _animator->SetUnscaledTime(true);
    _runtime.Step(FRAME);
    // One step of 0.05 s makes a tenth of a pass, so a pass of Move lasts 0.5 s. The frames held
    // before add nothing.
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 0.1f);
}

// Poses written 20 times a second at 60 frames a second: every third frame, on the same clock,
// and a trigger still shows in its own frame.
TEST_F(AnimatorTest, ALowerSampleRateWritesFewerPosesOnTheSameClock) {
    constexpr double TICK = 1.0 / 60.0;
    const auto y = [this] { return _body->transform()->localPosition().y; };
    _animator->SetSampleRate(20.0f);
    _animator->SetTrigger("move");
    _runtime.Step(TICK);
    EXPECT_TRUE(_animator->IsInState("Move"));
    EXPECT_EQ(Sprite(), "Robot/Textures/Move_0");
    EXPECT_FLOAT_EQ(y(), 0.0f);
    // 2/60 s have gone by, at which Move would stand near 0.027 if a pose were written.
    _runtime.RunFrames(2, TICK);
    EXPECT_FLOAT_EQ(y(), 0.0f) << "between samples the pose stays";
    _runtime.Step(TICK);
    EXPECT_NEAR(y(), 0.04f, 1e-4f) << "the third frame writes the 0.05 s gone by";
    _runtime.RunFrames(3, TICK);
    EXPECT_NEAR(y(), 0.08f, 1e-4f);

    _animator->SetSampleRate(-1.0f);  // not a rate: every frame again
    EXPECT_FLOAT_EQ(_animator->sampleRate(), 0.0f);
    // Continues from 0.08 by a single tick, 0.8 / 60 or about 0.013. The change of rate neither
    // loses time nor jumps.
    _runtime.Step(TICK);
    EXPECT_NEAR(y(), 0.08f + 0.8f * static_cast<float>(TICK), 1e-4f);
}

TEST_F(AnimatorTest, PlayByNameAndUnknownNamesWarnOnce) {
    EXPECT_TRUE(_animator->HasState("Sad"));
    EXPECT_TRUE(_animator->Play("Sad", 0.6f));
    // A step of no length is enough to apply the pose at the position given to Play.
    _runtime.Step(0.0);
    EXPECT_TRUE(_tear->activeSelf());

    // Starts here so that the counts below cover only the calls with unknown names.
    LogCapture log;
    EXPECT_FALSE(_animator->Play("Dance"));
    _animator->SetTrigger("jump");
    _animator->SetTrigger("jump");
    _animator->SetFloat("move", 1.0f);  // a trigger, not a float
    EXPECT_EQ(_animator->GetFloat("nothing"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no state \"Dance\""), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no trigger parameter \"jump\""), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no float parameter \"move\""), 1u);
    // One each for "Dance", "jump", "move" and "nothing". The second "jump" adds no line, and the
    // failed Play leaves the state at Sad.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator on 'Robot'"), 4u);
    EXPECT_TRUE(_animator->IsInState("Sad"));
}

TEST_F(AnimatorTest, ADestroyedTargetIsSkipped) {
    _animator->SetTrigger("sad");
    _runtime.Step(FRAME);
    // The Sad state is still driving this object. Later frames, and the Rebind that puts
    // properties back, have to cope with the target being gone.
    Destroy(_tear);
    _runtime.RunFrames(5, FRAME);
    _animator->Rebind();
    _runtime.Step(FRAME);
    EXPECT_EQ(_robot->Find("Body/Tear"), nullptr);
}

// The tree is built by hand with a "Body" but no "Tear" and no sprite renderer, so some bindings
// find their target and others don't.
TEST(AnimatorBindTest, WhatCanNotBeFoundIsWarnedOnceAndTheRestStillPlays) {
    Runtime runtime(FixtureSettings());
    GameObject* robot = GameObject::Create("Bare");
    GameObject* body = GameObject::Create("Body", robot);
    auto* animator = robot->AddComponent<Animator>();
    LogCapture log;
    // Called after the capture begins, so warnings given while binding are counted too.
    animator->SetController("Robot/Robot");
    animator->SetFloat("idleBlend", 2.0f);
    runtime.RunFrames(3, FRAME);
    animator->SetTrigger("sad");
    runtime.RunFrames(3, FRAME);

    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.0f);  // back to rest on leaving Idle
    // Sad drives both the active flag and the position of this object, yet its absence is reported
    // once. Missing renderer properties are reported one by one, as "sprite" and "tint.b" show.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no object \"Body/Tear\" below it"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "object 'Bare' has no sprite renderer for \"sprite\""),
              1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "for \"tint.b\""), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    animator->SetTrigger("onIdle");
    runtime.Step(FRAME);
    // The blend value 2 set at the start is the threshold of the child with scale 3, so the scale
    // is exact.
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 3.0f);
}

TEST(AnimatorLoadTest, ABrokenControllerIsLoggedWithItsFileAndLeavesTheAnimatorInert) {
    testing::TemporaryFolder folder;
    // Four files or paths fail at different stages: this one while parsing, the next on a missing
    // clip, "Bad" on a transition to an unknown state, and "Missing" for want of a file. The last
    // case, "../Outside", leads out of the root.
    folder.Put("Anim/Syntax.json", R"({"states": )");
    folder.Put("Anim/Unknown.json", R"({"states": {"A": {"clip": "./Gone"}}})");
    folder.Put("Anim/Bad.json",
               R"({"states": {"A": {"transitions": [{"to": "B", "exitTime": 1}]}}})");
    RuntimeSettings settings;
    settings.resourcesRoot = folder.Path();
    Runtime runtime(settings);
    const std::string root = folder.Path().string();

    const struct {
        const char* path;
        std::string named;
    } cases[] = {
        {"Anim/Syntax", root + "/Anim/Syntax.json"},
        {"Anim/Unknown", "File (Anim/Gone.json) in folder (" + root + ") not found"},
        {"Anim/Bad", root + "/Anim/Bad.json"},
        {"Anim/Missing", "Anim/Missing.json"},
        {"../Outside", "../Outside.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Created anew for each case, so one case's error can't be counted in the next.
        LogCapture log;
        GameObject* object = GameObject::Create("Icon");
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(c.path);
        // Must hold before the first line is read below; with an empty log there would be none.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& line = log.Lines().front().text;
        EXPECT_NE(line.find("Animator on 'Icon': can't use controller \"" + std::string(c.path)),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find(c.named), std::string::npos) << line;

        EXPECT_FALSE(animator->HasController());
        // The calls from here on must neither crash nor log. The final count takes in lines of all
        // levels, so even a warning about an unknown trigger would break it.
        animator->SetTrigger("go");
        animator->SetFloat("f", 1.0f);
        EXPECT_FALSE(animator->Play("A"));
        animator->Rebind();
        runtime.RunFrames(2, FRAME);
        EXPECT_EQ(animator->CurrentStateName(), "");
        EXPECT_EQ(log.Lines().size(), 1u);  // inert and quiet after the one error
        Destroy(object);
        // Lets the runtime carry out the destruction before the next case adds its own object.
        runtime.Step(FRAME);
    }
}

}  // namespace
}  // namespace engine
