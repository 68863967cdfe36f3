#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"
#include "framework/GameObjectHandler.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"
#include "framework/Hideable.h"
#include "framework/IDictionaryExtension.h"
#include "framework/InteractionRelayHandler.h"

namespace zefo::testing {

inline std::filesystem::path FrameworkDataRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/framework";
}

// Everything the handlers under test do, in order, across objects.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Notes "<id>.Initialize" with the "id" of its record, and the creation step.
class RecordingHandler : public Handler {
public:
    void Awake() override {
        Handler::Awake();
        awoken = true;
    }
    void Initialize(const ConfigDict& handlerConfiguration) override {
        id = IDictionaryExtension::GetOrNull<std::string>(handlerConfiguration, "id");
        Journal().push_back(id + ".Initialize" + (awoken ? "" : " before Awake"));
    }
    std::string id;
    bool awoken = false;
};

// Stands for a sprite handler in Hide/Show.
class HideableHandler : public Handler, public Hideable {
public:
    void Hide() override { hidden = true; }
    void Show() override { hidden = false; }
    bool hidden = false;
};

// A listener on its object's relay that answers `accepts` and notes each call.
class ListenerHandler : public Handler, public InteractionListener {
public:
    void CheckAndAddComponents() override {
        CheckAndAddComponent<InteractionRelayHandler>()->RegisterListener(*this);
    }
    bool Note(const std::string& what) {
        Journal().push_back(label + "." + what);
        return accepts;
    }
    bool OnTouchStart(engine::Vector2, InteractionSource,
                      const std::optional<std::string>& command) override {
        return Note("OnTouchStart " + command.value_or("null"));
    }
    bool OnTouchEnd(engine::Vector2, InteractionSource,
                    const std::optional<std::string>&) override {
        return Note("OnTouchEnd");
    }
    bool OnTouch(InteractionSource source, const std::optional<std::string>&) override {
        return Note("OnTouch " + ToString(source));
    }
    bool OnTouchExit(InteractionSource, const std::optional<std::string>&) override {
        return Note("OnTouchExit");
    }
    bool OnDragStart(engine::Vector2) override { return Note("OnDragStart"); }
    bool OnDragMove(engine::Vector2) override { return Note("OnDragMove"); }
    bool OnDragEnd(engine::Vector2, Interactable*) override { return Note("OnDragEnd"); }
    bool OnDropRequest(engine::Vector2, Interactable*) override { return Note("OnDropRequest"); }
    bool OnMouseWheelUp(engine::Vector2, InteractionSource) override {
        return Note("OnMouseWheelUp");
    }
    bool OnMouseWheelDown(engine::Vector2 position, InteractionSource) override {
        return Note("OnMouseWheelDown " + std::to_string(static_cast<int>(position.x)));
    }

    std::string label;
    bool accepts = false;
};

// A node class of the tests' own, for the typed lookups.
class TestNode : public GameObjectHandler {};

// Registers the test keys "test-recorder", "test-hideable" (handler keys) and "test-node"
// (a node key); the factory's table is process-wide, so once is enough.
inline void RegisterTestHandlerClasses() {
    HandlerFactory::RegisterHandlerClass<RecordingHandler>("test-recorder");
    HandlerFactory::RegisterHandlerClass<HideableHandler>("test-hideable");
    HandlerFactory::RegisterNodeClass<TestNode>("test-node");
}

// A runtime over tests/data/framework with the framework's components, fresh scene services
// and an empty journal. It sets no scene mode: tests that build from templates set it.
class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        RegisterFrameworkComponents(runtime.registry());
        runtime.registry().Register<RecordingHandler>("RecordingHandler");
        runtime.registry().Register<TestNode>("TestNode");
        RegisterTestHandlerClasses();
        GameEngine::INSTANCE().SetHandlerFactory(std::make_unique<HandlerFactory>());
        GameEngine::INSTANCE().SetEventManager(std::make_unique<GameFrameworkEventManager>());
        GameEngine::INSTANCE().SetSortingLayerList({});
        Journal().clear();
    }

    static void SetSceneMode(SceneMode mode) { GlobalData::INSTANCE().SetItem("scene-mode", mode); }

    engine::Runtime runtime{
        engine::RuntimeSettings{FrameworkDataRoot(), FrameworkDataRoot(), 1.0 / 60.0}};
};

}  // namespace zefo::testing
