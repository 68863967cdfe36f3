/*
 * Fills panels far beyond what they show and empties them again, comparing the live containers
 * with a list of actions the test keeps itself. Places computes from that list what each container
 * should hold, and the scroll position follows from the number of places. Counting the objects
 * under the panel shows that its cost does not grow with the program. Further tests tie the sign
 * for hidden commands to the first place leaving the view, and check by their drawn boxes that the
 * console's undo mark covers no command.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/task/CommandIconReferences.h"
#include "world4/task/ProcedureRecord.h"

// A panel keeps its program as data and live objects only for the places in view, binding them
// again as it scrolls; it shows when commands lie above its top, and the console shows that a tap
// takes the last one back.
namespace zefo {
namespace {

using A = ActionEnum;

class PanelWindowTest : public testing::PlaySceneTest {
protected:
    // Both kinds come back as the procedure panel type the console derives from, so one test body
    // can serve either. Neither is given containers, so each starts empty.
    ProcedureHandlerW4* NewPanel(bool console) {
        if (console) {
            auto* panel = Make<ConsoleHandlerW4>(PathsW4::Paths::CONSOLE);
            panel->Initialize(ConfigDict{{"procedure-name", "Main"}});
            return panel;
        }
        auto* panel = Make<ProcedureHandlerW4>(PathsW4::Paths::PROCEDURE);
        panel->Initialize(ConfigDict{{"procedure-name", "Proc1"}});
        return panel;
    }
    void Add(ProcedureHandlerW4* panel, A action) {
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_TRUE(panel->AddCommand(NewCommand(action)));
    }
    // Objects in the panel's tree, its own included.
    static std::size_t ObjectsUnder(const engine::Transform* node) {
        // Starts at 1 for the node itself, so a node with two childless children gives 3.
        std::size_t count = 1;
        for (std::size_t i = 0; i < node->childCount(); ++i) {
            count += ObjectsUnder(node->GetChild(i));
        }
        return count;
    }
    static std::size_t ObjectsUnder(const ProcedureHandlerW4* panel) {
        return ObjectsUnder(panel->transform());
    }
    // The world box of a sprite as drawn.
    static bool WorldBox(const engine::SpriteRenderer& sprite, engine::Vector2& min,
                         engine::Vector2& max) {
        // False means the sprite has no bounds, and then `min` and `max` are left as they were.
        // The corners are sorted again after the transform, because a negative scale swaps them.
        engine::Vector2 low;
        engine::Vector2 high;
        if (!sprite.LocalBounds(low, high)) {
            return false;
        }
        const engine::Vector3 a = sprite.transform()->TransformPoint({low.x, low.y, 0.0f});
        const engine::Vector3 b = sprite.transform()->TransformPoint({high.x, high.y, 0.0f});
        min = {std::min(a.x, b.x), std::min(a.y, b.y)};
        max = {std::max(a.x, b.x), std::max(a.y, b.y)};
        return true;
    }
};

// The places the stacking rule makes of a row of moves (equal moves in a row share one).
std::vector<std::vector<A>> Places(const std::vector<A>& program) {
    // Only neighbours share a place: Forward, Forward, RotateLeft, Forward gives three places
    // holding 2, 1 and 1 commands. A run has no upper length here.
    std::vector<std::vector<A>> places;
    for (const A action : program) {
        if (places.empty() || places.back().back() != action) {
            places.emplace_back();
        }
        places.back().push_back(action);
    }
    return places;
}

TEST_F(PanelWindowTest, ALongProgramCostsOneScreenfulOfObjectsAndScrollsBackToItsCommands) {
    // A procedure holds at most a record's places (here all but its spare); the main program
    // has no such bound.
    constexpr int COMMANDS = 1200;
    struct Case {
        const char* what;
        bool console;
        std::function<A(int)> action;
        int commands = COMMANDS;
    };
    // The cases differ in how many places the commands make. In the runs, seven commands make
    // three places (five Forward, one Jump, one RotateRight), so 1200 commands make 514; the
    // single stack keeps one place throughout.
    const Case cases[] = {
        {"console, a place per command", true,
         [](int k) { return k % 2 == 0 ? A::Forward : A::RotateLeft; }},
        {"console, runs of equal moves", true,
         [](int k) { return k % 7 < 5 ? A::Forward : (k % 7 == 5 ? A::Jump : A::RotateRight); }},
        {"console, one stack", true, [](int) { return A::Forward; }},
        {"procedure panel, a place per command", false,
         [](int k) { return k % 2 == 0 ? A::Jump : A::RotateRight; },
         ProcedureRecord::MAX_CONTAINERS - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProcedureHandlerW4* panel = NewPanel(c.console);
        const std::int32_t shown = panel->MaxShownContainers();
        const float top = panel->CommandsHolder()->LocalPosition().y;
        Frames(1);
        // The object count of an empty panel, which the emptied one must return to at the end.
        const std::size_t empty = ObjectsUnder(panel);

        std::vector<A> program;
        std::size_t screenful = 0;
        for (int k = 0; k < c.commands; ++k) {
            program.push_back(c.action(k));
            Add(panel, program.back());
            // Three times the shown places have been passed by now, so with a place per command
            // the panel has long been scrolling, and its object count should already be the final
            // one. Each case needs more commands than this, or `screenful` would stay 0.
            if (k == 3 * shown) {
                Frames(1);
                screenful = ObjectsUnder(panel);
            }
        }
        Frames(1);
        EXPECT_EQ(ObjectsUnder(panel), screenful)
            << "the objects stay those of one screenful whatever the program's length";
        EXPECT_LE(panel->ShownContainers().size(), static_cast<std::size_t>(shown));
        EXPECT_EQ(panel->CommandsCount(), c.commands);

        // Taken back one by one, the panel scrolls back and each place in view shows its
        // commands, the newest on top.
        while (!program.empty()) {
            panel->RemoveLastCommand();
            program.pop_back();
            // Checking every length would be slow, so it is done at multiples of 97 and at each
            // length from 20 down to 0, where the panel stops scrolling and runs empty.
            if (program.size() % 97 != 0 && program.size() > 20) {
                continue;
            }
            SCOPED_TRACE(std::to_string(program.size()) + " commands left");
            const std::vector<std::vector<A>> places = Places(program);
            const auto occupied = static_cast<std::int32_t>(places.size());
            // The one added is the empty spare place after the last command, which is kept in view
            // as well. With 10 places shown and 25 occupied the first in view is 16, and places 16
            // to 25 are seen, 25 being the spare.
            const std::int32_t first = std::max(0, occupied + 1 - shown);
            ASSERT_EQ(panel->FirstShownIndex(), first);
            // The holder rises by one step for each place scrolled out above.
            EXPECT_NEAR(panel->CommandsHolder()->LocalPosition().y,
                        top + ProcedureHandlerW4::DIST_TO_NEXT * static_cast<float>(first), 1e-3f);
            // A short program has fewer slots than the window has places, so the slot count ends
            // the loop too.
            for (std::int32_t k = first; k < first + shown && k < panel->SlotsCount(); ++k) {
                const CommandsContainerHandlerW4* container = panel->ShownContainer(k);
                ASSERT_NE(container, nullptr) << "place " << k << " is in view";
                EXPECT_TRUE(container->gameObject()->activeInHierarchy());
                EXPECT_NEAR(container->transform()->localPosition().y,
                            -ProcedureHandlerW4::DIST_TO_NEXT * static_cast<float>(k), 1e-4f);
                // The records are the data of the whole stack, while the icon stands for its
                // newest command only; both are compared, since rebinding a container while
                // scrolling must renew each of them.
                std::vector<A> held;
                for (const CommandRecord& record : container->Records()) {
                    held.push_back(record.actionType);
                }
                const std::vector<A> expected =
                    k < occupied ? places[static_cast<std::size_t>(k)] : std::vector<A>{};
                EXPECT_EQ(held, expected) << "place " << k;
                const CommandHandlerW4* icon = container->GetLastCommandOrNull();
                if (expected.empty()) {
                    EXPECT_EQ(icon, nullptr) << "place " << k;
                } else {
                    ASSERT_NE(icon, nullptr) << "place " << k;
                    EXPECT_EQ(icon->ActionType(), expected.back()) << "place " << k;
                }
                EXPECT_EQ(container->Counter()->Count(), static_cast<std::int32_t>(held.size()));
            }
        }
        // Removed containers are kept for a while before they go, so the objects are counted only
        // after enough frames have passed.
        Frames(65);
        EXPECT_EQ(ObjectsUnder(panel), empty) << "an emptied panel is as it began";
    }
}

TEST_F(PanelWindowTest, TheSignAboveShowsExactlyWhileCommandsAreScrolledOutAbove) {
    for (const bool console : {true, false}) {
        SCOPED_TRACE(console ? "console" : "procedure panel");
        ProcedureHandlerW4* panel = NewPanel(console);
        const SpriteHandler* sign = panel->MoreAboveSign();
        ASSERT_NE(sign, nullptr);
        const std::int32_t shown = panel->MaxShownContainers();
        // With the first place out of view no command of it is drawn: exactly then the sign.
        const auto check = [&](const std::string& when) {
            SCOPED_TRACE(when);
            const bool above = panel->ShownContainer(0) == nullptr;
            EXPECT_EQ(sign->gameObject()->activeInHierarchy(), above);
            EXPECT_EQ(panel->TopGradient()->gameObject()->activeSelf(), above);
        };
        check("empty");
        EXPECT_FALSE(sign->gameObject()->activeSelf());
        // Places and the spare: the first scrolls out when they pass the places shown.
        for (std::int32_t n = 1; n <= shown + 2; ++n) {
            Add(panel, n % 2 == 0 ? A::Forward : A::RotateLeft);
            check(std::to_string(n) + " places");
            // The spare counts as a place: with 10 shown, 9 occupied places still fit, and the
            // tenth pushes the first one out.
            EXPECT_EQ(panel->ShownContainer(0) == nullptr, n + 1 > shown);
        }
        // The last command added had the number `shown` + 2, which is odd or even just as `shown`
        // is, so this picks the same action and joins its place.
        Add(panel, shown % 2 == 0 ? A::Forward : A::RotateLeft);  // stacks: no scroll
        check("a stacked command");
        // Holds `shown` + 3 commands in `shown` + 2 places. The first removal below takes just the
        // stacked one, so `n` is the number of places left after each step.
        const ConfigDict longProgram = panel->SaveStatus();
        for (std::int32_t n = shown + 2; n >= 0; --n) {
            panel->RemoveLastCommand();
            check(std::to_string(n) + " places left");
        }
        EXPECT_FALSE(sign->gameObject()->activeSelf());
        // Reading a long program must scroll and show the sign at once, without commands being
        // added one by one and without a frame in between.
        panel->Initialize(longProgram);
        check("a long program read");
        EXPECT_TRUE(sign->gameObject()->activeSelf());
        panel->RemoveAllCommands();
        check("all taken away");
        EXPECT_FALSE(sign->gameObject()->activeSelf());
    }
}

TEST_F(PanelWindowTest, TheConsolesUndoMarkLiesBelowItsCommandsAndCoversNone) {
    ProcedureHandlerW4* console = NewPanel(true);
    // Alternating actions give 40 separate places, so that the panel is scrolled and full down to
    // its lowest place, the one nearest the mark.
    for (int k = 0; k < 40; ++k) {
        Add(console, k % 2 == 0 ? A::Forward : A::RotateLeft);
    }
    Frames(1);
    const SpriteHandler* mark = console->UndoMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->gameObject()->activeInHierarchy());
    const auto* sprite = mark->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->sprite(), nullptr) << "the mark has its picture";
    engine::Vector2 markMin;
    engine::Vector2 markMax;
    // The mark needs a real picture and box first, or the overlap check below would have nothing
    // to compare with.
    ASSERT_TRUE(WorldBox(*sprite, markMin, markMax));
    // Every place in view holds a command here; none is under the mark, nor its place.
    ASSERT_EQ(console->ShownContainers().size(),
              static_cast<std::size_t>(console->MaxShownContainers()));
    for (const CommandsContainerHandlerW4* container : console->ShownContainers()) {
        for (const auto* drawn :
             container->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
            engine::Vector2 min;
            engine::Vector2 max;
            if (!WorldBox(*drawn, min, max)) {
                continue;
            }
            // The comparisons are strict, so boxes that merely touch do not overlap: one ending at
            // x = 1 and one starting at x = 1 pass.
            const bool overlap =
                min.x < markMax.x && markMin.x < max.x && min.y < markMax.y && markMin.y < max.y;
            EXPECT_FALSE(overlap) << drawn->gameObject()->Path() << " lies under the undo mark";
        }
    }
    EXPECT_EQ(NewPanel(false)->UndoMark(), nullptr) << "only the console's tap undoes";
}

}  // namespace
}  // namespace zefo
