#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Runtime;
class Widget;

// The widgets that are shown (enabled on an active object), kept as they come and go so a
// frame finds them without walking the scenes. Their drawing order is worked out again only
// when the set or the object tree has changed since it was last asked for.
class WidgetRegistry final {
public:
    static void Add(Widget& widget);
    static void Remove(Widget& widget);

    // The shown widgets of runtime in drawing order, back to front: the active scene, then
    // the persistent one, each tree depth first, a parent before its children, the widgets of
    // one object in component order. Valid until widgets or objects next change.
    static const std::vector<Widget*>& Shown(const Runtime& runtime);

private:
    struct State {
        std::vector<Widget*> members;
        std::uint64_t membersVersion = 1;
        std::vector<Widget*> ordered;
        const Runtime* orderedFor = nullptr;
        std::uint64_t orderedMembersVersion = 0;
        std::uint64_t orderedTreeVersion = 0;
    };
    static State& state();
    static void Order(State& state, const Runtime& runtime);
};

}  // namespace engine
