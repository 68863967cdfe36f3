/*
 * Loads, checks and saves the "game-config" record of a task, and links its action buttons to the
 * editor's toggles. Loading and validating share one reader, which goes through the whole record
 * before the config changes. Most values are then kept as fields, while the workbook flag, tile
 * texture and procedures are read from the stored record when asked for. A separate pass rewrites
 * enum values in procedure records as member names.
 */
#include "world4/task/GameConfigW4.h"

#include <cmath>
#include <utility>

#include "engine/ui/Toggle.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/task/TaskFileEnums.h"

namespace zefo {

namespace tfv = TaskFileValues;

namespace {

// The values of a "game-config" record, read whole before any is taken.
struct GameConfigValues {
    engine::Color penColor;
    engine::Color fillColor;
    // No value means the record names no grid colour, which SaveStatus keeps apart from white by
    // leaving the key out.
    std::optional<engine::Color> gridColor;
    std::int32_t penWidth = 1;
    std::int32_t taskType = 0;
    std::int32_t stampNumberRef = 1;
    std::optional<ProcedureNameEnum> activeProcedureOnStart;
    RobotHeadingEnum robotHeading = RobotHeadingEnum::South;
    float playgroundScale = 1.0f;
    engine::Vector2 zefosHomePosition;
    bool emailButton = false;
};

// Everything that can be rejected in the record is read here, including values that are not
// returned, so that Validate and Initialize refuse the same records.
GameConfigValues ReadValues(const ConfigDict& record) {
    GameConfigValues values;
    values.penColor = tfv::ReadColor(record, "pen-color");
    values.fillColor = tfv::ReadColor(record, "fill-color");
    values.gridColor = tfv::ReadOptionalColor(record, "grid-color");
    values.penWidth = tfv::ReadIntInRange(
        record, "pen-width", {GameConfigW4::MIN_PEN_WIDTH, GameConfigW4::MAX_PEN_WIDTH});
    values.taskType = tfv::ReadInt(record, "task-type", 0);
    values.stampNumberRef = tfv::ReadIntInRange(
        record, "stamp-number-ref",
        {GameConfigW4::MIN_STAMP_NUMBER_REF, GameConfigW4::MAX_STAMP_NUMBER_REF}, 1);
    values.activeProcedureOnStart =
        tfv::ReadOptionalEnum<ProcedureNameEnum>(record, "active-procedure-on-start");
    values.robotHeading = tfv::ReadEnum<RobotHeadingEnum>(record, "zefos-heading");
    values.playgroundScale = tfv::ReadFloat(record, "playground-scale", 1.0f);
    // Line coordinates are divided by it.
    if (!(values.playgroundScale > 0.0f) || !std::isfinite(values.playgroundScale)) {
        // The negated comparison also catches NaN, for which "> 0" is false; infinity needs the
        // isfinite test. So 0.5 passes, while 0 and -1 throw. The default 1.0 passes too, so the
        // key is present whenever this message looks it up.
        throw GameException(
            FormatMessage("value under key (playground-scale) must be above 0, found ({0})",
                          {ToJsonExcerpt(*tfv::Find(record, "playground-scale"))}));
    }
    values.zefosHomePosition = tfv::ReadPoint(record, "zefos-home-position");
    values.emailButton = tfv::ReadBool(record, "email", false);
    // This result and the next two are dropped: the reads are here for their exceptions. The
    // getters take these keys from the stored record later, and a bad value should show up at load
    // instead.
    tfv::ReadBool(record, "workbook-connection", false);
    tfv::ReadText(record, "tile-texture", GameConfigW4::DEFAULT_TILE_TEXTURE);
    ProcedureRecord::ReadTaskProcedures(tfv::ReadList(record, "procedures"));
    return values;
}

// The callers index the toggles by position and dereference them unchecked, so both a wrong count
// and a null pointer have to stop here.
void CheckToggles(std::span<engine::Toggle* const> toggles, std::size_t count,
                  std::string_view what) {
    if (toggles.size() != count) {
        throw GameException(
            FormatMessage("{0} toggles: expected {1}, found {2}",
                          {what, std::to_string(count), std::to_string(toggles.size())}));
    }
    for (const engine::Toggle* toggle : toggles) {
        if (toggle == nullptr) {
            throw GameException(FormatMessage("{0} toggles: one is missing", {what}));
        }
    }
}

// Rewrites record[key] as the member name of E, moving the key to the end.
template <class E>
void ChangeToName(ConfigDict& record, std::string_view key) {
    tfv::RequireKey(record, key);
    const auto found = record.find(key);
    // A copy, because the erase below destroys the element that the iterator points to.
    ConfigDict value = *found;
    std::string name;
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // The range is tested before the cast, on the 64-bit number, so a large value can't wrap
        // into a valid member. With four names, 0 to 3 go on to TryEnumName, and -1 and 4 are
        // refused.
        const auto member =
            number >= 0 && number < static_cast<std::int64_t>(EnumNames<E>::NAMES.size())
                ? TryEnumName(static_cast<E>(number))
                : std::nullopt;
        if (!member) {
            tfv::ThrowNotAMember(key, EnumNames<E>::TYPE_NAME, value);
        }
        name = *member;
    } else {
        // Text goes to the enum and back, so what is stored is the name EnumName gives.
        name = EnumName(tfv::ToEnum<E>(key, value));
    }
    // The name is already known at this point, so a value that is refused leaves the key as it
    // was. Assigning to the old key without erasing it would keep its place instead of moving it
    // to the end.
    record.erase(found);
    record[std::string(key)] = std::move(name);
}

}  // namespace

