/*
 * Judges a running game against six numbered rules around each step of a scripted play. BeforeStep
 * notes the state a console tap will meet and whether a navigation tap will be ignored; AfterStep
 * compares the game with those notes and returns the first broken rule, or nothing. A log sink
 * collects errors from construction to destruction, and AfterStep reports them as well. The two
 * calls must come in pairs around the step, since AfterStep relies on what BeforeStep stored.
 */
#include "world4/play/PlayInvariants.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/EnumNames.h"
#include "world4/logic/ProcedurePlannedCommand.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/PlayStateDump.h"
#include "world4/play/PlayTouchTargets.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo {

namespace {

// The checks dereference the robot and both managers on the strength of this test, so AfterStep
// runs them only once it has passed.
bool Loaded(const FieldHandlerW4Play* field) {
    return field != nullptr && field->IsLevelLoadEnded() && field->Robot() != nullptr &&
           field->LogicManager() != nullptr && field->RepreManager() != nullptr;
}

bool QueueEmpty(const FieldHandlerW4Play& field) {
    return !field.RepreManager()->IsExistsNextInstruction();
}

// The steady state in which the picture is the history's: nothing runs, waits or is picked.
bool AtRest(const FieldHandlerW4Play& field) {
    // A replay resets the scene and runs the history again, so it may start only when there is no
    // run, queue, pause, procedure editing or open picker for it to disturb.
    return field.GetGameState() == GameState::OnIdle && QueueEmpty(field) &&
           !PlayStateDump::IsPaused(field) && field.RepreManager()->IsConsoleActive() &&
           PlayTouchTargets(field).OpenPicker() == nullptr;
}

// The rule numbers: 1 panels match the program, 2 no error logged, 3 effect of a console tap, 4
// replay gives the same drawings, 5 when the robot may be dragged, 6 enabled buttons are usable.
PlayInvariants::Broken Break(int invariant, std::string message) {
    return {invariant, std::move(message)};
}

// An action as a panel shows it: the name, and for a call the procedure called.
std::string Shown(const ConfigDict& action) {
    // Action "a" with procedure "b" gives "a b". PanelsShowThePrograms builds the same form from
    // the panel's records, so the two spellings have to change together.
    std::string text = action["action"].get<std::string>();
    if (action.contains("procedure")) {
        text += " " + action["procedure"].get<std::string>();
    }
    return text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text = "[";
    for (const std::string& item : items) {
        // A size above 1 means an item already follows the bracket: "a" and "b" give "[a, b]", and
        // an empty list gives "[]".
        text += (text.size() > 1 ? ", " : "") + item;
    }
    return text + "]";
}

// Whether procedure, through its calls, reaches target.
bool Reaches(const ProcedurePlannedCommand& procedure, ProcedureNameEnum target,
             std::set<ProcedureNameEnum>& seen) {
    if (procedure.ProcedureName() == target) {
        return true;
    }
    // A procedure met before is not entered again, which ends the recursion when calls already
    // form a loop and saves repeated work when two branches call the same procedure.
    if (!seen.insert(procedure.ProcedureName()).second) {
        return false;
    }
    for (std::int32_t k = 1; k < procedure.CommandsCount(); ++k) {
        if (const auto call = As<ProcedurePlannedCommand>(procedure.GetCommandOrNull(k))) {
            if (Reaches(*call, target, seen)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

PlayInvariants::PlayInvariants() {
    // The sink captures this object, so it must be removed before the object goes; the destructor
    // does that.
    _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error) {
            return;
        }
        // The lock lets an error be logged on another thread while AfterStep reads the text.
        const std::lock_guard lock(_mutex);
        // Only the first error is kept, as later ones may be mere consequences of it. It stays
        // set, so each following AfterStep reports rule 2 again.
        if (_firstError.empty()) {
            _firstError = std::string(text);
        }
    });
}

PlayInvariants::~PlayInvariants() {
    engine::Log::RemoveSink(_sink);
}

void PlayInvariants::BeforeStep(FieldHandlerW4Play* field, const ConfigDict& step) {
    // Drops a tap left from an earlier step, so that it can't be judged against this one.
    _consoleTap.reset();
    // While paused, or with a picker open (the tap only closes it), a tap on the navigation does
    // nothing: no reload, no fresh paper.
    _navIgnored = Loaded(field) &&
                  ((PlayStateDump::IsPaused(*field) && !field->IsResumePending()) ||
                   PlayTouchTargets(*field).OpenPicker() != nullptr);
    if (!Loaded(field) || !step.contains("tap_console")) {
        return;
    }
    ConsoleTap tap;
    tap.state = field->GetGameState();
    tap.pickerOpen = PlayTouchTargets(*field).OpenPicker() != nullptr;
    // A pause ended by the step before is over by the time this tap lands.
    tap.paused = PlayStateDump::IsPaused(*field) && !field->IsResumePending();
    // Program and failed count are taken now because the tap itself may change both.
    tap.main = PlayStateDump::Program(field->LogicManager()->MainProcedure());
    tap.failed = field->LogicManager()->GetCountOfUnexecutedCommands();
    _consoleTap = std::move(tap);
}

std::optional<PlayInvariants::Broken> PlayInvariants::AfterStep(FieldHandlerW4Play* field,
                                                                const ConfigDict& step) {
    {
        // Comes before the test for a loaded field, so errors logged during loading are reported
        // too.
        const std::lock_guard lock(_mutex);
        if (!_firstError.empty()) {
            return Break(2, "an error was logged: " + _firstError);
        }
    }
    // After a clean the paper no longer shows what the history would draw, so the replay check is
    // suspended until a navigation or an undo makes the two agree again.
    if (step.value("tool", "") == "clean") {
        _paperCleaned = true;
    }
    if (step.contains("nav") && !_navIgnored) {
        _paperCleaned = false;
    }
    if (!Loaded(field)) {
        return std::nullopt;
    }
    if (_consoleTap) {
        // Copied and cleared first, so one tap is judged once whichever way this function returns.
        const ConsoleTap before = *_consoleTap;
        _consoleTap.reset();
        const ConfigDict after = PlayStateDump::Program(field->LogicManager()->MainProcedure());
        ConfigDict expected = before.main;
        bool checked = true;
        std::string rule;
        // The order of the cases matters: a pause or an open picker outranks the game state, so a
        // tap during a paused run must leave the program as it was.
        if (before.paused) {
            rule = "paused";
        } else if (before.pickerOpen) {
            // A tap outside an open picker only closes it.
            rule = "with a picker open";
        } else if (before.state == GameState::Moving) {
            // A run that ended within the tap's frames met the release idle: judged only when
            // the robot still moves after it.
            rule = "while the robot moves";
            checked = field->GetGameState() == GameState::Moving;
        } else if (before.state == GameState::Error) {
            rule = "in Error";
            // The unexecuted commands are taken off the end: five actions with two unexecuted
            // leave three. The test for empty stops the loop if the count exceeds the program's
            // length.
            for (int k = 0; k < before.failed && !expected.empty(); ++k) {
                expected.erase(expected.size() - 1);
            }
            if (field->GetGameState() != GameState::OnIdle) {
                return Break(3, "a console tap in Error left the game " +
                                    std::string(EnumName(field->GetGameState())));
            }
        } else if (before.state == GameState::OnIdle) {
            rule = "idle";
            // An idle tap undoes one action, so a, b, c becomes a, b. An empty program must stay
            // empty, and then a cleaned paper stays marked as cleaned.
            if (!expected.empty()) {
                expected.erase(expected.size() - 1);
                // Only the undo itself is judged: a later step may add again.
                _paperCleaned = false;
            }
        } else {
            // In other states there is no expectation to compare with.
            checked = false;
        }
        if (checked && after != expected) {
            return Break(3, "a console tap " + rule + " turned the main program " +
                                before.main.dump() + " into " + after.dump() + ", not " +
                                expected.dump());
        }
        // Reached only when the tap did what was expected, so the replay check further down may
        // run again within this same call.
        if (checked && before.state == GameState::Error) {
            _paperCleaned = false;
        }
    }
    if (field->IsIdle()) {
        if (auto broken = PanelsShowThePrograms(*field)) {
            return broken;
        }
    }
    if (auto broken = DragOnlyWhenAllowed(*field)) {
        return broken;
    }
    if (auto broken = EnabledButtonsAreAccepted(*field)) {
        return broken;
    }
    // Placed after the other checks because it alone works on the game: they take the field as
    // const, while this one resets and redraws the scene.
    if (!_paperCleaned && AtRest(*field)) {
        if (auto broken = ReplayDrawsTheSame(*field)) {
            return broken;
        }
    }
    // Asked a second time because the checks above, the replay in particular, run game code that
    // may log errors of its own.
    const std::lock_guard lock(_mutex);
    if (!_firstError.empty()) {
        return Break(2, "an error was logged: " + _firstError);
    }
    return std::nullopt;
}

std::optional<PlayInvariants::Broken> PlayInvariants::PanelsShowThePrograms(
    const FieldHandlerW4Play& field) {
    const LogicGameManagerW4& logic = *field.LogicManager();
    for (const ProcedureHandlerW4* panel : field.RepreManager()->Procedures()) {
        // A panel not given a procedure has no program to be compared with.
        if (!panel->ProcedureName()) {
            continue;
        }
        const std::string name(EnumName(*panel->ProcedureName()));
        const ProcedurePlannedCommand* procedure =
            logic.FindPlannedProcedure(*panel->ProcedureName());
        if (procedure == nullptr) {
            return Break(1, "panel " + name + " has no procedure in the program");
        }
        std::vector<std::string> program;
        for (const ConfigDict& action : PlayStateDump::Program(*procedure)) {
            program.push_back(Shown(action));
        }
        std::vector<std::string> shown;
        // The places are flattened, oldest command first: places holding x, x and y give x, x, y.
        // Order and content are compared with the program, not how commands are stacked into
        // places.
        for (const PanelSlot& slot : panel->Slots()) {
            for (const CommandRecord& command : slot.commands) {
                std::string text(EnumName(command.actionType));
                if (command.actionType == ActionEnum::Procedure && command.procedureName) {
                    text += " " + std::string(EnumName(*command.procedureName));
                }
                shown.push_back(text);
            }
        }
        // The places in view have their containers, and those show what the places hold.
        const std::int32_t from = panel->FirstShownIndex();
        // With 10 places, the first shown at 7 and room for 5, this gives 10, so three containers
        // are due. If the first index lies past the end, the difference is negative and is raised
        // to 0 before the unsigned cast.
        const std::int32_t to = std::min(panel->SlotsCount(), from + panel->MaxShownContainers());
        if (panel->ShownContainers().size() != static_cast<std::size_t>(std::max(0, to - from))) {
            return Break(
                1, "panel " + name + " has " + std::to_string(panel->ShownContainers().size()) +
                       " live containers for " + std::to_string(to - from) + " places in view");
        }
        for (std::int32_t k = from; k < to; ++k) {
            const std::vector<CommandRecord>& commands =
                panel->Slots()[static_cast<std::size_t>(k)].commands;
            const CommandsContainerHandlerW4* container = panel->ShownContainer(k);
            if (container == nullptr || !container->gameObject()->activeSelf()) {
                return Break(1, "place " + std::to_string(k) + " of panel " + name +
                                    " is in view without a container");
            }
            const CommandsContainerCounterHandlerW4* counter = container->Counter();
            // A container without a counter has no badge to be wrong, so the expected number
            // stands in for it.
            const std::size_t badge =
                counter != nullptr ? static_cast<std::size_t>(counter->Count()) : commands.size();
            const CommandHandlerW4* top = container->GetLastCommandOrNull();
            // An empty place must have no top command; otherwise the top must have the action type
            // of the last record, the newest.
            const bool topRight =
                commands.empty()
                    ? top == nullptr
                    : top != nullptr && top->ActionType() == commands.back().actionType;
            if (container->Records() != commands || badge != commands.size() || !topRight) {
                return Break(1, "the container of place " + std::to_string(k) + " of panel " +
                                    name + " shows " + std::to_string(container->CommandsCount()) +
                                    " commands under a badge of " + std::to_string(badge) +
                                    " for the " + std::to_string(commands.size()) +
                                    " the place holds");
            }
        }
        if (shown != program) {
            return Break(1, "panel " + name + " shows " + Join(shown) + " but the program holds " +
                                Join(program));
        }
    }
    return std::nullopt;
}

std::optional<PlayInvariants::Broken> PlayInvariants::ReplayDrawsTheSame(
    FieldHandlerW4Play& field) {
    // Template drawings are left out, so only the drawings made in play are compared.
    const auto drawn = [&field] {
        ConfigDict own = ConfigDict::array();
        for (const ConfigDict& drawing : PlayStateDump::Drawings(field)) {
            if (!drawing["template"].get<bool>()) {
                own.push_back(drawing);
            }
        }
        return own;
    };
    const ConfigDict before = drawn();
    LogicGameManagerW4& logic = *field.LogicManager();
    RepresentationManagerW4& representation = *field.RepreManager();
    // The redraw an undo makes, without taking anything away.
    representation.ResetScene(false);
    logic.ResetScene(false);
    // The history is read after the logic's reset, which therefore has to leave it in place.
    for (const auto& command : logic.GetRobotCommandsHisotry(false)) {
        representation.AddCommand(command);
    }
    // The commands are only queued until this call; the second snapshot would otherwise be taken
    // without them.
    representation.ExecuteAllInstructions();
    logic.AddToVisitedTiles(field.GetNearestTile());
    representation.CheckAndSetVisibilityForFillButton(false);
    representation.SetEnalbedOrDisabledAfterUndoClick(
        logic.MainProcedure().GetCountOfSelectedAction(ActionEnum::Sticker));
    representation.ResetCounterForSelectingExecutingCommand();
    const ConfigDict after = drawn();
    // Both snapshots are arrays, so the order of the drawings counts as well as their content.
    if (after != before) {
        return Break(4, "replaying the history changed the drawings from " + before.dump() +
                            " to " + after.dump());
    }
    return std::nullopt;
}

std::optional<PlayInvariants::Broken> PlayInvariants::DragOnlyWhenAllowed(
    const FieldHandlerW4Play& field) {
    const RobotHandlerW4Play* robot = field.Robot();
    // The rule works one way: a robot that takes no drag is accepted in any state.
    if (robot == nullptr || !robot->IsDraggable()) {
        return std::nullopt;
    }
    const GameState state = field.GetGameState();
    if (state != GameState::OnIdle) {
        return Break(5, "the robot takes a drag while the game is " + std::string(EnumName(state)));
    }
    if (!field.RepreManager()->IsConsoleActive()) {
        return Break(5, "the robot takes a drag while a procedure is edited");
    }
    if (field.LogicManager()->IsStillDrawingObliqueLine()) {
        return Break(5, "the robot takes a drag while an oblique line is open");
    }
    return std::nullopt;
}

std::optional<PlayInvariants::Broken> PlayInvariants::EnabledButtonsAreAccepted(
    const FieldHandlerW4Play& field) {
    const LogicGameManagerW4& logic = *field.LogicManager();
    const RepresentationManagerW4& representation = *field.RepreManager();
    const bool console = representation.IsConsoleActive();
    const GameState state = field.GetGameState();
    if (console && state == GameState::OnIdle) {
        const auto* fill = representation.GetActionButtonHandler<ActionSetFillButtonHandlerW4>();
        // Only an enabled button can break the rule; one that is disabled though a fill would be
        // possible is not reported.
        if (fill != nullptr && fill->IsEnabled() && !logic.CanFill()) {
            return Break(6, "the fill button is enabled but a fill would be refused now");
        }
    }
    const ProcedurePlannedCommand* active = logic.ActivePlannedProcedure();
    // Calls are judged in two situations: with the console active and the game idle, or with a
    // procedure being edited and the game Sleeping. Other combinations are passed over.
    if (active == nullptr || (!console && state != GameState::Sleeping) ||
        (console && state != GameState::OnIdle)) {
        return std::nullopt;
    }
    for (const ActionButtonHandlerW4* button : representation.ActionButtons()) {
        const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(button);
        // The active procedure's own button is skipped: Reaches would match its name at once and
        // report a cycle.
        if (call == nullptr || !call->IsEnabled() ||
            call->ProcedureName() == active->ProcedureName()) {
            continue;
        }
        const std::string called(EnumName(call->ProcedureName()));
        const ProcedurePlannedCommand* procedure =
            logic.FindPlannedProcedure(call->ProcedureName());
        if (procedure == nullptr) {
            return Break(
                6, "the call button of " + called + " is enabled but the program has no " + called);
        }
        std::set<ProcedureNameEnum> seen;
        // Adding the call links the active procedure to the called one, so a cycle closes if the
        // called one already leads back. If P calls Q and Q is being edited, P's button must be
        // disabled, as its call would make Q, P, Q.
        if (Reaches(*procedure, active->ProcedureName(), seen)) {
            return Break(6, "the call button of " + called + " is enabled in " +
                                std::string(EnumName(active->ProcedureName())) +
                                ", where its call would close a cycle");
        }
    }
    return std::nullopt;
}

}  // namespace zefo
