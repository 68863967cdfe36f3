#include <vector>

#include <gtest/gtest.h>

#include "framework/GameException.h"
#include "world4/play/RepresentationManagerW4.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/EnumNames.h"

namespace zefo {
namespace {

using A = ActionEnum;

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
    const Case cases[] = {{1, {}, 0.4f},
                          {2, {7.8f}, 0.0f},
                          {3, {6.0f, 7.8f}, -0.93f},
                          {4, {4.92f, 6.36f, 7.8f}, -1.46f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panels);
        const auto positions = RepresentationManagerW4::GetGameAreaPositions(c.panels);
        EXPECT_EQ(positions.panelsX, c.panelsX);
        EXPECT_FLOAT_EQ(positions.playAreaX, c.playAreaX);
    }
    for (const std::size_t panels : {std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(panels);
        try {
            RepresentationManagerW4::GetGameAreaPositions(panels);
            ADD_FAILURE() << "nothing was thrown";
        } catch (const GameException& error) {
            EXPECT_STREQ(error.what(),
                         "Positions for procedures and scalableArea can not be set up");
        }
    }
}

}  // namespace
}  // namespace zefo
