/*
 * Gives input tests a running engine, ready-made hit targets and two recorders. Simulated input
 * passes through the input module to the controller, which offers it to the listeners on the hit
 * object; a Probe writes each offer to the shared journal, and an EventLog collects the events
 * that handlers raise. The constructor replaces the services held by the GameEngine singleton and
 * clears the journal, so that tests do not see each other's state. Listeners must therefore be
 * registered after the fixture is built.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EventCommandListener.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"
#include "framework/GameObjectHandler.h"
#include "framework/InputController.h"
#include "framework/InteractableHandler.h"
#include "framework/InteractionConsumer.h"
#include "framework/ObjectCommand.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo::testing {

// The play scene's layers, back to front.
inline const std::vector<std::string>& PlayLayers() {
    // The position in this list is the draw rank: a later name lies in front, so "Default" covers
    // all the others. Being a function-local static, it is built on first use and the returned
    // reference stays valid.
    static const std::vector<std::string> layers{"Background", "Tiles", "Carpet", "Coulisses",
                                                 "Panels",     "Drag",  "Default"};
    return layers;
}

// A listener that notes every interaction it is offered as "<label>.<operation> <details>" and
// accepts the operations named in `accepts`.
class Probe : public InteractionConsumer {
public:
    // Writes the line before deciding, so declined offers are noted as well. The blank is added
    // only when there are details: "A.OnDragStart", but "A.OnTouchStart PRIMARY null".
    bool Note(const std::string& operation, const std::string& details = {}) {
        Journal().push_back(label + "." + operation + (details.empty() ? "" : " " + details));
        return accepts.contains(operation);
    }
    // The quotes keep an empty command, written as '', apart from an absent one, written as null.
    static std::string Command(const std::optional<std::string>& command) {
        return command ? "'" + *command + "'" : "null";
    }

    // Positions are left unnamed here and in the other operations, so journal lines do not depend
    // on coordinates.
    bool OnTouchStart(engine::Vector2, InteractionSource source,
                      const std::optional<std::string>& command) override {
        return Note("OnTouchStart", ToString(source) + " " + Command(command));
    }
    bool OnTouchEnd(engine::Vector2, InteractionSource source,
                    const std::optional<std::string>& command) override {
        return Note("OnTouchEnd", ToString(source) + " " + Command(command));
    }
    bool OnTouch(InteractionSource source, const std::optional<std::string>& command) override {
        return Note("OnTouch", ToString(source) + " " + Command(command));
    }
    bool OnTouchExit(InteractionSource source, const std::optional<std::string>& command) override {
        return Note("OnTouchExit", ToString(source) + " " + Command(command));
    }
    bool OnDragStart(engine::Vector2) override { return Note("OnDragStart"); }
    bool OnDragMove(engine::Vector2) override { return Note("OnDragMove"); }
    // Notes whether there was a drop target, not which one.
    bool OnDragEnd(engine::Vector2, Interactable* drop) override {
        return Note("OnDragEnd", drop != nullptr ? "target" : "null");
    }
    bool OnDropRequest(engine::Vector2, Interactable*) override { return Note("OnDropRequest"); }
    bool OnMouseWheelUp(engine::Vector2, InteractionSource source) override {
        return Note("OnMouseWheelUp", ToString(source));
    }
    bool OnMouseWheelDown(engine::Vector2, InteractionSource source) override {
        return Note("OnMouseWheelDown", ToString(source));
    }

    std::string label;
    // Operation names exactly as passed to Note, without label or details. Empty means that the
    // probe declines everything and merely listens.
    std::set<std::string> accepts;
};

// Notes "<event>:<command>:<object name or null>" for each event it is registered for.
class EventLog final : public EventCommandListener {
public:
    // Registers with the event manager that is installed at the time of the call; replacing the
    // manager later would leave this log unheard.
    void Listen(const std::string& eventName) {
        GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(eventName, *this);
    }
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override {
        // Gives null when the command carries no such node, which is then written as "null"
        // instead of being dereferenced.
        const GameObjectHandler* node = ObjectPointerAs<GameObjectHandler>(objectCommand);
        events.push_back(eventName + ":" + eventCommand + ":" +
                         (node != nullptr ? node->name() : "null"));
    }
    std::vector<std::string> events;
};

// A running engine with a main camera at the origin (5 units up and down, 1280x800 pixels),
// an input controller, the play scene's sorting layers, fresh scene services and an empty
// journal. Input goes through engine::Input as the frontends give it, in world coordinates.
class InputTest : public ::testing::Test {
protected:
    // root: the resources and data folder of the runtime.
    explicit InputTest(const std::filesystem::path& root = FrameworkDataRoot())
        : runtime(engine::RuntimeSettings{root, root, 1.0 / 60.0}) {
        // Component types are registered before the first object is created, since the lines below
        // already add a camera and a controller.
        RegisterFrameworkComponents(runtime.registry());
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        // Fresh services for each test: handlers and listeners known to the previous ones are not
        // carried over.
        GameEngine::INSTANCE().SetHandlerFactory(std::make_unique<HandlerFactory>());
        GameEngine::INSTANCE().SetEventManager(std::make_unique<GameFrameworkEventManager>());
        GameEngine::INSTANCE().SetSortingLayerList(PlayLayers());
        Journal().clear();
        engine::GameObject* camera = runtime.CreateGameObject("Main Camera");
        // The tag marks this as the main camera, and at z -10 it looks at the objects that tests
        // place around z 0.
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>();
        controller = runtime.CreateGameObject("Input")->AddComponent<InputController>();
    }

    // An object with a picture's place in the draw order, a box collider of that size and an
    // interactable.
    engine::GameObject* Hittable(const std::string& name, engine::Vector3 position,
                                 engine::Vector2 size, const std::string& layer = "Default",
                                 int order = 0, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.CreateGameObject(name, parent);
        // Set after the parent is attached and meant in world space: a child placed at (1, 1)
        // under a parent at (1, 1) sits at (1, 1), not (2, 2).
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        object->AddComponent<InteractableHandler>();
        return object;
    }

    // Label and accepted operations are filled in after the component is added. Several probes may
    // sit on one object, and the label tells their lines apart.
    static Probe* AddProbe(engine::GameObject* object, std::string label,
                           std::set<std::string> accepts = {}) {
        auto* probe = object->AddComponent<Probe>();
        probe->label = std::move(label);
        probe->accepts = std::move(accepts);
        return probe;
    }

    // Ten world units span 800 pixels in height, so one unit is 80 pixels: world (0.5, 0.5) lies
    // 40 pixels from the screen centre along each axis.
    engine::Vector2 Screen(engine::Vector2 world) const {
        return engine::WorldToScreen(world).value();
    }
    void Frame(int count = 1) { runtime.RunFrames(count); }
    // Runs a frame after the injection, so the controller has dealt with the press when this
    // returns. Release, MoveTo and Wheel work the same way; to put two inputs into one frame,
    // inject them directly and call Frame once.
    void Press(engine::Vector2 world, engine::MouseButton button = engine::MouseButton::Left) {
        input().InjectButtonDown(button, Screen(world));
        Frame();
    }
    void Release(engine::Vector2 world, engine::MouseButton button = engine::MouseButton::Left) {
        input().InjectButtonUp(button, Screen(world));
        Frame();
    }
    void MoveTo(engine::Vector2 world) {
        input().InjectPointerMove(Screen(world));
        Frame();
    }
    // Takes two frames, one for each half.
    void Tap(engine::Vector2 world, engine::MouseButton button = engine::MouseButton::Left) {
        Press(world, button);
        Release(world, button);
    }
    void Wheel(engine::Vector2 world, float steps) {
        // The pointer is placed first because a wheel turn has no position of its own; both are
        // handled in the same frame.
        input().InjectPointerMove(Screen(world));
        input().InjectWheel({0.0f, steps});
        Frame();
    }
    engine::Input& input() { return inputModule.input(); }

    engine::Runtime runtime;
    // Declared after runtime because it is built from it: members are constructed in declaration
    // order and destroyed in reverse. Both exist before the constructor body runs.
    engine::InputModule inputModule{runtime};
    // Not owned: the component belongs to the "Input" object in the runtime.
    InputController* controller = nullptr;
};

}  // namespace zefo::testing
