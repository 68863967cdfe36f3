/*
 * Runs the editor's procedure area, where one panel at a time is active and the toggles, the
 * positions input and the action buttons all work on it. Loading checks the whole task list, gives
 * every panel its record or a reset one, then makes the first panel active; saving asks the panels
 * for their records. Taps arrive as named events through OnCommand, while the widgets call their
 * handlers through listeners added in Start. When code updates a widget it does so without
 * notifying, so those listeners react only to the author. The start procedure is kept in
 * GameConfigW4, not in a panel.
 */
#include "world4/editor/ProcedureManagerW4Admin.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/ObjectCommand.h"
#include "framework/StringFormat.h"
#include "scene_common/PathsW4.h"
#include "world4/editor/FieldHandlerWAdmin.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/ActionColorButtonHandlerW4.h"
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"
#include "world4/task/CommandIconReferences.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {

namespace {

// Told in the editor's message line (or the log, without one).
void TellAuthor(const std::string& text) {
    if (auto* field = engine::Runtime::Get().FindFirstComponent<FieldHandlerWAdmin>()) {
        field->ShowMessage(text, true);
    } else {
        engine::Log::Info(text);
    }
}

// Decides which prefab OnAddNewAction builds: these four actions get a command with a parameter
// picture, the rest a plain one.
bool HasParameter(ActionEnum action) {
    return action == ActionEnum::SetPenWidth || action == ActionEnum::SetPenColor ||
           action == ActionEnum::SetStamp || action == ActionEnum::SetFill;
}

// The number only if the entire text is one: "12" gives 12, while "", "12a", " 5", "+5" and values
// beyond 32 bits give nothing. Callers that want to accept spaces or a plus sign must strip them
// first.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || last != end) {
        return std::nullopt;
    }
    return number;
}

// The button's icon shows the parameter in force, not the one just chosen (that one shows once
// a command runs, and nothing runs in the editor), so the command's parameter picture is set
// from the choice itself: the saved record must hold what the author picked.
void ShowChosenParameter(CommandWithParamHandlerW4& command, ActionButtonHandlerW4& button,
                         const std::string& eventCommand) {
    SpriteHandler* param = command.IconParam();
    if (param == nullptr) {
        return;
    }
    if (auto* width = dynamic_cast<ActionSetPenWidthButtonHandlerW4*>(&button)) {
        param->SetSprite(CommandIconReferences::PenWidthIconReference(width->Width()), true);
    } else if (auto* stamp = dynamic_cast<ActionSetStampButtonHandlerW4*>(&button)) {
        // The event's text wins when it is a whole number, so "3" shows stamp 3; otherwise the
        // button's own stamp number is used.
        const std::int32_t number = WholeNumber(eventCommand).value_or(stamp->StampNumber());
        param->SetSprite(CommandIconReferences::StampIconReference(number), true);
    } else if (auto* colour = dynamic_cast<ActionColorButtonHandlerW4*>(&button)) {
        // The action type is passed along because pen colour and fill share this button class. The
        // sprite is set first and then given the chosen colour.
        param->SetSprite(
            CommandIconReferences::ColorIconReference(button.ActionType(), colour->RandomColor()),
            true);
        param->AddColor(colour->Color());
    }
}

// False for buttons that are not colour buttons, so the caller can pass the result on for any
// action with a parameter.
bool RandomColorOf(const ActionButtonHandlerW4& button) {
    const auto* colour = dynamic_cast<const ActionColorButtonHandlerW4*>(&button);
    return colour != nullptr && colour->RandomColor();
}

// An empty record but for the panel's own name, so the panel wears its procedure's caption
// and colour rather than the template's.
// A new task's procedure: empty, and off until the author switches it on (an empty panel the
// child can't use only takes room).
ConfigDict ResetRecord(const ProcedureHandlerW4& procedure) {
    ConfigDict record = ConfigDict::object();
    if (const std::optional<ProcedureNameEnum> name = procedure.ProcedureName()) {
        record["procedure-name"] = std::string(EnumName(*name));
        // Main's record carries no "is-available" key, so this reset does not switch it off. A
        // panel without a name gets an entirely empty record.
        if (*name != ProcedureNameEnum::Main) {
            record["is-available"] = false;
        }
    }
    return record;
}

}  // namespace

