/*
 * Probes sound files for format, sample rate, channels and length without playing them.
 * ProbeAudioFile answers with either an info or an error text, so the tests check info first and
 * print the error when it is missing. Damaged inputs are made in a temporary folder by cutting or
 * altering good clips.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioFileProbe.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ResourcesRoot;
using testing::TemporaryFolder;

TEST(AudioFileProbeTest, ReadsFormatAndLengthOfOurClips) {
    struct Case {
        const char* file;
        AudioFileFormat format;
        int frequency;
        double length;
    };
    const Case cases[] = {
        {"Sounds/Click.wav", AudioFileFormat::Wav, 22050, 0.1},
        {"Sounds/Chime.ogg", AudioFileFormat::OggVorbis, 22050, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // On a failed probe there is no info to read, so the ASSERT ends the test before the
        // checks that dereference it.
        auto probe = ProbeAudioFile(ResourcesRoot() / c.file);
        ASSERT_TRUE(probe.info) << probe.error;
        EXPECT_EQ(probe.info->format, c.format);
        EXPECT_EQ(probe.info->frequency, c.frequency);
        EXPECT_EQ(probe.info->channels, 1);
        // At 22050 Hz the tolerance of 0.0001 s is about two samples.
        EXPECT_NEAR(probe.info->lengthSeconds, c.length, 1e-4);
    }
}

TEST(AudioFileProbeTest, FormatIsToldByContentNotByName) {
    TemporaryFolder folder;
    auto disguised = folder.Copy(ResourcesRoot() / "Sounds/Chime.ogg", "chime.wav");
    auto probe = ProbeAudioFile(disguised);
    ASSERT_TRUE(probe.info) << probe.error;
    EXPECT_EQ(probe.info->format, AudioFileFormat::OggVorbis);
}

TEST(AudioFileProbeTest, RejectsFilesThatAreNoSound) {
    TemporaryFolder folder;
    const std::string wav = testing::ReadFile(ResourcesRoot() / "Sounds/Click.wav");
    const std::string ogg = testing::ReadFile(ResourcesRoot() / "Sounds/Chime.ogg");
    std::string oggBadCodec = ogg;
    // An Ogg page header of 27 bytes and one segment entry come first, so the packet starts at 28
    // and its "o" sits at 30.
    oggBadCodec[30] = 'X';  // "\x01vorbis" becomes "\x01vXrbis"
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A plain WAV header has 44 bytes, the last 8 being the id and size of the data chunk. Keeping
    // 36 leaves the format intact but no data.
    const Case cases[] = {
        {"empty.wav", ""},
        {"text.wav", "this is not a sound\n"},
        {"riff_cut.wav", wav.substr(0, 30)},
        {"riff_no_data.wav", wav.substr(0, 44 - 8)},
        {"ogg_header_cut.ogg", ogg.substr(0, 20)},
        {"ogg_unknown_codec.ogg", oggBadCodec},
        {"png.ogg", "\x89PNG\r\n\x1a\n0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto probe = ProbeAudioFile(folder.Put(c.name, c.bytes));
        EXPECT_FALSE(probe.info);
        EXPECT_FALSE(probe.error.empty());
    }
    // A file that can't be opened is answered like bad content, without an exception.
    EXPECT_FALSE(ProbeAudioFile(folder.Path() / "missing.wav").info);
}

TEST(AudioFileProbeTest, OggCutShortKeepsItsWholePages) {
    TemporaryFolder folder;
    const std::string ogg = testing::ReadFile(ResourcesRoot() / "Sounds/Chime.ogg");
    // Ten missing bytes spoil the last page, so the length comes from the pages before it and
    // falls below 0.5 s.
    auto probe = ProbeAudioFile(folder.Put("cut.ogg", ogg.substr(0, ogg.size() - 10)));
    ASSERT_TRUE(probe.info) << probe.error;
    EXPECT_LT(probe.info->lengthSeconds, 0.5);
}

}  // namespace
}  // namespace engine
