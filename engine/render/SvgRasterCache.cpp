/*
 * Maps an SVG text and a requested size to a file name, and reads or writes raw pixels under that
 * name. Find and Store both go through FileFor, so the same inputs reach the same file. The mutex
 * guards just the folder, which is copied out, so disk work runs without the lock. A file holds
 * the magic, width and height in the machine's byte order, then the pixel rows.
 */
#include "engine/render/SvgRasterCache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

// Find refuses a file that starts with anything else, so a change of layout or pixel format needs
// a new value here to turn old files into misses.
constexpr std::array<char, 8> MAGIC = {'Z', 'S', 'V', 'G', 'R', 'G', 'B', '1'};
constexpr std::size_t HEADER = MAGIC.size() + 2 * sizeof(std::int32_t);

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast, a byte above 0x7F would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A variable that is set but empty counts as unset, so an empty XDG_CACHE_HOME falls through to
// HOME.
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

SvgRasterCache& SvgRasterCache::Get() {
    static SvgRasterCache cache(DefaultFolder());
    return cache;
}

std::filesystem::path SvgRasterCache::DefaultFolder() {
    if (const char* cache = Environment("XDG_CACHE_HOME")) {
        return std::filesystem::path(cache) / "zefo" / "sprites";
    }
    if (const char* home = Environment("HOME")) {
        return std::filesystem::path(home) / ".cache" / "zefo" / "sprites";
    }
    return {};
}

SvgRasterCache::SvgRasterCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

// Returns a copy, because a reference would outlive the lock and could be read while SetFolder
// replaces the path.
std::filesystem::path SvgRasterCache::Folder() const {
    const std::lock_guard lock(_mutex);
    return _folder;
}

void SvgRasterCache::SetFolder(std::filesystem::path folder) {
    const std::lock_guard lock(_mutex);
    _folder = std::move(folder);
}

std::filesystem::path SvgRasterCache::FileFor(std::string_view svg, int width, int height) const {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) {
        return {};
    }
    // A 1200-byte SVG asked for at 64 x 32 gives sixteen hex digits followed by
    // "-1200-64x32.rgba".
    char name[96];
    std::snprintf(name, sizeof(name), "%016llx-%zu-%dx%d.rgba",
                  static_cast<unsigned long long>(Fnv1a(svg)), svg.size(), width, height);
    return folder / name;
}

BitmapPtr SvgRasterCache::Find(std::string_view svg, int width, int height) const {
    const std::filesystem::path file = FileFor(svg, width, height);
    if (file.empty()) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::array<char, MAGIC.size()> magic{};
    std::int32_t w = 0;
    std::int32_t h = 0;
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(&w), sizeof(w));
    in.read(reinterpret_cast<char*>(&h), sizeof(h));
    // The rasteriser may come out a pixel off the size asked for, so the kept size is read.
    if (!in || magic != MAGIC || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        return nullptr;
    }
    Bitmap picture(w, h);
    const auto bytes = static_cast<std::streamsize>(picture.Pitch()) * h;
    in.read(reinterpret_cast<char*>(picture.Data()), bytes);
    // The count catches a file cut short, and the peek catches one with bytes left over.
    if (in.gcount() != bytes || in.peek() != std::ifstream::traits_type::eof()) {
        return nullptr;
    }
    return std::make_shared<const Bitmap>(std::move(picture));
}

void SvgRasterCache::Store(std::string_view svg, int width, int height,
                           const Bitmap& picture) const {
    const std::filesystem::path file = FileFor(svg, width, height);
    if (file.empty() || picture.Empty()) {
        return;
    }
    // The process id keeps two processes apart and the counter two threads of one process, so no
    // two writers share a temporary file.
    static std::atomic<unsigned> counter{0};
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary =
        file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::int32_t w = picture.Width();
        const std::int32_t h = picture.Height();
        out.write(MAGIC.data(), MAGIC.size());
        out.write(reinterpret_cast<const char*>(&w), sizeof(w));
        out.write(reinterpret_cast<const char*>(&h), sizeof(h));
        out.write(reinterpret_cast<const char*>(picture.Data()),
                  static_cast<std::streamsize>(picture.Pitch()) * h);
        // Pushes out buffered bytes so that a failed write shows in the stream state before the
        // rename.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
    }
}

}  // namespace engine
