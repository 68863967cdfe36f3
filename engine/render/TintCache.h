#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace engine {

// Tinted and mirrored copies of bitmaps, for backends that draw a plain copy much faster than
// a modulated one (the software renderer). A copy not asked for in a while is dropped.
class TintCache final {
public:
    // The bitmap itself when nothing changes it; otherwise a kept copy.
    BitmapPtr Get(const BitmapPtr& source, Color32 tint, bool flipX, bool flipY);
    // Call once per frame: forgets copies unused for `maxAgeFrames` and copies of dead bitmaps.
    // Whatever is on screen is asked for every frame, so a short age keeps a fading sprite
    // from piling up one copy per frame.
    void EndFrame(std::uint64_t maxAgeFrames = 3);
    std::size_t Size() const { return _entries.size(); }

private:
    struct Key {
        std::uint64_t id;
        std::uint32_t tint;
        std::uint8_t flips;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.id * 1000003u ^ (std::uint64_t{k.tint} << 2) ^
                                              k.flips);
        }
    };
    struct Entry {
        std::weak_ptr<const Bitmap> source;
        BitmapPtr copy;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace engine
