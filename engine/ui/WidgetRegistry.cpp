#include "engine/ui/WidgetRegistry.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr int COMPONENT_OFFSET = 1 << 20;

}  // namespace

WidgetRegistry::State& WidgetRegistry::state() {
    static State s;
    return s;
}

void WidgetRegistry::Add(Widget& widget) {
    State& s = state();
    if (std::find(s.members.begin(), s.members.end(), &widget) == s.members.end()) {
        s.members.push_back(&widget);
        ++s.membersVersion;
    }
}

void WidgetRegistry::Remove(Widget& widget) {
    State& s = state();
    if (std::erase(s.members, &widget) > 0) {
        ++s.membersVersion;
    }
    // The ordered list may be read again before it is rebuilt (a callback during a frame).
    std::erase(s.ordered, &widget);
}

const std::vector<Widget*>& WidgetRegistry::Shown(const Runtime& runtime) {
    State& s = state();
    if (s.orderedFor != &runtime || s.orderedMembersVersion != s.membersVersion ||
        s.orderedTreeVersion != runtime.hierarchyVersion()) {
        Order(s, runtime);
    }
    return s.ordered;
}

void WidgetRegistry::Order(State& s, const Runtime& runtime) {
    // The place among its siblings of each object above a widget, looked up once: only the
    // few objects on those paths are counted, not the thousands of siblings (tiles, drawings,
    // the program) some of them have.
    std::unordered_map<const GameObject*, int> place;
    const auto placeOf = [&place](const GameObject* object) {
        const auto [it, added] = place.emplace(object, 0);
        if (added) {
            it->second = object->transform()->GetSiblingIndex();
        }
        return it->second;
    };
    const auto key = [&](const Widget& widget) {
        std::vector<int> path;
        const GameObject* object = widget.gameObject();
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            if (object->GetComponentAt(i) == &widget) {
                // Below every child's place: an object's widgets come before its children's.
                path.push_back(static_cast<int>(i) - COMPONENT_OFFSET);
                break;
            }
        }
        for (const GameObject* at = object; at != nullptr; at = at->parent()) {
            path.push_back(placeOf(at));
        }
        path.push_back(object->scene()->IsPersistent() ? 1 : 0);
        std::reverse(path.begin(), path.end());
        return path;
    };

    std::vector<std::pair<std::vector<int>, Widget*>> keyed;
    for (Widget* widget : s.members) {
        const GameObject* object = widget->gameObject();
        if (object != nullptr && object->scene() != nullptr && &object->runtime() == &runtime &&
            widget->IsVisible()) {
            keyed.emplace_back(key(*widget), widget);
        }
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    s.ordered.clear();
    for (auto& [path, widget] : keyed) {
        s.ordered.push_back(widget);
    }
    s.orderedFor = &runtime;
    s.orderedMembersVersion = s.membersVersion;
    s.orderedTreeVersion = runtime.hierarchyVersion();
}

}  // namespace engine
