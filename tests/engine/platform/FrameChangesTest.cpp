#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Moves its object one unit right `delay` seconds after Begin.
class DelayedMove final : public Component {
public:
    void Begin(double delay) { StartRoutine(MoveLater(delay)); }

private:
    Routine MoveLater(double delay) {
        co_await WaitSeconds{delay};
        const Vector3 at = transform()->localPosition();
        transform()->SetLocalPosition({at.x + 1.0f, at.y, at.z});
    }
};

RuntimeSettings Settings() {
    RuntimeSettings settings;
    settings.resourcesRoot = std::string(ZEFO_SOURCE_DIR) + "/tests/data/engine/anim";
    return settings;
}

// A headless game at rest: the robot fixture idling on a still pose under its animator, a
// text, an input, the picture drawn every frame.
class FrameChangesTest : public ::testing::Test {
protected:
    FrameChangesTest() : runtime(Settings()), input(runtime), frontend(runtime, 64, 40) {
        RegisterAnimComponents(runtime.registry());
        RegisterRenderComponents(runtime.registry());
        frontend.RenderEveryFrame(true);
        robot = runtime.Instantiate("Robot/RobotObject");
        animator = robot->GetComponent<Animator>();
        sprite = robot->GetComponent<SpriteRenderer>();
        text = runtime.CreateGameObject("Caption")->AddComponent<TextRenderer>();
        text->SetText("Zefo");
        mover = runtime.CreateGameObject("Mover")->AddComponent<DelayedMove>();
        runtime.RunFrames(3, FRAME);  // the animator binds and writes its first pose
        seen = FrameChanges::Version();
    }

    // Whether the next frame looks other than the last one, as a window decides it: any
    // change since the last frame counts, made between frames or in it.
    bool NextFrameChanges() {
        runtime.Step(FRAME);
        const bool changed = FrameChanges::Version() != seen;
        seen = FrameChanges::Version();
        return changed;
    }

    Runtime runtime;
    InputModule input;
    HeadlessFrontend frontend;
    GameObject* robot = nullptr;
    Animator* animator = nullptr;
    SpriteRenderer* sprite = nullptr;
    TextRenderer* text = nullptr;
    DelayedMove* mover = nullptr;
    std::uint64_t seen = 0;
};

TEST_F(FrameChangesTest, FramesAtRestAreUnchangedAlsoWhenValuesAreSetAgain) {
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->HasController());
    for (int i = 0; i < 30; ++i) {
        ASSERT_FALSE(NextFrameChanges()) << "frame " << i << " of a looping still pose";
    }
    // What is set to the value it has changes nothing on screen.
    const struct {
        const char* what;
        std::function<void()> set;
    } same[] = {
        {"position", [&] { robot->transform()->SetPosition(robot->transform()->position()); }},
        {"rotation",
         [&] { robot->transform()->SetLocalRotation(robot->transform()->localRotation()); }},
        {"scale", [&] { robot->transform()->SetLocalScale(robot->transform()->localScale()); }},
        {"sprite", [&] { sprite->SetSprite(sprite->spriteRef()); }},
        {"colour", [&] { sprite->SetColor(sprite->color()); }},
        {"text", [&] { text->SetText("Zefo"); }},
        {"active", [&] { robot->SetActive(true); }},
        {"enabled", [&] { sprite->SetEnabled(true); }},
        {"sorting order", [&] { sprite->SetSortingOrder(sprite->sortingOrder()); }},
    };
    for (const auto& c : same) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_FALSE(NextFrameChanges());
    }
}

TEST_F(FrameChangesTest, ATapARoutineAnAnimationAndASetterChangeTheFrame) {
    const struct {
        const char* what;
        std::function<void()> cause;
        int quietFrames;  // frames that stay unchanged after the cause, before the change
    } cases[] = {
        {"a tap",
         [&] {
             input.input().InjectButtonDown(MouseButton::Left, {20, 20});
             input.input().InjectButtonUp(MouseButton::Left, {20, 20});
         },
         0},
        // 0.5 s are 30 frames; the last two are left to the clock's rounding.
        {"a routine moving an object after 0.5 s",
         [&] { mover->Begin(0.5); }, 28},
        {"a scheduled call after 0.25 s",
         [&] {
             text->Invoke([this] { text->SetColor({1, 0, 0, 1}); }, 0.25f);
         },
         13},
        {"a new text", [&] { text->SetText("Zefo!"); }, 0},
        {"a disabled renderer", [&] { text->SetEnabled(false); }, 0},
        {"an animation step", [&] { animator->SetTrigger("move"); }, 0},
        {"a particle burst",
         [&] {
             auto* burst = runtime.CreateGameObject("Burst")->AddComponent<ParticleSystem>();
             burst->SetBurstCount(5);
             burst->Play();
         },
         0},
        {"a hidden object", [&] { robot->SetActive(false); }, 0},
        {"a destroyed object", [&] { runtime.Destroy(text->gameObject()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.cause();
        for (int i = 0; i < c.quietFrames; ++i) {
            ASSERT_FALSE(NextFrameChanges()) << "quiet frame " << i;
        }
        // A cause without delay shows in the very next frame.
        bool changed = false;
        for (int i = 0; i < (c.quietFrames > 0 ? 3 : 1) && !changed; ++i) {
            changed = NextFrameChanges();
        }
        EXPECT_TRUE(changed);
        // Back to rest before the next case.
        animator->Play("Idle");
        runtime.RunFrames(180, FRAME);
        NextFrameChanges();
        ASSERT_FALSE(NextFrameChanges()) << "not at rest again";
    }
}

TEST_F(FrameChangesTest, RunningAnimationsAndParticlesChangeEveryFrameUntilTheyEnd) {
    animator->SetTrigger("move");
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(NextFrameChanges()) << "move frame " << i;
    }

    auto* particles = runtime.CreateGameObject("Burst")->AddComponent<ParticleSystem>();
    particles->SetLooping(false);
    particles->SetRateOverTime(0.0f);
    particles->SetStartLifetime(0.5f);
    animator->Play("Idle");
    runtime.RunFrames(5, FRAME);
    NextFrameChanges();
    ASSERT_FALSE(NextFrameChanges()) << "back at rest";
    particles->SetBurstCount(3);
    particles->Play();
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(NextFrameChanges()) << "particle frame " << i;
    }
    runtime.RunFrames(20, FRAME);  // the last ones die out
    NextFrameChanges();
    EXPECT_FALSE(NextFrameChanges());
}

}  // namespace
}  // namespace engine
