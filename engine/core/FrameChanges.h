#pragma once

#include <cstdint>

namespace engine {

// Counts changes to what a frame shows, so a window can leave out a frame that would look the
// same as the one on screen. Whatever changes the picture calls Mark: the setters of
// placement, activity, sprites, text, colours and meshes, object creation and destruction,
// input, widget pictures that differ, and effects while they run (particles, trails). A
// frontend keeps the Version it last drew and compares. Main thread only, like the engine.
class FrameChanges final {
public:
    static void Mark() { ++s_version; }
    static std::uint64_t Version() { return s_version; }

private:
    static inline std::uint64_t s_version = 1;
};

}  // namespace engine
