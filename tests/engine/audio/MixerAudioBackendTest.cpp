#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::Lines;
using testing::ResourcesRoot;
using testing::TemporaryFolder;

AudioSettings MixerSettings(std::string driver = "dummy") {
    AudioSettings settings;
    settings.backend = AudioBackendKind::Mixer;
    settings.resourcesRoot = ResourcesRoot();
    settings.driver = std::move(driver);
    return settings;
}

// How far the open device has mixed, counted by the mixer itself after each buffer: the tests
// wait for the device's own progress, so a slow or busy machine only makes them wait longer.
class MixedFrames final {
public:
    MixedFrames() {
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&_frequency, &format, &channels);
        _frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        Mix_SetPostMix(&MixedFrames::Count, this);
    }
    ~MixedFrames() { Mix_SetPostMix(nullptr, nullptr); }
    MixedFrames(const MixedFrames&) = delete;
    MixedFrames& operator=(const MixedFrames&) = delete;

    // The frames a sound of that many seconds lasts at the device's rate.
    long long For(double seconds) const {
        return static_cast<long long>(seconds * _frequency + 0.5);
    }
    long long Mixed() const { return _bytes.load() / std::max(_frameBytes, 1); }
    // Waits until the device mixed `frames` and two buffers more than it had at `from` (the
    // buffer in flight at `from` and the one the sound ends in); false only when it stops
    // making progress (no buffer in ten seconds).
    bool WaitFor(long long from, long long frames) const {
        long long seen = Mixed();
        auto lastProgress = std::chrono::steady_clock::now();
        while (seen - from < frames + 2 * _bufferBytes.load() / std::max(_frameBytes, 1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const long long now = Mixed();
            if (now != seen) {
                seen = now;
                lastProgress = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastProgress > std::chrono::seconds(10)) {
                return false;
            }
        }
        return true;
    }

private:
    static void SDLCALL Count(void* self, Uint8*, int length) {
        auto* frames = static_cast<MixedFrames*>(self);
        frames->_bufferBytes = length;
        frames->_bytes += length;
    }

    int _frequency = 0;
    int _frameBytes = 0;
    std::atomic<long long> _bytes{0};
    std::atomic<int> _bufferBytes{0};
};

TEST(MixerAudioBackendTest, OpensOnTheDummyDriverAndPlaysBothFormats) {
    auto audio = AudioSystem::Create(MixerSettings());
    ASSERT_EQ(audio->Backend().Name(), "sdl_mixer");
    EXPECT_TRUE(audio->Backend().IsAudible());
    EXPECT_EQ(dynamic_cast<MixerAudioBackend&>(audio->Backend()).Driver(), "dummy");
    EXPECT_EQ(audio->Backend().ChannelCount(), AudioSettings{}.channels);

    auto click = audio->LoadClip("Sounds/Click");
    auto chime = audio->LoadClip("Sounds/Chime.ogg");
    ASSERT_TRUE(click && chime);
    EXPECT_NE(click->Data(), nullptr);
    // Resampled to the device rate, the length stays what the file says.
    EXPECT_NEAR(click->Length(), 0.1, 1e-3);
    EXPECT_NEAR(chime->Length(), 0.5, 1e-3);

    const MixedFrames mixed;
    const long long start = mixed.Mixed();
    const auto loop = audio->Play(chime, {.loop = true, .volume = 0.3f});
    const auto once = audio->Play(click, {});
    ASSERT_TRUE(loop.IsValid() && once.IsValid());
    EXPECT_EQ(audio->BusyVoiceCount(), 2);
    // Once the device has mixed more than the click lasts, the click has ended.
    ASSERT_TRUE(mixed.WaitFor(start, mixed.For(click->Length()))) << "the device stalled";
    EXPECT_FALSE(audio->IsBusy(once));
    EXPECT_TRUE(audio->IsBusy(loop));

    audio->Pause(loop);
    EXPECT_TRUE(audio->IsPaused(loop));
    // Longer than one pass of the chime: a paused loop is still there.
    ASSERT_TRUE(mixed.WaitFor(mixed.Mixed(), mixed.For(chime->Length()))) << "the device stalled";
    EXPECT_TRUE(audio->IsBusy(loop));
    audio->Resume(loop);
    EXPECT_FALSE(audio->IsPaused(loop));
    audio->Stop(loop);
    EXPECT_FALSE(audio->IsBusy(loop));
}