void GameConfigW4::ResetAllVariables() {
    _penColor = engine::Color::White();
    _fillColor = engine::Color::White();
    _gridColor.reset();
    _penWidth = 1;
    _stampNumberRef = 1;
    _robotHeading = RobotHeadingEnum::South;
    _playgroundScale = 1.0f;
    _activeProcedureOnStart.reset();
    _gameConfigDict = nullptr;
}

void GameConfigW4::Initialize(const ConfigDict& gameConfigDict) {
    // Comes before the reset: a record that throws leaves the earlier configuration untouched.
    const GameConfigValues values = ReadValues(gameConfigDict);
    ResetAllVariables();
    // Must follow ResetAllVariables, which clears this record. WorkbookConnection, TileTexture and
    // Procedures read from it afterwards.
    _gameConfigDict = gameConfigDict;
    _penColor = values.penColor;
    _fillColor = values.fillColor;
    _gridColor = values.gridColor;
    _penWidth = values.penWidth;
    _taskType = values.taskType;
    _stampNumberRef = values.stampNumberRef;
    _activeProcedureOnStart = values.activeProcedureOnStart;
    _robotHeading = values.robotHeading;
    _playgroundScale = values.playgroundScale;
    _zefosHomePosition = values.zefosHomePosition;
    _emailButton = values.emailButton;
}

// The exception is the answer; the values are discarded and no field changes.
void GameConfigW4::Validate(const ConfigDict& gameConfigDict) {
    ReadValues(gameConfigDict);
}

// Gives just the part of the record held in these fields; GameConfigEditorEntries::AddTo appends
// the entries that come from the editor's controls.
ConfigDict GameConfigW4::SaveStatus() const {
    ConfigDict record = ConfigDict::object();
    record["pen-color"] = tfv::WriteColor(_penColor);
    record["fill-color"] = tfv::WriteColor(_fillColor);
    if (_gridColor) {
        record["grid-color"] = tfv::WriteColor(*_gridColor);
    }
    if (_activeProcedureOnStart) {
        record["active-procedure-on-start"] = tfv::WriteEnum(*_activeProcedureOnStart);
    }
    record["playground-scale"] = tfv::WriteFloat(_playgroundScale);
    record["zefos-home-position"] = tfv::WritePoint(_zefosHomePosition);
    return record;
}

