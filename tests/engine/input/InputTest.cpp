/*
 * Pins down how Input turns a queue of injected events into per-frame state. The Inject calls add
 * events, BeginFrame applies as many as one frame can express, and the queries then answer for
 * that frame until the next BeginFrame. A frame can show one press followed by one release of the
 * same button or key, and whatever would break that order is held back. The last test covers which
 * Input object counts as the current one.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// down and up are transitions that hold for a single frame; held is the state once the frame's
// events have been applied.
struct ButtonSeen {
    bool down;
    bool held;
    bool up;
};

void ExpectLeft(const Input& input, ButtonSeen expected) {
    EXPECT_EQ(input.GetMouseButtonDown(MouseButton::Left), expected.down);
    EXPECT_EQ(input.GetMouseButton(MouseButton::Left), expected.held);
    EXPECT_EQ(input.GetMouseButtonUp(MouseButton::Left), expected.up);
}

TEST(InputTest, ButtonTransitionsAreReportedPerFrame) {
    Input input;

    // Pressed in one frame, held for two, released in the fourth.
    input.InjectButtonDown(MouseButton::Left, {10, 20});
    input.BeginFrame();
    ExpectLeft(input, {true, true, false});
    EXPECT_EQ(input.pointerPosition(), Vector2(10, 20));
    // Starting a frame without new events clears the transition but keeps the button held.
    input.BeginFrame();
    ExpectLeft(input, {false, true, false});
    input.BeginFrame();
    ExpectLeft(input, {false, true, false});
    input.InjectButtonUp(MouseButton::Left);
    input.BeginFrame();
    ExpectLeft(input, {false, false, true});
    input.BeginFrame();
    ExpectLeft(input, {false, false, false});
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Right));
}

TEST(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    Input input;
    input.InjectButtonDown(MouseButton::Right, {5, 5});
    input.InjectButtonUp(MouseButton::Right, {6, 6});
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Right));
    // The release came last, so the button ends the frame free although its press was reported.
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
    // Both events carry a position, and the later one wins.
    EXPECT_EQ(input.pointerPosition(), Vector2(6, 6));
    // One press and one release fit into a frame, so nothing is carried over.
    EXPECT_FALSE(input.HasPendingEvents());
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Right));
}

TEST(InputTest, TransitionsThatWouldReorderWaitForTheNextFrame) {
    // Two taps in one batch: the second waits, with the move that came after it.
    Input input;
    input.InjectButtonDown(MouseButton::Left, {1, 1});
    input.InjectButtonUp(MouseButton::Left);
    input.InjectButtonDown(MouseButton::Left, {2, 2});
    input.InjectButtonUp(MouseButton::Left);
    input.InjectPointerMove({3, 3});
    // Takes the first press and release only. A second press would come after a release already
    // reported, and a single pair of flags cannot show that.
    input.BeginFrame();
    ExpectLeft(input, {true, false, true});
    // The release carried no position, so the pointer stays at (1,1). The move to (3,3) waits
    // behind the second tap, or the tap would be seen in the wrong place.
    EXPECT_EQ(input.pointerPosition(), Vector2(1, 1));
    input.BeginFrame();
    ExpectLeft(input, {true, false, true});
    EXPECT_EQ(input.pointerPosition(), Vector2(3, 3));

    // Held, then released and pressed again: up in one frame, down in the next.
    input.InjectKeyDown(Key::V);
    input.BeginFrame();
    input.InjectKeyUp(Key::V);
    input.InjectKeyDown(Key::V);
    // Applying both events would read as a press followed by a release, the reverse of what
    // happened, so the new press is left for the next frame.
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::V));
    EXPECT_FALSE(input.GetKeyDown(Key::V));
    EXPECT_FALSE(input.GetKey(Key::V));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::V));
    EXPECT_TRUE(input.GetKey(Key::V));
}

TEST(InputTest, KeyIsPressedOnlyInItsFirstFrame) {
    Input input;
    input.InjectKeyDown(Key::LeftAlt);
    input.InjectKeyDown(Key::LeftControl);
    input.BeginFrame();
    input.InjectKeyDown(Key::A);
    input.BeginFrame();
    // Keys can be asked for by name or by enum value, with the same answer.
    EXPECT_TRUE(input.GetKey("LeftAlt"));
    EXPECT_FALSE(input.GetKeyDown("LeftAlt"));
    EXPECT_TRUE(input.GetKey(Key::LeftControl));
    EXPECT_TRUE(input.GetKeyDown("A"));
    // True because of A alone; the two keys pressed a frame earlier no longer count.
    EXPECT_TRUE(input.anyKeyDown());
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey("A"));
    EXPECT_FALSE(input.GetKeyDown("A"));
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_TRUE(input.anyKey());
    // The name is "LeftControl". An unknown name throws instead of reading as a key that is not
    // pressed.
    EXPECT_THROW((void)input.GetKey("LeftCtrl"), std::invalid_argument);
}

TEST(InputTest, RepeatedPressOfAHeldKeyOrReleaseOfAFreeOneChangesNothing) {
    Input input;
    input.InjectKeyUp(Key::Space);
    input.InjectButtonUp(MouseButton::Left);
    input.BeginFrame();
    // A release counts only if the key was held, so no up is reported here.
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Left));
    input.InjectKeyDown(Key::Space);
    input.BeginFrame();
    input.InjectKeyDown(Key::Space);
    input.BeginFrame();
    // The second press finds the key already held and does not start a new one.
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
}

TEST(InputTest, WheelAndTextAddUpWithinAFrameOnly) {
    Input input;
    input.InjectWheel({0, 1});
    input.InjectWheel({0.5f, 2});
    input.InjectText("Ď");
    input.InjectText("ł");
    input.BeginFrame();
    // The steps are summed per axis: 0 + 0.5 and 1 + 2. Text is joined in the order it arrived.
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0.5f, 3));
    EXPECT_EQ(input.inputString(), "Ďł");
    input.BeginFrame();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(input.inputString(), "");
}

TEST(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    Input input;
    input.InjectKeyDown(Key::LeftShift);
    input.InjectButtonDown(MouseButton::Left);
    input.BeginFrame();
    input.InjectReleaseAll();
    input.BeginFrame();
    // Letting go counts as an ordinary release, so code waiting for an up still gets one.
    EXPECT_TRUE(input.GetKeyUp(Key::LeftShift));
    EXPECT_FALSE(input.GetKey(Key::LeftShift));
    ExpectLeft(input, {false, false, true});
    EXPECT_FALSE(input.anyKey());
}

TEST(InputTest, TheLastLiveInputIsCurrent) {
    // Holds only if no Input from an earlier test is still alive.
    EXPECT_EQ(Input::Current(), nullptr);
    auto first = std::make_unique<Input>();
    {
        Input second;
        EXPECT_EQ(Input::Current(), &second);
        // Destroying out of order leaves the other one current.
        first.reset();
        EXPECT_EQ(Input::Current(), &second);
    }
    // The first one is already gone, so there is nothing to fall back to and the pointer must not
    // be left dangling.
    EXPECT_EQ(Input::Current(), nullptr);
}

}  // namespace
}  // namespace engine