void ProcedureManagerW4Admin::Awake() {
    SingletonComponentDestroy<ProcedureManagerW4Admin>::Awake();
    // Only the singleton instance may listen; a second registered manager would handle the same
    // tap again and add the command twice.
    if (!IsInstance()) {
        return;
    }
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name : {ADD_NEW_ACTION, PROCEDURE_PANEL_CLICK, COMMANDS_CONTAINER_CLICK}) {
        events.RegisterEventCommandListener(name, *this);
    }
}

void ProcedureManagerW4Admin::Start() {
    // Buttons and panels are paired by index, and the shorter list sets the limit, so extra
    // buttons stay unwired.
    for (std::size_t i = 0; i < _procedureButtons.size() && i < _procedures.size(); ++i) {
        if (engine::Button* button = _procedureButtons[i].Get()) {
            button->onClick.AddListener(
                [this, i] { OnProcedureButtonClick(_procedures[i].Get()); });
        }
    }
    if (engine::Toggle* toggle = _toggleIsAvailable.Get()) {
        // The new value is ignored here and in the two toggles below, because each handler reads
        // the state from the toggle itself.
        toggle->onValueChanged.AddListener([this](bool) { OnIsAvailableToggleClick(); });
    }
    if (engine::Toggle* toggle = _toggleIsShown.Get()) {
        toggle->onValueChanged.AddListener([this](bool) { OnIsShownToggleClick(); });
    }
    if (engine::Toggle* toggle = _toggleIsEditable.Get()) {
        toggle->onValueChanged.AddListener([this](bool) { OnIsEditableToggleClick(); });
    }
    if (engine::InputField* input = _inputPositionsCount.Get()) {
        // Taken when the author has finished typing: read at every keystroke, the "-" of "-1"
        // would already be turned into 13.
        input->onEndEdit.AddListener(
            [this, input](const std::string&) { OnInputPositionsCountValueChanged(*input); });
    }
    if (engine::Dropdown* dropdown = _dropdownActiveProcedure.Get()) {
        dropdown->onValueChanged.AddListener(
            [this](int) { OnDropDownActiveProcedureValueChange(); });
    }
}

void ProcedureManagerW4Admin::Initialize() {
    for (ProcedureHandlerW4* procedure : Procedures()) {
        // The reset record is built from the panel's own name, so the name survives the reset.
        procedure->Initialize(ResetRecord(*procedure));
    }
    const std::vector<ProcedureHandlerW4*> procedures = Procedures();
    SetActiveProcedure(procedures.empty() ? nullptr : procedures.front());
}

