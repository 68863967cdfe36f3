/*
 * Drives small interactive widgets, some instantiated from templates and some assembled in code,
 * through simulated mouse input and checks what they show, which events they raise and which
 * touches they pass on. A test places its object, attaches a log or listener for the events it
 * expects, then presses, moves and releases at world coordinates. Sprite names, colours and
 * transforms are then compared with fixed values or with values read before the input. Probes on a
 * parent object record the touches that a widget leaves unhandled.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/SpriteHandler.h"
#include "scene_common/ClickHandlerWF.h"
#include "scene_common/GraphicSwitchHandler.h"
#include "scene_common/SceneCommonComponents.h"
#include "scene_common/SpeedButtonClickHandler.h"
#include "scene_common/SpeedButtonHandler.h"
#include "scene_common/SpriteDragHandlerWF.h"
#include "tests/framework/InputTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::filesystem::path WidgetData() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/scene_common";
}

// Compares each axis with a tolerance of 1e-5, for positions and scales that result from float
// additions and need not match bit for bit. Where a widget has to return to its exact rest state
// the tests use EXPECT_EQ instead.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Widgets from the templates of tests/data/scene_common/Widgets, placed at the origin.
class WidgetsTest : public InputTest {
protected:
    // The registry belongs to the runtime of the base class, so registration can only follow the
    // base constructor. It has to be done before a test body instantiates its first template.
    WidgetsTest() : InputTest(WidgetData()) { RegisterSceneCommonComponents(runtime.registry()); }

    // Steps one frame after instantiating, so rest values read by the caller are those after start
    // and the first touch meets a started widget.
    engine::GameObject* Place(const std::string& widget, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.Instantiate("Widgets/" + widget, parent);
        Frame();  // started
        return object;
    }

    // The name of the sprite the object at path shows.
    static std::string Shown(const engine::GameObject* root, const std::string& path) {
        // An empty path stands for the root itself. The path must lead to an object with a
        // SpriteRenderer, as neither lookup is checked; only a renderer without a sprite is
        // handled, and gives "none".
        const engine::GameObject* object = path.empty() ? root : root->Find(path);
        const engine::SpritePtr sprite = object->GetComponent<engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->Name() : "none";
    }
    // This refers to the live transform, so a test copies a rest value into a local before it
    // sends input that changes it.
    static engine::Transform& At(const engine::GameObject* root, const std::string& path) {
        return *root->Find(path)->transform();
    }
};

TEST_F(WidgetsTest, AGraphicButtonLooksPressedFromTouchStartToTouchExit) {
    engine::GameObject* button = Place("GraphicButton");
    EventLog log;
    log.Listen("Click");
    const engine::Vector3 iconRest = At(button, "Icon").position();
    const engine::Vector3 labelRest = At(button, "Label").position();

    Press({0, 0});
    EXPECT_EQ(Shown(button, "Background"), "pressed");
    // Pressed offsets are relative to the rest position: the icon sinks by 0.125 and shrinks to
    // three quarters, while the label shifts by half a unit right and down.
    EXPECT_EQ(At(button, "Icon").position(), (iconRest + engine::Vector3{0, -0.125f, 0}));
    EXPECT_EQ(At(button, "Icon").localScale(), (engine::Vector3{0.75f, 0.75f, 1}));
    EXPECT_EQ(At(button, "Label").position(), (labelRest + engine::Vector3{0.5f, -0.5f, 0}));
    // Holding the button raises nothing yet; the click comes with the release.
    EXPECT_THAT(log.events, IsEmpty());

    Release({0, 0});
    EXPECT_EQ(Shown(button, "Background"), "rest");
    EXPECT_EQ(At(button, "Icon").position(), iconRest);
    EXPECT_EQ(At(button, "Icon").localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(At(button, "Label").position(), labelRest);
    // An entry reads event, command and object name, separated by colons. The relay test below
    // shows the empty case: event "Next-task" with command "" on the object "Next" gives
    // "Next-task::Next".
    EXPECT_THAT(log.events, ElementsAre("Click:play:Button"));
}

TEST_F(WidgetsTest, ASecondaryPressLeavesTheLookAndIsPassedOn) {
    engine::GameObject* panel = runtime.CreateGameObject("Panel");
    // The probe sits on the parent, so it records just those touches that the button does not keep
    // for itself.
    AddProbe(panel, "panel");
    engine::GameObject* button = Place("GraphicButton", panel);
    const engine::Vector3 iconRest = At(button, "Icon").position();

    Press({0, 0}, engine::MouseButton::Right);
    EXPECT_EQ(Shown(button, "Background"), "rest");
    EXPECT_EQ(At(button, "Icon").position(), iconRest);
    Release({0, 0}, engine::MouseButton::Right);
    // Both halves of the right click have to arrive at the panel, the end as well as the start.
    EXPECT_THAT(Journal(), ElementsAre("panel.OnTouchStart SECONDARY null",
                                       "panel.OnTouchEnd SECONDARY null"));
}

TEST_F(WidgetsTest, ASwitchTappedTwiceIsBackAtRestExactly) {
    engine::GameObject* object = Place("GraphicSwitch");
    auto* toggle = object->GetComponent<GraphicSwitchHandler>();
    EventLog log;
    log.Listen("Toggle");
    const engine::Vector3 restPosition = At(object, "Icon").localPosition();
    const engine::Vector3 restScale = At(object, "Icon").localScale();

    Tap({0, 0});
    EXPECT_TRUE(toggle->IsSwitched());
    EXPECT_EQ(Shown(object, "Background"), "pressed");
    EXPECT_EQ(Shown(object, "Icon/Ring"), "active");
    EXPECT_EQ(Shown(object, "Icon"), "on");
    // The switched look is rest plus an offset, a float sum, hence the tolerance.
    ExpectNear(At(object, "Icon").localPosition(), restPosition + engine::Vector3{0.1f, -0.1f, 0});
    ExpectNear(At(object, "Icon").localScale(), restScale + engine::Vector3{0.3f, 0.3f, 0});
    toggle->Switch(true);  // again: the same look, no drift
    ExpectNear(At(object, "Icon").localPosition(), restPosition + engine::Vector3{0.1f, -0.1f, 0});

    Tap({0, 0});
    EXPECT_FALSE(toggle->IsSwitched());
    EXPECT_EQ(Shown(object, "Background"), "rest");
    EXPECT_EQ(Shown(object, "Icon/Ring"), "rest");
    EXPECT_EQ(Shown(object, "Icon"), "off");
    // Exact equality is intended here. A switch that went back by subtracting 0.1 and 0.3 from the
    // current values could be left with a rounding residue, which would grow with further taps.
    EXPECT_EQ(At(object, "Icon").localPosition(), restPosition);
    EXPECT_EQ(At(object, "Icon").localScale(), restScale);
    // Switching on and off give the same entry, so a listener cannot tell the direction from it.
    // The direct Switch(true) call between the taps adds no third entry.
    EXPECT_THAT(log.events, ElementsAre("Toggle:pen:null", "Toggle:pen:null"));
}

TEST_F(WidgetsTest, ASpeedButtonToggledTwiceEndsInactiveAndGrey) {
    engine::GameObject* object = Place("SpeedButton");
    auto* speed = object->GetComponent<SpeedButtonHandler>();
    EventLog log;
    log.Listen("Speed-button-click");
    // A lambda rather than a stored value, because the colour has to be read again after each tap.
    const auto iconColor = [object] {
        return object->Find("Icon")->GetComponent<engine::SpriteRenderer>()->color();
    };

    Tap({0, 0});
    EXPECT_TRUE(speed->Activated());
    EXPECT_EQ(Shown(object, "Background"), "active");
    EXPECT_EQ(iconColor(), (engine::Color{1, 0.25f, 0.25f, 1}));
    // Only y changes when the button becomes active; the depth of -0.25 is the same in both states
    // and keeps its value.
    EXPECT_EQ(At(object, "Icon").localPosition(), (engine::Vector3{0, -0.08125f, -0.25f}));

    Tap({0, 0});
    EXPECT_FALSE(speed->Activated());
    EXPECT_EQ(Shown(object, "Background"), "rest");
    EXPECT_EQ(iconColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(At(object, "Icon").localPosition(), (engine::Vector3{0, 0, -0.25f}));

    Tap({0, 0}, engine::MouseButton::Right);
    EXPECT_FALSE(speed->Activated()) << "only the primary source toggles";
    // Two entries for three taps: the right click neither toggles nor raises the event.
    EXPECT_THAT(log.events,
                ElementsAre("Speed-button-click::SpeedButton", "Speed-button-click::SpeedButton"));
}

TEST_F(WidgetsTest, ASpeedButtonWithoutEventNameDoesNothing) {
    // Built in code rather than from a template, so that no event name has been set on the click
    // handler.
    engine::GameObject* object = Hittable("Silent", {0, 0, 0}, {2, 2});
    auto* click = object->AddComponent<SpeedButtonClickHandler>();
    ASSERT_NE(click->SpeedButton(), nullptr) << "added with the click handler";
    Tap({0, 0});
    EXPECT_FALSE(click->SpeedButton()->Activated());
}

TEST_F(WidgetsTest, AClickRelayRaisesOnEveryTouchEndAndAlwaysTakesIt) {
    engine::GameObject* panel = runtime.CreateGameObject("Panel");
    AddProbe(panel, "panel");
    // The relay is a child of the probed panel, so a touch end it did not take would show up in
    // the panel's journal.
    engine::GameObject* relay = Hittable("Next", {2, 0, 0}, {2, 2}, "Default", 0, panel);
    auto* click = relay->AddComponent<ClickHandlerWF>();
    click->SetEvent("Next-task", "");
    click->SetGameObjectHandler(relay->AddComponent<GameObjectHandler>());
    Hittable("Empty", {-2, 0, 0}, {2, 2})->AddComponent<ClickHandlerWF>();
    EventLog log;
    log.Listen("Next-task");

    Tap({2, 0});
    // With widths of 2 the relay covers x from 1 to 3 and Empty from -3 to -1, so a press at -4
    // hits neither. The release alone is enough for the relay to raise its event.
    Press({-4, 0});  // starts on nothing, ends on the relay
    MoveTo({2, 0});
    Release({2, 0});
    Tap({-2, 0});  // no event name: taken, nothing raised

    EXPECT_THAT(log.events, ElementsAre("Next-task::Next", "Next-task::Next"));
    // Only touch ends are ruled out; other touches may reach the panel without failing the test.
    for (const std::string& line : Journal()) {
        EXPECT_EQ(line.find("OnTouchEnd"), std::string::npos) << line;
    }
}

TEST_F(WidgetsTest, ASceneDragReturnsOnlyWhenAskedAndRaisesWithLayersRestored) {
    // Each pass builds its own object and listener and destroys the object at the end, so the
    // second pass does not find the first stamp in its way.
    for (const bool returns : {false, true}) {
        SCOPED_TRACE(returns ? "returns" : "stays");
        engine::GameObject* dragged = Hittable("Stamp", {-2, 0, 0.25f}, {2, 2}, "Panels");
        for (const char* layer : {"Tiles", "Carpet"}) {
            auto* renderer =
                runtime.CreateGameObject(layer, dragged)->AddComponent<engine::SpriteRenderer>();
            renderer->SetSortingLayerName(layer);
        }
        auto* drag = dragged->AddComponent<SpriteDragHandlerWF>();
        drag->SetReturnToOriginalPosition(returns);
        drag->SetEvent("Stamp-drag-end", "moved");
        std::vector<std::string> seen;
        // Records the state at the moment the event arrives. Checks made after Release would see
        // only the final position and could not tell whether the event came before or after the
        // return.
        struct AtEvent final : EventCommandListener {
            explicit AtEvent(engine::GameObject* object, std::vector<std::string>& seen)
                : _object(object), _seen(seen) {}
            void OnCommand(const std::string& name, const std::string& command,
                           const std::any&) override {
                std::string line = name + " " + command;
                for (const auto* renderer :
                     _object->GetComponentsInChildren<engine::SpriteRenderer>()) {
                    line += " " + renderer->sortingLayerName();
                }
                // The cast cuts the fraction off, so a position of 3.0 is written as "x=3" without
                // a row of decimals.
                line +=
                    " x=" + std::to_string(static_cast<int>(_object->transform()->position().x));
                _seen.push_back(line);
            }
            // The object is destroyed at the end of the pass while this listener still exists, so
            // the event must not be raised in between.
            engine::GameObject* _object;
            std::vector<std::string>& _seen;
        } atEvent(dragged, seen);
        GameEngine::INSTANCE().EventManager().RegisterEventCommandListener("Stamp-drag-end",
                                                                           atEvent);

        // The press hits the centre of the stamp, so its centre follows the pointer: released at
        // (3, 1) it lies at (3, 1). The depth of 0.25 is not touched by the drag.
        Press({-2, 0});
        for (const auto* renderer : dragged->GetComponentsInChildren<engine::SpriteRenderer>()) {
            EXPECT_EQ(renderer->sortingLayerName(), "Drag");
        }
        MoveTo({3, 1});
        Release({3, 1});

        EXPECT_THAT(seen, ElementsAre("Stamp-drag-end moved Panels Tiles Carpet x=3"))
            << "raised after the layers are back and before the object returns";
        ExpectNear(dragged->transform()->position(),
                   returns ? engine::Vector3{-2, 0, 0.25f} : engine::Vector3{3, 1, 0.25f});
        runtime.DestroyImmediate(dragged);  // the listener goes too; the manager skips it
    }
}

}  // namespace
}  // namespace zefo
