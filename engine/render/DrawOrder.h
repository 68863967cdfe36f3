#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Where a renderer (or a sorting group) stands in the draw order: sorting layer index first,
// then sorting order, then depth (world z; larger is farther, so drawn first), then the order
// the scene was walked in.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0.0f;
    std::uint32_t sequence = 0;
};

bool DrawsBefore(const SortKey& x, const SortKey& y);

// Renderers collected for a frame, some of them inside sorting groups. A group is sorted
// among its neighbours by its own key, and its members among themselves by theirs, so the
// whole group is drawn as one unit.
class DrawOrder final {
public:
    static constexpr int ROOT = -1;

    // A group inside `parent` (ROOT or an earlier group); returns its handle.
    int AddGroup(int parent, SortKey key);
    // A renderer inside `parent`; `payload` is what Sort() gives back.
    void AddItem(int parent, SortKey key, std::uint32_t payload);

    // Every payload in drawing order (first drawn first), replacing what `out` held.
    void Sort(std::vector<std::uint32_t>& out);
    void Clear();
    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        SortKey key;
        bool group = false;
        std::uint32_t payload = 0;  // item payload, or the group's handle
    };
    void Append(std::vector<Entry>& list, std::vector<std::uint32_t>& out);

    std::vector<Entry> _entries;              // the root's members
    std::vector<std::vector<Entry>> _groups;  // members of each group
};

}  // namespace engine