// Works in three passes: check the list, match records to panels, then fill the panels. The name
// checks all throw before the first panel is touched, so keep any new check on the list above the
// filling loop.
void ProcedureManagerW4Admin::Initialize(const ConfigList& proceduresList) {
    const std::vector<ProcedureHandlerW4*> procedures = Procedures();
    // Read whole first: the play scene's own checks, then every record must find its panel.
    ProcedureRecord::ReadTaskProcedures(proceduresList);
    // One slot per panel, null while no record names it. With panels Main, Proc1, Proc2, Proc3 and
    // a list holding only Proc2, the slots end as null, null, record, null. The pointers refer
    // into proceduresList, which must not change before the panels are filled.
    std::vector<const ConfigDict*> recordOf(procedures.size(), nullptr);
    for (const ConfigDict& record : proceduresList) {
        const auto name =
            ParseEnum<ProcedureNameEnum>(record.at("procedure-name").get<std::string>());
        bool found = false;
        for (std::size_t i = 0; i < procedures.size(); ++i) {
            if (procedures[i]->ProcedureName() == name) {
                // A filled slot means an earlier record had the same name; without this check the
                // later record would silently replace it.
                if (recordOf[i] != nullptr) {
                    throw GameException(FormatMessage("procedures list names procedure ({0}) twice",
                                                      {EnumName(name)}));
                }
                recordOf[i] = &record;
                found = true;
                break;
            }
        }
        if (!found) {
            throw GameException(
                FormatMessage("procedures list names procedure ({0}), which has "
                              "no panel in the editor",
                              {EnumName(name)}));
        }
    }
    for (std::size_t i = 0; i < procedures.size(); ++i) {
        procedures[i]->Initialize(recordOf[i] != nullptr ? *recordOf[i]
                                                         : ResetRecord(*procedures[i]));
    }
    SetActiveProcedure(procedures.empty() ? nullptr : procedures.front());

    engine::Dropdown* dropdown = _dropdownActiveProcedure.Get();
    if (dropdown == nullptr) {
        return;
    }
    // The start procedure comes from the configuration, so the configuration must already hold the
    // loaded task's value when this runs.
    const std::optional<ProcedureNameEnum>& start =
        GameConfigW4::INSTANCE().ActiveProcedureOnStart();
    if (!start) {
        // Option 0 is "None".
        dropdown->SetValueWithoutNotify(0);
    } else if (*start != ProcedureNameEnum::Main) {
        // The enum's numeric value serves as the option index, so the dropdown's options must stay
        // in the enum's order. Setting it without notifying keeps the configuration from being
        // written back.
        dropdown->SetValueWithoutNotify(static_cast<int>(*start));
    }
}

// The records are passed on as the panels give them, empty places included;
// ManagedProcedures::Records trims them afterwards.
ConfigList ProcedureManagerW4Admin::SaveStatus() const {
    ConfigList records;
    for (ProcedureHandlerW4* procedure : Procedures()) {
        if (!IsMain(*procedure)) {
            records.push_back(procedure->SaveStatus());
        }
    }
    return records;
}

// Null is accepted: it hides and deselects every panel and leaves the toggles and the input
// showing what they showed before. The handlers then find no active panel and change nothing.
void ProcedureManagerW4Admin::SetActiveProcedure(ProcedureHandlerW4* procedureHandler) {
    _activeProcedure = procedureHandler;
    for (ProcedureHandlerW4* procedure : Procedures()) {
        if (procedure != procedureHandler) {
            procedure->SetIsSelected(false);
            procedure->gameObject()->SetActive(false);
        }
    }
    if (procedureHandler == nullptr) {
        return;
    }
    procedureHandler->gameObject()->SetActive(true);
    procedureHandler->SetIsSelected(true);
    if (engine::Toggle* toggle = _toggleIsAvailable.Get()) {
        // A notifying setter would run the click handler and write the option straight back to the
        // panel. The same holds for the two toggles below.
        toggle->SetIsOnWithoutNotify(procedureHandler->IsAvailable());
    }
    if (engine::Toggle* toggle = _toggleIsShown.Get()) {
        toggle->SetIsOnWithoutNotify(procedureHandler->IsShown());
    }
    if (engine::Toggle* toggle = _toggleIsEditable.Get()) {
        toggle->SetIsOnWithoutNotify(procedureHandler->IsEditable());
    }
    if (engine::InputField* input = _inputPositionsCount.Get()) {
        // An unlimited panel shows its count as -1, which PositionsCountFromText accepts back
        // unchanged.
        input->SetTextWithoutNotify(std::to_string(procedureHandler->MaxContainersCount()));
    }
}

void ProcedureManagerW4Admin::OnProcedureButtonClick(ProcedureHandlerW4* procedureClicked) {
    SetActiveProcedure(procedureClicked);
}

// Copies the toggle's present state to the active panel, so it must run after the toggle has
// changed. Without an active panel or a toggle it does nothing, and the same goes for the next two
// handlers.
void ProcedureManagerW4Admin::OnIsAvailableToggleClick() {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    const engine::Toggle* toggle = _toggleIsAvailable.Get();
    if (active != nullptr && toggle != nullptr) {
        active->SetIsAvailable(toggle->isOn());
    }
}

