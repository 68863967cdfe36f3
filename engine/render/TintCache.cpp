/*
 * Keeps altered bitmap copies in a map and builds one only when its key is missing. Get stamps
 * each entry it returns with the frame counter, which EndFrame advances and compares to evict
 * stale entries.
 */
#include "engine/render/TintCache.h"

#include <memory>

namespace engine {

BitmapPtr TintCache::Get(const BitmapPtr& source, Color32 tint, bool flipX, bool flipY) {
    if (!source || (tint == Color32::White() && !flipX && !flipY)) {
        return source;
    }
    // Tint 255, 128, 0, 255 packs to 0xFF8000FF; both flips give 3.
    const Key key{source->Id(),
                  (std::uint32_t{tint.r} << 24) | (std::uint32_t{tint.g} << 16) |
                      (std::uint32_t{tint.b} << 8) | tint.a,
                  static_cast<std::uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0))};
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        Entry entry;
        entry.source = source;
        entry.copy = std::make_shared<const Bitmap>(source->Tinted(tint, flipX, flipY));
        it = _entries.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = _frame;
    return it->second.copy;
}

void TintCache::EndFrame(std::uint64_t maxAgeFrames) {
    ++_frame;
    std::erase_if(_entries, [&](const auto& item) {
        // With age 3, a copy last used at frame 10 survives frame 13 and goes at 14.
        return item.second.source.expired() || _frame - item.second.lastUsed > maxAgeFrames;
    });
}

}  // namespace engine
