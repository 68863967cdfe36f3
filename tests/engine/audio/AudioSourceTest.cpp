/*
 * Drives AudioSource components against a silent backend and checks what its channels would be
 * playing. Sources start sounds through the installed AudioSystem, which hands them to
 * NullAudioBackend channels; stepping the runtime moves the sounds on, so time passes only when a
 * test runs frames. The system is global state: the fixture installs it before loading clips and
 * takes it away at the end. Expected results follow from two clip lengths, 0.1 s for the click and
 * 0.5 s for the chime, and from the order in which sounds take channels.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateException.h"
#include "engine/core/TemplateStore.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::Lines;
using testing::ResourcesRoot;
using testing::TemporaryFolder;

// Run turns seconds into a whole number of these frames, rounding to the nearest: 0.15 s gives 9
// and 0.4 s gives 24. The half it adds also keeps a quotient just below 9 from being cut to 8.
constexpr double FRAME = 1.0 / 60.0;

// A runtime whose frames advance a silent audio system; templates are written per test.
class AudioSourceTest : public ::testing::Test {
protected:
    // The order matters: the audio component is registered before any template is read, and the
    // system is installed before the clips are loaded through it. The default of 16 channels is
    // more than the tests here fill, so sounds don't push each other out.
    explicit AudioSourceTest(int channels = 16) {
        RegisterAudioComponents(_runtime.registry());
        AddAudioStage(_runtime);
        auto backend = std::make_unique<NullAudioBackend>(channels);
        // Taken before the pointer is moved away. The system owns the backend, so this pointer is
        // valid only until another system is installed.
        _null = backend.get();
        AudioSystem::Install(std::make_unique<AudioSystem>(std::move(backend), ResourcesRoot()));
        _click = Audio().LoadClip("Sounds/Click");  // 0.1 s
        _chime = Audio().LoadClip("Sounds/Chime");  // 0.5 s
    }
    // Runs before the members are destroyed, so the runtime and its sources go down with no system
    // installed.
    ~AudioSourceTest() override { AudioSystem::Install(nullptr); }

    // Looked up on each call, so it follows a system that a test swaps in.
    static AudioSystem& Audio() { return AudioSystem::Current(); }

    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto* source = _runtime.CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return source;
    }

    // Whole frames covering at least seconds.
    void Run(double seconds) { _runtime.RunFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }

    // Volumes of the channels now busy, in channel order.
    std::vector<float> BusyVolumes() const {
        // Tests compare the whole list, so both the number of sounds and the order in which they
        // took their channels count.
        std::vector<float> volumes;
        for (int channel = 0; channel < _null->ChannelCount(); ++channel) {
            if (_null->Channel(channel).busy) {
                volumes.push_back(_null->Channel(channel).volume);
            }
        }
        return volumes;
    }

    // Must stay above _runtime, whose initializer reads its path; members are built in order of
    // declaration. It also outlives the runtime that reads from it.
    TemporaryFolder _templates;
    Runtime _runtime{RuntimeSettings{_templates.Path(), _templates.Path(), FRAME}};
    NullAudioBackend* _null = nullptr;
    std::shared_ptr<const AudioClip> _click;
    std::shared_ptr<const AudioClip> _chime;
};

TEST_F(AudioSourceTest, PlayRunsTheClipOnceOrInALoopOverFrames) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        auto* source = MakeSource(_chime, loop);
        EXPECT_FALSE(source->IsPlaying());
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        // 0.3 s is inside the chime and 0.6 s is past its end, so the second check tells a loop
        // from a single pass.
        Run(0.3);
        EXPECT_TRUE(source->IsPlaying());
        Run(0.3);
        EXPECT_EQ(source->IsPlaying(), loop);
        source->Stop();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(Audio().BusyVoiceCount(), 0);
    }
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginningOnOneChannel) {
    auto* source = MakeSource(_chime);
    source->Play();
    // Without a restart the chime would be at 0.8 s and over. The count of one shows that the
    // second Play replaced the first sound and did not add another.
    Run(0.4);
    source->Play();
    EXPECT_EQ(Audio().BusyVoiceCount(), 1);
    Run(0.4);
    EXPECT_TRUE(source->IsPlaying());  // 0.4 s into the new pass

    // A new clip counts from the next Play.
    source->SetClip(_click);
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    // Longer than the click but shorter than the chime, so silence here means the new clip was the
    // one played.
    Run(0.15);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    auto* source = MakeSource(_chime);
    source->SetVolume(0.8f);
    source->PlayOneShot(_click);
    source->PlayOneShot(_click, 0.5f);
    source->Play();
    source->PlayOneShot(_chime, 4.0f);
    // Each volume is the source's 0.8 times the sound's own scale: 0.8 * 0.5 = 0.4 for the second
    // click. The last gives 0.8 * 4 = 3.2 and is limited to 1 after multiplying.
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.8f, 0.4f, 0.8f, 1.0f}));

    Run(0.2);  // the clicks are over, the chimes are not
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);
    source->Stop();
    // Stop ends both the chime from Play and the one started as a one-shot.
    EXPECT_EQ(Audio().BusyVoiceCount(), 0);
    EXPECT_FALSE(source->IsPlaying());

    // A one-shot alone is "playing" too.
    source->PlayOneShot(_click);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndStaysForLaterSounds) {
    auto* source = MakeSource(_chime, true);
    source->SetVolume(0.6f);
    source->SetMute(true);
    source->Play();  // muted while idle: starts silent
    source->PlayOneShot(_click, 0.5f);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(source->IsPlaying());

    source->SetMute(false);
    // The one-shot remembers its scale of 0.5 while muted, so it comes back at 0.6 * 0.5 = 0.3.
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.6f, 0.3f}));
    // Limited to 1 and passed on to sounds already playing; the one-shot follows at 1 * 0.5.
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{1.0f, 0.5f}));
    source->SetMute(true);
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(source->Mute());
}

TEST_F(AudioSourceTest, PauseHoldsEverySoundUntilUnPause) {
    auto* source = MakeSource(_chime);
    source->Play();
    source->PlayOneShot(_click);
    Run(0.05);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Far longer than either clip, so both sounds would have ended if their time still ran. Paused
    // sounds keep their channels, hence the count of two.
    Run(2.0);
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    Run(0.1);  // click over at 0.15 s, chime goes on
    EXPECT_EQ(Audio().BusyVoiceCount(), 1);
    // The chime has now had 0.05 + 0.1 + 0.4 = 0.55 s of playing time; the pause doesn't count.
    Run(0.4);
    EXPECT_FALSE(source->IsPlaying());

    // Play after Pause starts afresh, not paused.
    source->Play();
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioSourceTest, NothingToPlayIsReportedNotFatal) {
    auto* source = MakeSource(nullptr);
    {
        LogCapture log;
        // A failed load leaves the clip null but keeps the path, which Play then names in its own
        // warning.
        source->SetClipPath("Sounds/Missing");
        EXPECT_EQ(source->Clip(), nullptr);
        source->Play();
        EXPECT_TRUE(log.Contains("Can't find audio clip (Sounds/Missing)")) << Lines(log);
        EXPECT_TRUE(log.Contains("AudioSource on 'Speaker' has no clip to play (Sounds/Missing)"))
            << Lines(log);
    }
    // A second capture, so "no clip" can't be matched by the message from the block above.
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("no clip")) << Lines(log);
    EXPECT_FALSE(source->IsPlaying());
    // With no sound started, these three must simply do nothing.
    source->Pause();
    source->UnPause();
    source->Stop();
}

TEST_F(AudioSourceTest, TemplateFieldsSetTheSourceAndPlayOnAwake) {
    _templates.Put("Speaker.json", R"({
      "name": "Speaker",
      "components": [
        {"type": "AudioSource", "clip": "Sounds/Chime", "loop": true, "volume": 0.25,
         "priority": 7, "mute": false}
      ],
      "children": [
        {"name": "Quiet", "components": [
          {"type": "AudioSource", "clip": "Sounds/Click", "playOnAwake": false, "mute": true}
        ]}
      ]
    })");
    // No frame is run before the checks, so playOnAwake must have started the sound by the time
    // Instantiate returns.
    GameObject* speaker = _runtime.Instantiate("Speaker");
    auto* loud = speaker->GetComponent<AudioSource>();
    auto* quiet = speaker->Find("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(loud && quiet);
    // Equal to the pointer the fixture loaded, so the same path gives the same shared clip.
    EXPECT_EQ(loud->Clip(), _chime);
    EXPECT_TRUE(loud->Loop());
    EXPECT_FLOAT_EQ(loud->Volume(), 0.25f);
    EXPECT_EQ(loud->Priority(), 7);
    EXPECT_TRUE(loud->IsPlaying());
    EXPECT_EQ(quiet->Clip(), _click);
    EXPECT_TRUE(quiet->Mute());
    EXPECT_FALSE(quiet->Loop());
    // The template leaves out priority and loop for this child, which shows the defaults.
    EXPECT_EQ(quiet->Priority(), AudioSource::DEFAULT_PRIORITY);
    EXPECT_FALSE(quiet->IsPlaying());
    EXPECT_EQ(BusyVolumes(), (std::vector<float>{0.25f}));

    // A copy has the same fields and clip, and plays on its own.
    GameObject* copy = _runtime.Instantiate(*speaker);
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->Clip(), _chime);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.25f);
    EXPECT_EQ(copied->Priority(), 7);
    EXPECT_TRUE(copied->IsPlaying());
    // The copy brings its "Quiet" child along, but that one has playOnAwake off, so just the two
    // loud sources hold channels.
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);

    // Inactive, it is silent and refuses to play; active again, playOnAwake plays again.
    speaker->SetActive(false);
    EXPECT_FALSE(loud->IsPlaying());
    {
        // An explicit Play on an inactive object is turned down with a warning and must not be
        // remembered as a request.
        LogCapture log;
        loud->Play();
        EXPECT_FALSE(loud->IsPlaying());
        EXPECT_TRUE(log.Contains("AudioSource on 'Speaker' is disabled or its object is inactive"))
            << Lines(log);
    }
    speaker->SetActive(true);
    EXPECT_TRUE(loud->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioSourceTest, TemplateWithValuesOutOfRangeFailsToLoad) {
    struct Case {
        const char* fields;
        const char* message;
    };
    const Case cases[] = {
        {R"("volume": 1.5)", "should be from 0 to 1"},
        {R"("volume": -0.1)", "should be from 0 to 1"},
        {R"("priority": 256)", "should be in the range 0-255"},
        {R"("priority": -1)", "should be in the range 0-255"},
        {R"("loop": "yes")", "expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // The row's field is placed after the clip, so each template is valid but for that one
        // value.
        _templates.Put("Bad.json", std::string(R"({"name": "Bad", "components": [
            {"type": "AudioSource", "clip": "Sounds/Chime", )") +
                                       c.fields + "}]}");
        // All cases use the name "Bad", so loaded templates are dropped to make the store read the
        // rewritten file.
        _runtime.templates().Clear();
        try {
            _runtime.Instantiate("Bad");
            ADD_FAILURE() << "loaded";
        } catch (const TemplateException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A refused template must not leave a sound behind, even though playOnAwake wasn't turned off.
    EXPECT_EQ(Audio().BusyVoiceCount(), 0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can't capture anything and are handed the
        // runtime and the source instead.
        void (*end)(Runtime&, AudioSource&);
    };
    const Case cases[] = {
        {"disabled", [](Runtime&, AudioSource& s) { s.SetEnabled(false); }},
        {"object inactive", [](Runtime&, AudioSource& s) { s.gameObject()->SetActive(false); }},
        {"object destroyed",
         [](Runtime& r, AudioSource& s) {
             // Destroy takes effect during a step, so one of no length follows; DestroyImmediate
             // below needs none.
             Destroy(s.gameObject());
             r.Step(0.0);
         }},
        {"component destroyed now", [](Runtime&, AudioSource& s) { DestroyImmediate(&s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* source = MakeSource(_chime, true);
        source->Play();
        source->PlayOneShot(_click);
        EXPECT_EQ(Audio().BusyVoiceCount(), 2);
        // In the last two cases the source no longer exists after this call, so the result is read
        // from the audio system alone.
        c.end(_runtime, *source);
        EXPECT_EQ(Audio().BusyVoiceCount(), 0);
    }
}

TEST_F(AudioSourceTest, ReplacedSystemLeavesSourcesUsable) {
    auto* source = MakeSource(_chime, true);
    source->Play();
    // The fixture's _null pointer is dead from here on, so this test counts through Audio()
    // instead of BusyVolumes().
    AudioSystem::Install(
        std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(4), ResourcesRoot()));
    EXPECT_FALSE(source->IsPlaying());
    // The new system's first sound reuses channel 0; the old handle must not reach it.
    auto* other = MakeSource(_chime);
    other->Play();
    // The source still remembers a sound from the old system. Stopping it must not end the new
    // sound that now sits on the same channel.
    source->Stop();
    EXPECT_TRUE(other->IsPlaying());
    source->Play();
    EXPECT_EQ(Audio().BusyVoiceCount(), 2);
    // Sources may outlive the system: with none installed, IsPlaying gives false and Stop does
    // nothing.
    AudioSystem::Install(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();
}

// The same fixture with a single channel, so a second sound must either take the channel or go
// without.
class AudioSourceOneChannelTest : public AudioSourceTest {
protected:
    AudioSourceOneChannelTest() : AudioSourceTest(1) {}
};

TEST_F(AudioSourceOneChannelTest, PriorityDecidesWhoKeepsTheChannel) {
    auto* background = MakeSource(_chime, true);
    // Priorities are limited to 0-255, and a lower number is more important: 300 becomes 255, the
    // first to give way, and -1 becomes 0, the last.
    background->SetPriority(300);
    EXPECT_EQ(background->Priority(), 255);
    auto* urgent = MakeSource(_click);
    urgent->SetPriority(-1);
    EXPECT_EQ(urgent->Priority(), 0);

    background->Play();
    // The channel is taken, but 0 outranks 255, so the background loop is cut off.
    urgent->Play();
    EXPECT_TRUE(urgent->IsPlaying());
    EXPECT_FALSE(background->IsPlaying());

    // Raised while playing: now it holds its channel against a newcomer of equal rank.
    Run(0.2);
    background->Play();
    // The new priority has to reach the sound already playing. If it still counted as 255, the
    // next Play would push it out; at 0 against 0 the sound that holds the channel stays.
    background->SetPriority(0);
    urgent->Play();
    EXPECT_TRUE(background->IsPlaying());
    EXPECT_FALSE(urgent->IsPlaying());
}

}  // namespace
}  // namespace engine