void ProcedureManagerW4Admin::OnIsShownToggleClick() {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    const engine::Toggle* toggle = _toggleIsShown.Get();
    if (active != nullptr && toggle != nullptr) {
        active->SetIsShown(toggle->isOn());
    }
}

void ProcedureManagerW4Admin::OnIsEditableToggleClick() {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    const engine::Toggle* toggle = _toggleIsEditable.Get();
    if (active != nullptr && toggle != nullptr) {
        active->SetIsEditable(toggle->isOn());
    }
}

// Turns typed text into a count the panels accept, or nothing for a blank text. Examples: " +5 "
// gives 5, "-1" stays -1 for unlimited, and "0", "14", "-2" and "abc" all give 13.
std::optional<std::int32_t> ProcedureManagerW4Admin::PositionsCountFromText(std::string_view text) {
    // " 5" and "+5" are the five they look like.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // The plus is dropped only before something other than a minus. "+-1" keeps it, fails to parse
    // and becomes 13, where dropping it would have turned the text into the unlimited count.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    // Checked after trimming, so a text of spaces counts as empty too.
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> number = WholeNumber(text);
    // Unlimited lies outside the 1 to 13 range and so needs its own exception.
    if (!number || (*number != ProcedureHandlerW4::UNLIMITED &&
                    (*number < MIN_POSITIONS || *number > MAX_POSITIONS))) {
        return MAX_POSITIONS;
    }
    return number;
}

void ProcedureManagerW4Admin::OnInputPositionsCountValueChanged(
    engine::InputField& inputPositions) {
    const std::optional<std::int32_t> count = PositionsCountFromText(inputPositions.text());
    // A blank input is left blank and the panel keeps its count.
    if (!count) {
        return;
    }
    // The corrected number is shown even when the panel's count stays the same, so typing 99 on a
    // panel of 13 still ends with 13 in the input.
    inputPositions.SetTextWithoutNotify(std::to_string(*count));
    ProcedureHandlerW4* active = _activeProcedure.Get();
    // A new count replaces every container; leaving the field unchanged must not wipe the
    // commands the author placed.
    if (active != nullptr && active->MaxContainersCount() != *count) {
        active->SetContainersCount(*count);
    }
}

// Builds a command object from the tapped button and offers it to the active panel. The object
// exists before the panel has agreed to take it, so each path that fails after the creation has to
// destroy it; the two early returns come before anything is created.
void ProcedureManagerW4Admin::OnAddNewAction(ActionButtonHandlerW4& actionButton,
                                             const std::string& eventCommand) {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    if (active == nullptr) {
        engine::Log::Info("Is not posibble add next command");
        return;
    }
    if (active->ProcedureName() == ProcedureNameEnum::Main) {
        // The game refuses a task that brings a main program: it is the child's to build.
        TellAuthor(MAIN_NOT_EDITABLE);
        return;
    }
    const ActionEnum action = actionButton.ActionType();
    CommandHandlerW4* command = nullptr;
    if (!HasParameter(action)) {
        command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandHandlerW4>(
            PathsW4::Paths::COMMAND, std::nullopt);
        std::optional<ProcedureNameEnum> procedureName;
        // Only a procedure button supplies a name; for other buttons the command is initialized
        // without one.
        if (const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(&actionButton)) {
            procedureName = call->ProcedureName();
        }
        command->Initialize(action, actionButton.GetIconActionSpriteHandler(), procedureName);
    } else {
        auto* withParam =
            GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandWithParamHandlerW4>(
                PathsW4::Paths::COMMAND_WITH_PARAM, std::nullopt);
        withParam->Initialize(action, actionButton.GetIconActionSpriteHandler(),
                              actionButton.GetIconParamSpriteHandler(),
                              RandomColorOf(actionButton));
        // Must follow Initialize, which is given the button's current parameter icon; this call
        // then replaces that picture with the chosen parameter.
        ShowChosenParameter(*withParam, actionButton, eventCommand);
        command = withParam;
    }
    // A refusal leaves the command with no owner, so its whole game object is destroyed, not just
    // the component.
    if (!active->AddCommand(command)) {
        engine::Destroy(command->gameObject());
        engine::Log::Info("Is not posibble add next command");
    }
}

