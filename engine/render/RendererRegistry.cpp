#include "engine/render/RendererRegistry.h"

#include <algorithm>

namespace engine {

RendererRegistry::State& RendererRegistry::state() {
    static State s;
    return s;
}

void RendererRegistry::Add(Renderer& renderer) {
    State& s = state();
    if (std::find(s.renderers.begin(), s.renderers.end(), &renderer) == s.renderers.end()) {
        s.renderers.push_back(&renderer);
        ++s.membersVersion;
    }
}

void RendererRegistry::Remove(Renderer& renderer) {
    State& s = state();
    if (std::erase(s.renderers, &renderer) > 0) {
        ++s.membersVersion;
    }
}

void RendererRegistry::Add(SortingGroup& group) {
    State& s = state();
    if (std::find(s.groups.begin(), s.groups.end(), &group) == s.groups.end()) {
        s.groups.push_back(&group);
        ++s.membersVersion;
    }
}

void RendererRegistry::Remove(SortingGroup& group) {
    State& s = state();
    if (std::erase(s.groups, &group) > 0) {
        ++s.membersVersion;
    }
}

}  // namespace engine
