#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ProcedureNameEnum.h"

namespace engine {
class GameObject;
}

namespace zefo {

class ActionButtonHandlerW4;
class ActionParamButtonHandlerW4;
class FieldHandlerW4Play;
class ProcedureHandlerW4;

// Where a finger goes to reach a part of the play scene by its meaning: the world point at the
// centre of the part's touch area, or no point and why not (the scene does not show it). Used
// by scripts and by the random-input checker, which tap there with real pointer input.
class PlayTouchTargets final {
public:
    // The place, or the reason there is none.
    struct Place {
        std::optional<engine::Vector2> point;
        std::string missing;
    };

    explicit PlayTouchTargets(const FieldHandlerW4Play& field) : _field(field) {}

    // An offered action button (a call button by the procedure it calls); a disabled one too.
    Place Button(ActionEnum action, std::optional<ProcedureNameEnum> procedure) const;
    // An option ("color-3", "width-2", "stamp-1", "color-random") of the open picker, or of the
    // given button's picker when it is open.
    Place Option(const std::string& option, std::optional<ActionEnum> of = std::nullopt) const;
    Place ClosePicker() const;
    // The console's last occupied container (its first when empty), where the console's face
    // takes the tap.
    Place Console() const;
    // A sub-procedure panel's last occupied container (its first when empty).
    Place Panel(ProcedureNameEnum procedure) const;
    Place Robot() const;
    // The grid point of the task file's row and column.
    Place Tile(int row, int column) const;
    Place EditButton(ProcedureNameEnum procedure) const;
    // A point of the catcher behind an edited panel that nothing else covers.
    Place LeaveCatcher() const;
    // "next", "previous", "reload", "menu".
    Place Nav(const std::string& name) const;
    // "speed", "clean", "pause", "mail".
    Place Tool(const std::string& name) const;
    // What a long press reaches: "task_badge".
    Place LongPress(const std::string& name) const;
    // The taps of a grown-up on the shown gate: the rest of its numbers in order (pass), or
    // one wrong key (fail).
    std::vector<engine::Vector2> GateTaps(bool pass, std::string& missing) const;

    // The button whose picker is open, or null.
    ActionParamButtonHandlerW4* OpenPicker() const;
    // The options of the open picker that show now.
    std::vector<std::string> VisibleOptions() const;
    // The steps by meaning a child could take now, one of each kind of tap (drags and waits
    // are the caller's).
    std::vector<ConfigDict> OfferedTaps() const;

    // The centre of the object's touch area: its own collider, else the first of its children
    // that is active and enabled (evenDisabled: enabled or not); none when nothing is touchable.
    static std::optional<engine::Vector2> TouchCentre(const engine::GameObject& object,
                                                      bool evenDisabled = false);

private:
    ActionButtonHandlerW4* FindButton(ActionEnum action,
                                      std::optional<ProcedureNameEnum> procedure) const;
    Place LastContainer(const ProcedureHandlerW4* panel, const std::string& what) const;
    // The active object of the field's button that raises the event, or null.
    engine::GameObject* FindByEvent(const std::string& eventName) const;

    const FieldHandlerW4Play& _field;
};

}  // namespace zefo
