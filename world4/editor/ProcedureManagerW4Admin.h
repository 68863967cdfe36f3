#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/ConfigDict.h"
#include "framework/EventCommandListener.h"
#include "framework/SingletonComponentDestroy.h"
#include "world4/play/ProcedureHandlerW4.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

namespace zefo {

class ActionButtonHandlerW4;

// The editor's procedure area: the author builds a task's prepared procedures on the same panels
// and action buttons the player uses, and sets each procedure's options. One per editor scene.
//
// Template fields (references relative to the manager's object): "procedures" (the panels, Main
// first, then Proc1 to Proc3), "procedureButtons" (one button per panel, same order),
// "toggleIsAvailable", "toggleIsShown", "toggleIsEditable", "inputPositionsCount",
// "dropdownActiveProcedure" (options "None", "Proc1", "Proc2", "Proc3").
class ProcedureManagerW4Admin final : public SingletonComponentDestroy<ProcedureManagerW4Admin>,
                                      public EventCommandListener {
public:
    static constexpr const char* ADD_NEW_ACTION = "Add-new-action";
    static constexpr const char* PROCEDURE_PANEL_CLICK = "Procedure-panel-click";
    static constexpr const char* COMMANDS_CONTAINER_CLICK = "Program-commands-container-click";
    static constexpr const char* NONE_CAPTION = "None";
    // Counts the positions input keeps; anything else becomes MAX_POSITIONS.
    static constexpr std::int32_t MIN_POSITIONS = 1;
    static constexpr std::int32_t MAX_POSITIONS = 13;
    // Why a command tapped while Main is the active panel is not added.
    static constexpr const char* MAIN_NOT_EDITABLE =
        "Main is the child's own program and is not part of a task: choose Proc1, Proc2 or "
        "Proc3 to put commands in.";

    // Registers for the three events.
    void Awake() override;
    // Wires the buttons, toggles, input and dropdown.
    void Start() override;

    // A new level: every panel is reset; the first becomes active.
    void Initialize();
    // A loaded task: each record of the "procedures" list goes to the panel of its
    // "procedure-name"; panels no record names are reset. The whole list is read first, so a bad
    // one (a record without a name, a name without a panel, a name twice) throws GameException
    // and changes nothing. Then the first panel becomes active and the start-procedure dropdown
    // shows the configuration's start procedure.
    void Initialize(const ConfigList& proceduresList);
    // The records of the sub-procedure panels, in panel order: the task's "procedures" list. The
    // main program's panel is left out: a task's list holds only sub-procedures.
    ConfigList SaveStatus() const;

    // Only this panel is active and selected; the toggles and the positions input show its
    // options.
    void SetActiveProcedure(ProcedureHandlerW4* procedureHandler);
    void OnProcedureButtonClick(ProcedureHandlerW4* procedureClicked);
    void OnIsAvailableToggleClick();
    void OnIsShownToggleClick();
    void OnIsEditableToggleClick();
    // The input's text: "" does nothing; -1 (unlimited) and 1..13 are kept, anything else
    // becomes 13. The input shows the number, and the active panel takes it as its count; the
    // same count again leaves the panel (and its commands) as it is.
    void OnInputPositionsCountValueChanged(engine::InputField& inputPositions);
    // A command made from the button is added to the active panel; a refused one is destroyed.
    // The event command carries the stamp a stamp button chose.
    void OnAddNewAction(ActionButtonHandlerW4& actionButton, const std::string& eventCommand = "");
    // Removes the active panel's last command.
    void OnProcedurePanelClick();
    // "None" clears the configuration's start procedure; another caption names it.
    void OnDropDownActiveProcedureValueChange();

    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // The positions input's rule, on its own.
    static std::optional<std::int32_t> PositionsCountFromText(std::string_view text);

    ProcedureHandlerW4* ActiveProcedure() const { return _activeProcedure.Get(); }
    std::vector<ProcedureHandlerW4*> Procedures() const;

    void Bind(engine::FieldBinder& binder) override;

private:
    static bool IsMain(const ProcedureHandlerW4& procedure);

    std::vector<engine::ObjectRef<ProcedureHandlerW4>> _procedures;
    std::vector<engine::ObjectRef<engine::Button>> _procedureButtons;
    engine::ObjectRef<ProcedureHandlerW4> _activeProcedure;
    engine::ObjectRef<engine::Toggle> _toggleIsAvailable;
    engine::ObjectRef<engine::Toggle> _toggleIsShown;
    engine::ObjectRef<engine::Toggle> _toggleIsEditable;
    engine::ObjectRef<engine::InputField> _inputPositionsCount;
    engine::ObjectRef<engine::Dropdown> _dropdownActiveProcedure;
};

}  // namespace zefo