TEST(MixerAudioBackendTest, AbsurdRateAndBufferAreTakenIntoRange) {
    // At 1 Hz the device would sleep for minutes per buffer and closing it would hang.
    auto settings = MixerSettings();
    settings.frequency = 1;
    settings.chunkSize = 1;
    auto audio = AudioSystem::Create(settings);
    ASSERT_EQ(audio->Backend().Name(), "sdl_mixer");
    // Asks the open device rather than the settings: the requested 1 Hz has become 8000.
    int frequency = 0;
    Mix_QuerySpec(&frequency, nullptr, nullptr);
    EXPECT_EQ(frequency, 8000);
    auto click = audio->LoadClip("Sounds/Click");
    ASSERT_TRUE(click);
    // At 8000 Hz the 0.1 s click is 800 sample frames, and the tolerance of 1e-3 s allows 8 of
    // them.
    EXPECT_NEAR(click->Length(), 0.1, 1e-3);
}

TEST(MixerAudioBackendTest, BrokenFileGivesNullClipAndAMessage) {
    TemporaryFolder folder;
    folder.Put("Bad.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
    folder.Put("Bad.ogg", "OggS but not really");
    auto settings = MixerSettings();
    settings.resourcesRoot = folder.Path();
    auto audio = AudioSystem::Create(settings);
    ASSERT_EQ(audio->Backend().Name(), "sdl_mixer");
    for (const char* path : {"Bad.wav", "Bad.ogg"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(audio->LoadClip(path), nullptr);
        EXPECT_TRUE(log.Contains(std::string("Can't load audio clip (") + path)) << Lines(log);
    }
}

TEST(MixerAudioBackendTest, DeviceThatCannotOpenFallsBackToNoSound) {
    auto first = AudioSystem::Create(MixerSettings());
    ASSERT_EQ(first->Backend().Name(), "sdl_mixer");
    {
        SCOPED_TRACE("second device while one is open");
        LogCapture log;
        auto second = AudioSystem::Create(MixerSettings());
        EXPECT_EQ(second->Backend().Name(), "null");
        EXPECT_TRUE(log.Contains("already open")) << Lines(log);
    }
    // Closes the first device; otherwise the next attempt would fail as already open and the
    // driver name would go untested.
    first.reset();
    {
        SCOPED_TRACE("unknown driver");
        LogCapture log;
        auto audio = AudioSystem::Create(MixerSettings("no-such-driver"));
        EXPECT_EQ(audio->Backend().Name(), "null");
        EXPECT_TRUE(log.Contains("Can't open the sound device")) << Lines(log);
        EXPECT_TRUE(log.Contains("no-such-driver")) << Lines(log);
        // Silent, but clips load and sounds last as long as they would.
        const auto voice = audio->Play(audio->LoadClip("Sounds/Click"), {});
        EXPECT_TRUE(audio->IsBusy(voice));
        // Time on the null backend comes from Update, so 0.2 s ends the 0.1 s click without
        // waiting.
        audio->Update(0.2);
        EXPECT_FALSE(audio->IsBusy(voice));
    }
    // The forced driver was only for that attempt.
    auto again = AudioSystem::Create(MixerSettings(""));
    EXPECT_EQ(again->Backend().Name(), "sdl_mixer");
}

TEST(MixerAudioBackendTest, ClipMayOutliveItsDevice) {
    auto audio = AudioSystem::Create(MixerSettings());
    auto clip = audio->LoadClip("Sounds/Chime");
    ASSERT_TRUE(clip);
    // The loop is still playing when the system is destroyed, so closing has to end a voice whose
    // clip the test goes on holding.
    audio->Play(clip, {.loop = true});
    audio.reset();
    EXPECT_NEAR(clip->Length(), 0.5, 1e-3);

    // A clip of a closed device is refused by the next one, with a message.
    auto next = AudioSystem::Create(MixerSettings());
    LogCapture log;
    EXPECT_FALSE(next->Play(clip, {}).IsValid());
    EXPECT_TRUE(log.Contains("Can't play audio clip (Sounds/Chime)")) << Lines(log);
    // Frees the clip while a device other than its own is open, before next is destroyed.
    clip.reset();
}

}  // namespace
}  // namespace engine
