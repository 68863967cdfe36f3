/*
 * Feeds hand-built SDL events to SdlInputTranslator and reads the outcome from the Input it writes
 * to. Translate only queues input, so each check follows a BeginFrame. The cases cover scaling
 * from window to output size, touch standing in for the left button, keys and text, and loss of
 * focus.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/input/SdlInputTranslator.h"

namespace engine {
namespace {

// The event starts zeroed so that fields not set here have defined values. SDL puts
// SDL_TOUCH_MOUSEID in which for mouse events it makes up from a touch.
SDL_Event MouseButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A nonzero repeat marks a press that the system generated because the key was held down.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // A window of 400x300 points on an output of 800x600 pixels doubles mouse coordinates on both
    // axes.
    SdlInputTranslatorTest() { translator.SetSurface({400, 300}, {800, 600}); }

    // Has to be declared before translator, which is constructed with a reference to it.
    Input input;
    SdlInputTranslator translator{input};
};

TEST_F(SdlInputTranslatorTest, MouseIsScaledFromWindowPointsToOutputPixels) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    // True means the event was taken as input.
    EXPECT_TRUE(translator.Translate(motion));
    input.BeginFrame();
    EXPECT_EQ(input.pointerPosition(), Vector2(200, 100));

    translator.Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    // A button event moves the pointer too, with the same scaling: (10,20) becomes (20,40).
    EXPECT_EQ(input.pointerPosition(), Vector2(20, 40));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    // SDL reports flipped scrolling with the opposite sign, so the translator has to turn 1 into
    // -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    translator.Translate(wheel);
    input.BeginFrame();
    EXPECT_EQ(input.mouseScrollDelta().y, -1.0f);
}

TEST_F(SdlInputTranslatorTest, FirstFingerIsTheLeftButtonAtItsPlaceInTheWindow) {
    translator.Translate(FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // A second finger and the mouse events SDL makes up for the touch are not another press.
    translator.Translate(FingerEvent(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    translator.Translate(
        MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 75, SDL_TOUCH_MOUSEID));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    // The fractions are taken of the output size: 0.5 x 800 and 0.25 x 600.
    EXPECT_EQ(input.pointerPosition(), Vector2(400, 150));

    translator.Translate(FingerEvent(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    translator.Translate(FingerEvent(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    translator.Translate(FingerEvent(SDL_FINGERUP, 8, 0.1f, 0.1f));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    // Only finger 7 moves the pointer: 0.25 x 800 and 0.5 x 600. Finger 8 would have put it at
    // (80,60), and lifting it must not release the button.
    EXPECT_EQ(input.pointerPosition(), Vector2(200, 300));

    translator.Translate(FingerEvent(SDL_FINGERUP, 7, 0.25f, 0.5f));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));

    // The next finger to touch is the button again.
    translator.Translate(FingerEvent(SDL_FINGERDOWN, 9, 0.0f, 0.0f));
    // Lifting finger 7 freed the role, so a finger with a new id can take it over.
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
}

TEST_F(SdlInputTranslatorTest, KeysByScancodeWithoutAutoRepeatAndText) {
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT));
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL keeps the text in a small fixed array inside the event; one letter in UTF-8 and its
    // terminator fit easily.
    std::strcpy(text.text.text, "Ж");
    translator.Translate(text);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::LeftAlt));
    EXPECT_TRUE(input.GetKeyDown(Key::F11));
    EXPECT_EQ(input.inputString(), "Ж");

    translator.Translate(KeyEvent(SDL_KEYUP, SDL_SCANCODE_F11));
    // The repeat flag is set, so this must not press F11 again after its release.
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, 1));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::F11));
    EXPECT_FALSE(input.GetKey(Key::F11));

    // Losing the focus lets go of keys held, so none stays stuck.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    translator.Translate(focus);
    input.BeginFrame();
    // LeftAlt has been held since the first frame without a key-up event of its own; the loss of
    // focus supplies the release.
    EXPECT_TRUE(input.GetKeyUp(Key::LeftAlt));
    EXPECT_FALSE(input.anyKey());
}

TEST_F(SdlInputTranslatorTest, OtherEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False tells the caller that the event was not input and is left for it to handle.
    EXPECT_FALSE(translator.Translate(quit));
    input.BeginFrame();
    EXPECT_FALSE(input.HasPendingEvents());
}

}  // namespace
}  // namespace engine
