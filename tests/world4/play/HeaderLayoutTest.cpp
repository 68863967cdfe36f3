/*
 * Measures the header by turning colliders, sprites and the task text into rectangles in world
 * units and testing them against each other. The task list and the texts come from the shipped
 * data files. Each task is loaded once, then the camera is resized for each window size, and the
 * controls and panel pictures are collected again after a step. Within a size, the text of each
 * language is put into the field directly, so no reload is needed between languages.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "framework/ConfigDict.h"
#include "framework/InteractableHandler.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "tests/support/HeadlessPlay.h"
#include "world4/play/FieldHandlerW4Play.h"

// Every shipped task in the play scene at the window sizes the game is played at: the header's
// buttons are not covered by the program panels, and the task text, in every language, stays on
// the screen and off every control.
namespace zefo {
namespace {

// An axis-aligned rectangle in world units, with y growing upwards.
struct Rect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    // Touching edges do not count: neighbours may share one.
    bool Overlaps(const Rect& other) const {
        return left < other.right && other.left < right && bottom < other.top &&
               other.bottom < top;
    }
    // Unlike the overlap test, this accepts equal edges: a button flush with the edge of the
    // screen is still inside it.
    bool Inside(const Rect& other) const {
        return left >= other.left && right <= other.right && bottom >= other.bottom &&
               top <= other.top;
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << ", " << r.bottom << " .. " << r.right << ", " << r.top << "]";
}

// Gives the upright box around a local box after the transform. All four corners are converted,
// because with a rotated or mirrored transform any of them can become the outermost one.
Rect WorldRect(const engine::Transform& transform, engine::Vector2 min, engine::Vector2 max) {
    // The box starts inside out, so the first corner replaces all four sides.
    Rect rect{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector2 corner : {min, max, engine::Vector2{min.x, max.y},
                                         engine::Vector2{max.x, min.y}}) {
        const engine::Vector3 at = transform.TransformPoint({corner.x, corner.y, 0.0f});
        rect.left = std::min(rect.left, at.x);
        rect.right = std::max(rect.right, at.x);
        rect.bottom = std::min(rect.bottom, at.y);
        rect.top = std::max(rect.top, at.y);
    }
    return rect;
}

// The transform is only borrowed from the loaded scene. It is kept to tell parents from children,
// and an entry must not be used after the next scene load.
struct Control {
    std::string name;
    const engine::Transform* transform;
    Rect rect;
};

// The buttons and panels a child taps: the enabled colliders of active interactable objects,
// leaving out what lies on the playground (the robot and its tiles) and the catchers behind
// everything that take a tap beside an open panel or picker.
std::vector<Control> Controls(engine::Runtime& runtime, const engine::Transform* playground,
                              const Rect& screen) {
    std::vector<Control> controls;
    for (const engine::Collider2D* collider : runtime.FindAllComponents<engine::Collider2D>()) {
        engine::Vector2 min{};
        engine::Vector2 max{};
        // Bounds are asked for last and only for an active, enabled, interactable collider; one
        // that has no bounds to give is skipped as well.
        if (!collider->isActiveAndEnabled() ||
            collider->gameObject()->GetComponent<InteractableHandler>() == nullptr ||
            !collider->LocalBounds(min, max)) {
            continue;
        }
        const Rect rect = WorldRect(*collider->transform(), min, max);
        // Mind the direction: the screen inside the rectangle, not the reverse. A collider that
        // covers the whole screen is one of the catchers and is dropped, while a button that
        // sticks out past an edge stays in the list and can fail the test.
        if (collider->transform()->IsChildOf(playground) || screen.Inside(rect)) {
            continue;
        }
        const engine::Transform* parent = collider->transform()->parent();
        // The parent's name is added because several controls may share an object name; an object
        // without a parent gets a dash.
        controls.push_back({collider->gameObject()->name() + " under " +
                                (parent != nullptr ? parent->gameObject()->name() : "-"),
                            collider->transform(), rect});
    }
    return controls;
}

struct WindowSize {
    int width;
    int height;
};

struct TaskName {
    std::string unit;  // "unitA"
    std::string name;  // "01"
};

std::filesystem::path ShippedData() {
    return testing::HeadlessPlay::ShippedData();
}

// Reads the tasks from the structure file, where world4 maps each unit to an array of task names,
// and flattens them into one list of pairs.
std::vector<TaskName> ShippedTasks() {
    std::vector<TaskName> tasks;
    const ConfigDict structure =
        engine::ReadJsonFile(engine::FileRoot(ShippedData()), "FilesStructure/Structure.json");
    for (const auto& [unit, names] : structure.at("world4").items()) {
        for (const ConfigDict& name : names) {
            tasks.push_back({unit, name.get<std::string>()});
        }
    }
    return tasks;
}

class HeaderLayoutTest : public ::testing::Test {
protected:
    // The language source is shared by the whole process. It is fixed before the first scene load,
    // so the language of the machine does not affect the result.
    HeaderLayoutTest() {
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-gb"); });
    }
    // An empty function takes the fixed source away again, so it does not stay in place for tests
    // that run later in the same process.
    ~HeaderLayoutTest() override { LocalizationManager::SetSystemLanguageSource({}); }

    // Loads the scene for a task and steps it until the field reports that loading has ended.
    // Returns null if that takes longer than 20 seconds, so callers must check the result.
    FieldHandlerW4Play* Load(const TaskName& task) {
        // Before the first scene has run, the file manager is not initialised and the path can't
        // be set. The first call therefore loads whatever the scene opens by itself, and the
        // requested task is respected only from the second call on.
        if (FileManager::INSTANCE().IsInitialize()) {
            FileManager::INSTANCE().SetFilePath("world4/" + task.unit, task.name);
        }
        runtime.LoadSceneNow("World4");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            runtime.Step();
            // The roots are searched again after each step, since the field is accepted only once
            // it has finished loading.
            for (engine::GameObject* root : runtime.activeScene().GetRootGameObjects()) {
                auto* field = root->GetComponent<FieldHandlerW4Play>();
                if (field != nullptr && field->IsLevelLoadEnded()) {
                    runtime.Step();
                    return field;
                }
            }
            // The limit counts real time and not frames, so a short sleep keeps the loop from
            // spinning at full speed while it waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }

    testing::HeadlessPlay play{{.data = ShippedData(), .input = true}};
    engine::Runtime& runtime = play.runtime();
};

TEST_F(HeaderLayoutTest, NoPanelCoversTheHeaderAndTheTaskTextStaysOffEveryControl) {
    // The ratios are 4:3, 16:10, 16:9 and a square; the square leaves the least width for the
    // header.
    constexpr WindowSize SIZES[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {700, 700}};
    const engine::FileRoot data(ShippedData());
    const ConfigDict languages = engine::ReadJsonFile(data, "Localization/languages.json");
    // These two lists run in parallel: the code at an index names the language of the texts at the
    // same index.
    std::vector<std::string> codes;
    std::vector<ConfigDict> texts;
    for (const auto& [code, name] : languages.items()) {
        codes.push_back(code);
        texts.push_back(engine::ReadJsonFile(data, "Localization/text_" + code + ".json"));
    }
    const std::vector<TaskName> tasks = ShippedTasks();
    ASSERT_FALSE(tasks.empty());
    // The field of this load is not examined. It has to come before the loop so that even the
    // first task there is chosen by its path.
    ASSERT_NE(Load(tasks.front()), nullptr) << "the first scene brings the managers up";
    int textsChecked = 0;
    for (const TaskName& task : tasks) {
        SCOPED_TRACE(task.unit + "/" + task.name);
        FieldHandlerW4Play* field = Load(task);
        ASSERT_NE(field, nullptr) << "the task was not loaded";
        const engine::Transform* header = field->gameObject()->transform()->Find("Header");
        const engine::Transform* panels = field->gameObject()->transform()->Find("PanelsContainer");
        const engine::Transform* playground = field->gameObject()->transform()->Find("Playground");
        const engine::Transform* text = header->Find("TaskText");
        ASSERT_NE(panels, nullptr);
        ASSERT_NE(text, nullptr);
        // The first four letters of the unit are cut off, so unitA and 01 give the key
        // (task-code)world4_A_01.
        const std::string key = "(task-code)world4_" + task.unit.substr(4) + "_" + task.name;
        for (const WindowSize size : SIZES) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            engine::Camera* camera = engine::Camera::main();
            camera->SetPixelSize(size.width, size.height);
            // The layout gets a frame to follow the new size. Measuring before this step would
            // give the rectangles of the previous size.
            runtime.Step();
            const float ortho = camera->orthographicSize();
            // The orthographic size is half the visible height, and the aspect ratio turns it into
            // half the width: 5.4 at 16:10 gives 8.64. The rectangle is taken around the world
            // origin, so the camera has to be centred there.
            const Rect screen{-ortho * camera->aspect(), -ortho, ortho * camera->aspect(), ortho};
            const std::vector<Control> controls = Controls(runtime, playground, screen);

            // The panels' pictures, drawn over the header where they reach it.
            std::vector<Control> panelPictures;
            for (const auto* sprite :
                 panels->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
                engine::Vector2 min{};
                engine::Vector2 max{};
                if (sprite->isActiveAndEnabled() && sprite->LocalBounds(min, max)) {
                    panelPictures.push_back({sprite->gameObject()->name(), sprite->transform(),
                                             WorldRect(*sprite->transform(), min, max)});
                }
            }
            int headerButtons = 0;
            for (const Control& button : controls) {
                if (!button.transform->IsChildOf(header)) {
                    continue;
                }
                ++headerButtons;
                EXPECT_TRUE(button.rect.Inside(screen)) << button.name << " " << button.rect;
                // Pictures are tested apart from colliders because a panel's sprite may reach
                // further than the area that takes its taps.
                for (const Control& picture : panelPictures) {
                    EXPECT_FALSE(button.rect.Overlaps(picture.rect))
                        << button.name << " " << button.rect << " is under the panels' "
                        << picture.name << " " << picture.rect;
                }
                for (const Control& other : controls) {
                    // A control is not compared with itself or with its own parents and children,
                    // which may lie on top of each other by design.
                    if (&other != &button && !other.transform->IsChildOf(button.transform) &&
                        !button.transform->IsChildOf(other.transform)) {
                        EXPECT_FALSE(button.rect.Overlaps(other.rect))
                            << button.name << " " << button.rect << " and " << other.name << " "
                            << other.rect;
                    }
                }
            }
            // The message names five fixed buttons and two arrows. The first task has no arrow
            // back, so 5 + 1 = 6 is the least that can be asked of every task.
            EXPECT_GE(headerButtons, 6) << "the badge, mute, menu, pause, reload and the arrows";

            // The bounds of the text depend on the pixels per unit, so the value is read again for
            // each window size.
            const float ppu = camera->GetView().PixelsPerUnit();
            for (std::size_t language = 0; language < texts.size(); ++language) {
                // A language without a text for this task stops the test here, with the missing
                // key in the message.
                const auto found = texts[language].find(key);
                ASSERT_NE(found, texts[language].end()) << key;
                field->SetTaskText(found->get<std::string>());
                engine::Vector2 min{};
                engine::Vector2 max{};
                const auto* renderer = text->gameObject()->GetComponent<engine::TextRenderer>();
                ASSERT_TRUE(renderer->LocalBounds(ppu, min, max));
                const Rect rect = WorldRect(*text, min, max);
                SCOPED_TRACE(codes[language] + ": " + renderer->text());
                // The layout's own verdict is checked first; the measured rectangle below then
                // confirms it independently.
                EXPECT_TRUE(field->TaskTextLayoutResult().fits);
                EXPECT_TRUE(rect.Inside(screen)) << rect;
                for (const Control& control : controls) {
                    EXPECT_FALSE(rect.Overlaps(control.rect))
                        << "the text " << rect << " is under " << control.name << " "
                        << control.rect;
                }
                ++textsChecked;
            }
        }
    }
    // One check is counted for each combination: ten tasks in two languages at the four sizes
    // would make 10 * 4 * 2 = 80.
    EXPECT_EQ(textsChecked, static_cast<int>(tasks.size() * std::size(SIZES) * texts.size()));
}

}  // namespace
}  // namespace zefo
