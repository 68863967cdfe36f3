/*
 * Checks the sound manager against a silent audio backend: its fixed set of sources, looping
 * sounds addressed by id, muting and pausing by group, and the two ways of loading clips. The
 * fixture installs the audio system and loads two clips, and the tests then reach the manager
 * through Sound(). Looping sounds draw on a pool of 32 sources, while one-shots and music have a
 * source each. Loading from the data folder finishes over later frames, so those tests step the
 * runtime until a condition holds.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameException.h"
#include "framework/SoundManager.h"

namespace zefo {
namespace {

std::filesystem::path Resources() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// A silent audio system with room for every source of the manager; the data folder is the
// resources folder, so both ways of loading find the same sounds.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        RegisterFrameworkComponents(runtime.registry());
        engine::RegisterAudioComponents(runtime.registry());
        engine::AddAudioStage(runtime);
        // The system must be installed before the clips are loaded through Current(). The 64
        // voices exceed the manager's 34 sources (32 looping, one for one-shots, one for music),
        // which leaves room for overlapping one-shots.
        engine::AudioSystem::Install(std::make_unique<engine::AudioSystem>(
            std::make_unique<engine::NullAudioBackend>(64), Resources()));
        click = engine::AudioSystem::Current().LoadClip("Sounds/Click");
        chime = engine::AudioSystem::Current().LoadClip("Sounds/Chime");
    }
    // The body runs before the members are destroyed, so the audio system is uninstalled while the
    // runtime still exists.
    ~SoundManagerTest() override { engine::AudioSystem::Install(nullptr); }

    static SoundManager& Sound() { return SoundManager::INSTANCE(); }
    static int Busy() { return engine::AudioSystem::Current().BusyVoiceCount(); }

    // Frames until done() holds, or a few seconds passed; whether it holds.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame and once more at the end, so a predicate with
        // its own state is called more often than frames are run. With 1000 frames and 2 ms of
        // sleep each, giving up takes at least two seconds; the sleep gives loading time to
        // progress.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool WaitForInitialize() {
        return RunUntil([] { return Sound().IsInitialize(); });
    }

    // Turns success into a text as well, so a table of cases can compare failures and successes in
    // the same way.
    static std::string MessageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no exception";
    }

    engine::Runtime runtime{engine::RuntimeSettings{Resources(), Resources(), 1.0 / 60.0}};
    AudioClipPtr click;
    AudioClipPtr chime;
};

TEST_F(SoundManagerTest, ItMakesItsSourcesWithTheirPriorities) {
    SoundManager& sound = Sound();
    EXPECT_EQ(sound.SinglePlaySource()->Priority(), 0);
    EXPECT_EQ(sound.MusicBackgroundSource()->Priority(), 1);
    // The looping sources sit on an object of their own below the manager, which keeps them apart
    // from the one-shot and music sources when they are counted.
    engine::GameObject* looping = sound.gameObject()->Find("Looping sound object");
    ASSERT_NE(looping, nullptr);
    const auto sources = looping->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 32u);
    for (const engine::AudioSource* source : sources) {
        EXPECT_EQ(source->Priority(), 2);
    }
    EXPECT_EQ(sound.FreeLoopingSourceCount(), 32u);
    EXPECT_EQ(Busy(), 0) << "nothing plays by itself";
}

TEST_F(SoundManagerTest, LoopingPrioritiesMustBeFromTwoTo255) {
    // Priorities 0 and 1 belong to the one-shot and music sources, so loops start at 2. The cases
    // sit on both sides of each limit: 1 fails and 2 passes, 255 passes and 256 fails.
    const std::string outOfRange = "Looping Audio Source priority should be in the range 2-255";
    struct Case {
        int priority;
        const char* expected;
    };
    for (const Case c :
         {Case{-1, outOfRange.c_str()}, Case{0, outOfRange.c_str()}, Case{1, outOfRange.c_str()},
          Case{256, outOfRange.c_str()}, Case{2, "no exception"}, Case{255, "no exception"}}) {
        SCOPED_TRACE(c.priority);
        const std::string id = "id" + std::to_string(c.priority);
        EXPECT_EQ(MessageOf([&] { Sound().playLoopingSound(click, id, c.priority, 1.0f); }),
                  c.expected);
        // A rejected priority must not leave its id registered as playing.
        EXPECT_EQ(Sound().isPlayingLoopSound(id), std::string(c.expected) == "no exception");
    }
    EXPECT_EQ(Sound().LoopingSource("id255")->Priority(), 255);
}

TEST_F(SoundManagerTest, ThirtyTwoLoopingSoundsPlayAtOnceAndA33rdFails) {
    SoundManager& sound = Sound();
    for (int index = 0; index < 32; ++index) {
        sound.playLoopingSound(click, "loop" + std::to_string(index), 2, 1.0f);
    }
    EXPECT_EQ(Busy(), 32);
    EXPECT_EQ(sound.FreeLoopingSourceCount(), 0u);
    EXPECT_EQ(MessageOf([&] { sound.playLoopingSound(click, "loop32", 2, 1.0f); }),
              "All looping Audio Sources are in use.");
    EXPECT_FALSE(sound.isPlayingLoopSound("loop32"));

    // Remembered before the stop, because the id no longer leads to the source afterwards.
    engine::AudioSource* freed = sound.LoopingSource("loop5");
    sound.stopLoopingSound("loop5");
    sound.stopLoopingSound("never-played");  // ignored
    EXPECT_FALSE(sound.isPlayingLoopSound("loop5"));
    EXPECT_FALSE(freed->IsPlaying());
    sound.playLoopingSound(chime, "loop32", 3, 1.0f);
    // The other 31 sources are still playing, so the new loop can get no source but the freed one,
    // and the busy count returns to 32.
    EXPECT_EQ(sound.LoopingSource("loop32"), freed);
    EXPECT_EQ(Busy(), 32);

    sound.stopAllLoopingSounds();
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sound.FreeLoopingSourceCount(), 32u);
}

TEST_F(SoundManagerTest, FreedSourcesAreReusedAfterTheNeverUsedOnes) {
    SoundManager& sound = Sound();
    sound.playLoopingSound(click, "a", 2, 1.0f);
    engine::AudioSource* first = sound.LoopingSource("a");
    sound.stopLoopingSound("a");
    // One of the 32 sources has been used and freed, so these 31 loops take the never-used ones.
    // The loop after them finds just the freed source left.
    for (int index = 0; index < 31; ++index) {
        sound.playLoopingSound(click, "fresh" + std::to_string(index), 2, 1.0f);
        EXPECT_NE(sound.LoopingSource("fresh" + std::to_string(index)), first);
    }
    sound.playLoopingSound(click, "last", 2, 1.0f);
    EXPECT_EQ(sound.LoopingSource("last"), first);
}

TEST_F(SoundManagerTest, PlayingAnIdAgainRestartsItsSourceWithTheNewSettings) {
    SoundManager& sound = Sound();
    sound.playLoopingSound(click, "wind", 5, 1.0f);
    engine::AudioSource* source = sound.LoopingSource("wind");
    runtime.RunFrames(3);
    sound.playLoopingSound(chime, "wind", 9, 0.25f);
    EXPECT_EQ(sound.LoopingSource("wind"), source);
    EXPECT_EQ(source->Clip(), chime);
    EXPECT_EQ(source->Priority(), 9);
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(source->Loop());
    // 32 - 1 = 31: the second call reused the id's source instead of taking another from the pool.
    EXPECT_EQ(sound.FreeLoopingSourceCount(), 31u);
    EXPECT_EQ(Busy(), 1);
}

TEST_F(SoundManagerTest, MutingAllSoundsLeavesTheMusicAndReachesLoopsStartedLater) {
    SoundManager& sound = Sound();
    sound.playLoopingSound(click, "before", 2, 1.0f);
    // Set between the two loops: the mute must reach the source already playing and be applied
    // again when the next loop starts.
    sound.SetMuteAllSounds(true);
    sound.playBackgroundMusic(chime, 0.5f);
    sound.playLoopingSound(click, "after", 2, 1.0f);

    EXPECT_TRUE(sound.MuteAllSounds());
    EXPECT_TRUE(sound.IsPlayingBackgroundMusic());
    EXPECT_FALSE(sound.MuteBackgroundMusic());
    EXPECT_TRUE(sound.LoopingSource("before")->Mute());
    EXPECT_TRUE(sound.LoopingSource("after")->Mute());

    // A single loop can be unmuted while the general mute stays on; the other loop keeps its mute.
    sound.muteLoopingSound("after", false);
    EXPECT_FALSE(sound.LoopingSource("after")->Mute());
    EXPECT_TRUE(sound.LoopingSource("before")->Mute());
    sound.SetMuteBackgroundMusic(true);
    EXPECT_TRUE(sound.MuteBackgroundMusic());
    EXPECT_TRUE(sound.MuteAllSounds()) << "read from the one-shot source";
    // The two mutes are independent, so lifting the one for sounds leaves the music silent.
    sound.SetMuteAllSounds(false);
    EXPECT_TRUE(sound.MuteBackgroundMusic());
}

TEST_F(SoundManagerTest, PausingActualSoundsLeavesTheMusic) {
    SoundManager& sound = Sound();
    sound.playBackgroundMusic(chime, 1.0f);
    sound.playLoopingSound(click, "loop", 2, 1.0f);
    sound.playSingleSound(chime, 1.0f);

    sound.PauseAllActualSounds();
    EXPECT_FALSE(sound.LoopingSource("loop")->IsPlaying());
    EXPECT_FALSE(sound.SinglePlaySource()->IsPlaying());
    EXPECT_TRUE(sound.IsPlayingBackgroundMusic());

    sound.UnPauseAllActualSounds();
    EXPECT_TRUE(sound.LoopingSource("loop")->IsPlaying());
    EXPECT_TRUE(sound.SinglePlaySource()->IsPlaying());

    // Stopping one-shots and music must not touch the looping sources, so the loop is still
    // expected to play.
    sound.stopAllSingleSounds();
    sound.stopBackgroundMusic();
    EXPECT_FALSE(sound.SinglePlaySource()->IsPlaying());
    EXPECT_FALSE(sound.IsPlayingBackgroundMusic());
    EXPECT_TRUE(sound.LoopingSource("loop")->IsPlaying());
}

TEST_F(SoundManagerTest, ARandomSoundOfOneClipIsThatClip) {
    SoundManager& sound = Sound();
    for (int round = 0; round < 5; ++round) {
        // With one clip in the list the random choice has a single outcome, and the returned value
        // is that clip's length. No frame runs between the rounds, so five voices are busy at the
        // end.
        EXPECT_DOUBLE_EQ(sound.playRandomSingleSound({chime}, 1.0f), chime->Length());
    }
    EXPECT_TRUE(sound.SinglePlaySource()->IsPlaying());
    EXPECT_EQ(Busy(), 5) << "one-shots overlap";
    EXPECT_THROW(sound.playRandomSingleSound({}, 1.0f), std::exception);
}

TEST_F(SoundManagerTest, AnEmptyInitializationCountsAsDoneInTheNextFrame) {
    runtime.RunFrames(2);
    EXPECT_FALSE(Sound().IsInitialize()) << "nothing is loaded before an initialisation";
    // Even with nothing to load, completion is noticed during a frame, not inside Initialize().
    Sound().Initialize({});
    EXPECT_FALSE(Sound().IsInitialize());
    runtime.Step();
    EXPECT_TRUE(Sound().IsInitialize());
}

TEST_F(SoundManagerTest, ClipsRequestedFromTheDataFolderArriveOnLaterFrames) {
    SoundManager& sound = Sound();
    sound.Initialize({"Sounds/Click.wav", "Sounds/Chime.ogg"});
    // Before initialisation is done a lookup returns null; once it is done, an unknown path
    // throws, as checked below.
    EXPECT_EQ(sound.GetAudioClip("Sounds/Click.wav"), nullptr) << "not yet initialised";
    ASSERT_TRUE(WaitForInitialize());
    // The key is the path exactly as requested, here with its extension, while clips from the
    // resources are named without one.
    const AudioClipPtr loaded = sound.GetAudioClip("Sounds/Chime.ogg");
    ASSERT_NE(loaded, nullptr);
    EXPECT_NEAR(loaded->Length(), 0.5, 0.01);
    EXPECT_EQ(MessageOf([&] { sound.GetAudioClip("Sounds/Other.wav"); }),
              "Can't get audio clip for path (Sounds/Other.wav)");

    sound.Initialize({"Sounds/Missing.wav"});  // initialised: nothing happens
    runtime.RunFrames(3);
    EXPECT_NE(sound.GetAudioClip("Sounds/Click.wav"), nullptr);
}

TEST_F(SoundManagerTest, AClipThatCannotBeLoadedIsReportedAndNeverCounted) {
    engine::LogCapture log;
    Sound().Initialize({"Sounds/Click.wav", "Sounds/Missing.wav", "Scenes/Empty.json"});
    EXPECT_TRUE(RunUntil([&log] {
        return log.Contains("Can't load audio clip for path (Sounds/Missing.wav)") &&
               log.Contains("Can't load audio clip for path (Scenes/Empty.json)");
    }));
    // Time for the good clip to arrive too: two of three never make it done.
    RunUntil([frames = 0]() mutable { return ++frames > 20; });
    EXPECT_FALSE(Sound().IsInitialize());
}

TEST_F(SoundManagerTest, ClipsFromTheResourcesAreLoadedAtOnce) {
    SoundManager& sound = Sound();
    sound.InitializeFromResources({"Sounds/Click", "Sounds/Chime"});
    // The clips are already loaded, but IsInitialize() is still expected to need a frame.
    runtime.Step();
    ASSERT_TRUE(sound.IsInitialize());
    EXPECT_EQ(sound.GetAudioClip("Sounds/Click"), click) << "the system's cache serves it";
}

TEST_F(SoundManagerTest, AMissingResourceClipFails) {
    engine::LogCapture log;  // the audio system reports the missing file too
    // Written out instead of using MessageOf, because the exception's type matters here and that
    // helper accepts any standard exception.
    try {
        Sound().InitializeFromResources({"Sounds/Nothing"});
        FAIL() << "no exception";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "Can't load audio clip for path (Sounds/Nothing)");
    }
    runtime.Step();
    EXPECT_FALSE(Sound().IsInitialize());
}

}  // namespace
}  // namespace zefo
