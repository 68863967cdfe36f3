/*
 * Checks what pauses and resumes a loaded play scene: the pause event, Space, the sign, the pause
 * button and the mail form. The tests raise events, press keys or tap at world positions, then ask
 * Paused, which wants both the stopped clock and the frozen input controller.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "framework/InputController.h"
#include "tests/world4/play/TestMailAccount.h"
#include "tests/world4/play/PlaySessionTest.h"

namespace zefo {
namespace {

using A = ActionEnum;

class PauseTest : public testing::PlaySessionTest {
protected:
    // The time scale is global, so a test that ends or fails while paused would otherwise hand a
    // stopped clock to the next one.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // A frame runs between key down and key up, so the press lasts for at least one update.
    void PressSpace() {
        input.input().InjectKeyDown(engine::Key::Space);
        runtime.Step();
        input.input().InjectKeyUp(engine::Key::Space);
        runtime.RunFrames(2);
    }
    bool Paused() const {
        const auto* controller = field->gameObject()->GetComponentInChildren<InputController>();
        return engine::Time::timeScale() == 0.0f && controller->IsFrozen();
    }
    engine::Vector3 PauseButton() const {
        return runtime.Find("Field/Header/PauseButton")->transform()->position();
    }
};

TEST_F(PauseTest, WhilePausedTapsAreIgnoredExceptOnThePauseSignOrButton) {
    struct Case {
        const char* name;
        std::function<void()> pause;
        std::function<engine::Vector3()> resumeAt;
    };
    const Case cases[] = {
        {"the pause button, resumed on the sign", [this] { Raise("Pause-click"); },
         [this] { return field->PausedSign()->Position(); }},
        {"Space, resumed on the pause button", [this] { PressSpace(); },
         [this] { return PauseButton(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        c.pause();
        runtime.Step();
        ASSERT_TRUE(Paused());
        ASSERT_TRUE(field->PausedSign()->gameObject()->activeSelf());

        TapAt(Button(A::Forward)->Position());
        EXPECT_TRUE(Paused()) << "a tap on a button does not resume";
        // An empty main program already counts 1, and an action adds two commands, itself and its
        // undo marker. The one tap taken after resuming therefore gives 3 below.
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), 1) << "nor add its action";
        TapAt(c.resumeAt());
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(field->PausedSign()->gameObject()->activeSelf());
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), 1);
        // Leaves time for a late second reaction to the same tap to show.
        runtime.RunFrames(30);
        EXPECT_FALSE(Paused()) << "the resuming tap does not pause again";

        // Playing on: the same tap now adds the action.
        TapAt(Button(A::Forward)->Position());
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), 3);
    }
}

// The form's pause has its own way out: neither Space nor a tap where the sign stands ends it, and
// Mail-close does.
TEST_F(PauseTest, SpaceDoesNotEndTheMailFormsPause) {
    const testing::TestMailAccount account;
    Raise("Mail-open");
    runtime.Step();
    ASSERT_TRUE(Paused());
    PressSpace();
    EXPECT_TRUE(Paused()) << "Space is typed into the form";
    TapAt(field->PausedSign()->Position());
    EXPECT_TRUE(Paused()) << "no sign to tap while the form is open";
    Raise("Mail-close");
    runtime.RunFrames(9);
    EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace zefo
