#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"
#include "framework/Handler.h"
#include "framework/SoundCue.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/RobotCommand.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {

class LineDrawingHandlerW4;
class TileHandlerW4;

// What the player sees of a run: the instruction queue (each robot command becomes a short
// run of instructions: animations, 24 move steps, drawing steps, waits) and the drawing state
// the instructions change: pen colour, width, fill colour and stamp, whether the next forward
// move starts a new line or a vertex, the oblique-line pin and the fill colour indicator.
//
// Queue: AddCommand appends; each timer tick of the play controller runs ExecuteNextInstruction
// (normal mode: one waiting instruction or move step per tick; speed mode: skippable ones are
// passed over). Instructions already run are dropped when the next command comes, since a
// replay is made from the history. A full replay resets, adds the history again and runs
// ExecuteAllInstructions, which leaves the final picture without animation.
//
// Before each command runs, the drawing state and the robot's place are noted (a few numbers:
// how many drawings there were and how far the last line went), so an undo can take back what
// the undone commands drew instead of drawing everything again (RestoreAfter).
class InstructionQueueW4 : public Handler {
public:
    static constexpr std::int32_t STEPS_AMONG_TILES = 24;
    static constexpr std::int32_t SKIP_STEPS_WHILE_SPEED_MODE = 12;
    static constexpr std::int32_t SPEED_MODE_GAME_SPEED = 12;
    static constexpr std::int32_t WAITS_AROUND_STAMP = 10;
    static constexpr std::int32_t WAITS_AFTER_TURN = 10;
    static constexpr std::int32_t WAITS_BEFORE_STICKER = 25;
    static constexpr std::int32_t WAITS_AFTER_STICKER = 10;
    // The robot stands on a tile's centre (the play controller's distance, 0).
    static constexpr float ROBOT_DIST_ON_TILE = 0.0f;
    static constexpr float FILL_COLOR_INDICATOR_SCALE = 1.33f;


    // The set-up of the run side, called by the scene's representation set-up: the scene object
    // "DrawingsContainer" (parent of every drawing) and the play robot, then pen colour, width,
    // stamp and fill colour from the task configuration and an empty queue (see ResetDrawingState).
    void InitializeExecution(engine::GameObject* drawingsContainer, RobotHandlerW4Play* robot);
    // The run side of a scene reset: drawings removed, queue emptied, no stickers, the next move
    // starts a new line, pen, width, stamp and fill colour back to the task's, push pin and fill
    // colour indicator hidden. The robot's placement is the caller's.
    void ResetDrawingState();

    RobotHandlerW4Play* Robot() const { return _robot.Get(); }
    void SetRobot(RobotHandlerW4Play* robot) { _robot = robot; }
    engine::GameObject* DrawingsContainer() const { return _drawingsContainer.Get(); }
    void SetDrawingsContainer(engine::GameObject* container) { _drawingsContainer = container; }

    // Queue.
    // Appends the command's instructions; null and undo markers add nothing.
    void AddCommand(const std::shared_ptr<RobotCommand>& robotCommand);
    bool IsExistsNextInstruction() const;
    // The instructions of one tick.
    void ExecuteNextInstruction();
    // The whole queue at once from its start, skippable instructions left out; then the button
    // hook (OnAllInstructionsExecuted).
    void ExecuteAllInstructions();
    void SetGameSpeed(bool isSpeed);
    void DebugLogInstructions() const;
    // Empties the queue (the drawing stays).
    void ClearInstructions();

    // Puts the drawings, the drawing state and the robot's place and heading back as they were
    // right after the last command of history ran, without running anything: whatever the
    // commands after it drew is taken away. history must be what ran since the last reset, cut
    // at its end (undo markers and null entries are passed over). False, with nothing changed,
    // when that moment is not known: the queue is not used up, the paper was cleaned since the
    // last reset, or history is not what ran. The picture is then only had by a full replay.
    bool RestoreAfter(const std::vector<std::shared_ptr<RobotCommand>>& history);

    // Plays the cue, unless the queue is being replayed at once (an undo redraws silently).
    void PlaySound(SoundCue cue) const;

    // Drawing state.
    void AddLineOrPointOrNothing();
    void DrawLineMove(engine::Vector2 position);
    void CreateSticker();
    void CreateStamp();
    void CreateFill();
    void SetPenColor(engine::Color color);
    void SetPenWidth(std::int32_t width);
    void SetFillColor(engine::Color color) { _actFillColor = color; }
    void SetStamp(std::int32_t spriteRefNumber) { _stampRefNumber = spriteRefNumber; }
    void RobotWasDragged();
    void HideFillColorIndicator();
    void ActivateFillColorIndicator(GameObjectHandler* parent);
    // Places the robot at a world position; its depth follows its height.
    static void PlaceRobot(RobotHandlerW4Play& robot, engine::Vector2 position);
    // The same for the run's own moves, which are remembered: a drag moves the robot before
    // its command runs.
    void MoveRobotTo(RobotHandlerW4Play& robot, engine::Vector2 position);
    static engine::Vector2 GetRobotPositionOnTile(const TileHandlerW4& tile);

