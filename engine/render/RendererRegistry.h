#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class SortingGroup;

// The renderers and sorting groups that are shown (enabled on an active object), kept as
// they come and go so a camera finds them without walking the scenes.
class RendererRegistry final {
public:
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void Add(SortingGroup& group);
    static void Remove(SortingGroup& group);

    // Every runtime's, in no particular order.
    static const std::vector<Renderer*>& Renderers() { return state().renderers; }
    static const std::vector<SortingGroup*>& Groups() { return state().groups; }
    // Changes whenever either list does.
    static std::uint64_t MembersVersion() { return state().membersVersion; }
    // A sorting layer name or order of a renderer or group has changed: the value returned,
    // never given before, is the changed one's stamp from then on.
    static std::uint64_t SortSettingsChanged() { return ++state().sortVersion; }

private:
    struct State {
        std::vector<Renderer*> renderers;
        std::vector<SortingGroup*> groups;
        std::uint64_t membersVersion = 1;
        std::uint64_t sortVersion = 1;
    };
    static State& state();
    // Each member knows its place, so coming and going costs the same however many there are
    // (a task of thousands of tiles is built and unloaded at once).
    template <class T>
    static bool Insert(std::vector<T*>& list, T& member);
    template <class T>
    static bool Erase(std::vector<T*>& list, T& member);
};

}  // namespace engine
