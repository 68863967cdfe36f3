/*
 * Pins the layout arithmetic of the play scene with tables of inputs and expected places. The
 * functions under test are static and get all they need as arguments, so no scene or runtime is
 * set up. Some expectations are literal positions, others are built from the manager's own
 * constants and follow when those change.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameException.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/RepresentationManagerW4.h"

namespace zefo {
namespace {

using A = ActionEnum;

// Positions are running sums of steps. In the full row plain buttons are 1.15 apart, the step into
// the first parameter button is 2.1 (5.75 to 7.85), and from there it is 2.35 up to the first call
// (12.55 to 14.9), after which calls are 1.15 apart again. With a single parameter button both
// steps around it are 2.1.
TEST(ActionButtonsLayoutTest, ParameterButtonsGetWiderStepsAndCallsEndTheRow) {
    struct Case {
        const char* name;
        std::vector<ActionEnum> row;
        std::vector<float> x;
    };
    const Case cases[] = {
        {"all twelve",
         {A::RotateLeft, A::Forward, A::Jump, A::RotateRight, A::Sticker, A::SetFill, A::SetStamp,
          A::SetPenColor, A::SetPenWidth, A::Procedure, A::Procedure, A::Procedure},
         {0, 1.15f, 2.3f, 3.45f, 4.6f, 5.75f, 7.85f, 10.2f, 12.55f, 14.9f, 16.05f, 17.2f}},
        {"no parameter buttons",
         {A::RotateLeft, A::Forward, A::Jump, A::RotateRight, A::Sticker, A::SetFill, A::Procedure,
          A::Procedure},
         {0, 1.15f, 2.3f, 3.45f, 4.6f, 5.75f, 6.9f, 8.05f}},
        {"the step stays wide up to the call after a parameter button",
         {A::Forward, A::SetPenColor, A::Procedure, A::Procedure},
         {0, 2.1f, 4.2f, 5.35f}},
        {"a single button", {A::Forward}, {0}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> x = RepresentationManagerW4::ActionButtonsPositionsX(c.row);
        // Stops here on a different length, because the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(x.size(), c.x.size());
        for (std::size_t k = 0; k < x.size(); ++k) {
            EXPECT_NEAR(x[k], c.x[k], 1e-4f) << k << " " << EnumName(c.row[k]);
        }
    }
}

TEST(GameAreaLayoutTest, OneToFourPanelsHaveTheirPlacesAndOtherCountsAreRefused) {
    struct Case {
        std::size_t panels;
        std::vector<float> panelsX;
        float playAreaX;
    };
    // The list holds one x fewer than the number of panels, so a single panel gives an empty list.
    // The play area moves further left with each panel added, from 0.4 to -1.46.
    const Case cases[] = {{1, {}, 0.4f},
                          {2, {7.8f}, 0.0f},
                          {3, {6.0f, 7.8f}, -0.93f},
                          {4, {4.92f, 6.3f, 8.1f}, -1.46f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panels);
        const auto positions = RepresentationManagerW4::GetGameAreaPositions(c.panels);
        EXPECT_EQ(positions.panelsX, c.panelsX);
        EXPECT_FLOAT_EQ(positions.playAreaX, c.playAreaX);
    }
    // The counts just outside the range of 1 to 4.
    for (const std::size_t panels : {std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(panels);
        try {
            RepresentationManagerW4::GetGameAreaPositions(panels);
            // Reached only when the call returns normally. Without it a count that is quietly
            // accepted would pass the test.
            ADD_FAILURE() << "nothing was thrown";
        } catch (const GameException& error) {
            EXPECT_STREQ(error.what(),
                         "Positions for procedures and scalableArea can not be set up");
        }
    }
}

TEST(GameAreaLayoutTest, TheGridMovesDownForTheRobotOnItsTopRowAsFarAsThePaperAllows) {
    using R = RepresentationManagerW4;
    // The lower edge of the paper. The expected drops measure the room left under the grid from
    // here.
    const float paperBottom = R::PLAY_AREA_Y - R::PAPER_HALF_HEIGHT;
    struct Case {
        const char* name;
        float highest;
        float lowest;
        float headRoom;
        float scale;
        float drop;
    };
    // The drop is the smaller of two distances and not below 0: how far the head reaches above the
    // header's lowest point, and how much room is left between the lowest row and the paper's
    // bottom. In the second case the head reaches 2.88 + 1.775 = 4.655, and the part above
    // HEADER_LOWEST_Y is the drop. In the fourth case a scale of 0.5 halves the room kept below
    // the row.
    const Case cases[] = {
        {"his head under the header already", 1.0f, -3.0f, 1.8f, 1.0f, 0.0f},
        {"moved until his head clears it", 2.88f, -3.12f, 1.775f, 1.0f,
         2.88f + 1.775f - R::HEADER_LOWEST_Y},
        {"no further than the room below the lowest row", 2.88f, -3.8f, 1.775f, 1.0f,
         -3.8f - R::GRID_ROOM_BELOW - paperBottom},
        {"the room below follows the grid's scale", 3.2f, -3.2f, 2.0f, 0.5f,
         -3.2f - 0.5f * R::GRID_ROOM_BELOW - paperBottom},
        {"never up, even for a grid already too low", 4.0f, -4.4f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(R::GridDrop(c.highest, c.lowest, c.headRoom, c.scale), c.drop, 1e-5f);
    }
}

TEST(GameAreaLayoutTest, FourPanelsPutTheSceneToolsInARowBelowTheButtonsWhenTheWindowLeavesRoom) {
    using R = RepresentationManagerW4;
    // 1280 x 800 sees 5.4 units up and down, 1024 x 768 6.48, 1440 x 960 5.76.
    struct Case {
        std::size_t panels;
        float orthographicSize;
        bool inARow;
        float scale;
    };
    // A row needs both four panels and enough height. At 6.48 the band below 5.4 is 1.08 units
    // high and takes tools of scale 0.82, while at 5.76 it is only 0.36, so the tools stay in a
    // column and shrink to 0.66. With fewer panels the height changes nothing.
    const Case cases[] = {{4, 6.48f, true, 0.82f},  {4, 5.4f, false, 0.66f},
                          {4, 5.76f, false, 0.66f}, {3, 6.48f, false, 0.82f},
                          {2, 5.4f, false, 0.82f},  {1, 6.48f, false, 0.82f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.panels) + " panels at " + std::to_string(c.orthographicSize));
        const R::SceneToolsPlaces places = R::SceneToolsLayout(c.panels, c.orthographicSize);
        EXPECT_FLOAT_EQ(places.scale, c.scale);
        // An empty y means the column. The check has to stop the test on a mismatch, since the
        // branch below reads the value.
        ASSERT_EQ(places.y.has_value(), c.inARow);
        if (c.inARow) {
            // In the band between the bottom of the wide view and the window's edge.
            EXPECT_LT(*places.y + places.scale / 2, -5.4f);
            EXPECT_GT(*places.y - places.scale / 2, -c.orthographicSize);
            EXPECT_LT(places.x[0], places.x[1]);
            EXPECT_LT(places.x[1], places.x[2]);
        } else {
            // The table starts with one panel at index 0, hence the subtraction.
            EXPECT_EQ(places.x[0], R::SCENE_TOOLS_X[c.panels - 1]);
            EXPECT_EQ(places.x[2], places.x[0]) << "one column";
        }
    }
}

}  // namespace
}  // namespace zefo
