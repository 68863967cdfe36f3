/*
 * Drives procedure panels and the console through adding, undoing and loading commands, and checks
 * after each stage that the panel agrees with its program. The scroll tests build a panel directly
 * from its prefab and compare container positions with the holder's height noted before
 * Initialize, which therefore has to be read first. The order test loads a whole task instead,
 * with an empty container put between two full ones, and then edits that procedure to see where a
 * new command lands.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "tests/world4/play/PlaySessionTest.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/task/CommandIconReferences.h"

namespace zefo {
namespace {

using A = ActionEnum;
using P = ProcedureNameEnum;

// A panel shows its commands in the program's order and scrolls so that the newest one is in
// view, with nothing drawn outside its window.
class PanelScrollTest : public testing::PlaySceneTest {
protected:
    // A command the panel refuses still belongs to the caller, so it is destroyed here and leaves
    // no stray icon in the scene. The result tells the test whether the panel had room.
    bool Add(ProcedureHandlerW4* panel, A action) {
        CommandHandlerW4* command = NewCommand(action);
        const bool added = panel->AddCommand(command);
        if (!added) {
            engine::Destroy(command->gameObject());
        }
        return added;
    }
    // Alternating actions: each takes a container of its own.
    static A Alternate(int k) { return k % 2 == 0 ? A::Forward : A::RotateLeft; }

    // Every container drawn lies in the window from the panel's first place down, and the one
    // holding the newest command is drawn.
    void ExpectTheWindowShowsTheNewest(const ProcedureHandlerW4* panel, float top) {
        // Scrolling moves the holder, not the containers, so a container's place in the window is
        // the holder's shift from `top` plus its own local height. With the holder three steps up,
        // a container three steps down comes out at 0, the panel's first place. With 10 places
        // shown, the lowest height allowed is 9 steps below that.
        const GameObjectHandler* holder = panel->CommandsHolder();
        const float lowest =
            -ProcedureHandlerW4::DIST_TO_NEXT * static_cast<float>(panel->MaxShownContainers() - 1);
        const auto drawn =
            holder->gameObject()->GetComponentsInChildren<CommandsContainerHandlerW4>(false);
        EXPECT_LE(drawn.size(), static_cast<std::size_t>(panel->MaxShownContainers()));
        for (const CommandsContainerHandlerW4* container : drawn) {
            const float y =
                holder->LocalPosition().y - top + container->transform()->localPosition().y;
            EXPECT_LE(y, 1e-4f) << "drawn above the panel's top";
            EXPECT_GE(y, lowest - 1e-4f) << "drawn below the panel's bottom edge";
        }
        // An empty panel has no occupied container, and then only the window bounds are checked.
        if (const CommandsContainerHandlerW4* newest = panel->GetLastOccupiedContainer()) {
            EXPECT_TRUE(newest->gameObject()->activeInHierarchy()) << "the newest command hides";
        }
    }
};

TEST_F(PanelScrollTest, TheNewestCommandOfALimitedPanelIsAlwaysInView) {
    for (const int places : {13, 14, 20}) {
        SCOPED_TRACE(places);
        // One empty list per place, so the container list agrees with "containers-count".
        ConfigList empty(static_cast<std::size_t>(places), ConfigList{});
        auto* panel = Make<ProcedureHandlerW4>(PathsW4::Paths::PROCEDURE);
        const float top = panel->CommandsHolder()->LocalPosition().y;
        panel->Initialize(ConfigDict{
            {"procedure-name", "Proc1"}, {"containers-count", places}, {"containers", empty}});
        ExpectTheWindowShowsTheNewest(panel, top);
        EXPECT_TRUE(panel->ShownContainers().front()->gameObject()->activeSelf())
            << "set up from the top, where the first command goes";
        // Alternating actions never stack, so this fills the panel exactly: one command to a
        // place, with none refused. The window is checked after each step because a wrong scroll
        // may show at one fill level only.
        for (int k = 0; k < places; ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(Add(panel, Alternate(k)));
            ExpectTheWindowShowsTheNewest(panel, top);
        }
        for (int k = 0; k < places; ++k) {
            panel->RemoveLastCommand();
            ExpectTheWindowShowsTheNewest(panel, top);
        }
        // Compared with the height read before Initialize, so any drift gathered over the
        // scrolling up and down would show here.
        EXPECT_FLOAT_EQ(panel->CommandsHolder()->LocalPosition().y, top) << "scrolled back";
    }
}

TEST_F(PanelScrollTest, ALongProgramUndoneLeavesNoContainerBelowThePanel) {
    auto* console = Make<ConsoleHandlerW4>(PathsW4::Paths::CONSOLE);
    const float top = console->CommandsHolder()->LocalPosition().y;
    console->Initialize(ConfigDict{{"procedure-name", "Main"}});
    // No "containers-count" is given here, unlike in the limited panels above. Of the 40 commands,
    // 5 and then 20 are undone, which leaves 15 for RemoveAllCommands to clear.
    for (int k = 0; k < 40; ++k) {
        Add(console, Alternate(k));
    }
    ExpectTheWindowShowsTheNewest(console, top);
    // Undone one by one, then many at once (the failed actions of an error), within the second
    // the removed containers are kept for.
    for (int k = 0; k < 5; ++k) {
        console->RemoveLastCommand();
        ExpectTheWindowShowsTheNewest(console, top);
    }
    for (int k = 0; k < 20; ++k) {
        console->RemoveLastCommand();
    }
    ExpectTheWindowShowsTheNewest(console, top);
    console->RemoveAllCommands();
    ExpectTheWindowShowsTheNewest(console, top);
    // The same check again after a few frames, in case work left for later frames brings a
    // container back into view or moves one.
    Frames(3);
    ExpectTheWindowShowsTheNewest(console, top);
}

class PanelOrderTest : public testing::PlaySessionTest {};

TEST_F(PanelOrderTest, AGapInATaskFileIsClosedSoThePanelShowsTheProgramsOrder) {
    // The count of 4 is larger than the three containers written below, so the Jump added later
    // still finds a place.
    for (const int places : {-1, 4}) {
        SCOPED_TRACE(places);
        Load([&](ConfigDict& task) {
            ConfigDict& proc1 = task["game-config"]["procedures"][0];
            // A copy, because the assignment below overwrites the list it is read from.
            const ConfigDict containers = proc1["containers"];
            // [[F, F], [], [L]]
            proc1["containers"] =
                ConfigDict::array({containers[0], ConfigDict::array(), containers[1]});
            proc1["containers-count"] = places;
        });
        ProcedureHandlerW4* proc1 = representation->FindProcedure(P::Proc1);
        // PanelSteps lists the panel's actions oldest first, one entry per command, so the two
        // stacked Forwards appear twice and the empty container leaves no trace.
        EXPECT_EQ(PanelSteps(*proc1),
                  (std::vector<std::string>{"Forward", "Forward", "RotateLeft"}));
        ExpectPanelsShowTheProgram();
        // Adding after the load shows that the closed gap is not used as a free place: Jump must
        // come after RotateLeft, in the panel as in the program. The procedure is left again
        // before the next round loads its task.
        Edit(P::Proc1);
        Act(A::Jump);
        EXPECT_EQ(PanelSteps(*proc1).back(), "Jump");
        ExpectPanelsShowTheProgram();
        Leave();
    }
}

}  // namespace
}  // namespace zefo
