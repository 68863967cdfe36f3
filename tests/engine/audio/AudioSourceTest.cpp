#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ResourcesRoot;

// Sources play through the installed system; here a silent one whose channels we can read.
class AudioSourceTest : public ::testing::Test {
protected:
    explicit AudioSourceTest(int channels = 16) {
        auto backend = std::make_unique<NullAudioBackend>(channels);
        _null = backend.get();
        AudioSystem::Install(std::make_unique<AudioSystem>(std::move(backend), ResourcesRoot()));
        _click = Audio().LoadClip("Sounds/Click");  // 0.1 s
        _chime = Audio().LoadClip("Sounds/Chime");  // 0.5 s
    }
    ~AudioSourceTest() override { AudioSystem::Install(nullptr); }

    static AudioSystem& Audio() { return AudioSystem::Current(); }
    static void Step(double seconds) { Audio().Update(seconds); }

    // Volumes of the channels now busy, in channel order.
    std::vector<float> BusyVolumes() const {
        std::vector<float> volumes;
        for (int channel = 0; channel < _null->ChannelCount(); ++channel) {
            if (_null->Channel(channel).busy) {
                volumes.push_back(_null->Channel(channel).volume);
            }
        }
        return volumes;
    }

    NullAudioBackend* _null = nullptr;
    std::shared_ptr<const AudioClip> _click;
    std::shared_ptr<const AudioClip> _chime;
};

TEST_F(AudioSourceTest, PlayRunsTheClipOnceOrInALoop) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        AudioSource source;
        source.SetClip(_chime);
        source.SetLoop(loop);
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        Step(0.3);
        EXPECT_TRUE(source.IsPlaying());
        Step(0.3);
        EXPECT_EQ(source.IsPlaying(), loop);
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Audio().BusyVoiceCount(), 0);
    }
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginningOnOneChannel) {
    AudioSource source;
    source.SetClip(_chime);
    source.Play();
    Step(0.4);
    source.Play();
    EXPECT_EQ(Audio().BusyVoiceCount(), 1);
    Step(0.4);
    EXPECT_TRUE(source.IsPlaying());  // 0.4 s into the new pass

    // A new clip counts from the next Play.
    source.SetClip(_click);
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    Step(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource source;
    source.SetClip(_chime);
    source.SetVolume(0.8f);
    source.PlayOneShot(_click);
    source.PlayOneShot(_click, 0.5f);
    source.Play();
    source.PlayOneShot(_chime, 4.0f);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.8f, 0.4f, 0.8f, 1.0f}));

    Step(0.2);  // the clicks are over, the chimes are not
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);
    source.Stop();
    EXPECT_EQ(Audio().BusyVoiceCount(), 0);
    EXPECT_FALSE(source.IsPlaying());

    // A one-shot alone is "playing" too.
    source.PlayOneShot(_click);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndStaysForLaterSounds) {
    AudioSource source;
    source.SetClip(_chime);
    source.SetLoop(true);
    source.SetVolume(0.6f);
    source.SetMute(true);
    source.Play();  // muted while idle: starts silent
    source.PlayOneShot(_click, 0.5f);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(source.IsPlaying());

    source.SetMute(false);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.6f, 0.3f}));
    source.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{1.0f, 0.5f}));
    source.SetMute(true);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(source.Mute());
}

TEST_F(AudioSourceTest, PauseHoldsEverySoundUntilUnPause) {
    AudioSource source;
    source.SetClip(_chime);
    source.Play();
    source.PlayOneShot(_click);
    Step(0.05);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Step(10.0);
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
    Step(0.1);  // click over at 0.15 s, chime goes on
    EXPECT_EQ(Audio().BusyVoiceCount(), 1);
    Step(0.4);
    EXPECT_FALSE(source.IsPlaying());

    // Play after Pause starts afresh, not paused.
    source.Play();
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioSourceTest, NothingToPlayIsReportedNotFatal) {
    AudioSource source;
    {
        LogCapture log;
        source.SetClipPath("Sounds/Missing");
        EXPECT_EQ(source.Clip(), nullptr);
        source.Play();
        EXPECT_TRUE(log.Contains("Can't find audio clip (Sounds/Missing)")) << log.All();
        EXPECT_TRUE(log.Contains("no clip (Sounds/Missing)")) << log.All();
    }
    LogCapture log;
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("no clip")) << log.All();
    EXPECT_FALSE(source.IsPlaying());
    source.Pause();
    source.UnPause();
    source.Stop();
}

TEST_F(AudioSourceTest, AwakePlaysOnlyWhenAsked) {
    for (bool playOnAwake : {false, true}) {
        SCOPED_TRACE(playOnAwake ? "play on awake" : "wait for Play");
        AudioSource source;
        source.SetClipPath("Sounds/Chime");
        source.SetPlayOnAwake(playOnAwake);
        source.Awake();
        EXPECT_EQ(source.Clip(), _chime);
        EXPECT_EQ(source.IsPlaying(), playOnAwake);
    }
}

TEST_F(AudioSourceTest, DisableAndDestroyStopTheSound) {
    struct Case {
        const char* name;
        void (*hook)(AudioSource&);
    };
    const Case cases[] = {
        {"OnDisable", [](AudioSource& s) { s.OnDisable(); }},
        {"OnDestroy", [](AudioSource& s) { s.OnDestroy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource source;
        source.SetClip(_chime);
        source.SetLoop(true);
        source.Play();
        source.PlayOneShot(_click);
        c.hook(source);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Audio().BusyVoiceCount(), 0);
    }
    {
        AudioSource source;
        source.SetClip(_chime);
        source.Play();
    }
    EXPECT_EQ(Audio().BusyVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ReplacedSystemLeavesSourcesUsable) {
    AudioSource source;
    source.SetClip(_chime);
    source.SetLoop(true);
    source.Play();
    AudioSystem::Install(
        std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(4), ResourcesRoot()));
    EXPECT_FALSE(source.IsPlaying());
    // The new system's first sound reuses channel 0; the old handle must not reach it.
    AudioSource other;
    other.SetClip(_chime);
    other.Play();
    source.Stop();
    EXPECT_TRUE(other.IsPlaying());
    source.Play();
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);
    AudioSystem::Install(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
}

class AudioSourceOneChannelTest : public AudioSourceTest {
protected:
    AudioSourceOneChannelTest() : AudioSourceTest(1) {}
};

TEST_F(AudioSourceOneChannelTest, PriorityDecidesWhoKeepsTheChannel) {
    AudioSource background;
    background.SetClip(_chime);
    background.SetLoop(true);
    background.SetPriority(300);
    EXPECT_EQ(background.Priority(), 255);
    AudioSource urgent;
    urgent.SetClip(_click);
    urgent.SetPriority(-1);
    EXPECT_EQ(urgent.Priority(), 0);

    background.Play();
    urgent.Play();
    EXPECT_TRUE(urgent.IsPlaying());
    EXPECT_FALSE(background.IsPlaying());

    // Raised while playing: now it holds its channel against a newcomer of equal rank.
    Step(0.2);
    background.Play();
    background.SetPriority(0);
    urgent.Play();
    EXPECT_TRUE(background.IsPlaying());
    EXPECT_FALSE(urgent.IsPlaying());
}

}  // namespace
}  // namespace engine
