#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world4/play/PlaySessionTest.h"
#include "world4/play/ActionStickerButtonHandlerW4.h"

namespace zefo {
namespace {

using A = ActionEnum;
using P = ProcedureNameEnum;

// The sticker button, the buttons an oblique line blocks and the fill button follow the program
// the actions go to, whatever the child did on the way.
class StickerStateTest : public testing::PlaySessionTest {
protected:
    void LoadWithUnlimitedProc1() {
        Load([](ConfigDict& task) {
            task["game-config"]["procedures"][0]["containers-count"] = -1;
        });
    }
    std::int32_t Stickers(P name) const {
        return logic->FindPlannedProcedure(name)->GetCountOfSelectedAction(A::Sticker);
    }
    // The sticker button shows "open a line" and the buttons a line blocks are on, or it shows
    // "close the line" and they are off.
    void ExpectLineOpen(bool open) {
        EXPECT_EQ(Button(A::Sticker)->IsPressed(), open) << "the sticker button's picture";
        for (const A blocked : {A::Jump, A::SetPenWidth, A::SetPenColor, A::SetStamp}) {
            EXPECT_EQ(Button(blocked)->IsEnabled(), !open) << EnumName(blocked);
        }
        EXPECT_EQ(Button(A::Procedure, P::Proc2)->IsEnabled(), !open) << "the call of Proc2";
        EXPECT_TRUE(Button(A::Forward)->IsEnabled());
    }
};

TEST_F(StickerStateTest, RestoringAnEditedProcedureRecomputesTheStickerState) {
    LoadWithUnlimitedProc1();
    Edit(P::Proc1);
    Act(A::Sticker);
    ExpectLineOpen(true);
    Raise("Procedure-refresh", representation->FindProcedure(P::Proc1));
    ASSERT_EQ(Stickers(P::Proc1), 0) << "the task's version";
    ExpectLineOpen(false);
    // The next sticker opens a line again, and leaving closes it.
    Act(A::Sticker);
    ExpectLineOpen(true);
    Leave();
    EXPECT_EQ(Stickers(P::Proc1), 2);
    ExpectPanelsShowTheProgram();
}

TEST_F(StickerStateTest, AStickerThatFindsNoPlaceLeavesTheButtonAsItWas) {
    // Task01's Proc1 has six places, five taken.
    Edit(P::Proc1);
    Act(A::RotateRight);
    ProcedureHandlerW4* proc1 = representation->FindProcedure(P::Proc1);
    ASSERT_EQ(proc1->OccupiedContainersCount(), proc1->MaxContainersCount());
    Act(A::Sticker);
    EXPECT_EQ(Stickers(P::Proc1), 0);
    ExpectLineOpen(false);
    Leave();

    // The same for a sticker refused while the robot waits for the undo of a failed step.
    ActAll({A::RotateRight, A::Forward});
    RunUntilIdle();
    ASSERT_EQ(field->GetGameState(), GameState::Error);
    Act(A::Sticker);
    EXPECT_FALSE(Button(A::Sticker)->IsPressed());
}

TEST_F(StickerStateTest, ALimitedProcedureKeepsAPlaceForTheStickerThatClosesItsLine) {
    struct Case {
        const char* name;
        std::int32_t places;  // five are taken
        std::vector<A> tapped;
        std::vector<bool> taken;
    };
    const Case cases[] = {
        {"one place: no line is begun", 6, {A::Sticker, A::Forward}, {false, true}},
        {"two places: the second waits for the closing sticker",
         7,
         {A::Sticker, A::Forward, A::RotateRight, A::Sticker},
         {true, false, false, true}},
        {"a move that joins the last place needs none",
         7,
         {A::Forward, A::Sticker, A::Forward},
         {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](ConfigDict& task) {
            ConfigDict& proc1 = task["game-config"]["procedures"][0];
            proc1["containers-count"] = c.places;
            proc1["containers"].erase(5);  // the empty place
        });
        Edit(P::Proc1);
        ProcedurePlannedCommand* planned = logic->FindPlannedProcedure(P::Proc1);
        for (std::size_t k = 0; k < c.tapped.size(); ++k) {
            SCOPED_TRACE(k);
            const std::int32_t before = planned->CommandsCount();
            Act(c.tapped[k]);
            EXPECT_EQ(planned->CommandsCount(), before + (c.taken[k] ? 1 : 0));
        }
        Leave();
        EXPECT_EQ(Stickers(P::Proc1) % 2, 0) << "the line is closed inside the procedure";
        ExpectPanelsShowTheProgram();
    }
}

TEST_F(StickerStateTest, AReloadWhileAProcedureIsWrittenKeepsItsLineClosed) {
    LoadWithUnlimitedProc1();
    Edit(P::Proc1);
    ActAll({A::Forward, A::Sticker, A::Forward});
    Raise("Reload-task");
    WaitForReload();
    EXPECT_EQ(Stickers(P::Proc1), 2);
    ExpectPanelsShowTheProgram();
    // Written again, it starts with its line closed.
    Edit(P::Proc1);
    ExpectLineOpen(false);
}

TEST_F(StickerStateTest, CleaningTheDrawingsTakesTheFillAway) {
    ActionButtonHandlerW4* fill = Button(A::SetFill);
    const std::vector<A> square = {A::Forward, A::RotateLeft, A::Forward, A::RotateLeft,
                                   A::Forward, A::RotateLeft, A::Forward};
    ActAll(square);
    RunUntilIdle();
    ASSERT_TRUE(fill->IsEnabled()) << "back at the start of the square";
    Raise("Clean-drawings-click");
    EXPECT_FALSE(fill->IsEnabled()) << "no line is left to fill";
    // A new square drawn on the clean paper can be filled.
    ActAll({A::RotateLeft});
    ActAll(square);
    RunUntilIdle();
    EXPECT_TRUE(fill->IsEnabled());
}

}  // namespace
}  // namespace zefo