void GameConfigW4::InitializeUIActionButtons(
    const ConfigDict& actionButtonsDict, std::span<engine::Toggle* const> toggleActionButtons,
    std::span<engine::Toggle* const> toggleActionButtonParams) {
    CheckToggles(toggleActionButtons, ACTION_BUTTON_KINDS.size(), "action button");
    CheckToggles(toggleActionButtonParams, ACTION_BUTTON_PARAM_COUNT, "action button option");
    // The toggle checks and this read all come before the first SetIsOn, so a bad node or toggle
    // list leaves the toggles as they were.
    const ActionButtonsSelection selection = ActionButtonsSelection::Read(actionButtonsDict);
    // Everything goes off first, because the node lists just the buttons that are on and the
    // toggles may still show another task.
    for (engine::Toggle* toggle : toggleActionButtons) {
        toggle->SetIsOn(false);
    }
    for (engine::Toggle* toggle : toggleActionButtonParams) {
        toggle->SetIsOn(false);
    }
    // Toggles are matched by position alone, so the span must follow ACTION_BUTTON_KINDS: a
    // "ToggleActionJump" child switches on toggle 2.
    for (std::size_t i = 0; i < selection.buttons.size(); ++i) {
        if (selection.buttons[i]) {
            toggleActionButtons[i]->SetIsOn(true);
        }
    }
    // These follow ActionButtonParam instead, so the random pen colour is toggle 2 of this span.
    for (std::size_t i = 0; i < selection.params.size(); ++i) {
        if (selection.params[i]) {
            toggleActionButtonParams[i]->SetIsOn(true);
        }
    }
}

// The reverse of InitializeUIActionButtons, with the same order of toggles. Option toggles are
// copied even for buttons that are off; Write then leaves them out.
ConfigDict GameConfigW4::SaveStatusForActionButtons(
    std::span<engine::Toggle* const> actionButtons,
    std::span<engine::Toggle* const> actionButtonParams) {
    CheckToggles(actionButtons, ACTION_BUTTON_KINDS.size(), "action button");
    CheckToggles(actionButtonParams, ACTION_BUTTON_PARAM_COUNT, "action button option");
    ActionButtonsSelection selection;
    for (std::size_t i = 0; i < selection.buttons.size(); ++i) {
        selection.buttons[i] = actionButtons[i]->isOn();
    }
    for (std::size_t i = 0; i < selection.params.size(); ++i) {
        selection.params[i] = actionButtonParams[i]->isOn();
    }
    return selection.Write();
}

// Works in place and returns the same list. An exception midway leaves the records handled before
// it already rewritten.
ConfigList& GameConfigW4::ChangeTypesForProceduresIList(ConfigList& procedures) {
    for (ConfigDict& procedure : procedures) {
        ChangeToName<ProcedureNameEnum>(procedure, "procedure-name");
        const auto containers = procedure.find("containers");
        // A procedure with no containers, or null there, is accepted and has no commands to
        // convert.
        if (containers == procedure.end() || containers->is_null()) {
            continue;
        }
        if (!containers->is_array()) {
            tfv::ThrowWrongKind("containers", "list or null", *containers);
        }
        for (ConfigDict& container : *containers) {
            if (!container.is_array()) {
                tfv::ThrowWrongKind("containers", "list of command lists", container);
            }
            for (ConfigDict& command : container) {
                // Has to come before the comparison below, which expects the member name and would
                // miss a call stored as a number.
                ChangeToName<ActionEnum>(command, "action-type");
                const bool call = command["action-type"] == "Procedure";
                // A call goes in even without the key, so that ChangeToName throws for a missing
                // procedure. Other commands may lack it and are then left alone.
                if (call || tfv::Has(command, "procedure-name")) {
                    ChangeToName<ProcedureNameEnum>(command, "procedure-name");
                }
            }
        }
    }
    return procedures;
}

bool GameConfigW4::WorkbookConnection() const {
    return tfv::ReadBool(_gameConfigDict, "workbook-connection", false);
}

std::string GameConfigW4::TileTexture() const {
    return tfv::ReadText(_gameConfigDict, "tile-texture", DEFAULT_TILE_TEXTURE);
}

// Returns a copy of the raw records, so changing the list does not change the configuration;
// without the key the list is empty.
ConfigList GameConfigW4::Procedures() const {
    return tfv::ReadOptionalList(_gameConfigDict, "procedures").value_or(ConfigList{});
}

std::optional<ConfigDict> GameConfigW4::FindProcedureRecord(ProcedureNameEnum name) const {
    for (const ConfigDict& record : Procedures()) {
        // A record without a name yields an empty optional, which equals no member, so it is
        // passed over. If two records share a name, the first wins.
        if (tfv::ReadOptionalEnum<ProcedureNameEnum>(record, "procedure-name") == name) {
            return record;
        }
    }
    return std::nullopt;
}

}  // namespace zefo
