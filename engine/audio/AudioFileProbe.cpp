/*
 * Recognises audio files by their content and works out their length without opening a device.
 * ProbeAudioFile first sniffs a short head, then hands the file to the WAV or Ogg path. WAV goes
 * through SDL's loader, while Ogg is read whole and walked page by page, since its length follows
 * from the last page. Failures come back as an error text beside an empty info.
 */
#include "engine/audio/AudioFileProbe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include <SDL.h>

namespace engine {
namespace {

// Enough for an Ogg page header with a full segment table plus the start of its packet.
constexpr std::size_t SNIFF_BYTES = 512;
// The fixed part of a page header, up to and including the segment count; the segment table
// follows it.
constexpr std::size_t OGG_PAGE_HEADER = 27;
// All bits set marks a page on which no packet ends, so it carries no position.
constexpr std::uint64_t OGG_NO_GRANULE = ~std::uint64_t{0};
// Opus positions count at 48 kHz whatever the rate of the original recording.
constexpr double OPUS_GRANULE_RATE = 48000.0;

// Built byte by byte, so neither the alignment of p nor the byte order of the machine matters: 44
// AC 00 00 gives 44100. The caller makes sure that four bytes are there.
std::uint32_t ReadLe32(const std::byte* p) {
    return std::to_integer<std::uint32_t>(p[0]) | std::to_integer<std::uint32_t>(p[1]) << 8 |
           std::to_integer<std::uint32_t>(p[2]) << 16 | std::to_integer<std::uint32_t>(p[3]) << 24;
}

std::uint64_t ReadLe64(const std::byte* p) {
    return std::uint64_t{ReadLe32(p)} | std::uint64_t{ReadLe32(p + 4)} << 32;
}

bool StartsWith(std::span<const std::byte> bytes, std::string_view magic) {
    // The size test must come first, as memcmp would otherwise read past a short span.
    return bytes.size() >= magic.size() &&
           std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

struct OggPage {
    std::uint8_t headerType = 0;
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    // Counted from the start of the whole buffer, not of the page, so the walk in ProbeOgg can add
    // bodySize to reach the next page.
    std::size_t bodyOffset = 0;
    std::size_t bodySize = 0;
    std::size_t firstPacketSize = 0;  // first packet, or its part on this page
};

// Parses the page at offset; nullopt when the bytes there are not a whole page.
std::optional<OggPage> ReadOggPage(std::span<const std::byte> bytes, std::size_t offset) {
    // The first test keeps the unsigned subtraction in the second from wrapping.
    if (offset > bytes.size() || bytes.size() - offset < OGG_PAGE_HEADER) {
        return std::nullopt;
    }
    auto page = bytes.subspan(offset);
    // The byte after the magic is the version of the page format; only 0 is accepted.
    if (!StartsWith(page, "OggS") || page[4] != std::byte{0}) {
        return std::nullopt;
    }
    const std::size_t segments = std::to_integer<std::size_t>(page[26]);
    if (page.size() < OGG_PAGE_HEADER + segments) {
        return std::nullopt;
    }
    OggPage result;
    result.headerType = std::to_integer<std::uint8_t>(page[5]);
    result.granule = ReadLe64(page.data() + 6);
    result.serial = ReadLe32(page.data() + 14);
    bool firstPacketDone = false;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto lacing = std::to_integer<std::size_t>(page[OGG_PAGE_HEADER + i]);
        result.bodySize += lacing;
        if (!firstPacketDone) {
            result.firstPacketSize += lacing;
            // A packet goes on through table entries of 255 and ends at the first smaller one. A
            // 300-byte packet is stored as 255, 45, and one of exactly 255 bytes as 255, 0.
            firstPacketDone = lacing < 255;
        }
    }
    result.bodyOffset = offset + OGG_PAGE_HEADER + segments;
    // Cannot wrap, since header and table were found to fit above. A page cut off at the end of
    // the data fails here, which also ends the walk in ProbeOgg.
    if (bytes.size() - result.bodyOffset < result.bodySize) {
        return std::nullopt;
    }
    return result;
}

struct OggStreamHead {
    AudioFileFormat format = AudioFileFormat::Unknown;
    int frequency = 0;
    int channels = 0;
    std::uint32_t serial = 0;
    std::uint64_t preSkip = 0;
};

// The codec identification packet that opens every Ogg audio stream.
std::optional<OggStreamHead> ReadOggStreamHead(std::span<const std::byte> bytes) {
    auto page = ReadOggPage(bytes, 0);
    if (!page || page->firstPacketSize == 0) {
        return std::nullopt;
    }
    // In range because ReadOggPage accepts only pages whose whole body is present.
    auto packet = bytes.subspan(page->bodyOffset, page->firstPacketSize);
    OggStreamHead head;
    head.serial = page->serial;
    if (StartsWith(packet, "\x01vorbis") && packet.size() >= 30) {
        head.format = AudioFileFormat::OggVorbis;
        head.channels = std::to_integer<int>(packet[11]);
        // A rate too large for int turns negative here, and ProbeOgg then rejects it.
        head.frequency = static_cast<int>(ReadLe32(packet.data() + 12));
    } else if (StartsWith(packet, "OpusHead") && packet.size() >= 19) {
        head.format = AudioFileFormat::OggOpus;
        head.channels = std::to_integer<int>(packet[9]);
        // Samples the decoder produces at the start but does not play; they count in the
        // positions, so ProbeOgg takes them off.
        head.preSkip = std::to_integer<std::uint64_t>(packet[10]) |
                       std::to_integer<std::uint64_t>(packet[11]) << 8;
        head.frequency = static_cast<int>(OPUS_GRANULE_RATE);
    } else {
        return std::nullopt;
    }
    return head;
}

// Returns up to limit bytes. A file shorter than that is no error, and an empty one gives an empty
// vector, not nullopt.
std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& file,
                                                std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::byte> bytes;
    std::array<char, 4096> buffer{};
    while (bytes.size() < limit && in) {
        in.read(buffer.data(),
                static_cast<std::streamsize>(std::min(buffer.size(), limit - bytes.size())));
        // The last read usually comes up short and puts the stream in a failed state, which ends
        // the loop, but the bytes it did get still count.
        const auto got = static_cast<std::size_t>(in.gcount());
        const auto* begin = reinterpret_cast<const std::byte*>(buffer.data());
        bytes.insert(bytes.end(), begin, begin + got);
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

AudioProbeResult ProbeOgg(std::span<const std::byte> bytes) {
    auto head = ReadOggStreamHead(bytes);
    if (!head) {
        return {std::nullopt, "not an Ogg Vorbis or Opus stream"};
    }
    if (head->channels <= 0 || head->frequency <= 0) {
        return {std::nullopt, "the Ogg stream has no channels or no sample rate"};
    }
    // The last page of the stream carries the position of its last sample.
    std::uint64_t lastGranule = 0;
    std::size_t offset = 0;
    while (auto page = ReadOggPage(bytes, offset)) {
        // Pages of other streams in the same file have their own serial and must not change the
        // length.
        if (page->serial == head->serial && page->granule != OGG_NO_GRANULE) {
            lastGranule = page->granule;
        }
        offset = page->bodyOffset + page->bodySize;
    }
    // A stream cut short still plays up to its last whole page, as decoders do.
    const std::uint64_t samples = lastGranule > head->preSkip ? lastGranule - head->preSkip : 0;
    AudioFileInfo info{head->format, head->frequency, head->channels,
                       static_cast<double>(samples) / head->frequency};
    return {info, {}};
}

AudioProbeResult ProbeWav(const std::filesystem::path& file) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &length) == nullptr) {
        return {std::nullopt, SDL_GetError()};
    }
    // Only the byte count and the format are needed from here on, so the samples can go at once.
    SDL_FreeWAV(buffer);
    const int frameBytes = wav.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wav.format) / 8);
    if (frameBytes <= 0 || wav.freq <= 0) {
        return {std::nullopt, "the WAV file has no channels or no sample rate"};
    }
    // Bytes to frames to seconds: 176400 bytes of 16-bit stereo are 44100 frames of 4 bytes, or 1
    // s at 44100 Hz.
    AudioFileInfo info{AudioFileFormat::Wav, wav.freq, wav.channels,
                       static_cast<double>(length) / frameBytes / wav.freq};
    return {info, {}};
}

}  // namespace

