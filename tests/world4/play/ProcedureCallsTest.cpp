/*
 * Drives a play session through writing a procedure and returning to the main program, then checks
 * the buttons and panels found there. The cases differ in who holds an unfinished sticker line on
 * return: the procedure, nobody, or the main program.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world4/play/PlaySessionTest.h"

namespace zefo {
namespace {

using A = ActionEnum;
using P = ProcedureNameEnum;

class ProcedureCallsTest : public testing::PlaySessionTest {};

// Leaving a procedure gives the buttons back to the main program's own state, whatever the
// procedure's writing disabled (its closing sticker runs the recursion check for it).
TEST_F(ProcedureCallsTest, AfterWritingAProcedureTheMainProgramCanCallIt) {
    struct Case {
        const char* name;
        std::vector<A> mainBefore;
        std::vector<A> written;
        bool mainLineOpen;
    };
    const Case cases[] = {
        {"a line begun in the procedure", {}, {A::Sticker, A::Forward}, false},
        {"a closed line", {}, {A::Sticker, A::Forward, A::Sticker}, false},
        {"the main program's own line stays open", {A::Sticker}, {A::Forward}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([](ConfigDict& task) {
            // -1 lifts the container limit, so a full panel cannot be why a command is refused.
            task["game-config"]["procedures"][0]["containers-count"] = -1;
        });
        ActAll(c.mainBefore);
        RunUntilIdle();
        Edit(P::Proc1);
        ASSERT_EQ(field->GetGameState(), GameState::Sleeping);
        EXPECT_FALSE(Button(A::Procedure, P::Proc1)->IsEnabled()) << "no call of itself";
        ActAll(c.written);
        Leave();
        ASSERT_EQ(field->GetGameState(), GameState::OnIdle);
        // Stickers open and close a line in turn, so an even count means closed. The first case
        // writes one sticker and leaving must supply the second; the third writes none, and zero
        // passes too.
        EXPECT_EQ(logic->FindPlannedProcedure(P::Proc1)->GetCountOfSelectedAction(A::Sticker) % 2,
                  0);
        for (const P called : {P::Proc1, P::Proc2}) {
            // An open line in the main program blocks calls of both procedures alike.
            EXPECT_EQ(Button(A::Procedure, called)->IsEnabled(), !c.mainLineOpen)
                << EnumName(called);
        }
        EXPECT_EQ(Button(A::Jump)->IsEnabled(), !c.mainLineOpen);
        EXPECT_EQ(Button(A::Sticker)->IsPressed(), c.mainLineOpen);
        ExpectPanelsShowTheProgram();
        if (!c.mainLineOpen) {
            // The count is read just before the tap, because one accepted call adds two commands.
            const std::int32_t commands = logic->MainProcedure().CommandsCount();
            Act(A::Procedure, P::Proc1);
            EXPECT_EQ(logic->MainProcedure().CommandsCount(), commands + 2) << "the call is taken";
            ExpectPanelsShowTheProgram();
        }
    }
}

}  // namespace
}  // namespace zefo
