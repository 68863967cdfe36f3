/*
 * Checks the tasks menu from the pure layout arithmetic up to the running scene. The layout tests
 * call PlaceUnits and PickHat with plain numbers, so they need no scene. The fixture tests enter
 * TasksMenu, where the menu turns the units of the structure into hat buttons, and then read the
 * result back from scene objects, the animator and FileManager. Chance is shared state in
 * MenuRandom: a test that cares which hat or idle comes up has to set its source before the menu
 * is entered, because the draws happen while the buttons are made.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/SpriteHandler.h"
#include "scene_common/FieldHandlerTasksMenu.h"
#include "scene_common/GraphicButtonWithTextHandler.h"
#include "scene_common/TasksSetHandler.h"
#include "tests/scene_common/MenuTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using Place = FieldHandlerTasksMenu::UnitPlace;
using ::testing::ElementsAreArray;

// Answers the given numbers in turn, each within the asked range.
void AnswerInTurn(std::vector<int> numbers) {
    // The queue lives inside the lambda, which is why it is mutable: every call takes one number
    // off the front. Once the numbers run out the answer is low, so extra draws still get a value
    // within range.
    MenuRandom::SetSource(
        [queue = std::deque<int>(numbers.begin(), numbers.end())](int low, int high) mutable {
            const int next = queue.empty() ? low : queue.front();
            if (!queue.empty()) {
                queue.pop_front();
            }
            // Both ends of the range are allowed answers. A scripted number outside it fails here,
            // at the draw, which points to a changed number or order of draws better than a wrong
            // hat later on.
            EXPECT_GE(next, low);
            EXPECT_LE(next, high);
            return next;
        });
}

// A place is an index plus a flag that moves the unit half way to the next index. In this table
// the number of half places equals the remainder of positions by units: 3 units on 5 positions
// leave 2, so two units sit at 0.5 and 2.5 and the last one right on 4.
TEST(FieldHandlerTasksMenuLayoutTest, UnitsSpreadOverThePositions) {
    struct Case {
        int units;
        int positions;
        std::vector<Place> places;
    };
    const std::vector<Case> cases = {
        {3, 6, {{0, false}, {2, false}, {4, false}}},
        {3, 5, {{0, true}, {2, true}, {4, false}}},
        {3, 4, {{0, true}, {2, false}, {3, false}}},
        {2, 3, {{0, true}, {2, false}}},
        {3, 3, {{0, false}, {1, false}, {2, false}}},
        {1, 4, {{0, false}}},
        {0, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " on " + std::to_string(c.positions));
        EXPECT_THAT(FieldHandlerTasksMenu::PlaceUnits(c.units, c.positions),
                    ElementsAreArray(c.places));
    }
}

// Goes through every pair up to 24 positions, 300 in all, to hold the two rules that the table
// above shows only by example: places strictly rise, and none reaches past the end.
TEST(FieldHandlerTasksMenuLayoutTest, NoTwoUnitsShareAPlaceAndNoneLeavesThePositions) {
    for (int positions = 1; positions <= 24; ++positions) {
        for (int units = 1; units <= positions; ++units) {
            SCOPED_TRACE(std::to_string(units) + " on " + std::to_string(positions));
            const std::vector<Place> places = FieldHandlerTasksMenu::PlaceUnits(units, positions);
            ASSERT_EQ(places.size(), static_cast<std::size_t>(units));
            // Starts below zero so that a first unit at place 0 passes the strict comparison.
            float last = -1.0f;
            for (const Place& place : places) {
                // Half places become numbers that can be compared: place 2 with the flag is 2.5,
                // which lies between a neighbour at 2 and one at 3.
                const float at = static_cast<float>(place.position) + (place.between ? 0.5f : 0.0f);
                EXPECT_GT(at, last);
                // A unit between two places needs the second one as well. With 5 positions, place
                // 4 is allowed only without the flag, since 4 + 1 would name a sixth position.
                EXPECT_LT(place.position + (place.between ? 1 : 0), positions);
                last = at;
            }
        }
    }
}

TEST(FieldHandlerTasksMenuLayoutTest, MoreUnitsThanPositionsFail) {
    try {
        FieldHandlerTasksMenu::PlaceUnits(4, 3);
        FAIL() << "no failure";
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Not enough positions for tasks!");
    }
}

// The range is one short of the number of hats because of the step past the previous hat: with 8
// hats the highest draw is 6, and a repeated 6 becomes 7, still a valid hat. Hat 7 can come up
// only in this way.
TEST(FieldHandlerTasksMenuLayoutTest, NeighboursNeverShareAHat) {
    // Draws are from 0 to 6 of 8 hats; a draw equal to the previous hat moves on by one.
    AnswerInTurn({2, 2, 6, 6, 6, 0, 0});
    std::vector<int> hats;
    // No value means there is no neighbour yet, so the first draw of 2 is taken as it is. The
    // second 2 meets a previous 2 and gives 3.
    std::optional<int> previous;
    for (int i = 0; i < 7; ++i) {
        previous = FieldHandlerTasksMenu::PickHat(previous, 8);
        hats.push_back(*previous);
    }
    EXPECT_THAT(hats, ElementsAreArray({2, 3, 6, 7, 6, 0, 1}));
    // The source outlives the function that set it, so the scripted one is replaced here once its
    // seven numbers are used up.
    MenuRandom::SetSource({});
    EXPECT_EQ(FieldHandlerTasksMenu::PickHat(0, 1), 0) << "a single hat serves every unit";
}

// The pairs are the lowest and highest idle value for a hat, both included. Hats 1 to 3 share 2 to
// 3, for example, while hats 7 and 8 have the single value 0.
TEST(TasksSetHandlerTest, EachHatGoesWithItsIdleAnimations) {
    using Range = std::pair<int, int>;
    const std::vector<Range> expected = {{0, 1}, {2, 3}, {2, 3}, {2, 3}, {4, 5},
                                         {4, 5}, {0, 1}, {0, 0}, {0, 0}};
    for (int hat = 0; hat < static_cast<int>(expected.size()); ++hat) {
        SCOPED_TRACE(hat);
        EXPECT_EQ(TasksSetHandler::IdleRange(hat), expected[static_cast<std::size_t>(hat)]);
    }
}

TEST(TasksSetHandlerTest, TheLabelIsTheLastCharacterOfTheUnitName) {
    EXPECT_EQ(TasksSetHandler::LabelOf("unitC"), "C");
    // A letter outside ASCII takes more than one byte in UTF-8, so cutting off the last byte would
    // give half a letter. The empty name must give an empty label instead of reading before its
    // start.
    EXPECT_EQ(TasksSetHandler::LabelOf("unitŽ"), "Ž");
    EXPECT_EQ(TasksSetHandler::LabelOf(""), "");
}

class FieldHandlerTasksMenuTest : public MenuSceneTest {
protected:
    // The tests below read this list by index and expect it in the order of the units in the
    // structure, so units[1] is unitB.
    std::vector<TasksSetHandler*> Units() const {
        return runtime.FindAllComponents<TasksSetHandler>();
    }
    static std::string HatOf(const TasksSetHandler& unit) {
        return unit.BackgroundHat()->GetSpriteRenderer().sprite()->Name();
    }
};

TEST_F(FieldHandlerTasksMenuTest, EveryUnitGetsAHatButtonOnItsPlace) {
    // Hat and idle are drawn alternately, so the numbers pair up as (0, 1), (4, 4) and (5, 5). No
    // hat draw equals the hat before it, which keeps the step past the neighbour out of this test.
    AnswerInTurn({0, 1, 4, 4, 5, 5});  // for each unit a hat, then its idle
    FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
    EXPECT_EQ(menu.World(), WorldEnum::World4);
    EXPECT_EQ(menu.WorldColor(), FieldHandlerTasksMenu::WORLD4_COLOR);
    EXPECT_EQ(runtime.Find("Field/Home")->GetComponent<SpriteHandler>()->GetColor(),
              FieldHandlerTasksMenu::WORLD4_COLOR);
    EXPECT_NE(runtime.Find("Field/Background/BackgroundW4"), nullptr);

    const std::vector<TasksSetHandler*> units = Units();
    ASSERT_EQ(units.size(), 3u);
    struct Expected {
        const char* unit;
        const char* label;
        const char* hat;
        float idle;
        int place;
        bool between;
    };
    // Three units on the scene's eight places: step 2, and two sit between two places.
    const Expected expected[] = {{"unitA", "A", "Hat_0", 1, 0, true},
                                 {"unitB", "B", "Hat_4", 4, 3, true},
                                 {"unitC", "C", "Hat_5", 5, 5, false}};
    const auto placeAt = [this](int index) {
        return runtime.Find("Field/Units/Place" + std::to_string(index))->transform()->position();
    };
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(expected[i].unit);
        const TasksSetHandler& unit = *units[i];
        EXPECT_EQ(unit.name(), "Unit");
        EXPECT_EQ(unit.gameObject()->parent()->name(), "Place" + std::to_string(expected[i].place));
        const engine::Vector3 here = placeAt(expected[i].place);
        // Looked up even for a unit that sits right on its place, so the scene must hold one more
        // place after each: for unitC at 5 that is Place6.
        const engine::Vector3 next = placeAt(expected[i].place + 1);
        const engine::Vector3 at =
            expected[i].between ? engine::Vector3{(here.x + next.x) / 2, (here.y + next.y) / 2, 0}
                                : here;
        EXPECT_NEAR(unit.Position().x, at.x, 1e-5f);
        EXPECT_NEAR(unit.Position().y, at.y, 1e-5f);
        EXPECT_EQ(unit.LabelTextMesh()->text(), expected[i].label);
        EXPECT_EQ(unit.LabelTextMesh()->color(), FieldHandlerTasksMenu::WORLD4_COLOR);
        EXPECT_EQ(HatOf(unit), expected[i].hat);
        EXPECT_EQ(unit.Button()->EventName(), "Unit-click");
        // The unit name travels as the command of the click event; OnCommand receives it and
        // builds the task path from it.
        EXPECT_EQ(unit.Button()->EventCommand(), expected[i].unit);
        EXPECT_EQ(unit.GetAnimator()->GetFloat("idle"), expected[i].idle);
    }
}

TEST_F(FieldHandlerTasksMenuTest, EachIdleValuePlaysItsOwnMotionOnly) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    TasksSetHandler& unit = *Units().front();
    engine::Transform& bob = *unit.gameObject()->transform()->Find("Bob");
    // What moves: x, y, scale, turn.
    struct Motion {
        bool x, y, scale, turn;
    };
    const Motion expected[] = {{false, false, false, true}, {false, false, false, true},
                               {false, true, true, false},  {false, true, false, false},
                               {true, false, false, true},  {false, false, true, false}};
    // Bob has to be back at rest as soon as the idle value changes. Value 4 moves x and value 5
    // must not, so any shift left over would be seen in the first frames of 5.
    for (int idle = 0; idle <= 5; ++idle) {
        SCOPED_TRACE(idle);
        unit.GetAnimator()->SetFloat("idle", static_cast<float>(idle));
        Motion seen{false, false, false, false};
        for (int frame = 0; frame < 160; ++frame) {
            runtime.Step();
            const float turn = bob.localEulerAngles().z;
            // Collected over all frames, since a swinging motion passes through its rest position
            // and a single frame could miss it.
            seen.x = seen.x || std::abs(bob.localPosition().x) > 1e-4f;
            seen.y = seen.y || std::abs(bob.localPosition().y) > 1e-4f;
            seen.scale = seen.scale || std::abs(bob.localScale().x - 1) > 1e-4f ||
                         std::abs(bob.localScale().y - 1) > 1e-4f;
            // The angle wraps at 360, so a small turn to the other side reads as 359.9. Taking the
            // smaller of 359.9 and 0.1 measures the distance from no turn.
            seen.turn = seen.turn || std::min(turn, 360 - turn) > 1e-3f;
        }
        const Motion& want = expected[idle];
        EXPECT_EQ(seen.x, want.x);
        EXPECT_EQ(seen.y, want.y);
        EXPECT_EQ(seen.scale, want.scale);
        EXPECT_EQ(seen.turn, want.turn);
    }
}

TEST_F(FieldHandlerTasksMenuTest, ManyUnitsNeverPutTheSameHatSideBySide) {
    WriteUnits({"unit1", "unit2", "unit3", "unit4", "unit5", "unit6", "unit7", "unit8"});
    // With each draw at its lowest, the hats can differ only through the step past the neighbour:
    // 0, then 1, then 0 again. Eight units also fill all eight places.
    MenuRandom::SetSource([](int low, int) { return low; });  // always hat 0 if it could
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    const std::vector<TasksSetHandler*> units = Units();
    ASSERT_EQ(units.size(), 8u);
    for (std::size_t i = 1; i < units.size(); ++i) {
        EXPECT_NE(HatOf(*units[i - 1]), HatOf(*units[i])) << i;
    }
}

TEST_F(FieldHandlerTasksMenuTest, MoreUnitsThanPlacesFailAndNoButtonIsMade) {
    WriteUnits({"unit1", "unit2", "unit3", "unit4", "unit5", "unit6", "unit7", "unit8", "unit9"});
    // Has to exist before the scene is entered, as the message is logged while the menu starts.
    engine::LogCapture captured;
    FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
    EXPECT_EQ(captured.Count(engine::LogLevel::Error, "Not enough positions for tasks!"), 1u);
    EXPECT_TRUE(Units().empty());
    // During the start the failure ends up in the log, but a direct call passes it on to the
    // caller.
    EXPECT_THROW(menu.CreateUnitStructure(WorldEnum::World4), FrameworkException);
}

TEST_F(FieldHandlerTasksMenuTest, TappingAHatMakesTheUnitsFirstTaskCurrent) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    const std::vector<TasksSetHandler*> units = Units();
    ASSERT_EQ(units.size(), 3u);
    Tap(*units[1]->gameObject());
    EXPECT_EQ(FileManager::INSTANCE().GetDirPath(), "world4/unitB");
    EXPECT_EQ(FileManager::INSTANCE().GetTrimFileName(false), "01");
}

TEST_F(FieldHandlerTasksMenuTest, AUnitWithoutAFirstTaskFails) {
    // Must be written before the scene is entered, which is when the structure is read. Without 01
    // in the list the tap has no task to open, even though the unit has an 02.
    Put("FilesStructure/Structure.json", R"({"world4": {"unitA": ["02"]}})");
    FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
    try {
        // Called directly instead of by a tap, so that the exception arrives in this try block.
        menu.OnCommand("Unit-click", "unitA", {});
        FAIL() << "no failure";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "File name (world4/unitA/01) isn't exist in file structre.");
    }
}

TEST_F(FieldHandlerTasksMenuTest, TappedZefoHides) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    engine::GameObject* zefo = runtime.Find("Field/Zefo");
    ASSERT_NE(zefo, nullptr);
    auto* animator = zefo->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Tap(*zefo);
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    // Hiding is a passing state: the animator has to find its own way back to Idle within these
    // frames, without a second tap.
    runtime.RunFrames(200);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "back after hiding";
}

TEST_F(FieldHandlerTasksMenuTest, HomeLeadsBackToTheMainScreen) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    Tap(*runtime.Find("Field/Home"));
    runtime.Step();
    EXPECT_EQ(runtime.activeScene().name(), "MainScreen");
}

}  // namespace
}  // namespace zefo