AudioFileFormat SniffAudioFormat(std::span<const std::byte> head) {
    // RIFF holds other kinds of content too, so the form type at byte 8 decides. The size test
    // before it keeps subspan in range.
    if (StartsWith(head, "RIFF") && head.size() >= 12 && StartsWith(head.subspan(8), "WAVE")) {
        return AudioFileFormat::Wav;
    }
    if (auto ogg = ReadOggStreamHead(head)) {
        return ogg->format;
    }
    return AudioFileFormat::Unknown;
}

AudioFileFormat SniffAudioFile(const std::filesystem::path& file) {
    auto head = ReadBytes(file, SNIFF_BYTES);
    // A file that cannot be read is reported like one of an unknown format; ProbeAudioFile tells
    // the two apart.
    return head ? SniffAudioFormat(*head) : AudioFileFormat::Unknown;
}

AudioProbeResult ProbeAudioFile(const std::filesystem::path& file) {
    // Reading just the head first avoids loading a large file that turns out to be something else.
    auto head = ReadBytes(file, SNIFF_BYTES);
    if (!head) {
        return {std::nullopt, "the file cannot be read"};
    }
    switch (SniffAudioFormat(*head)) {
        case AudioFileFormat::Wav:
            return ProbeWav(file);
        case AudioFileFormat::OggVorbis:
        case AudioFileFormat::OggOpus: {
            auto all = ReadBytes(file, std::numeric_limits<std::size_t>::max());
            if (!all) {
                return {std::nullopt, "the file cannot be read"};
            }
            return ProbeOgg(*all);
        }
        case AudioFileFormat::Unknown:
            break;
    }
    return {std::nullopt, "not a WAV or OGG audio file"};
}

}  // namespace engine
