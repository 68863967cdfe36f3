/*
 * Builds clips from short JSON texts and checks what sampling them gives at chosen times. The
 * first two tests sample curves directly, while the last maps playing time to the clip's local
 * time. Each test walks a table of times that includes the edges: before the first key, on a key
 * and past the end.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// No file is read: the text is parsed here, and the path is just handed along as the clip's name.
std::shared_ptr<const AnimationClip> Clip(const char* text) {
    return AnimationClip::FromJson(Json::parse(text), "test/Clip.json");
}

TEST(AnimationClipTest, NumericCurvesInterpolateLinearlyAndHoldTheirEnds) {
    const auto clip = Clip(R"({"length": 3, "curves": [
        {"property": "position.x", "keys": [[0.5, 2], [1.5, 4], [1.5, 10], [2.5, 0]]}]})");
    const AnimationCurve& curve = clip->Curves().at(0);
    // At 1.0 the value is halfway from 2 to 4, so 3. Two keys share 1.5, which makes a jump: the
    // later one, 10, counts from that time on, and 2.0 is then halfway from 10 to 0, so 5. Times
    // outside 0.5 to 2.5 take the nearest end key.
    const struct {
        float time;
        float expected;
    } cases[] = {{0.0f, 2.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}, {1.5f, 10.0f},
                 {2.0f, 5.0f}, {2.5f, 0.0f}, {3.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.Sample(c.time).number, c.expected);
    }
}

TEST(AnimationClipTest, DiscreteCurvesHoldTheLastKeyReached) {
    const auto clip = Clip(R"({"curves": [
        {"path": "Body/Eyes", "property": "sprite", "keys": [[0.2, "T/Open"], [0.6, "T/Shut"]]},
        {"path": "Body/Eyes", "property": "active", "keys": [[0, true], [0.6, false]]}]})");
    EXPECT_EQ(clip->Curves()[0].path, "Body/Eyes");
    // Time 0.0 lies before the first sprite key at 0.2 and still gives that key's sprite. At 0.59
    // nothing is blended towards the next key; the change comes exactly at 0.6.
    const struct {
        float time;
        const char* sprite;
        bool active;
    } cases[] = {{0.0f, "T/Open", true},
                 {0.59f, "T/Open", true},
                 {0.6f, "T/Shut", false},
                 {5.0f, "T/Shut", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const SpriteRef* sprite = clip->Curves()[0].Sample(c.time).sprite;
        // Stops the test before the null pointer would be dereferenced below.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture + "/" + sprite->name, c.sprite);
        EXPECT_EQ(clip->Curves()[1].Sample(c.time).flag, c.active);
    }
}

TEST(AnimationClipTest, LoopingWrapsAndOneShotHoldsItsEnd) {
    const auto looping = Clip(R"({"length": 2, "loop": true})");
    const auto oneShot = Clip(R"({"length": 2})");
    const auto still = Clip(R"({"curves": [{"property": "scale.x", "keys": [[0, 3]]}]})");
    EXPECT_FLOAT_EQ(still->Length(), 0.0f);  // no length: ends at its last key
    // With length 2, a time of 5.5 has two full loops behind it and wraps to 1.5, while the
    // one-shot stays at 2. At exactly 2.0 the loop is already back at 0.
    const struct {
        float time;
        float looped;
        float once;
    } cases[] = {{0.5f, 0.5f, 0.5f}, {2.0f, 0.0f, 2.0f}, {5.5f, 1.5f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(looping->LocalTime(c.time), c.looped);
        EXPECT_FLOAT_EQ(oneShot->LocalTime(c.time), c.once);
        EXPECT_FLOAT_EQ(still->LocalTime(c.time), 0.0f);
    }
}

}  // namespace
}  // namespace engine
