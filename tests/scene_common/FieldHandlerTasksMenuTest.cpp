/*
 * Checks the tasks menu from its arithmetic up to taps on the screen. The layout tests call static
 * functions that share units out over pages and positions and pick hats, with no scene. The scene
 * tests write a file structure, enter the menu and look at the hat buttons it made, their places,
 * stars, motions and pages. Random choices go through MenuRandom, whose source a test replaces
 * before entering the menu, because hats and idles are drawn while it is built. The box helpers
 * turn sprites and colliders into world rectangles, so that hats can be tested for overlap.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/InputController.h"
#include "framework/SpriteHandler.h"
#include "scene_common/FieldHandlerTasksMenu.h"
#include "scene_common/GraphicButtonWithTextHandler.h"
#include "scene_common/ProgressStore.h"
#include "scene_common/TasksSetHandler.h"
#include "tests/scene_common/MenuTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using Place = FieldHandlerTasksMenu::UnitPlace;
using ::testing::ElementsAreArray;

// Answers the given numbers in turn, each within the asked range.
void AnswerInTurn(std::vector<int> numbers) {
    // The queue lives inside the lambda, which is mutable because each call takes a number off it.
    // When the numbers run out, the answer is the low end. A number outside the asked range fails
    // the test but is still returned. The source stays in place until another one is set.
    MenuRandom::SetSource(
        [queue = std::deque<int>(numbers.begin(), numbers.end())](int low, int high) mutable {
            const int next = queue.empty() ? low : queue.front();
            if (!queue.empty()) {
                queue.pop_front();
            }
            EXPECT_GE(next, low);
            EXPECT_LE(next, high);
            return next;
        });
}

TEST(FieldHandlerTasksMenuLayoutTest, UnitsSpreadOverThePositions) {
    struct Case {
        int units;
        int positions;
        std::vector<Place> places;
    };
    // A place marked as between lies halfway to the next position, so 3 units on 5 positions stand
    // at 0.5, 2.5 and 4. The page is left out here and is 0.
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

TEST(FieldHandlerTasksMenuLayoutTest, MoreUnitsThanPositionsGoOnPagesSharedOutEvenly) {
    struct Case {
        int units;
        int positions;
        std::vector<Place> places;
    };
    // The number of pages is rounded up and earlier pages take the extra units: 5 units on 2
    // positions give pages of 2, 2 and 1.
    const std::vector<Case> cases = {
        // 5 on the first page (spread as 5 on 8), 4 on the second.
        {9,
         8,
         {{0, true, 0},
          {2, true, 0},
          {4, true, 0},
          {6, false, 0},
          {7, false, 0},
          {0, false, 1},
          {2, false, 1},
          {4, false, 1},
          {6, false, 1}}},
        {5, 2, {{0, false, 0}, {1, false, 0}, {0, false, 1}, {1, false, 1}, {0, false, 2}}},
        {4, 1, {{0, false, 0}, {0, false, 1}, {0, false, 2}, {0, false, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " on " + std::to_string(c.positions));
        EXPECT_THAT(FieldHandlerTasksMenu::PlaceUnits(c.units, c.positions),
                    ElementsAreArray(c.places));
    }
}

TEST(FieldHandlerTasksMenuLayoutTest, NoTwoUnitsShareAPlaceAndNoneLeavesThePositions) {
    for (int positions = 1; positions <= 24; ++positions) {
        // The upper bound gives three full pages and one unit more, so up to four pages are
        // covered for each number of positions.
        for (int units = 1; units <= 3 * positions + 1; ++units) {
            SCOPED_TRACE(std::to_string(units) + " on " + std::to_string(positions));
            const std::vector<Place> places = FieldHandlerTasksMenu::PlaceUnits(units, positions);
            // Has to hold before front() and back() are used below.
            ASSERT_EQ(places.size(), static_cast<std::size_t>(units));
            const int pages = FieldHandlerTasksMenu::PageCountFor(units, positions);
            // Adding positions - 1 rounds the division up: 9 units on 8 positions give 16 / 8 = 2
            // pages.
            EXPECT_EQ(pages, (units + positions - 1) / positions);
            EXPECT_EQ(places.front().page, 0);
            EXPECT_EQ(places.back().page, pages - 1);
            std::vector<int> perPage(static_cast<std::size_t>(pages), 0);
            // Starts below 0 so that a unit at position 0 counts as further on.
            float last = -1.0f;
            int lastPage = 0;
            for (const Place& place : places) {
                // These two are asserts because the page is used as an index into perPage below.
                ASSERT_GE(place.page, lastPage) << "pages in the units' order";
                ASSERT_LT(place.page, pages);
                // Positions start again on a new page, so the comparison has to start again too.
                if (place.page != lastPage) {
                    last = -1.0f;
                    lastPage = place.page;
                }
                ++perPage[static_cast<std::size_t>(place.page)];
                // A unit between two positions counts as half a step further. Demanding a strict
                // increase then rules out both shared places and a wrong order.
                const float at = static_cast<float>(place.position) + (place.between ? 0.5f : 0.0f);
                EXPECT_GT(at, last);
                // A unit between two positions also needs the second one: with 8 positions, 6 is
                // the last that may be marked as between.
                EXPECT_LT(place.position + (place.between ? 1 : 0), positions);
                last = at;
            }
            const auto [fewest, most] = std::minmax_element(perPage.begin(), perPage.end());
            EXPECT_LE(*most - *fewest, 1) << "pages shared out evenly";
            EXPECT_GE(*fewest, 1) << "no empty page";
        }
    }
}

TEST(FieldHandlerTasksMenuLayoutTest, UnitsWithoutAnyPositionFail) {
    // No units still make one page, even with no positions to divide by.
    EXPECT_EQ(FieldHandlerTasksMenu::PageCountFor(0, 0), 1);
    EXPECT_TRUE(FieldHandlerTasksMenu::PlaceUnits(0, 0).empty());
    try {
        FieldHandlerTasksMenu::PlaceUnits(1, 0);
        FAIL() << "no failure";
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Not enough positions for tasks!");
    }
}

TEST(FieldHandlerTasksMenuLayoutTest, NeighboursNeverShareAHat) {
    // Draws are from 0 to 6 of 8 hats; a draw equal to the previous hat moves on by one.
    AnswerInTurn({2, 2, 6, 6, 6, 0, 0});
    std::vector<int> hats;
    std::optional<int> previous;
    for (int i = 0; i < 7; ++i) {
        previous = FieldHandlerTasksMenu::PickHat(previous, 8);
        hats.push_back(*previous);
    }
    EXPECT_THAT(hats, ElementsAreArray({2, 3, 6, 7, 6, 0, 1}));
    // Drops the scripted numbers so that later draws don't come from this test.
    MenuRandom::SetSource({});
    EXPECT_EQ(FieldHandlerTasksMenu::PickHat(0, 1), 0) << "a single hat serves every unit";
}

TEST(TasksSetHandlerTest, EachHatGoesWithItsIdleAnimations) {
    using Range = std::pair<int, int>;
    // The index is the hat and the pair is the lowest and highest idle value it may draw, both
    // included. A pair such as {0, 0} leaves a single choice.
    const std::vector<Range> expected = {{0, 1}, {2, 3}, {2, 3}, {2, 3}, {4, 5},
                                         {4, 5}, {0, 1}, {0, 0}, {0, 0}};
    for (int hat = 0; hat < static_cast<int>(expected.size()); ++hat) {
        SCOPED_TRACE(hat);
        EXPECT_EQ(TasksSetHandler::IdleRange(hat), expected[static_cast<std::size_t>(hat)]);
    }
}

TEST(TasksSetHandlerTest, TheLabelIsTheLastCharacterOfTheUnitName) {
    EXPECT_EQ(TasksSetHandler::LabelOf("unitC"), "C");
    // "Ž" takes two bytes in UTF-8, so taking only the last byte would cut it in half.
    EXPECT_EQ(TasksSetHandler::LabelOf("unitŽ"), "Ž");
    EXPECT_EQ(TasksSetHandler::LabelOf(""), "");
}

// Finds things in the loaded menu for the tests below. They hold pointers into the current scene,
// so a list of units must be fetched again after the page turns.
class FieldHandlerTasksMenuTest : public MenuSceneTest {
protected:
    // Gives only the units of the page being shown, in the order of the structure.
    std::vector<TasksSetHandler*> Units() const {
        return runtime.FindAllComponents<TasksSetHandler>();
    }
    // A child of the menu's root, shown or not.
    engine::GameObject& Control(const std::string& name) const {
        engine::Transform* found = runtime.Find("Field")->transform()->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->gameObject();
    }
    // The sprite's name, for example "Hat_4", tells which hat was picked.
    static std::string HatOf(const TasksSetHandler& unit) {
        return unit.BackgroundHat()->GetSpriteRenderer().sprite()->Name();
    }
};

TEST_F(FieldHandlerTasksMenuTest, EveryUnitGetsAHatButtonOnItsPlace) {
    // Hats 0, 4 and 5 differ from their neighbours, so none is moved on, and each idle lies within
    // the range of its hat.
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
        // Looked up for each unit, even one that isn't between two places, so the place after the
        // expected one must exist. Here the highest asked for is Place6.
        const engine::Vector3 next = placeAt(expected[i].place + 1);
        // A unit between two places stays a child of the first, but stands at the middle of both:
        // unitB belongs to Place3 and lies halfway to Place4.
        const engine::Vector3 at =
            expected[i].between ? engine::Vector3{(here.x + next.x) / 2, (here.y + next.y) / 2, 0}
                                : here;
        EXPECT_NEAR(unit.Position().x, at.x, 1e-5f);
        EXPECT_NEAR(unit.Position().y, at.y, 1e-5f);
        EXPECT_EQ(unit.LabelTextMesh()->text(), expected[i].label);
        EXPECT_EQ(unit.LabelTextMesh()->color(), FieldHandlerTasksMenu::WORLD4_COLOR);
        EXPECT_EQ(HatOf(unit), expected[i].hat);
        EXPECT_EQ(unit.Button()->EventName(), "Unit-click");
        EXPECT_EQ(unit.Button()->EventCommand(), expected[i].unit);
        EXPECT_EQ(unit.GetAnimator()->GetFloat("idle"), expected[i].idle);
    }
}

TEST_F(FieldHandlerTasksMenuTest, EachHatShowsAStarPerTaskFilledForTheOnesDone) {
    Put("FilesStructure/Structure.json",
        R"({"world4": {"unitA": ["01", "02", "03"], "unitB": ["01", "02"], "unitC": []}})");
    std::string error;
    // Progress is kept in a file that the menu reads as well, so it is emptied first and has to be
    // written before the menu is entered.
    ASSERT_TRUE(ProgressStore::Reset(ProgressStore::DefaultFile(), error)) << error;
    ProgressStore progress(ProgressStore::DefaultFile());
    // A task of another structure counts for no hat.
    for (const char* done : {"world4/unitA/01", "world4/unitA/03", "world4/unitD/01"}) {
        ASSERT_TRUE(progress.MarkDone(done, error)) << error;
    }
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    const std::vector<TasksSetHandler*> units = Units();
    ASSERT_EQ(units.size(), 3u);
    // Filled stars come first, whichever tasks are done: 01 and 03 of three tasks give two filled
    // stars and one empty, not a gap in the middle. A unit with no tasks shows no stars.
    const char* expected[] = {"\u2605\u2605\u2606", "\u2606\u2606", ""};
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(units[i]->Button()->EventCommand());
        ASSERT_NE(units[i]->DoneTextMesh(), nullptr);
        EXPECT_EQ(units[i]->DoneTextMesh()->text(), expected[i]);
    }
    // The file outlives the test, so the marks are removed again.
    ASSERT_TRUE(ProgressStore::Reset(ProgressStore::DefaultFile(), error)) << error;
}

TEST_F(FieldHandlerTasksMenuTest, EachIdleValuePlaysItsOwnMotionOnly) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    TasksSetHandler& unit = *Units().front();
    // The motions are applied to this child, which leaves the unit itself on its place.
    engine::Transform& bob = *unit.gameObject()->transform()->Find("Bob");
    // What moves: x, y, scale, turn.
    struct Motion {
        bool x, y, scale, turn;
    };
    // Indexed by the idle value. The false entries matter as much as the true ones, since a motion
    // that adds another movement fails too.
    const Motion expected[] = {{false, false, false, true}, {false, false, false, true},
                               {false, true, true, false},  {false, true, false, false},
                               {true, false, false, true},  {false, false, true, false}};
    for (int idle = 0; idle <= 5; ++idle) {
        SCOPED_TRACE(idle);
        unit.GetAnimator()->SetFloat("idle", static_cast<float>(idle));
        // The record starts afresh for each value but the unit is the same, so a movement left
        // over from the previous idle would be noticed.
        Motion seen{false, false, false, false};
        // A flag stays set once its part has moved in any of the frames, so it doesn't matter at
        // which moment the motion is away from rest.
        for (int frame = 0; frame < 160; ++frame) {
            runtime.Step();
            const float turn = bob.localEulerAngles().z;
            seen.x = seen.x || std::abs(bob.localPosition().x) > 1e-4f;
            seen.y = seen.y || std::abs(bob.localPosition().y) > 1e-4f;
            seen.scale = seen.scale || std::abs(bob.localScale().x - 1) > 1e-4f ||
                         std::abs(bob.localScale().y - 1) > 1e-4f;
            // Angles run from 0 to 360, so a small turn the other way reads as nearly 360: 359
            // counts as 1 degree here.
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
    // Each draw gives 0, so every second hat repeats its neighbour and is moved on to 1. The row
    // becomes 0, 1, 0, 1 and so on.
    MenuRandom::SetSource([](int low, int) { return low; });  // always hat 0 if it could
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    const std::vector<TasksSetHandler*> units = Units();
    ASSERT_EQ(units.size(), 8u);
    for (std::size_t i = 1; i < units.size(); ++i) {
        EXPECT_NE(HatOf(*units[i - 1]), HatOf(*units[i])) << i;
    }
}

// A world-space box.
struct Box {
    engine::Vector2 min;
    engine::Vector2 max;
    // The comparisons are strict, so boxes that only touch along an edge don't overlap.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    // Unlike Overlaps, this allows equal edges, so a hat may reach exactly to the border of the
    // screen.
    bool Inside(const Box& other) const {
        return min.x >= other.min.x && max.x <= other.max.x && min.y >= other.min.y &&
               max.y <= other.max.y;
    }
    void Add(const Box& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }
};

// Lets a failed check print both boxes with their coordinates.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y
               << ")";
}

// Local bounds through the object's transform.
Box WorldBox(const engine::Transform& transform, engine::Vector2 min, engine::Vector2 max) {
    // Starts inside out, so the first corner added replaces all four values.
    Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    // All four corners are needed once the object is turned. With the square from (-1, -1) to (1,
    // 1) turned by 45 degrees, min and max both land on x = 0, and only the other two corners show
    // the real width.
    for (const engine::Vector2 corner :
         {min, max, engine::Vector2{min.x, max.y}, engine::Vector2{max.x, min.y}}) {
        const engine::Vector3 at = transform.TransformPoint({corner.x, corner.y, 0.0f});
        box.Add({{at.x, at.y}, {at.x, at.y}});
    }
    return box;
}

// What the object shows: the boxes of its sprites and those of its children, joined.
std::optional<Box> ShownBox(const engine::GameObject& object) {
    std::optional<Box> shown;
    for (const engine::SpriteRenderer* renderer :
         object.GetComponentsInChildren<engine::SpriteRenderer>()) {
        engine::Vector2 min;
        engine::Vector2 max;
        // A renderer that reports no bounds is skipped; if that leaves none, the result is empty
        // instead of a box at the origin.
        if (renderer->LocalBounds(min, max)) {
            const Box box = WorldBox(*renderer->gameObject()->transform(), min, max);
            if (shown) {
                shown->Add(box);
            } else {
                shown = box;
            }
        }
    }
    return shown;
}

// Where the object takes taps.
std::optional<Box> TappedBox(const engine::GameObject& object) {
    // Uses the first collider found on the object or below it, and gives nothing when there is
    // none or it has no bounds.
    const auto* collider = object.GetComponentInChildren<engine::Collider2D>();
    engine::Vector2 min;
    engine::Vector2 max;
    if (collider == nullptr || !collider->LocalBounds(min, max)) {
        return std::nullopt;
    }
    return WorldBox(*collider->gameObject()->transform(), min, max);
}

// Names count from 1, so UnitNames(3) is unit1, unit2 and unit3.
std::vector<std::string> UnitNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("unit" + std::to_string(i));
    }
    return names;
}

TEST_F(FieldHandlerTasksMenuTest, EveryUnitOfManyGetsAVisibleTappableHatOnSomePage) {
    for (int count = 1; count <= 30; ++count) {
        SCOPED_TRACE(std::to_string(count) + " units");
        WriteUnits(UnitNames(count));
        // The structure is read once per run: the next menu reads this one.
        if (FileManager::HasInstance()) {
            engine::Destroy(FileManager::INSTANCE().gameObject());
            runtime.Step();
        }
        FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
        // Rounded up over the scene's eight places: 8 units need one page, 9 need two.
        const int pages = (count + 7) / 8;
        ASSERT_EQ(menu.PageCount(), pages);
        const engine::Camera& camera = *engine::Camera::main();
        const auto corner = [&camera](float x, float y) {
            const engine::Vector3 at = camera.ScreenToWorldPoint({x, y, 0.0f});
            return engine::Vector2{at.x, at.y};
        };
        // Screen y grows downwards and world y upwards, so the smallest world corner is at the
        // full pixel height.
        const Box screen{corner(0, static_cast<float>(camera.pixelHeight())),
                         corner(static_cast<float>(camera.pixelWidth()), 0)};
        auto* input = runtime.FindFirstComponent<InputController>();
        ASSERT_NE(input, nullptr);

        std::vector<std::string> seen;
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            if (page > 0) {
                Tap(Control("PageNext"));
                runtime.Step();  // hats shown now take taps from the next frame
            }
            ASSERT_EQ(menu.Page(), page);
            EXPECT_EQ(Control("PagePrevious").activeInHierarchy(), page > 0);
            EXPECT_EQ(Control("PageNext").activeInHierarchy(), page + 1 < pages);
            // Where the controls shown on this page take taps.
            std::vector<std::pair<std::string, Box>> controls;
            // Arrows that are hidden on this page are left out, as they can't take a tap away from
            // a hat.
            for (const char* name : {"Home", "Zefo", "PagePrevious", "PageNext"}) {
                const engine::GameObject& control = Control(name);
                if (control.activeInHierarchy()) {
                    controls.emplace_back(name, *TappedBox(control));
                }
            }
            const engine::Transform& dots = *runtime.Find("Field/PageDots")->transform();
            // There is one dot for each page, but none at all when there is only one page.
            EXPECT_EQ(dots.childCount(), pages > 1 ? static_cast<std::size_t>(pages) : 0u);
            for (std::size_t d = 0; d < dots.childCount(); ++d) {
                const engine::GameObject& dot = *dots.GetChild(d)->gameObject();
                controls.emplace_back(dot.name(), *TappedBox(dot));
            }

            std::vector<Box> shown;
            for (const TasksSetHandler* unit : Units()) {
                const std::string name = unit->Button()->EventCommand();
                SCOPED_TRACE(name);
                EXPECT_EQ(menu.PageOf(*unit), page);
                seen.push_back(name);
                const std::optional<Box> hat = ShownBox(*unit->gameObject());
                const std::optional<Box> tapped = TappedBox(*unit->gameObject());
                ASSERT_TRUE(hat && tapped);
                EXPECT_TRUE(hat->Inside(screen)) << *hat << " on " << screen;
                // The hat's outline, where it takes taps, against the other hats and controls.
                for (const Box& other : shown) {
                    EXPECT_FALSE(tapped->Overlaps(other)) << *tapped << " and " << other;
                }
                for (const auto& [control, box] : controls) {
                    EXPECT_FALSE(tapped->Overlaps(box))
                        << *tapped << " and " << control << " " << box;
                }
                shown.push_back(*tapped);

                // Nothing lies over the hat where a tap lands.
                const auto* collider =
                    unit->gameObject()->GetComponentInChildren<engine::Collider2D>();
                const std::optional<engine::Vector2> centre = collider->WorldCenter();
                ASSERT_TRUE(centre.has_value());
                // The pointer is only moved there, with no button pressed, so the hat is asked
                // about but doesn't open and the menu stays.
                inputModule.input().InjectPointerMove(*engine::WorldToScreen(*centre));
                runtime.Step();
                // The filter accepts whatever it is given, so the answer is the topmost thing
                // under the pointer, which has to be this hat's own collider.
                const InteractableHandler* top = input->ProcessInteraction(
                    [](InteractableHandler&, engine::Vector2) { return true; });
                ASSERT_NE(top, nullptr);
                EXPECT_EQ(top->gameObject(), collider->gameObject());
            }
        }
        // Both lists are sorted as text, where "unit10" comes before "unit2", so the order of the
        // pages doesn't matter. A missing unit or one seen twice still makes them differ.
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> all = UnitNames(count);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(seen, all) << "each unit once, on one page";
        // Stops at the first failing count, as the larger ones would mostly repeat the same
        // messages.
        if (HasFailure()) {
            return;
        }
    }
    // The last unit of the last page opens.
    const std::vector<TasksSetHandler*> last = Units();
    ASSERT_FALSE(last.empty());
    Tap(*last.back()->gameObject());
    EXPECT_EQ(FileManager::INSTANCE().GetDirPath(), "world4/unit30");
}

TEST_F(FieldHandlerTasksMenuTest, PagesTurnByArrowsDotsSwipesAndKeys) {
    WriteUnits(UnitNames(20));  // three pages: 7, 7 and 6
    FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
    ASSERT_EQ(menu.PageCount(), 3);
    const auto shownUnits = [this] {
        std::vector<std::string> names;
        for (const TasksSetHandler* unit : Units()) {
            names.push_back(unit->Button()->EventCommand());
        }
        return names;
    };
    EXPECT_THAT(shownUnits(), ElementsAreArray(UnitNames(7)));

    // Dots count from 0, so Dot2 opens the third page, which starts after 7 + 7 units.
    Tap(*runtime.Find("Field/PageDots/Dot2"));
    runtime.Step();  // the arrow shown now takes taps from the next frame
    EXPECT_EQ(menu.Page(), 2);
    EXPECT_THAT(shownUnits(),
                ElementsAreArray({"unit15", "unit16", "unit17", "unit18", "unit19", "unit20"}));
    Tap(Control("PagePrevious"));
    runtime.Step();
    EXPECT_EQ(menu.Page(), 1);

    // A press moved to the side turns the page the way the finger went, even when it began
    // and ended on a hat, which then does not open.
    const auto swipe = [this](engine::Vector2 from, engine::Vector2 to) {
        inputModule.input().InjectButtonDown(engine::MouseButton::Left,
                                             *engine::WorldToScreen(from));
        runtime.Step();
        inputModule.input().InjectPointerMove(*engine::WorldToScreen(to));
        runtime.Step();
        inputModule.input().InjectButtonUp(engine::MouseButton::Left, *engine::WorldToScreen(to));
        runtime.Step();
    };
    const std::string taskBefore = FileManager::INSTANCE().GetDirPath();
    ASSERT_FALSE(Units().empty());
    const auto* hat = Units().front()->gameObject()->GetComponentInChildren<engine::Collider2D>();
    const engine::Vector2 centre = *hat->WorldCenter();
    // Moves 1.4 to the left, which leads to the next page. The press and release are 0.7 either
    // side of the hat's centre, and the unchanged path shows that it wasn't opened.
    swipe({centre.x + 0.7f, centre.y}, {centre.x - 0.7f, centre.y});
    EXPECT_EQ(menu.Page(), 2);
    EXPECT_EQ(FileManager::INSTANCE().GetDirPath(), taskBefore);
    EXPECT_EQ(runtime.activeScene().name(), "TasksMenu");
    // Going to the right leads back; a slight slope of 0.3 over a width of 4 is still a swipe.
    swipe({-2.0f, -4.0f}, {2.0f, -4.3f});
    EXPECT_EQ(menu.Page(), 1);
    // Moves 0.5 sideways, while the 1.4 above was enough. The next one moves 1.5 sideways but 4
    // down, so its direction rules it out.
    swipe({-2.0f, -4.0f}, {-1.5f, -4.1f});  // too short
    swipe({0.0f, 2.0f}, {1.5f, -2.0f});     // mostly up and down
    EXPECT_EQ(menu.Page(), 1);

    inputModule.input().InjectKeyDown(engine::Key::Left);
    runtime.Step();
    inputModule.input().InjectKeyUp(engine::Key::Left);
    runtime.Step();
    EXPECT_EQ(menu.Page(), 0);
    EXPECT_FALSE(Control("PagePrevious").activeInHierarchy());
    // Numbers past either end are brought to the nearest page: -3 gives 0, and 9 gives 2 with
    // three pages.
    menu.ShowPage(-3);
    EXPECT_EQ(menu.Page(), 0);
    menu.ShowPage(9);
    EXPECT_EQ(menu.Page(), 2) << "past the ends, the first or last page";
}

TEST_F(FieldHandlerTasksMenuTest, OnePageShowsNoPageControls) {
    // Exactly as many units as places, the most that one page can take.
    WriteUnits(UnitNames(8));
    FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
    EXPECT_EQ(menu.PageCount(), 1);
    EXPECT_EQ(Units().size(), 8u);
    EXPECT_FALSE(Control("PagePrevious").activeInHierarchy());
    EXPECT_FALSE(Control("PageNext").activeInHierarchy());
    EXPECT_EQ(runtime.Find("Field/PageDots")->transform()->childCount(), 0u);
}

TEST_F(FieldHandlerTasksMenuTest, TappingAHatMakesTheUnitsFirstTaskCurrent) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    const std::vector<TasksSetHandler*> units = Units();
    ASSERT_EQ(units.size(), 3u);
    // The second hat is used, so opening the first unit regardless would be noticed.
    Tap(*units[1]->gameObject());
    EXPECT_EQ(FileManager::INSTANCE().GetDirPath(), "world4/unitB");
    EXPECT_EQ(FileManager::INSTANCE().GetTrimFileName(false), "01");
}

TEST_F(FieldHandlerTasksMenuTest, AUnitWithoutAFirstTaskFails) {
    // The unit has a task, but not "01". The first task is looked up by that name, so "02" isn't
    // taken in its place.
    Put("FilesStructure/Structure.json", R"({"world4": {"unitA": ["02"]}})");
    FieldHandlerTasksMenu& menu = Enter<FieldHandlerTasksMenu>("TasksMenu");
    try {
        // Called directly, not through a tap, so that the exception comes straight to this test.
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
    // Hiding starts with the tap itself, before another step is made.
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    // Long enough for the hiding to end and the animator to return to Idle without another tap.
    runtime.RunFrames(200);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "back after hiding";
}

TEST_F(FieldHandlerTasksMenuTest, HomeLeadsBackToTheMainScreen) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    Tap(*runtime.Find("Field/Home"));
    // The scene changes in the step after the tap, not during it.
    runtime.Step();
    EXPECT_EQ(runtime.activeScene().name(), "MainScreen");
}

}  // namespace
}  // namespace zefo
