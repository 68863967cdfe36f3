/*
 * Runs AudioSystem over a NullAudioBackend and advances time by calling Update with chosen
 * seconds, so ends, loops and pauses are checked without a sound device or real waiting. The
 * fixture loads two clips of known length; its tests play them, step the clock and compare what
 * the handles report with the state of the backend's channels. Rejected paths are tried on a
 * separate system over a temporary folder. The last test covers the current system, which is
 * shared by the whole process.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::Lines;
using testing::ResourcesRoot;
using testing::TemporaryFolder;

// A silent system over our resources, with its backend at hand to look into channels.
class NullAudioSystemTest : public ::testing::Test {
protected:
    explicit NullAudioSystemTest(int channels = 8) {
        auto backend = std::make_unique<NullAudioBackend>(channels);
        // Taken before the move below, which leaves `backend` empty.
        _null = backend.get();
        _audio = std::make_unique<AudioSystem>(std::move(backend), ResourcesRoot());
        _click = _audio->LoadClip("Sounds/Click");  // 0.1 s
        _chime = _audio->LoadClip("Sounds/Chime");  // 0.5 s
    }

    // Makes `steps` updates of `seconds` each: several small ones imitate frames, one large one
    // jumps past an end.
    void Step(double seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            _audio->Update(seconds);
        }
    }

    // Not owned: it points at the backend handed to _audio, so it must not be used after _audio is
    // gone.
    NullAudioBackend* _null = nullptr;
    std::unique_ptr<AudioSystem> _audio;
    std::shared_ptr<const AudioClip> _click;
    std::shared_ptr<const AudioClip> _chime;
};

TEST_F(NullAudioSystemTest, OneShotPlaysForTheLengthOfItsClip) {
    ASSERT_TRUE(_click && _chime);
    const auto click = _audio->Play(_click, {});
    const auto chime = _audio->Play(_chime, {});
    ASSERT_TRUE(click.IsValid() && chime.IsValid());
    EXPECT_NE(click.channel, chime.channel);
    EXPECT_EQ(_audio->BusyVoiceCount(), 2);

    Step(1.0 / 60, 5);  // 0.083 s
    EXPECT_TRUE(_audio->IsBusy(click));
    // 0.083 + 0.02 = 0.103 s, just past the 0.1 s click and far from the end of the chime.
    Step(0.02);
    EXPECT_FALSE(_audio->IsBusy(click));
    EXPECT_TRUE(_audio->IsBusy(chime));
    // 0.503 s in all, so the 0.5 s chime has ended too.
    Step(0.4);
    EXPECT_FALSE(_audio->IsBusy(chime));
    EXPECT_EQ(_audio->BusyVoiceCount(), 0);
}

TEST_F(NullAudioSystemTest, LoopPlaysUntilStopped) {
    const auto loop = _audio->Play(_click, {.loop = true});
    Step(0.03, 105);
    EXPECT_TRUE(_audio->IsBusy(loop));
    // 31 whole passes take 3.1 s and leave 0.05 s; the tolerance absorbs the rounding of 105
    // additions.
    EXPECT_NEAR(_null->Channel(loop.channel).position, 0.05, 1e-6);  // 3.15 s into a 0.1 s loop
    _audio->Stop(loop);
    EXPECT_FALSE(_audio->IsBusy(loop));
    EXPECT_FALSE(_null->Channel(loop.channel).busy);
}

TEST_F(NullAudioSystemTest, PausedSoundKeepsItsPlaceAndItsChannel) {
    const auto chime = _audio->Play(_chime, {});
    Step(0.2);
    _audio->Pause(chime);
    EXPECT_TRUE(_audio->IsPaused(chime));
    // Ten times the length of the chime, so a pause that let the position run on would end it
    // here.
    Step(5.0);
    EXPECT_TRUE(_audio->IsBusy(chime));
    EXPECT_NEAR(_null->Channel(chime.channel).position, 0.2, 1e-9);
    // A paused channel is not free for another sound.
    EXPECT_NE(_audio->Play(_click, {}).channel, chime.channel);

    _audio->Resume(chime);
    EXPECT_FALSE(_audio->IsPaused(chime));
    // 0.2 + 0.25 = 0.45 s, still inside the clip; the 0.1 s after it makes 0.55 s and ends it.
    Step(0.25);
    EXPECT_TRUE(_audio->IsBusy(chime));
    Step(0.1);
    EXPECT_FALSE(_audio->IsBusy(chime));
}

TEST_F(NullAudioSystemTest, HandleOfAFinishedSoundDoesNotReachTheNextOnItsChannel) {
    const auto first = _audio->Play(_click, {});
    Step(0.2);
    const auto second = _audio->Play(_chime, {.volume = 0.5f});
    // The calls below prove something only if both sounds had the same channel.
    ASSERT_EQ(first.channel, second.channel);
    _audio->Stop(first);
    _audio->Pause(first);
    // The chime plays at 0.5, so a volume of 1.0 reaching it through the old handle would show.
    _audio->SetVolume(first, 1.0f);
    EXPECT_TRUE(_audio->IsBusy(second));
    EXPECT_FALSE(_audio->IsPaused(second));
    EXPECT_FLOAT_EQ(_null->Channel(second.channel).volume, 0.5f);
    _audio->SetVolume(second, 0.25f);
    EXPECT_FLOAT_EQ(_null->Channel(second.channel).volume, 0.25f);
}

TEST_F(NullAudioSystemTest, StopAllEndsEverySound) {
    _audio->Play(_click, {.loop = true});
    _audio->Play(_chime, {});
    // No time has passed since the two Play calls, so neither sound can have ended by itself.
    _audio->StopAll();
    EXPECT_EQ(_audio->BusyVoiceCount(), 0);
}

class NullAudioSystemTwoChannelsTest : public NullAudioSystemTest {
protected:
    // Two channels are quickly filled, after which Play has to take one over or fail.
    NullAudioSystemTwoChannelsTest() : NullAudioSystemTest(2) {}
};

TEST_F(NullAudioSystemTwoChannelsTest, FullChannelsGiveWayOnlyToMoreImportantSounds) {
    // Both loop, so no channel frees itself during the test. Lower numbers are more important: 0
    // beats 128, and 255 loses to it.
    const auto older = _audio->Play(_chime, {.loop = true, .priority = 128});
    const auto newer = _audio->Play(_chime, {.loop = true, .priority = 128});
    ASSERT_TRUE(older.IsValid() && newer.IsValid());

    // Equal or less important: not heard, nothing stopped.
    EXPECT_FALSE(_audio->Play(_click, {.priority = 128}).IsValid());
    EXPECT_FALSE(_audio->Play(_click, {.priority = 255}).IsValid());
    EXPECT_TRUE(_audio->IsBusy(older) && _audio->IsBusy(newer));

    // More important: takes the channel of the oldest of the least important.
    const auto urgent = _audio->Play(_click, {.priority = 0});
    ASSERT_TRUE(urgent.IsValid());
    EXPECT_EQ(urgent.channel, older.channel);
    EXPECT_FALSE(_audio->IsBusy(older));
    EXPECT_TRUE(_audio->IsBusy(newer));

    // The least important now is newer (128), not urgent (0).
    const auto next = _audio->Play(_click, {.priority = 5});
    EXPECT_EQ(next.channel, newer.channel);
    EXPECT_TRUE(_audio->IsBusy(urgent));

    // Out-of-range priorities count as the nearest end of the range.
    EXPECT_EQ(_audio->Play(_click, {.priority = -7}).channel, next.channel);
    // Counts as 255, while both channels now hold sounds at 0: urgent, and the one asked for with
    // -7.
    EXPECT_FALSE(_audio->Play(_click, {.priority = 999}).IsValid());
    // Both channels hold 0.1 s clicks by now; once these end, even the least important sound finds
    // a free channel.
    Step(0.2);
    EXPECT_TRUE(_audio->Play(_click, {.priority = 999}).IsValid());
}

TEST_F(NullAudioSystemTest, ClipsAreLoadedOnceAndShared) {
    // Comparing shared pointers compares addresses, so a second load of the same file would fail
    // here even with equal contents.
    EXPECT_EQ(_audio->LoadClip("Sounds/Click"), _click);
    EXPECT_EQ(_audio->LoadClip("Sounds/Click.wav"), _click);
    EXPECT_EQ(_audio->LoadClip("Sounds/../Sounds/Click.wav"), _click);
    EXPECT_EQ(_audio->LoadClipFile(ResourcesRoot() / "Sounds/Click.wav"), _click);
    // Click and Chime from the fixture; the four spellings above added no entry.
    EXPECT_EQ(_audio->CachedClipCount(), 2u);
    EXPECT_EQ(_click->Name(), "Sounds/Click");
    EXPECT_NEAR(_click->Length(), 0.1, 1e-4);
    EXPECT_NEAR(_chime->Length(), 0.5, 1e-4);
}

TEST_F(NullAudioSystemTest, BadClipPathsGiveNullAndAMessage) {
    TemporaryFolder folder;
    folder.Put("Sounds/Broken.wav", "RIFF....WAVEfmt garbage");
    folder.Put("Sounds/Text.ogg", "hello");
    // A valid clip one level above the root, so its refusal can only come from the path check.
    folder.Copy(ResourcesRoot() / "Sounds/Click.wav", "Outside.wav");
    // A folder named like a clip must count as not found.
    std::filesystem::create_directories(folder.Path() / "Sounds/Folder.wav");
    AudioSystem audio(std::make_unique<NullAudioBackend>(4), folder.Path() / "Sounds");

    struct Case {
        const char* path;
        const char* message;
    };
    // In "x/../../Outside" the first ".." only cancels "x"; the second one climbs out of the root.
    const Case cases[] = {
        {"", "empty path"},
        {"Missing", "Can't find audio clip (Missing)"},
        {"Folder.wav", "Can't find audio clip (Folder.wav)"},
        {"Broken", "Can't load audio clip (Broken)"},
        {"Text.ogg", "Can't load audio clip (Text.ogg)"},
        {"../Outside.wav", "leaves the resources folder"},
        {"x/../../Outside", "leaves the resources folder"},
        {"/etc/passwd", "leaves the resources folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so that an earlier message can't satisfy this one.
        LogCapture log;
        EXPECT_EQ(audio.LoadClip(c.path), nullptr);
        EXPECT_TRUE(log.Contains(c.message)) << Lines(log);
    }
    LogCapture log;
    EXPECT_EQ(audio.LoadClipFile(folder.Path() / "none.wav"), nullptr);
    EXPECT_TRUE(log.Contains("none.wav")) << Lines(log);
    // Failed loads leave nothing behind in the cache.
    EXPECT_EQ(audio.CachedClipCount(), 0u);
    EXPECT_FALSE(audio.Play(nullptr, {}).IsValid());
}

TEST(AudioSystemCurrentTest, IsSilentUntilOneIsInstalled) {
    // The current system outlives a single test, so start from none.
    AudioSystem::Install(nullptr);
    EXPECT_EQ(AudioSystem::CurrentOrNull(), nullptr);
    // Current() makes a silent system when none is installed, which is why CurrentOrNull() finds
    // one right after.
    EXPECT_EQ(AudioSystem::Current().Backend().Name(), "null");
    EXPECT_NE(AudioSystem::CurrentOrNull(), nullptr);

    auto mine = std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(3), "elsewhere");
    auto* raw = mine.get();
    AudioSystem::Install(std::move(mine));
    EXPECT_EQ(&AudioSystem::Current(), raw);
    EXPECT_EQ(AudioSystem::Current().Backend().ChannelCount(), 3);
    AudioSystem::Install(nullptr);
    EXPECT_EQ(AudioSystem::CurrentOrNull(), nullptr);
}

}  // namespace
}  // namespace engine