// Acts on the active panel whichever object raised the event, since the event's payload is not
// passed on.
void ProcedureManagerW4Admin::OnProcedurePanelClick() {
    if (ProcedureHandlerW4* active = _activeProcedure.Get()) {
        active->RemoveLastCommand();
    }
}

// Stores the choice in the configuration at once. It goes by the option's caption, not its index,
// so captions other than "None" must be spelled like the enum's names: "Proc2" is parsed to
// ProcedureNameEnum::Proc2.
void ProcedureManagerW4Admin::OnDropDownActiveProcedureValueChange() {
    const engine::Dropdown* dropdown = _dropdownActiveProcedure.Get();
    if (dropdown == nullptr) {
        return;
    }
    const std::string caption = dropdown->captionText();
    if (caption == NONE_CAPTION) {
        GameConfigW4::INSTANCE().SetActiveProcedureOnStart(std::nullopt);
    } else {
        GameConfigW4::INSTANCE().SetActiveProcedureOnStart(ParseEnum<ProcedureNameEnum>(caption));
    }
}

// Routes the three events registered in Awake; other names fall through without effect. The object
// matters only for a new action, where a missing or wrong one throws instead of being skipped.
void ProcedureManagerW4Admin::OnCommand(const std::string& eventName,
                                        const std::string& eventCommand,
                                        const std::any& objectCommand) {
    if (eventName == ADD_NEW_ACTION) {
        // The object is passed as a GameObjectHandler and narrowed to an action button; null means
        // it was something else.
        auto* button = ObjectDynamicAs<ActionButtonHandlerW4, GameObjectHandler>(objectCommand);
        if (button == nullptr) {
            throw GameException(FormatMessage(
                "event ({0}) must carry an action button, found ({1})",
                {eventName, objectCommand.has_value() ? objectCommand.type().name() : "null"}));
        }
        OnAddNewAction(*button, eventCommand);
    } else if (eventName == PROCEDURE_PANEL_CLICK || eventName == COMMANDS_CONTAINER_CLICK) {
        OnProcedurePanelClick();
    }
}

// Leaves out references that give null, so callers can use each pointer unchecked. Positions here
// can therefore differ from those in _procedures; don't mix the two kinds of index.
std::vector<ProcedureHandlerW4*> ProcedureManagerW4Admin::Procedures() const {
    std::vector<ProcedureHandlerW4*> procedures;
    for (const engine::ObjectRef<ProcedureHandlerW4>& procedure : _procedures) {
        if (ProcedureHandlerW4* panel = procedure.Get()) {
            procedures.push_back(panel);
        }
    }
    return procedures;
}

// A panel without a name compares unequal to Main, so it is treated as a sub-procedure and its
// record is saved.
bool ProcedureManagerW4Admin::IsMain(const ProcedureHandlerW4& procedure) {
    return procedure.ProcedureName() == ProcedureNameEnum::Main;
}

// The names are the template's field keys and must match it exactly. The order inside "procedures"
// and "procedureButtons" matters as well: Start pairs them by index, and the first panel becomes
// active on loading.
void ProcedureManagerW4Admin::Bind(engine::FieldBinder& binder) {
    binder.Field("procedures", _procedures);
    binder.Field("procedureButtons", _procedureButtons);
    binder.Field("toggleIsAvailable", _toggleIsAvailable);
    binder.Field("toggleIsShown", _toggleIsShown);
    binder.Field("toggleIsEditable", _toggleIsEditable);
    binder.Field("inputPositionsCount", _inputPositionsCount);
    binder.Field("dropdownActiveProcedure", _dropdownActiveProcedure);
}

}  // namespace zefo