    engine::Color ActLineColor() const { return _actLineColor; }
    // Also tints the robot's pencil and its stamp and pencil particles (a little lighter).
    void SetActLineColor(engine::Color color);
    std::int32_t ActLineWidth() const { return _actLineWidth; }
    void SetActLineWidth(std::int32_t width) { _actLineWidth = width; }
    void SetCreateNewLine(bool createNewLine) { _createNewLine = createNewLine; }
    bool CreateNewLine() const { return _createNewLine; }
    bool ReplicateLastPoint() const { return _replicateLastPoint; }
    engine::Color ActFillColor() const { return _actFillColor; }
    std::int32_t StampRefNumber() const { return _stampRefNumber; }
    std::int32_t StickersCount() const { return _stickersCount; }
    std::int32_t GameSpeed() const { return _gameSpeed; }
    // Counted over the whole run, the dropped instructions included.
    std::int32_t ActInstruction() const { return _droppedInstructions + _actInstruction; }
    const std::vector<std::unique_ptr<InstructionW4>>& Instructions() const {
        return _instructions;
    }
    GameObjectHandler* PushPin() const { return _pushPin.Get(); }
    GameObjectHandler* FillColorIndicator() const { return _fillColorIndicator.Get(); }
    // The push pin exists and has a scale above zero.
    bool IsPushPinShown() const;
    // The indicator exists and its horizontal scale is not zero (what the fill button tests).
    bool IsFillColorIndicatorShown() const;

    // A run without action buttons (tests, tools) may still ask for the fill colour indicator.
    void SetHasFillButton(bool hasFillButton) { _hasFillButton = hasFillButton; }

    // Hooks for the scene side: the queue ran to its end at once; a fill or a drag made the fill
    // button useless until the next line; whether the task offers a fill button (the fill
    // colour indicator is shown only then).
    virtual void OnAllInstructionsExecuted() {}
    virtual void DisableFillButton() {}
    virtual bool HasFillButton() const { return _hasFillButton; }


protected:
    // The drawings changed outside the queue (the paper cleaned): no moment before can be
    // restored until the next reset.
    void ForgetMoments();
    // The scene is set up as a run starts from (a reset, or the task's start): the moment the
    // first command will go back to.
    void NoteRestingMoment();
    LineDrawingHandlerW4* LastLine() const;
    engine::Vector2 RobotPosition() const;
    std::int32_t NextDrawingOrder() const;

    std::vector<std::unique_ptr<InstructionW4>> _instructions;
    std::int32_t _actInstruction = -1;
    std::int32_t _gameSpeed = 1;
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    engine::Color _actLineColor = engine::Color::White();
    std::int32_t _actLineWidth = 1;
    engine::Color _actFillColor = engine::Color::White();
    std::int32_t _stampRefNumber = 1;
    bool _createNewLine = true;
    bool _replicateLastPoint = false;
    std::int32_t _stickersCount = 0;
    bool _hasFillButton = false;
    bool _replaying = false;
    engine::ObjectRef<GameObjectHandler> _pushPin;
    engine::ObjectRef<GameObjectHandler> _fillColorIndicator;
    engine::ObjectRef<engine::GameObject> _drawingsContainer;
    // The line the fill colour indicator was last put on.
    engine::ObjectRef<GameObjectHandler> _fillColorIndicatorParent;

private:
    // The drawing state and the robot's place before a command ran.
    struct Checkpoint {
        std::weak_ptr<const RobotCommand> command;
        std::size_t drawings = 0;
        bool hasLastLine = false;
        engine::ObjectRef<LineDrawingHandlerW4> lastLine;
        std::size_t lastLinePoints = 0;
        engine::Vector2 lastPoint;
        bool lastSegmentSticker = false;
        bool lastLineFilled = false;
        engine::Color lastLineFillingColor = engine::Color::White();
        engine::Color lineColor = engine::Color::White();
        engine::Color fillColor = engine::Color::White();
        std::int32_t lineWidth = 1;
        std::int32_t stampRefNumber = 1;
        std::int32_t stickersCount = 0;
        bool createNewLine = true;
        bool replicateLastPoint = false;
        bool pinShown = false;
        bool indicatorShown = false;
        engine::Vector3 pinPosition;
        engine::Vector3 indicatorPosition;
        engine::ObjectRef<GameObjectHandler> indicatorParent;
        // No place: the robot's home.
        std::optional<engine::Vector2> robotPlace;
        RobotHeadingEnum robotHeading = RobotHeadingEnum::North;
    };
    // Where a command's instructions begin in the queue.
    struct CommandStart {
        std::size_t instruction = 0;
        std::weak_ptr<const RobotCommand> command;
        // Queued after the queue ran out: its moment is the one noted then, since what happens
        // in between (a drag starts a new line) belongs to the command.
        bool afterRest = false;
    };

    Checkpoint Capture(std::weak_ptr<const RobotCommand> command) const;
    // Whether the state can be put back as it was then (checked before anything changes).
    bool CanApply(const Checkpoint& moment) const;
    void Apply(const Checkpoint& moment);
    // The commands whose first instruction is at most instruction are about to run: their
    // moments are noted.
    void ReachInstruction(std::size_t instruction);
    // The queue is used up: the moment after its last command is noted too.
    void ReachEnd();
    void AddInstruction(const RobotCommand& command);
    // The remembered animation played again after a stamp or a sticker.
    void AddBackToAnimation(const std::string& animationName);
    template <class T, class... Args>
    void Add(Args&&... args) {
        _instructions.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    }

    std::int32_t _droppedInstructions = 0;
    std::deque<CommandStart> _commandStarts;
    std::vector<Checkpoint> _checkpoints;
    std::optional<Checkpoint> _endMoment;
    std::optional<engine::Vector2> _robotPlace;
    // False from a clean of the paper until the next reset.
    bool _checkpointsValid = true;
};

}  // namespace zefo
