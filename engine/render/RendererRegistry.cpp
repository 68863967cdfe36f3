/*
 * Keeps the shown renderers and sorting groups in two unordered lists of plain pointers. Each
 * member stores its own index, -1 when unlisted, so joining and leaving need no search. Repeated
 * Add or Remove calls do nothing, and membersVersion moves only when a list did change.
 */
#include "engine/render/RendererRegistry.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

RendererRegistry::State& RendererRegistry::state() {
    static State s;
    return s;
}

template <class T>
bool RendererRegistry::Insert(std::vector<T*>& list, T& member) {
    if (member._registryIndex >= 0) {
        return false;
    }
    member._registryIndex = static_cast<std::ptrdiff_t>(list.size());
    list.push_back(&member);
    return true;
}

// The last member takes the place left: the order of the list does not matter.
template <class T>
bool RendererRegistry::Erase(std::vector<T*>& list, T& member) {
    if (member._registryIndex < 0) {
        return false;
    }
    // Removing A from [A, B, C] puts C in slot 0, gives C index 0 and leaves [C, B].
    T* last = list.back();
    list[static_cast<std::size_t>(member._registryIndex)] = last;
    last->_registryIndex = member._registryIndex;
    list.pop_back();
    // Comes last because the index is needed above, also when the member is itself the last in the
    // list.
    member._registryIndex = -1;
    return true;
}

void RendererRegistry::Add(Renderer& renderer) {
    State& s = state();
    if (Insert(s.renderers, renderer)) {
        ++s.membersVersion;
    }
}

void RendererRegistry::Remove(Renderer& renderer) {
    State& s = state();
    if (Erase(s.renderers, renderer)) {
        ++s.membersVersion;
    }
}

void RendererRegistry::Add(SortingGroup& group) {
    State& s = state();
    if (Insert(s.groups, group)) {
        ++s.membersVersion;
    }
}

void RendererRegistry::Remove(SortingGroup& group) {
    State& s = state();
    if (Erase(s.groups, group)) {
        ++s.membersVersion;
    }
}

}  // namespace engine
