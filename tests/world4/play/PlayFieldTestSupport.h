#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/EventCommandListener.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"
#include "framework/ObjectCommand.h"
#include "framework/SceneMode.h"
#include "scene_common/PathsW4.h"
#include "scene_common/TileHandlerW4.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/PlayField.h"
#include "world4/play/RepresentationManagerW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/play/LogicGameManagerW4.h"
#include "world4/logic/RandomSource.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/logic/SetSelectStruct.h"
#include "world4/task/GameConfigW4.h"

namespace zefo::testing {

// One event as a listener saw it; the selection when the event carried one.
struct SeenEvent {
    std::string name;
    std::string command;
    std::optional<SetSelectStruct> select;
};

class EventRecorder final : public EventCommandListener {
public:
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(name, *this);
        }
    }
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override {
        const SetSelectStruct* select = ObjectAs<SetSelectStruct>(objectCommand);
        seen.push_back(
            {eventName, eventCommand, select != nullptr ? std::optional(*select) : std::nullopt});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SeenEvent& event : seen) {
            names.push_back(event.name);
        }
        return names;
    }
    std::vector<SeenEvent> seen;
};

// A play field over the game's own templates (PlayField) with a run loop as the play
// controller drives it.
class PlayFieldTest : public ::testing::Test {
protected:
    PlayFieldTest() {
        GameConfigW4& config = GameConfigW4::INSTANCE();
        config.ResetAllVariables();
        config.SetRobotHeading(RobotHeadingEnum::East);
        RandomSource::Process().Seed(11);
        events.Listen({"On-add-next-command-for-execute", "Error-feedback",
                       "On-incorrect-next-command-for-execute", "Set-pen-color", "Set-pen-width"});
    }

    // rows x columns tiles without the holes, the robot on home, then the logic initialised from
    // the procedures list and the representation set up.
    void BuildField(int rows, int columns, GridStep home, const std::vector<GridStep>& holes = {},
                    const ConfigList& procedures = {}) {
        events.seen.clear();
        const PlayField built = PlayField::Build(runtime, rows, columns, home, holes, procedures);
        field = built.field;
        area = built.area;
        drawings = built.drawings;
        homeTile = built.homeTile;
        robot = built.robot;
        logic = built.logic;
        representation = built.representation;
    }

    // An action of the player: the action and its undo marker at the end of the main program.
    void Act(ActionEnum action) {
        logic->AddActionToProcedure(action);
        logic->AddHistoryUndoPlannedCommand();
    }
    void ActFill(engine::Color color = {1, 0, 0, 1}) {
        logic->AddActionSetFillToProcedure(color, false);
        logic->AddHistoryUndoPlannedCommand();
    }
    void ActPenColor(engine::Color color) {
        logic->AddActionSetPenColorToProcedure(color, false);
        logic->AddHistoryUndoPlannedCommand();
    }

    // One tick of the play controller's timer. False once nothing is left to do or the command
    // failed ("Error-feedback" stops the controller's timer).
    bool RunStep() {
        if (!representation->IsExistsNextInstruction()) {
            if (!logic->IsExistsNextCommand()) {
                return false;
            }
            const std::size_t seen = events.seen.size();
            representation->AddCommand(logic->GetNextCommandOrNull());
            for (std::size_t k = seen; k < events.seen.size(); ++k) {
                if (events.seen[k].name == "Error-feedback") {
                    return false;
                }
            }
        }
        if (representation->IsExistsNextInstruction()) {
            representation->ExecuteNextInstruction();
        }
        return true;
    }
    // Ticks until the program is exhausted and the queue used up; the number of ticks.
    int RunToEnd() {
        int ticks = 0;
        while (RunStep() && ticks < 1'000'000) {
            ++ticks;
        }
        return ticks;
    }

    engine::Vector2 RobotAt() const {
        const engine::Vector3 position = robot->Position();
        return {position.x, position.y};
    }
    static engine::Vector2 TileAt(int row, int column) { return {2.0f * column, -2.0f * row}; }
    static std::vector<DrawningHandlerW4*> Drawings() {
        return DrawingManagerW4Play::INSTANCE().Drawings();
    }

    HeadlessPlay play{{.services = HeadlessPlay::Services::Fresh,
                       .layers = {"Background", "UnderTiles", "Tiles", "Carpet", "Coulisses",
                                  "Panels", "Default"},
                       .mode = SceneMode::Play}};
    engine::Runtime& runtime = play.runtime();
    EventRecorder events;
    GameObjectHandler* field = nullptr;
    GameObjectHandler* area = nullptr;
    engine::GameObject* drawings = nullptr;
    TileHandlerW4* homeTile = nullptr;
    RobotHandlerW4Play* robot = nullptr;
    LogicGameManagerW4* logic = nullptr;
    RepresentationManagerW4* representation = nullptr;
};

}  // namespace zefo::testing
