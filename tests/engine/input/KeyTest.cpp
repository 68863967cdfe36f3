/*
 * Ties the engine's key names to SDL's scancode names, so that the two tables cannot drift apart
 * unnoticed. Each scancode the translator maps is checked for its name and for the way back from
 * name to key. A second test fixes how names are read.
 */
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/input/SdlInputTranslator.h"

namespace engine {
namespace {

// SDL's own scancode name, written the way our names are: no spaces, "Ctrl" spelt out.
std::string CompactSdlName(SDL_Scancode scancode) {
    std::string name;
    for (const char c : std::string(SDL_GetScancodeName(scancode))) {
        if (c != ' ') {
            name += c;
        }
    }
    // Runs after the spaces are gone: "Left Ctrl" is "LeftCtrl" by now and becomes "LeftControl".
    if (const auto at = name.find("Ctrl"); at != std::string::npos) {
        name.replace(at, 4, "Control");
    }
    return name;
}

TEST(KeyTest, NamesFollowSdlScancodeNames) {
    // Counts mapped scancodes. The total expected at the end is one less than KEY_COUNT because
    // Key::None is skipped.
    int mapped = 0;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        const Key key = SdlInputTranslator::KeyFromScancode(scancode);
        if (key == Key::None) {
            continue;
        }
        SCOPED_TRACE(code);
        ++mapped;
        EXPECT_EQ(std::string(KeyName(key)), CompactSdlName(scancode));
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    }
    // Every key is reachable from some scancode.
    EXPECT_EQ(mapped, KEY_COUNT - 1);
}

TEST(KeyTest, NamesAreReadIgnoringCase) {
    EXPECT_EQ(KeyFromName("LeftAlt"), Key::LeftAlt);
    EXPECT_EQ(KeyFromName("leftcontrol"), Key::LeftControl);
    EXPECT_EQ(KeyFromName("v"), Key::V);
    // An enumerator cannot begin with a digit, so the enum value and the name differ here.
    EXPECT_EQ(KeyFromName("6"), Key::Digit6);
    EXPECT_EQ(KeyFromName("F11"), Key::F11);
    EXPECT_EQ(KeyFromName("Delete"), Key::Delete);
    // Text that names no key gives an empty optional rather than Key::None. Case is ignored but
    // spaces are not, so "Left Alt" fails as well.
    EXPECT_EQ(KeyFromName(""), std::nullopt);
    EXPECT_EQ(KeyFromName("Left Alt"), std::nullopt);
    EXPECT_EQ(KeyName(Key::None), "");
}

}  // namespace
}  // namespace engine
