/*
 * Loads each task headlessly and measures its play scene at three window sizes: one test holds the
 * robot against the header, the other checks the size of touch areas. The task list is built while
 * the tests are registered, and each entry gets its own fixture and game for each test. Sprites
 * and colliders are reduced to axis-aligned world rectangles, which the first test compares
 * directly and the second converts to pixels. Resize has to come before measuring, because its
 * result is the scale for that conversion. The sizes run one after another in the same game, so
 * state left by one carries over to the next.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "framework/ConfigDict.h"
#include "scene_common/TileHandlerW4.h"
#include "tests/app/HeadlessTask.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionParamButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/PlayTouchTargets.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

// The play scene of every shipped task laid out at the window sizes the game is played at:
// Zefo on the top row stays clear of the header, and every control a child taps is a finger
// across.
namespace zefo {
namespace {

// Set at build time, so the data is found whatever directory the tests are run from.
const std::filesystem::path SOURCE(ZEFO_SOURCE_DIR);

struct WindowSize {
    int width;
    int height;
};
// Three different shapes, 4:3, 16:10 and 16:9, so a layout that fits only one aspect ratio does
// not pass.
constexpr WindowSize SIZES[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
// Compared with window pixels, so world sizes are multiplied by the camera's pixels per unit
// first. At 100 pixels per unit a control must be at least 0.48 units in each direction.
constexpr float FINGER_PIXELS = 48.0f;

struct LayoutTask {
    std::filesystem::path data;
    std::string unitPath;  // "world4/unitA"
    std::string fileName;  // "01"
};

// GoogleTest finds this overload by the argument's type and uses it when it prints the parameter,
// giving for example "data:world4/unitA/01".
void PrintTo(const LayoutTask& task, std::ostream* out) {
    *out << task.data.filename().string() << ":" << task.unitPath << "/" << task.fileName;
}

// Every shipped task, and a test task with all four panels, which no shipped task has yet.
std::vector<LayoutTask> LayoutTasks() {
    std::vector<LayoutTask> tasks;
    // The list is needed at registration, outside any test body, so an exception here could not be
    // reported as a test failure. It is caught instead.
    try {
        const engine::FileRoot root(SOURCE / "data");
        const ConfigDict structure = engine::ReadJsonFile(root, "FilesStructure/Structure.json");
        for (const auto& [world, units] : structure.items()) {
            for (const auto& [unit, names] : units.items()) {
                for (const ConfigDict& name : names) {
                    tasks.push_back({SOURCE / "data", world + "/" + unit, name.get<std::string>()});
                }
            }
        }
    } catch (const std::exception&) {
        // An error halfway through also drops the tasks collected so far. The test task added
        // below then remains as the single parameter.
        tasks.clear();
    }
    tasks.push_back({SOURCE / "tests/app/data/monkey", "world4/unitA", "01"});
    return tasks;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so other characters
// become underscores. Folder "data", unit path "world4/unitA" and file "01" give "data_unitA_01";
// a unit path without a slash would be kept whole, since npos + 1 is 0.
std::string TestName(const ::testing::TestParamInfo<LayoutTask>& info) {
    std::string name = info.param.data.filename().string() + "_" +
                       info.param.unitPath.substr(info.param.unitPath.find('/') + 1) + "_" +
                       info.param.fileName;
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

// A world rectangle.
struct Box {
    // The limits start inside out, so the first point added sets all four sides without a special
    // case.
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();

    // True until the first Add. A box made of a single point has left equal to right and does not
    // count as empty.
    bool Empty() const { return left > right; }
    void Add(engine::Vector3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    // Strict comparisons, so boxes that merely touch do not overlap: 0 to 2 against 2 to 3 gives
    // false.
    bool OverlapsInX(const Box& other) const { return left < other.right && other.left < right; }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "[" << box.left << ", " << box.bottom << " .. " << box.right << ", " << box.top
               << "]";
}

// The local rectangle placed in the world by the transform.
Box WorldBox(const engine::Transform& transform, engine::Vector2 min, engine::Vector2 max) {
    Box box;
    // All four corners are needed because a rotation can make any of them the outermost. A 2 by 1
    // rectangle turned by 90 degrees comes out as 1 by 2; with other angles the result is the
    // enclosing upright box, larger than the picture.
    for (const engine::Vector2 corner :
         {min, max, engine::Vector2{min.x, max.y}, engine::Vector2{max.x, min.y}}) {
        box.Add(transform.TransformPoint({corner.x, corner.y, 0.0f}));
    }
    return box;
}

// The pictures that show now below the object, each as its world rectangle.
std::vector<std::pair<std::string, Box>> ShownSprites(const engine::GameObject& object) {
    std::vector<std::pair<std::string, Box>> boxes;
    for (const engine::SpriteRenderer* sprite :
         object.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        engine::Vector2 min{};
        engine::Vector2 max{};
        // Fully transparent sprites are left out as well as inactive ones. LocalBounds stands last
        // because it fills min and max, which are used only when it returns true.
        if (sprite->isActiveAndEnabled() && sprite->color().a > 0.0f &&
            sprite->LocalBounds(min, max)) {
            boxes.emplace_back(sprite->gameObject()->name(),
                               WorldBox(*sprite->transform(), min, max));
        }
    }
    return boxes;
}

// The task's text in every language of its data folder.
std::vector<std::string> TaskTexts(const LayoutTask& task) {
    const engine::FileRoot data(task.data);
    // The unit's letter is what follows "unit" in the path, so "world4/unitA" with file "01" gives
    // "(task-code)world4_A_01". The path must contain "unit" for this to work.
    const std::string key = "(task-code)world4_" +
                            task.unitPath.substr(task.unitPath.find("unit") + 4) + "_" +
                            task.fileName;
    const ConfigDict languages = engine::ReadJsonFile(data, "Localization/languages.json");
    std::vector<std::string> texts;
    for (const auto& [code, name] : languages.items()) {
        const ConfigDict all = engine::ReadJsonFile(data, "Localization/text_" + code + ".json");
        // A language without this key is skipped. The caller asserts that at least one text was
        // found.
        if (const auto found = all.find(key); found != all.end()) {
            texts.push_back(found->get<std::string>());
        }
    }
    return texts;
}

class PlaygroundLayoutTest : public ::testing::TestWithParam<LayoutTask> {
protected:
    void SetUp() override {
        const LayoutTask& task = GetParam();
        // A fatal failure inside the helper would only leave the helper. The wrapper passes it on,
        // so SetUp stops and the test body does not run with a null field.
        ASSERT_NO_FATAL_FAILURE(testing::StartHeadlessTask((SOURCE / "resources").string(),
                                                           task.data.string(), task.unitPath,
                                                           task.fileName, game, field));
    }

    // The window at that size, and the frames the scene takes to follow it.
    float Resize(WindowSize size) {
        engine::Camera* camera = engine::Camera::main();
        // ASSERT macros need a void function, so the null camera is reported with EXPECT and
        // handled by hand. The returned 0 makes each size in pixels 0, which fails the finger
        // check too.
        EXPECT_NE(camera, nullptr);
        if (camera == nullptr) {
            return 0.0f;
        }
        camera->SetPixelSize(size.width, size.height);
        game->runtime().Step();
        game->runtime().Step();
        // Read after the two steps, so the scale belongs to the new window size.
        return camera->GetView().PixelsPerUnit();
    }

    std::vector<TileHandlerW4*> TopRow() const {
        std::vector<TileHandlerW4*> tiles =
            field->ScalableAreaContainer()->gameObject()->GetComponentsInChildren<TileHandlerW4>(
                true);
        // Rows count downwards, so the top row has the smallest number. Finding the minimum first
        // and erasing the rest afterwards keeps every tile of that row. With no tiles the result
        // is empty, which the test asserts against.
        int top = std::numeric_limits<int>::max();
        for (const TileHandlerW4* tile : tiles) {
            top = std::min(top, tile->Row());
        }
        std::erase_if(tiles, [top](const TileHandlerW4* tile) { return tile->Row() != top; });
        return tiles;
    }

    std::unique_ptr<GameRuntime> game;
    // Not owned; it points into the scene run by game and must not be used after game is gone.
    FieldHandlerW4Play* field = nullptr;
};

TEST_P(PlaygroundLayoutTest, ZefoOnTheTopRowStaysBelowTheHeaderAtEverySize) {
    RobotHandlerW4Play* robot = field->Robot();
    ASSERT_NE(robot, nullptr);
    const engine::GameObject* header = field->gameObject()->Find("Header");
    ASSERT_NE(header, nullptr);
    const std::vector<TileHandlerW4*> topRow = TopRow();
    ASSERT_FALSE(topRow.empty());
    const std::vector<std::string> texts = TaskTexts(GetParam());
    ASSERT_FALSE(texts.empty());
    for (const WindowSize size : SIZES) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Resize(size);
        // The task bubble as each language's text grows it.
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            field->SetTaskText(text);
            // Measured again for each text, since the bubble's size changes with it. No frame is
            // stepped in between, so SetTaskText has to update the layout within the call.
            const auto headerParts = ShownSprites(*header);
            ASSERT_FALSE(headerParts.empty());
            for (TileHandlerW4* tile : topRow) {
                SCOPED_TRACE(tile->gameObject()->name());
                const engine::Vector3 at = tile->Position();
                // Only x and y come from the tile; the robot keeps its own depth.
                robot->SetPosition({at.x, at.y, robot->Position().z});
                Box zefo;
                for (const auto& [name, box] : ShownSprites(*robot->gameObject())) {
                    // Two opposite corners are enough here because the sprite boxes are already
                    // upright. The result encloses all of the robot's visible pictures.
                    zefo.Add({box.left, box.bottom, 0});
                    zefo.Add({box.right, box.top, 0});
                }
                ASSERT_FALSE(zefo.Empty());
                // No part of the header over him reaches lower than his head.
                for (const auto& [name, box] : headerParts) {
                    // Parts ending at or below the top of his head are not over him and are
                    // skipped. With his head at 3.0, a part from 3.2 to 4.0 passes and one from
                    // 2.8 to 4.0 fails.
                    if (zefo.OverlapsInX(box) && box.top > zefo.top) {
                        EXPECT_LE(zefo.top, box.bottom)
                            << "Zefo " << zefo << " under " << name << " " << box;
                    }
                }
            }
        }
    }
}

// The touch area's width and height (world units) of the collider the place is the centre of,
// enabled or not (a disabled button keeps its place).
std::optional<engine::Vector2> TouchSize(engine::Runtime& runtime, engine::Vector2 point) {
    // The first collider whose centre lies within 0.0001 units of the point in both axes decides.
    // The empty centre is tested first, since the later conditions dereference it.
    for (const engine::Collider2D* collider : runtime.FindAllComponents<engine::Collider2D>()) {
        const std::optional<engine::Vector2> centre = collider->WorldCenter();
        engine::Vector2 min{};
        engine::Vector2 max{};
        if (!centre || std::abs(centre->x - point.x) > 1e-4f ||
            std::abs(centre->y - point.y) > 1e-4f || !collider->LocalBounds(min, max)) {
            continue;
        }
        const Box box = WorldBox(*collider->transform(), min, max);
        return engine::Vector2{box.right - box.left, box.top - box.bottom};
    }
    return std::nullopt;
}

// Every control a child taps at least a finger across at that many pixels per world unit; the
// pickers each opened and closed again.
void ExpectFingerSizedControls(engine::Runtime& runtime, FieldHandlerW4Play& field,
                               float pixelsPerUnit) {
    const PlayTouchTargets targets(field);
    int checked = 0;
    const auto expectFingerSized = [&](const PlayTouchTargets::Place& place,
                                       const std::string& what) {
        // A control this task does not have is passed over and not counted.
        if (!place.point) {
            return;
        }
        SCOPED_TRACE(what);
        const std::optional<engine::Vector2> size = TouchSize(runtime, *place.point);
        // Leaves only the lambda, so the remaining controls are still checked. A control without a
        // touch area is not counted.
        ASSERT_TRUE(size.has_value()) << "no touch area is centred at its place";
        EXPECT_GE(size->x * pixelsPerUnit, FINGER_PIXELS) << "wide";
        EXPECT_GE(size->y * pixelsPerUnit, FINGER_PIXELS) << "high";
        ++checked;
    };

    // The program panels' command slots are left out: the panel's own test covers them.
    for (const char* name : {"next", "previous", "reload", "menu"}) {
        expectFingerSized(targets.Nav(name), std::string("nav ") + name);
    }
    for (const char* name : {"speed", "clean", "pause", "mail"}) {
        expectFingerSized(targets.Tool(name), std::string("tool ") + name);
    }
    expectFingerSized(targets.Robot(), "robot");
    if (const engine::GameObject* mute = field.gameObject()->Find("Header/MuteButton")) {
        expectFingerSized({PlayTouchTargets::TouchCentre(*mute), {}}, "mute");
    }
    RepresentationManagerW4* representation = field.RepreManager();
    for (const ProcedureHandlerW4* panel : representation->Procedures()) {
        // The main panel and panels without a name are not asked for an edit button.
        if (panel->ProcedureName() && *panel->ProcedureName() != ProcedureNameEnum::Main) {
            expectFingerSized(targets.EditButton(*panel->ProcedureName()),
                              "edit " + std::string(EnumName(*panel->ProcedureName())));
        }
    }
    for (ActionButtonHandlerW4* button : representation->ActionButtons()) {
        const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(button);
        // Buttons that call a procedure are looked up by that procedure as well as by action type;
        // others pass nullopt.
        const std::optional<ProcedureNameEnum> called =
            call != nullptr ? std::optional(call->ProcedureName()) : std::nullopt;
        const std::string what = "button " + std::string(EnumName(button->ActionType()));
        expectFingerSized(targets.Button(button->ActionType(), called), what);

        auto* withPicker = dynamic_cast<ActionParamButtonHandlerW4*>(button);
        const auto* stamp = dynamic_cast<const ActionSetStampButtonHandlerW4*>(button);
        // A stamp button opens its picker only when setting the stamp is enabled, so there would
        // be nothing to measure.
        if (withPicker == nullptr || (stamp != nullptr && !stamp->EnableSetStamp())) {
            continue;
        }
        // Every picker open in turn, the fill's too (it waits for a line otherwise).
        withPicker->SetEnabled(true);
        withPicker->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        runtime.Step();
        EXPECT_TRUE(withPicker->IsPickerShown()) << what;
        for (const std::string& option : targets.VisibleOptions()) {
            expectFingerSized(targets.Option(option), what + " " + option);
        }
        expectFingerSized(targets.ClosePicker(), what + " close");
        // Closed, with a frame stepped, before the next button, so VisibleOptions does not mix the
        // options of two pickers.
        withPicker->ClosePicker();
        runtime.Step();
    }
    // The header's buttons and the scene tools at least.
    EXPECT_GE(checked, 6);
}

TEST_P(PlaygroundLayoutTest, EveryControlAChildTapsIsFingerSizedAtEverySize) {
    for (const WindowSize size : SIZES) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // The Resize argument is evaluated before the function body runs, so the controls are
        // measured at the new size.
        ExpectFingerSizedControls(game->runtime(), *field, Resize(size));
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, PlaygroundLayoutTest, ::testing::ValuesIn(LayoutTasks()), TestName);

}  // namespace
}  // namespace zefo
