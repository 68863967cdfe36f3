/*
 * Translates steps given by meaning, such as a button, an option or a tile, into the point to
 * touch in the current scene. Each lookup returns a Place with either a point or a text saying
 * what is missing, and callers tell them apart by whether the point is set. Points come from the
 * centres of touch colliders, except for panel containers and tiles, which use the object's own
 * position, and the catcher, whose point is found by probing the screen. Lookups read the field
 * afresh and tap nothing themselves, so a point holds for the scene as it was when asked.
 * OfferedTaps runs many of these lookups and keeps the steps that have a point.
 */
#include "world4/play/PlayTouchTargets.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "framework/EventButtonHandler.h"
#include "framework/InteractableHandler.h"
#include "framework/SpriteInteractableHandler.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionParamButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo {

namespace {

// The events of the header's and the scene's buttons, by the name a step gives them.
const std::map<std::string, std::string>& NavEvents() {
    // Built on the first call and kept, so the returned reference stays valid. Nav's message
    // spells out the same names and must be extended along with this map.
    static const std::map<std::string, std::string> events{{"next", "Next-task"},
                                                           {"previous", "Previous-task"},
                                                           {"reload", "Reload-task"},
                                                           {"menu", "Back-to-menu"}};
    return events;
}
const std::map<std::string, std::string>& ToolEvents() {
    // The message in Tool and the loop in OfferedTaps repeat these four names, so a new tool has
    // to be added in all three places.
    static const std::map<std::string, std::string> events{{"speed", "Speed-button-click"},
                                                           {"clean", "Clean-drawings-click"},
                                                           {"pause", "Pause-click"},
                                                           {"mail", "Mail-open"}};
    return events;
}

PlayTouchTargets::Place Missing(std::string what) {
    // The empty point is what marks a failure. The text is there for the reader of the report.
    return {std::nullopt, std::move(what)};
}

PlayTouchTargets::Place At(const engine::GameObject* object, const std::string& what,
                           bool evenDisabled = false) {
    // An object that is active itself but sits under an inactive parent also counts as not shown.
    // The two messages separate this from an object that is shown but has no usable touch area.
    if (object == nullptr || !object->activeInHierarchy()) {
        return Missing("the scene shows no " + what);
    }
    if (const auto centre = PlayTouchTargets::TouchCentre(*object, evenDisabled)) {
        return {centre, {}};
    }
    return Missing("the " + what + " has nothing to touch");
}

bool IsPickerPart(const std::string& command) {
    // Tells options by exclusion: whatever is not the button's face, its parameter, the close
    // control or an empty command counts as an option. A new kind of control on a picker button
    // must be excluded here, or it will be offered as an option.
    return command != ActionButtonClickHandlerW4::ACTION_BUTTON &&
           command != ActionButtonClickHandlerW4::ACTION_PARAM &&
           command != ActionParamButtonHandlerW4::CLOSE && !command.empty();
}

// The picker parts of a button that show now, by their command.
std::vector<const SpriteInteractableHandler*> ShownParts(const ActionButtonHandlerW4& button) {
    std::vector<const SpriteInteractableHandler*> parts;
    for (const SpriteInteractableHandler* part :
         button.gameObject()->GetComponentsInChildren<SpriteInteractableHandler>(false)) {
        // A part can be disabled while its object is active, so the component's own state is
        // checked as well.
        if (part->isActiveAndEnabled()) {
            parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace

std::optional<engine::Vector2> PlayTouchTargets::TouchCentre(const engine::GameObject& object,
                                                             bool evenDisabled) {
    // With evenDisabled a switched-off collider is accepted too, which still gives the place where
    // a disabled control lies.
    const auto usable = [evenDisabled](const engine::Collider2D* collider) {
        return collider != nullptr && (evenDisabled || collider->isActiveAndEnabled());
    };
    // The object's own collider wins over those of its children. A child's is used when the object
    // has none or its own is switched off, and then the first usable one in the engine's order is
    // taken.
    const auto* own = object.GetComponent<engine::Collider2D>();
    if (usable(own)) {
        return own->WorldCenter();
    }
    for (const engine::Collider2D* collider :
         object.GetComponentsInChildren<engine::Collider2D>(false)) {
        if (usable(collider)) {
            return collider->WorldCenter();
        }
    }
    return std::nullopt;
}

ActionButtonHandlerW4* PlayTouchTargets::FindButton(
    ActionEnum action, std::optional<ProcedureNameEnum> procedure) const {
    const RepresentationManagerW4* representation = _field.RepreManager();
    if (representation == nullptr) {
        return nullptr;
    }
    for (ActionButtonHandlerW4* button : representation->ActionButtons()) {
        if (button->ActionType() != action) {
            continue;
        }
        const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(button);
        // For ordinary actions the action alone decides. Calls share one action, so the procedure
        // must match too, and asking for a call without naming a procedure finds nothing.
        if (action != ActionEnum::Procedure ||
            (call != nullptr && procedure && call->ProcedureName() == *procedure)) {
            return button;
        }
    }
    return nullptr;
}

PlayTouchTargets::Place PlayTouchTargets::Button(ActionEnum action,
                                                 std::optional<ProcedureNameEnum> procedure) const {
    std::string what = "button " + std::string(EnumName(action));
    if (action == ActionEnum::Procedure) {
        // Checked before the name is built, because the optional is dereferenced just below and
        // FindButton could not find a call without it.
        if (!procedure) {
            return Missing("a call button needs the procedure it calls");
        }
        what += " of " + std::string(EnumName(*procedure));
    }
    const ActionButtonHandlerW4* button = FindButton(action, procedure);
    if (button == nullptr) {
        return Missing("the task offers no " + what);
    }
    // The button's face: the part that takes "action-button". A disabled button is tapped at
    // its place all the same, though its touch areas are off.
    for (const SpriteInteractableHandler* part :
         button->gameObject()->GetComponentsInChildren<SpriteInteractableHandler>(false)) {
        if (part->TextCommand() == ActionButtonClickHandlerW4::ACTION_BUTTON) {
            return At(part->gameObject(), what, true);
        }
    }
    // A button with no face part is touched through its whole object, again whether or not its
    // colliders are enabled.
    return At(button->gameObject(), what, true);
}

ActionParamButtonHandlerW4* PlayTouchTargets::OpenPicker() const {
    const RepresentationManagerW4* representation = _field.RepreManager();
    if (representation == nullptr) {
        return nullptr;
    }
    for (ActionButtonHandlerW4* button : representation->ActionButtons()) {
        auto* withPicker = dynamic_cast<ActionParamButtonHandlerW4*>(button);
        // The first button with a shown picker is taken. Option, VisibleOptions and ClosePicker
        // all work on this one, so they agree on which picker is open.
        if (withPicker != nullptr && withPicker->IsPickerShown()) {
            return withPicker;
        }
    }
    return nullptr;
}

std::vector<std::string> PlayTouchTargets::VisibleOptions() const {
    std::vector<std::string> options;
    // The result is empty both when no picker is open and when the open one shows no options.
    if (const ActionParamButtonHandlerW4* picker = OpenPicker()) {
        for (const SpriteInteractableHandler* part : ShownParts(*picker)) {
            if (IsPickerPart(part->TextCommand())) {
                options.push_back(part->TextCommand());
            }
        }
    }
    return options;
}

PlayTouchTargets::Place PlayTouchTargets::Option(const std::string& option,
                                                 std::optional<ActionEnum> of) const {
    const ActionParamButtonHandlerW4* picker = OpenPicker();
    // When the caller names an action, a picker open for another action is treated as if none were
    // open, so a step cannot pick an option from the wrong picker.
    if (picker == nullptr || (of && picker->ActionType() != *of)) {
        return Missing(of ? "no picker of " + std::string(EnumName(*of)) + " is open"
                          : std::string("no picker is open"));
    }
    std::string shown;
    for (const SpriteInteractableHandler* part : ShownParts(*picker)) {
        if (part->TextCommand() == option) {
            // Unlike a button's face, an option needs an enabled touch area, since At is called
            // here without evenDisabled.
            return At(part->gameObject(), "option " + option);
        }
        if (IsPickerPart(part->TextCommand())) {
            // Collected during the search for the failure message. When no part matches, the loop
            // has passed them all, so the text lists each option on show, for example "a, b".
            shown += (shown.empty() ? "" : ", ") + part->TextCommand();
        }
    }
    return Missing("the picker of " + std::string(EnumName(picker->ActionType())) +
                   " shows no option " + option + " (it shows " + (shown.empty() ? "none" : shown) +
                   ")");
}

PlayTouchTargets::Place PlayTouchTargets::ClosePicker() const {
    const ActionParamButtonHandlerW4* picker = OpenPicker();
    if (picker == nullptr) {
        return Missing("no picker is open");
    }
    for (const SpriteInteractableHandler* part : ShownParts(*picker)) {
        // The close control is filtered out of the options by IsPickerPart, so it has its own
        // lookup here.
        if (part->TextCommand() == ActionParamButtonHandlerW4::CLOSE) {
            return At(part->gameObject(), "close control");
        }
    }
    return Missing("the open picker shows no close control");
}

PlayTouchTargets::Place PlayTouchTargets::LastContainer(const ProcedureHandlerW4* panel,
                                                        const std::string& what) const {
    if (panel == nullptr || !panel->gameObject()->activeInHierarchy()) {
        return Missing("the scene shows no " + what);
    }
    // The last occupied container is the target, so a tap lands on the panel's latest action. An
    // empty panel has none, and its first shown container is used instead.
    const CommandsContainerHandlerW4* container = panel->GetLastOccupiedContainer();
    if (container == nullptr) {
        const std::vector<CommandsContainerHandlerW4*> all = panel->ShownContainers();
        container = all.empty() ? nullptr : all.front();
    }
    // Covers both a panel with no shown containers and a container that is inactive, which must
    // not yield a point the player could not see.
    if (container == nullptr || !container->gameObject()->activeInHierarchy()) {
        return Missing("the " + what + " has no container in view");
    }
    // A place has no touch area of its own: the panel's face under it takes the tap.
    const engine::Vector3 centre = container->Position();
    return {engine::Vector2{centre.x, centre.y}, {}};
}

PlayTouchTargets::Place PlayTouchTargets::Console() const {
    const RepresentationManagerW4* representation = _field.RepreManager();
    // A null console is passed on, since LastContainer turns it into the message. Panel does the
    // same for a procedure without a panel.
    return LastContainer(representation != nullptr ? representation->Console() : nullptr,
                         "console");
}

PlayTouchTargets::Place PlayTouchTargets::Panel(ProcedureNameEnum procedure) const {
    const RepresentationManagerW4* representation = _field.RepreManager();
    return LastContainer(
        representation != nullptr ? representation->FindProcedure(procedure) : nullptr,
        "panel " + std::string(EnumName(procedure)));
}

PlayTouchTargets::Place PlayTouchTargets::Robot() const {
    const RobotHandlerW4Play* robot = _field.Robot();
    // A robot whose touch area is switched off gives no point, because disabled colliders are not
    // accepted here.
    return At(robot != nullptr ? robot->gameObject() : nullptr, "robot");
}

PlayTouchTargets::Place PlayTouchTargets::Tile(int row, int column) const {
    const LogicGameManagerW4* logic = _field.LogicManager();
    // A missing logic manager and a position off the grid give the same message.
    const TileHandlerW4* tile = logic != nullptr ? logic->GetTileAt(row, column) : nullptr;
    if (tile == nullptr) {
        return Missing("the grid has no point at row " + std::to_string(row) + ", column " +
                       std::to_string(column));
    }
    // The tile's own position is used with no check for a collider or for being active, unlike At,
    // so a tile needs no touch area to be a target.
    const engine::Vector3 at = tile->Position();
    return {engine::Vector2{at.x, at.y}, {}};
}

PlayTouchTargets::Place PlayTouchTargets::EditButton(ProcedureNameEnum procedure) const {
    const RepresentationManagerW4* representation = _field.RepreManager();
    const ProcedureHandlerW4* panel =
        representation != nullptr ? representation->FindProcedure(procedure) : nullptr;
    const std::string what = "edit button of " + std::string(EnumName(procedure));
    // A panel that does not exist and a panel without an edit icon are reported alike.
    if (panel == nullptr || panel->EditIconButton() == nullptr) {
        return Missing("the scene shows no " + what);
    }
    return At(panel->EditIconButton()->gameObject(), what);
}

PlayTouchTargets::Place PlayTouchTargets::LeaveCatcher() const {
    const ProcedureBackgroundConsumerHandlerW4* catcher = nullptr;
    // The search goes through every root of the scene, since the catcher need not sit under the
    // field, and stops at the first one found.
    for (const engine::GameObject* root : _field.gameObject()->scene()->GetRootGameObjects()) {
        if (const auto* found =
                root->GetComponentInChildren<ProcedureBackgroundConsumerHandlerW4>(false)) {
            catcher = found;
            break;
        }
    }
    if (catcher == nullptr) {
        return Missing("no procedure is being edited (the scene shows no catcher to leave it)");
    }
    const auto* own = catcher->gameObject()->GetComponent<engine::Collider2D>();
    // The catcher lies behind everything: the first point of the screen only it covers.
    for (float y = 3.5f; y >= -3.5f; y -= 0.5f) {
        for (float x = -7.5f; x <= 7.5f; x += 0.5f) {
            const engine::Vector2 point{x, y};
            bool onlyCatcher = false;
            bool other = false;
            for (const engine::Collider2D* collider :
                 engine::Physics2D::OverlapPointAll(_field.runtime(), point)) {
                if (collider == own) {
                    onlyCatcher = true;
                } else if (collider->gameObject()->GetComponent<InteractableHandler>() != nullptr) {
                    other = true;
                }
            }
            // Both conditions are needed: the catcher must lie under the point and nothing else
            // interactable may. If a button covers (-7.5, 3.5), the next point tried is (-7, 3.5).
            if (onlyCatcher && !other) {
                return {point, {}};
            }
        }
    }
    return Missing("every point of the catcher is covered");
}

engine::GameObject* PlayTouchTargets::FindByEvent(const std::string& eventName) const {
    for (EventButtonHandler* button :
         _field.gameObject()->GetComponentsInChildren<EventButtonHandler>(false)) {
        // The first button under the field with this event wins. A null result is passed to At by
        // Nav and Tool, which makes it a "shows no" message.
        if (button->EventName() == eventName) {
            return button->gameObject();
        }
    }
    return nullptr;
}

PlayTouchTargets::Place PlayTouchTargets::Nav(const std::string& name) const {
    const auto found = NavEvents().find(name);
    // An unknown name and a known button that is not on show get different messages. For "next"
    // the event is "Next-task", and if no such button is found the text says the scene shows no
    // next button.
    if (found == NavEvents().end()) {
        return Missing("no navigation button \"" + name +
                       "\" (there are next, previous, reload, menu)");
    }
    return At(FindByEvent(found->second), name + " button");
}

PlayTouchTargets::Place PlayTouchTargets::LongPress(const std::string& name) const {
    if (name != "task_badge") {
        return Missing("no long press on \"" + name + "\" (there is task_badge)");
    }
    const LongPressHandler* badge = _field.TaskBadge();
    // The badge goes through At as well, so an absent or hidden one gives a message and no point.
    return At(badge != nullptr ? badge->gameObject() : nullptr, "task badge");
}

// Returns the key centres in the order to tap them. The missing text is written on failure alone,
// so the caller should pass it in empty.
std::vector<engine::Vector2> PlayTouchTargets::GateTaps(bool pass, std::string& missing) const {
    const GrownUpGate* gate = _field.Gate();
    if (gate == nullptr || gate->IsClosed()) {
        missing = "no grown-up gate is shown";
        return {};
    }
    const auto& sequence = gate->Sequence();
    std::vector<int> digits;
    if (pass) {
        // Starts at the gate's progress, so digits already tapped are not repeated. For the
        // sequence 4, 7, 2 with one digit entered, the taps are 7 and 2.
        for (int i = gate->Progress(); i < GrownUpGate::DIGITS; ++i) {
            digits.push_back(sequence[static_cast<std::size_t>(i)]);
        }
    } else {
        const int expected = sequence[static_cast<std::size_t>(gate->Progress())];
        // One wrong digit is enough to fail: 1 normally, or 2 when 1 is the expected digit.
        // Reading the expected digit needs the progress to lie inside the sequence.
        digits.push_back(expected == 1 ? 2 : 1);
    }
    std::vector<engine::Vector2> taps;
    for (const int digit : digits) {
        const engine::GameObject* key = gate->Key(digit);
        const auto centre = key != nullptr ? TouchCentre(*key) : std::nullopt;
        // A single key without a touch area discards the taps gathered so far, so the caller gets
        // the whole sequence or nothing.
        if (!centre) {
            missing = "the gate's key " + std::to_string(digit) + " has no touch area";
            return {};
        }
        taps.push_back(*centre);
    }
    return taps;
}

PlayTouchTargets::Place PlayTouchTargets::Tool(const std::string& name) const {
    const auto found = ToolEvents().find(name);
    // Names missing from the map are refused here, before the scene is searched for a button.
    if (found == ToolEvents().end()) {
        return Missing("no tool \"" + name + "\" (there are speed, clean, pause, mail)");
    }
    return At(FindByEvent(found->second), name + " tool");
}

std::vector<ConfigDict> PlayTouchTargets::OfferedTaps() const {
    std::vector<ConfigDict> taps;
    const auto offer = [&taps](const Place& place, ConfigDict step) {
        // Just the presence of a point matters here. The step is what gets stored, so the point is
        // looked up again when the step is carried out, and the text of a failed lookup is
        // dropped.
        if (place.point) {
            taps.push_back(std::move(step));
        }
    };
    if (const RepresentationManagerW4* representation = _field.RepreManager()) {
        // Disabled buttons are offered too, because Button accepts their switched-off touch areas.
        for (const ActionButtonHandlerW4* button : representation->ActionButtons()) {
            const std::string action(EnumName(button->ActionType()));
            if (const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(button)) {
                offer(Button(ActionEnum::Procedure, call->ProcedureName()),
                      {{"button", action}, {"procedure", EnumName(call->ProcedureName())}});
            } else {
                offer(Button(button->ActionType(), std::nullopt), {{"button", action}});
            }
        }
        for (const ProcedureHandlerW4* panel : representation->Procedures()) {
            // The main program gets no panel or edit step, as the console is offered on its own
            // below. Panels without a name are skipped because these steps address a panel by
            // name.
            if (!panel->ProcedureName() || *panel->ProcedureName() == ProcedureNameEnum::Main) {
                continue;
            }
            const std::string name(EnumName(*panel->ProcedureName()));
            offer(Panel(*panel->ProcedureName()), {{"tap_panel", name}});
            offer(EditButton(*panel->ProcedureName()), {{"edit_procedure", name}});
        }
    }
    for (const std::string& option : VisibleOptions()) {
        offer(Option(option), {{"option", option}});
    }
    // Called without checking for an open picker: when there is none, the lookup has no point and
    // nothing is added. The steps below rely on the same filter.
    offer(ClosePicker(), {{"close_picker", true}});
    offer(Console(), {{"tap_console", true}});
    offer(Robot(), {{"tap_robot", true}});
    offer(LeaveCatcher(), {{"leave_procedure", true}});
    for (const char* tool : {"speed", "clean", "pause", "mail"}) {
        offer(Tool(tool), {{"tool", tool}});
    }
    // Of the names Nav accepts, reload alone is offered. Long presses, gate taps and tiles are not
    // offered either, so a caller that wants them must ask for them directly.
    offer(Nav("reload"), {{"nav", "reload"}});
    return taps;
}

}  // namespace zefo
