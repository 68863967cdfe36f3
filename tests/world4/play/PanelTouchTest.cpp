/*
 * Measures touch areas in shipped tasks and plays real taps on the console. The parameterized test
 * loads one task per instance, opens it at several window sizes and goes over the visible panels
 * twice: over their touchable colliders for size, and over their places for what a tap there would
 * hit. The console test sends taps through a headless window and compares the panel with the
 * program the logic holds. Both run a couple of frames after creating the window and before
 * measuring or tapping.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/render/Camera.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "framework/InteractableHandler.h"
#include "tests/world4/play/PlaySessionTest.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/task/TaskFile.h"

// A finger reaches a panel's program anywhere on the panel: every part of a panel a child taps is
// at least finger size at the window sizes the game is played at, in every shipped task, and a
// tap on a place of the program lands on the panel's face.
namespace zefo {
namespace {

struct WindowSize {
    int width;
    int height;
};
constexpr WindowSize SIZES[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
// Compared with the shorter side of a touch area, in pixels of the window under test.
constexpr float FINGER_PX = 48.0f;

std::filesystem::path ShippedData() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "data";
}

// Every task the shipped structure lists ("world4/unitA/01").
std::vector<std::string> ShippedTasks() {
    // Runs while the tests are being registered, outside any test body, so an exception must not
    // leave this function. If the structure cannot be read the list stays empty; if a later entry
    // is malformed, the tasks gathered so far are returned.
    std::vector<std::string> tasks;
    try {
        const ConfigDict structure =
            engine::ReadJsonFile(engine::FileRoot(ShippedData()), "FilesStructure/Structure.json");
        for (const auto& [world, units] : structure.items()) {
            for (const auto& [unit, names] : units.items()) {
                for (const ConfigDict& name : names) {
                    tasks.push_back(world + "/" + unit + "/" + name.get<std::string>());
                }
            }
        }
    } catch (const std::exception&) {
        // No tasks: the instantiation below reports it.
    }
    return tasks;
}

class PanelTouchTest : public testing::PlaySessionTest,
                       public ::testing::WithParamInterface<std::string> {
protected:
    // Takes the place of the base fixture's SetUp, because the test loads the shipped task named
    // by its parameter.
    void SetUp() override {}

    // The collider's box on the screen, in pixels.
    static engine::Vector2 PixelSize(const engine::Collider2D& collider) {
        // Carries two opposite corners of the collider's local box into the world and on to the
        // screen. That gives the true size as long as the box is not turned; the absolute value
        // covers mirrored axes. A collider without bounds counts as 0 x 0 and so fails the finger
        // size check.
        engine::Vector2 min;
        engine::Vector2 max;
        if (!collider.LocalBounds(min, max)) {
            return {};
        }
        const engine::Transform* transform = collider.transform();
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 a =
            camera->WorldToScreenPoint(transform->TransformPoint({min.x, min.y, 0.0f}));
        const engine::Vector3 b =
            camera->WorldToScreenPoint(transform->TransformPoint({max.x, max.y, 0.0f}));
        return {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
};

TEST_P(PanelTouchTest, EveryPartOfAPanelAChildTapsIsFingerSizeAndTheFaceTakesThePlaces) {
    const ConfigDict task = TaskFile::Read(engine::FileRoot(ShippedData()), GetParam() + ".json");
    // The callback replaces the loaded file as a whole, so the session plays the shipped task
    // unchanged.
    Load([&task](ConfigDict& file) { file = task; });
    for (const WindowSize size : SIZES) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Lives for one round of the loop, so each size gets a window of its own. The frames let
        // the scene settle at that size before anything is measured.
        engine::HeadlessFrontend frontend(runtime, size.width, size.height);
        runtime.RunFrames(2);
        int panels = 0;
        for (const ProcedureHandlerW4* panel : representation->Procedures()) {
            if (!panel->gameObject()->activeInHierarchy()) {
                continue;
            }
            ++panels;
            SCOPED_TRACE(panel->gameObject()->Path());
            const engine::GameObject* face =
                panel->gameObject()->Find("BackgroundHolder/Background");
            ASSERT_NE(face, nullptr);
            int parts = 0;
            for (const engine::Collider2D* collider :
                 panel->gameObject()->GetComponentsInChildren<engine::Collider2D>(false)) {
                // Only colliders that are switched on and sit on an object with an
                // InteractableHandler count as parts a child can tap.
                if (!collider->isActiveAndEnabled() ||
                    collider->gameObject()->GetComponent<InteractableHandler>() == nullptr) {
                    continue;
                }
                ++parts;
                const engine::Vector2 pixels = PixelSize(*collider);
                // The shorter side decides: an area of 200 x 40 pixels fails although it is long.
                EXPECT_GE(std::min(pixels.x, pixels.y), FINGER_PX)
                    << collider->gameObject()->Path() << " is " << pixels.x << " x " << pixels.y
                    << " px";
            }
            // Without this, a panel with no touchable collider at all would pass the loop above
            // unnoticed.
            EXPECT_GT(parts, 0);
            // A place has no touch area of its own: only the face lies under it.
            for (const CommandsContainerHandlerW4* container : panel->ShownContainers()) {
                const engine::Vector3 at = container->Position();
                // Two checks are needed: the loop fails on any other touchable object at the
                // point, but it would also pass if nothing lay there, so `onFace` records that the
                // face was really hit.
                bool onFace = false;
                for (const engine::Collider2D* collider :
                     engine::Physics2D::OverlapPointAll(runtime, {at.x, at.y})) {
                    // The catcher behind a procedure being written covers the rest on purpose.
                    if (collider->gameObject()->GetComponent<InteractableHandler>() == nullptr ||
                        collider->gameObject()
                                ->GetComponent<ProcedureBackgroundConsumerHandlerW4>() != nullptr) {
                        continue;
                    }
                    onFace = onFace || collider->gameObject() == face;
                    EXPECT_EQ(collider->gameObject(), face)
                        << collider->gameObject()->Path() << " takes taps on a place";
                }
                EXPECT_TRUE(onFace) << "a place off the panel's face";
            }
        }
        EXPECT_GT(panels, 0) << "the console shows";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PanelTouchTest, ::testing::ValuesIn(ShippedTasks()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "world4/unitA/01" becomes "world4_unitA_01".
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// A real finger, anywhere on the console or on its undo mark, takes the newest command back.
class ConsoleTapTest : public testing::PlaySessionTest {};

TEST_F(ConsoleTapTest, ATapOnThePanelOrItsUndoMarkTakesTheNewestCommandBack) {
    engine::HeadlessFrontend frontend(runtime, 1024, 768);
    runtime.RunFrames(2);
    ConsoleHandlerW4* console = representation->Console();
    ASSERT_NE(console, nullptr);
    struct Case {
        const char* where;
        std::function<engine::Vector3()> at;
    };
    // The positions are functions because they must be worked out at the moment of the tap: while
    // this table is built the newest command does not exist yet, and later the places may have
    // scrolled.
    const Case cases[] = {
        {"the newest command's place",
         [console] { return console->GetLastOccupiedContainer()->Position(); }},
        {"the first place", [console] { return console->ShownContainers().front()->Position(); }},
        {"beside a place, on the face",
         [console] {
             return console->GetLastOccupiedContainer()->Position() +
                    engine::Vector3{0.4f, 0.0f, 0.0f};
         }},
        {"the undo mark", [console] { return console->UndoMark()->Position(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Act(ActionEnum::Forward);
        RunUntilIdle();
        Act(ActionEnum::RotateLeft);
        RunUntilIdle();
        // Two different actions take two places, so the newest command's place and the first place
        // are different targets. A wrong start would make the rest of the case meaningless, hence
        // the assertion.
        ASSERT_EQ(PanelSteps(*console), (std::vector<std::string>{"Forward", "RotateLeft"}));
        TapAt(c.at());
        RunUntilIdle();
        EXPECT_EQ(PanelSteps(*console), std::vector<std::string>{"Forward"});
        // The undo has to reach the logic's main program too, not just the icons on the panel.
        EXPECT_EQ(PanelSteps(*console), ProgramSteps(logic->MainProcedure()));
        // Takes the remaining Forward back, so the next case starts from an empty console.
        TapAt(console->UndoMark()->Position());
        RunUntilIdle();
        EXPECT_EQ(console->CommandsCount(), 0);
    }
}

}  // namespace
}  // namespace zefo
