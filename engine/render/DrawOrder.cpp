/*
 * Turns a frame's tree of items and groups into one flat drawing list. Members are gathered
 * unsorted in their parent's list; Sort() orders each list on its way down and puts a group's
 * whole content where the group itself stands. Group handles are positions in _groups, so they
 * hold only until Clear().
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cassert>

namespace engine {

bool DrawsBefore(const SortKey& x, const SortKey& y) {
    if (x.layer != y.layer) {
        return x.layer < y.layer;
    }
    if (x.order != y.order) {
        return x.order < y.order;
    }
    if (x.depth != y.depth) {
        return x.depth > y.depth;
    }
    // Distinct sequence numbers settle the remaining ties, as std::sort is not stable and could
    // otherwise order equal keys either way.
    return x.sequence < y.sequence;
}

int DrawOrder::AddGroup(int parent, SortKey key) {
    assert(parent >= ROOT && parent < static_cast<int>(_groups.size()));
    const int handle = static_cast<int>(_groups.size());
    // The group is added before the parent's list is looked up: growing _groups may move its
    // elements, which would leave an earlier reference dangling.
    _groups.emplace_back();
    (parent == ROOT ? _entries : _groups[static_cast<std::size_t>(parent)])
        .push_back({key, true, static_cast<std::uint32_t>(handle)});
    return handle;
}

void DrawOrder::AddItem(int parent, SortKey key, std::uint32_t payload) {
    assert(parent >= ROOT && parent < static_cast<int>(_groups.size()));
    (parent == ROOT ? _entries : _groups[static_cast<std::size_t>(parent)])
        .push_back({key, false, payload});
}

void DrawOrder::Append(std::vector<Entry>& list, std::vector<std::uint32_t>& out) {
    std::sort(list.begin(), list.end(),
              [](const Entry& x, const Entry& y) { return DrawsBefore(x.key, y.key); });
    for (const Entry& entry : list) {
        if (entry.group) {
            Append(_groups[entry.payload], out);
        } else {
            out.push_back(entry.payload);
        }
    }
}

void DrawOrder::Sort(std::vector<std::uint32_t>& out) {
    out.clear();
    Append(_entries, out);
}

void DrawOrder::Clear() {
    _entries.clear();
    _groups.clear();
}

}  // namespace engine
