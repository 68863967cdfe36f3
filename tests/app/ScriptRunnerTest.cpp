/*
 * Runs short JSON scripts against a scene built in code and checks what a game would notice. A
 * recorder component writes one line per frame, so an expected list reads as a frame-by-frame
 * trace of pointer and keys. The widget fixture adds a form whose callbacks log events instead.
 * Failures are compared by message, which names the step or the offending part of the script.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace zefo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// Writes down, each frame, what the game would see of the pointer and keys.
class InputRecorder final : public engine::Component {
public:
    // Must be set before the first Update, which writes through it unchecked; the fixture does so
    // as it adds the component.
    std::vector<std::string>* lines = nullptr;

    void Update() override {
        const engine::Input& input = engine::Input::Get();
        std::string line;
        const auto world = engine::PointerWorldPosition();
        // Positions are written as whole tenths of a world unit, so (2, 1) reads " at 20,10". It
        // is called only for frames with a pointer event or a held button.
        const auto at = [&] {
            return " at " + std::to_string(static_cast<int>(std::lround(world->x * 10))) + "," +
                   std::to_string(static_cast<int>(std::lround(world->y * 10)));
        };
        if (input.GetMouseButtonDown(engine::MouseButton::Left)) {
            line += "down" + at();
        }
        if (input.GetMouseButtonUp(engine::MouseButton::Left)) {
            line += (line.empty() ? "" : " ") + std::string("up") + at();
        }
        // Keys are written in this fixed order, whatever order a script names them in.
        for (const char* key : {"V", "A", "LeftAlt", "LeftControl"}) {
            if (input.GetKeyDown(key)) {
                line += (line.empty() ? "" : " ") + std::string(key) + " down";
            }
            if (input.GetKeyUp(key)) {
                line += (line.empty() ? "" : " ") + std::string(key) + " up";
            }
        }
        // A held button counts as a move only when nothing else happened in the frame, so the
        // frame of the press reads just "down".
        if (line.empty() && input.GetMouseButton(engine::MouseButton::Left)) {
            line = "move" + at();
        }
        // A quiet frame still gets its "-", which lets the tests count frames.
        lines->push_back(line.empty() ? "-" : line);
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // With steps of 0.1 seconds, a wait of 0.3 seconds is three frames.
    ScriptRunnerTest() : runtime(engine::RuntimeSettings{.fixedDeltaTime = 0.1}) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetLocalPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetPixelSize(800, 600);
        engine::GameObject::Create("Recorder")->AddComponent<InputRecorder>()->lines = &lines;

        // Robot and Handle stay at the origin, so the collider's centre is its offset, (2, 1).
        // Picture has no collider and serves the failure tests.
        engine::GameObject* robot = engine::GameObject::Create("Robot");
        engine::GameObject::Create("Handle", robot)
            ->AddComponent<engine::BoxCollider2D>()
            ->SetOffset({2, 1});
        engine::GameObject::Create("Picture", robot);
    }

    void Run(const char* script) {
        // Only the frame and dump hooks are set. A screenshot step therefore fails, which one of
        // the tests relies on.
        ScriptRunner::Hooks hooks;
        hooks.frame = [this] { runtime.Step(); };
        hooks.dump = [this](const std::string& file, std::string&) {
            written.push_back("dump " + file);
            return true;
        };
        ScriptRunner(runtime, module.input(), hooks).Run(Json::parse(script));
    }
    std::string Failure(const char* script) {
        try {
            Run(script);
        } catch (const ScriptError& error) {
            return error.what();
        }
        // Matches none of the expected messages, so a script that runs through by mistake fails
        // its test.
        return "no failure";
    }

    // Declared before the input module, which is built from it and is destroyed first.
    engine::Runtime runtime;
    engine::InputModule module{runtime};
    std::vector<std::string> lines;
    std::vector<std::string> written;
};

TEST_F(ScriptRunnerTest, TapPressesAndReleasesOnTheColliderCentreWithKeysHeldAround) {
    // A tap takes two frames, press and release. Held keys add one frame before and one after, so
    // the second tap takes four and the whole script six.
    Run(R"([{"tap": "Robot/Handle"}, {"tap_at": [-1.5, 0.5], "hold": ["V"]}])");
    EXPECT_THAT(lines, ElementsAre("down at 20,10", "up at 20,10", "V down", "down at -15,5",
                                   "up at -15,5", "V up"));
}

TEST_F(ScriptRunnerTest, DragMovesOverFramesAndKeysWaitForTheirModifiers) {
    // The drag goes from (2, 1) to (0, -1) in two moves, so the first lands halfway, at (1, 0),
    // and the release has a frame of its own. The modifiers go down a frame before A and up a
    // frame after it. The five quiet frames are two from "frames" and three from 0.3 seconds; the
    // dump takes none.
    Run(R"([{"drag": "Robot/Handle", "to": [0, -1], "frames": 2},
            {"key": "A", "hold": ["LeftAlt", "LeftControl"]},
            {"frames": 2}, {"seconds": 0.3}, {"dump": "state.json"}])");
    EXPECT_THAT(lines, ElementsAre("down at 20,10", "move at 10,0", "move at 0,-10", "up at 0,-10",
                                   "LeftAlt down LeftControl down", "A down", "A up",
                                   "LeftAlt up LeftControl up", "-", "-", "-", "-", "-"));
    EXPECT_THAT(written, ElementsAre("dump state.json"));
}

TEST_F(ScriptRunnerTest, BadScriptsFailBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The cases cover the script's outer form, steps without an action or with two, unknown keys,
    // and values of the wrong type or range.
    const Case cases[] = {
        {R"({"tap": "Robot"})", "a script is a list of steps"},
        {R"([{"frames": 1}, 3])", "step 2: a step is an object"},
        {R"([{"wait": 3}])", "step 1: has no action"},
        {R"([{"tap": "A", "key": "B"}])", "has both \"tap\" and \"key\""},
        {R"([{"frames": 2, "hold": ["V"]}])", "step 1: unknown key \"hold\""},
        {R"([{"key": "Ctrl"}])", "unknown key \"Ctrl\""},
        {R"([{"tap": "Robot/Handle", "hold": ["V", "Shift"]}])", "unknown key \"Shift\""},
        {R"([{"tap_at": [1]}])", "\"tap_at\" must be [x, y]"},
        {R"([{"drag": "Robot/Handle"}])", "needs \"to\""},
        {R"([{"frames": -1}])", "whole number of frames"},
        {R"([{"frames": 1.5}])", "whole number of frames"},
        {R"([{"seconds": "soon"}])", "number of seconds"},
        {R"([{"widget": "Send"}])", "needs \"click\", \"value\", \"option\" or \"text\""},
        {R"([{"widget": "Send", "click": false}])", "\"click\" must be true"},
        {R"([{"widget": "Send", "click": true, "text": "x"}])", "has both"},
        {R"([{"until_idle": false}])", "\"until_idle\" must be true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_THAT(Failure(c.script), HasSubstr(c.message));
    }
    // The whole script is checked before its first step: even the one starting with a valid
    // "frames" step left no recorded frame.
    EXPECT_TRUE(lines.empty());
}

TEST_F(ScriptRunnerTest, AMissingObjectOrOneWithoutAColliderFailsItsStep) {
    // These scripts are well formed, so they fail at the step that needs the object, and the
    // message gives its number and action.
    EXPECT_EQ(Failure(R"([{"frames": 1}, {"tap": "Robot/Nowhere"}])"),
              "step 2 (tap): no active object 'Robot/Nowhere'");
    EXPECT_EQ(Failure(R"([{"drag": "Robot/Picture", "to": [0, 0]}])"),
              "step 1 (drag): object 'Robot/Picture' has no collider to tap");
    // An inactive object is reported just like a missing one.
    runtime.Find("Robot/Handle")->SetActive(false);
    EXPECT_THAT(Failure(R"([{"tap": "Robot/Handle"}])"), HasSubstr("no active object"));
    EXPECT_THAT(Failure(R"([{"screenshot": "x.png"}])"), HasSubstr("cannot write a screenshot"));
    // There is no play scene here to become idle, so the wait runs into its limit and the message
    // says why.
    EXPECT_THAT(Failure(R"([{"until_idle": true, "max_seconds": 0.3}])"),
                AllOf(HasSubstr("not idle after 0.3 seconds"),
                      HasSubstr("frames): no play scene is loaded")));
}

// Adds a form to the base scene. Each listener logs to events, so a test sees which callbacks
// fired, in what order and with which value.
class ScriptWidgetTest : public ScriptRunnerTest {
protected:
    ScriptWidgetTest() {
        engine::GameObject* form = engine::GameObject::Create("Form");
        send = engine::GameObject::Create("Send", form)->AddComponent<engine::Button>();
        send->onClick.AddListener([this] { events.push_back("send"); });
        size = engine::GameObject::Create("Size", form)->AddComponent<engine::Slider>();
        size->onValueChanged.AddListener(
            [this](float v) { events.push_back("size " + std::to_string(v).substr(0, 4)); });
        mail = engine::GameObject::Create("Mail", form)->AddComponent<engine::Toggle>();
        mail->onValueChanged.AddListener(
            [this](bool on) { events.push_back(on ? "mail on" : "mail off"); });
        heading = engine::GameObject::Create("Heading", form)->AddComponent<engine::Dropdown>();
        heading->SetOptions({"North", "East", "South", "West"});
        heading->onValueChanged.AddListener(
            [this](int v) { events.push_back("heading " + std::to_string(v)); });
        rows = engine::GameObject::Create("Rows", form)->AddComponent<engine::InputField>();
        rows->onEndEdit.AddListener(
            [this](const std::string& t) { events.push_back("rows " + t); });
        // A label takes no input; it is there for the refused "text" step.
        engine::GameObject::Create("Title", form)->AddComponent<engine::Label>();
    }

    engine::Button* send = nullptr;
    engine::Slider* size = nullptr;
    engine::Toggle* mail = nullptr;
    engine::Dropdown* heading = nullptr;
    engine::InputField* rows = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScriptWidgetTest, WidgetStepsFireTheCallbacksAsAPersonWould) {
    // Widgets are found by bare name or by path. Setting the toggle to true turns it on, and the
    // click then flips it off. The option is given by its text and arrives as an index from 0, so
    // "South" is 2. The text "05" keeps its leading zero.
    Run(R"([{"widget": "Send", "click": true}, {"widget": "Form/Size", "value": 0.4},
            {"widget": "Mail", "value": true}, {"widget": "Mail", "click": true},
            {"widget": "Heading", "option": "South"}, {"widget": "Rows", "text": "05"}])");
    EXPECT_THAT(events,
                ElementsAre("send", "size 0.40", "mail on", "mail off", "heading 2", "rows 05"));
    EXPECT_EQ(lines.size(), 6u);  // a frame after each
}

TEST_F(ScriptWidgetTest, AWidgetStepThatCannotBeDoneSaysWhy) {
    struct Case {
        const char* script;
        const char* message;
    };
    // In turn: no such object, an object without a widget, two widgets given an action of the
    // wrong kind, and an option that is not in the list.
    const Case cases[] = {
        {R"([{"widget": "Nobody", "click": true}])", "no active object 'Nobody'"},
        {R"([{"widget": "Robot", "click": true}])", "object 'Robot' has no widget"},
        {R"([{"widget": "Size", "click": true}])", "'Size' is a slider, which takes no \"click\""},
        {R"([{"widget": "Title", "text": "x"}])", "which takes no \"text\""},
        {R"([{"widget": "Heading", "option": "Up"}])",
         "no option \"Up\" (it has \"North\", \"East\", \"South\", \"West\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_THAT(Failure(c.script), HasSubstr(c.message));
    }
    // The same click works in the test above; only the widget's state makes it fail here.
    send->SetInteractable(false);
    EXPECT_THAT(Failure(R"([{"widget": "Send", "click": true}])"),
                HasSubstr("widget 'Send' is not interactable"));
    rows->SetReadOnly(true);
    EXPECT_THAT(Failure(R"([{"widget": "Rows", "text": "7"}])"), HasSubstr("is read-only"));
    // A refused step must not fire a callback on its way to failing.
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zefo
