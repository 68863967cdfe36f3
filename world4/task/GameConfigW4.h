#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"
#include "framework/SingletonComponent.h"
#include "world4/task/ProgramTypes.h"

namespace engine {
class Toggle;
}

namespace zefo {

// The configuration of the task last loaded, built from its "game-config" record; one per
// process, kept across scene loads.
class GameConfigW4 final : public SingletonComponent<GameConfigW4> {
public:
    static constexpr std::int32_t MIN_PEN_WIDTH = 1;
    static constexpr std::int32_t MAX_PEN_WIDTH = 5;
    // 0 is what the editor saves when no stamp is chosen.
    static constexpr std::int32_t MIN_STAMP_NUMBER_REF = 0;
    static constexpr std::int32_t MAX_STAMP_NUMBER_REF = 7;
    static constexpr std::string_view DEFAULT_TILE_TEXTURE = "Dashed";

    // Pen and fill colour white, no grid colour, pen width 1, stamp 1, heading South, playground
    // scale 1, no active procedure on start, no stored record. The task type, home position,
    // coulisses scale and mail button stay as they are.
    void ResetAllVariables();

    // Reads the whole record first and changes nothing when it is bad: a missing required key
    // or a value of the wrong kind fails with the framework's messages, and GameException names
    // the key and value of an unknown member name, a pen width outside 1 to 5, a stamp outside 0
    // to 7, a playground scale that is not above 0, and a bad "procedures" list (required; see
    // ProcedureRecord::ReadTaskProcedures). Then ResetAllVariables, keeps the record and takes
    // the values ("workbook-connection", "tile-texture" and "procedures" are only checked: their
    // readers take them from the record).
    void Initialize(const ConfigDict& gameConfigDict);
    // The checks of Initialize, without taking anything.
    static void Validate(const ConfigDict& gameConfigDict);

    // "pen-color", "fill-color", "grid-color" (when set), "active-procedure-on-start" (when
    // set), "playground-scale" and "zefos-home-position", in this order. The editor adds the rest
    // (GameConfigEditorEntries).
    ConfigDict SaveStatus() const;

    // Editor: switches every button toggle (12, in ACTION_BUTTON_KINDS order) and parameter
    // toggle (4, in ActionButtonParam order) off, then on as the "action-buttons" node says.
    // The node is read first, so a bad one changes no toggle.
    static void InitializeUIActionButtons(
        const ConfigDict& actionButtonsDict, std::span<engine::Toggle* const> toggleActionButtons,
        std::span<engine::Toggle* const> toggleActionButtonParams);
    // Editor: the "action-buttons" node of the toggles that are on.
    static ConfigDict SaveStatusForActionButtons(
        std::span<engine::Toggle* const> actionButtons,
        std::span<engine::Toggle* const> actionButtonParams);

    // Procedure records kept in memory across a reload hold their enumeration values as numbers
    // (or already as names): rewrites, in place, each record's "procedure-name" and each command's
    // "action-type" and "procedure-name" as member names; each key is removed and added again.
    // Returns the same list. A record without "procedure-name", a command without "action-type",
    // a call without "procedure-name" or a value that names no member throws.
    static ConfigList& ChangeTypesForProceduresIList(ConfigList& procedures);

    engine::Color PenColor() const { return _penColor; }
    void SetPenColor(engine::Color color) { _penColor = color; }
    engine::Color FillColor() const { return _fillColor; }
    void SetFillColor(engine::Color color) { _fillColor = color; }
    const std::optional<engine::Color>& GridColor() const { return _gridColor; }
    void SetGridColor(std::optional<engine::Color> color) { _gridColor = color; }
    std::int32_t PenWidth() const { return _penWidth; }
    void SetPenWidth(std::int32_t width) { _penWidth = width; }
    std::int32_t TaskType() const { return _taskType; }
    void SetTaskType(std::int32_t taskType) { _taskType = taskType; }
    // As read: 0 when the editor saved no stamp.
    std::int32_t StampNumberRef() const { return _stampNumberRef; }
    void SetStampNumberRef(std::int32_t stamp) { _stampNumberRef = stamp; }
    // The stamp shape the stamp button starts with: StampNumberRef, or 1 when none was chosen.
    std::int32_t InitialStamp() const { return _stampNumberRef < 1 ? 1 : _stampNumberRef; }
    RobotHeadingEnum RobotHeading() const { return _robotHeading; }
    void SetRobotHeading(RobotHeadingEnum heading) { _robotHeading = heading; }
    engine::Vector2 ZefosHomePosition() const { return _zefosHomePosition; }
    void SetZefosHomePosition(engine::Vector2 position) { _zefosHomePosition = position; }
    float PlaygroundScale() const { return _playgroundScale; }
    void SetPlaygroundScale(float scale) { _playgroundScale = scale; }
    float CoulissesScale() const { return _coulissesScale; }
    void SetCoulissesScale(float scale) { _coulissesScale = scale; }
    const std::optional<ProcedureNameEnum>& ActiveProcedureOnStart() const {
        return _activeProcedureOnStart;
    }
    void SetActiveProcedureOnStart(std::optional<ProcedureNameEnum> procedure) {
        _activeProcedureOnStart = procedure;
    }
    bool EmailButton() const { return _emailButton; }
    void SetEmailButton(bool shown) { _emailButton = shown; }

    // The record as read (null when none), kept for reloading sub-procedures.
    const ConfigDict& GameConfigDict() const { return _gameConfigDict; }
    void SetGameConfigDict(ConfigDict gameConfigDict) {
        _gameConfigDict = std::move(gameConfigDict);
    }

    // From the kept record, with their defaults.
    bool WorkbookConnection() const;
    std::string TileTexture() const;
    ConfigList Procedures() const;
    // The first procedure record of that name in the kept record, or none.
    std::optional<ConfigDict> FindProcedureRecord(ProcedureNameEnum name) const;

private:
    engine::Color _penColor = engine::Color::White();
    engine::Color _fillColor = engine::Color::White();
    std::optional<engine::Color> _gridColor;
    std::int32_t _penWidth = 1;
    std::int32_t _taskType = 0;
    std::int32_t _stampNumberRef = 1;
    RobotHeadingEnum _robotHeading = RobotHeadingEnum::South;
    engine::Vector2 _zefosHomePosition;
    float _playgroundScale = 1.0f;
    float _coulissesScale = 1.0f;
    std::optional<ProcedureNameEnum> _activeProcedureOnStart;
    bool _emailButton = false;
    ConfigDict _gameConfigDict;
};

}  // namespace zefo
