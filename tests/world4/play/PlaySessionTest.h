#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "scene_common/TileHandlerW4.h"
#include "tests/world4/play/PlaySceneLoader.h"
#include "world4/display/RobotDragHandlerW4Play.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ActionPlannedCommand.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo::testing {

// A child's session in the play scene over Task01 (see PlayLoopTest): taps on buttons, panels
// and the robot as the scene receives them, and the program compared with what the panels show.
class PlaySessionTest : public LoadedPlaySceneTest {
protected:
    void SetUp() override { Load(); }

    // Task01, changed as asked; unless asked, no procedure is opened on start.
    void Load(const std::function<void(ConfigDict&)>& change = {}, bool activeOnStart = false) {
        GlobalData::INSTANCE().RemoveItem("isSpeed");
        GlobalData::INSTANCE().RemoveItem("procedures");
        ConfigDict task = LoadFixture("Task01.json");
        if (!activeOnStart) {
            task["game-config"].erase("active-procedure-on-start");
        }
        if (change) {
            change(task);
        }
        data.WriteTask("01", task);
        field = LoadPlayScene();
        ASSERT_NE(field, nullptr);
        Bind();
    }
    void Bind() {
        ASSERT_NE(field->Robot(), nullptr);
        logic = field->LogicManager();
        representation = field->RepreManager();
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(representation, nullptr);
    }
    void WaitForReload() {
        runtime.RunFrames(3);
        for (int frame = 0; frame < 2000; ++frame) {
            field = FindField();
            if (field != nullptr && field->IsLevelLoadEnded()) {
                runtime.Step();
                Bind();
                return;
            }
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the task was not loaded again";
    }

    ActionButtonHandlerW4* Button(ActionEnum action,
                                  std::optional<ProcedureNameEnum> called = std::nullopt) const {
        for (ActionButtonHandlerW4* button : representation->ActionButtons()) {
            const auto* call = dynamic_cast<ProcedureButtonHandlerW4*>(button);
            if (button->ActionType() == action &&
                (!called || (call != nullptr && call->ProcedureName() == *called))) {
                return button;
            }
        }
        ADD_FAILURE() << "no button for " << EnumName(action);
        return nullptr;
    }
    void Act(ActionEnum action, std::optional<ProcedureNameEnum> called = std::nullopt) {
        if (ActionButtonHandlerW4* button = Button(action, called)) {
            button->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        }
    }
    void ActAll(const std::vector<ActionEnum>& actions) {
        for (const ActionEnum action : actions) {
            Act(action);
        }
    }
    // A real finger's tap (press and release) at the world point, and a few frames for it to
    // be taken.
    void TapAt(engine::Vector3 world) {
        const engine::Vector2 screen = engine::WorldToScreen({world.x, world.y}).value();
        input.input().InjectButtonDown(engine::MouseButton::Left, screen);
        runtime.Step();
        input.input().InjectButtonUp(engine::MouseButton::Left, screen);
        runtime.RunFrames(3);
    }
    // The stamp picker opened and its first shape chosen.
    void ActStamp() {
        ActionButtonHandlerW4* stamp = Button(ActionEnum::SetStamp);
        stamp->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        stamp->OnActionButtonClick("stamp-1");
    }
    // Frames until the robot waits; the states seen on the way.
    std::vector<GameState> RunUntilIdle(int maxFrames = 5000) {
        std::vector<GameState> states;
        for (int frame = 0; frame < maxFrames && !field->IsIdle(); ++frame) {
            runtime.Step();
            states.push_back(field->GetGameState());
        }
        EXPECT_TRUE(field->IsIdle()) << "still running after " << maxFrames << " frames";
        return states;
    }

    void Raise(const char* eventName, GameObjectHandler* node = nullptr) {
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(eventName, "", node);
    }
    void Edit(ProcedureNameEnum name) {
        Raise("Procedure-edit-button-click", representation->FindProcedure(name));
    }
    void Leave() {
        Raise("Procedure-background-consumer-click",
              runtime.FindFirstComponent<ProcedureBackgroundConsumerHandlerW4>());
    }
    void TapLastContainer(ProcedureHandlerW4* panel) {
        Raise("Program-commands-container-click", panel->GetLastOccupiedContainer());
    }

    TileHandlerW4* Tile(const std::string& name) const {
        return field->ScalableAreaContainer()
            ->gameObject()
            ->transform()
            ->Find("Tiles/" + name)
            ->gameObject()
            ->GetComponent<TileHandlerW4>();
    }
    std::string RobotTile() const { return field->GetNearestTile()->gameObject()->name(); }

    // The child's finger on the robot, carried to the tile and lifted, through the robot's
    // drag handle. False when the robot did not let itself be picked up.
    bool DragRobotTo(const std::string& tileName) {
        RobotHandlerW4Play* robot = field->Robot();
        auto* handle = robot->gameObject()->GetComponent<RobotDragHandlerW4Play>();
        EXPECT_NE(handle, nullptr);
        const engine::Vector3 from = robot->Position();
        if (handle == nullptr || !handle->OnDragStart({from.x, from.y})) {
            return false;
        }
        const engine::Vector3 to = Tile(tileName)->Position();
        handle->OnDragMove({to.x + 0.2f, to.y - 0.1f});
        handle->OnDragEnd({to.x + 0.2f, to.y - 0.1f}, nullptr);
        return true;
    }

    // A command as a step of a program: its action, and for a call the procedure.
    static std::string Step(ActionEnum action, std::optional<ProcedureNameEnum> called) {
        std::string text(EnumName(action));
        if (action == ActionEnum::Procedure && called) {
            text += " " + std::string(EnumName(*called));
        }
        return text;
    }
    // What the panel shows, top to bottom.
    static std::vector<std::string> PanelSteps(const ProcedureHandlerW4& panel) {
        std::vector<std::string> steps;
        for (const PanelSlot& slot : panel.Slots()) {
            for (const CommandRecord& command : slot.commands) {
                steps.push_back(Step(command.actionType, command.procedureName));
            }
        }
        return steps;
    }
    // What the procedure of the program holds, in order (undo markers left out).
    static std::vector<std::string> ProgramSteps(const ProcedurePlannedCommand& procedure) {
        std::vector<std::string> steps;
        for (std::int32_t k = 1; k < procedure.CommandsCount(); ++k) {
            const auto command = procedure.GetCommandOrNull(k);
            if (const auto* call = dynamic_cast<const ProcedurePlannedCommand*>(command.get())) {
                steps.push_back(Step(ActionEnum::Procedure, call->ProcedureName()));
            } else if (const auto* action =
                           dynamic_cast<const ActionPlannedCommand*>(command.get())) {
                steps.push_back(Step(action->Action(), std::nullopt));
            }
        }
        return steps;
    }
    // Every panel shows exactly its procedure of the program.
    void ExpectPanelsShowTheProgram() const {
        for (ProcedureHandlerW4* panel : representation->Procedures()) {
            const ProcedurePlannedCommand* planned =
                panel == representation->Console()
                    ? &logic->MainProcedure()
                    : logic->FindPlannedProcedure(*panel->ProcedureName());
            ASSERT_NE(planned, nullptr);
            EXPECT_EQ(PanelSteps(*panel), ProgramSteps(*planned)) << planned->Name();
        }
    }

    FieldHandlerW4Play* field = nullptr;
    LogicGameManagerW4* logic = nullptr;
    RepresentationManagerW4* representation = nullptr;
};

}  // namespace zefo::testing
