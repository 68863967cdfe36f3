/*
 * Turns robot commands into a queue of small instructions, plays them and can take them back.
 * AddCommand expands a command through AddInstruction and notes where its instructions start.
 * ExecuteNextInstruction or ExecuteAllInstructions then moves _actInstruction through the queue,
 * and ReachInstruction stores a checkpoint of the drawing state just before each command begins.
 * RestoreAfter uses these checkpoints to return to an earlier moment without a replay. The drawing
 * methods share the pen state and the flags _createNewLine and _replicateLastPoint, which decide
 * how the next stroke begins. InitializeExecution has to come first, as it supplies the robot and
 * the container.
 */
#include "world4/display/InstructionQueueW4.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/EnumText.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GameSounds.h"
#include "scene_common/PathsW4.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/display/InstructionAddLineOrPoint.h"
#include "world4/display/InstructionCreateNewLine.h"
#include "world4/display/InstructionError.h"
#include "world4/display/InstructionPlaySound.h"
#include "world4/display/InstructionRobotAnimate.h"
#include "world4/display/InstructionRobotAnimateW4.h"
#include "world4/display/InstructionRobotDragRobot.h"
#include "world4/display/InstructionRobotLineDrawEffect.h"
#include "world4/display/InstructionRobotMove.h"
#include "world4/display/InstructionRobotMoveAndLineDraw.h"
#include "world4/display/InstructionRobotSetPosition.h"
#include "world4/display/InstructionSetFill.h"
#include "world4/display/InstructionSetPenColor.h"
#include "world4/display/InstructionSetPenWidth.h"
#include "world4/display/InstructionSetStamp.h"
#include "world4/display/InstructionStampRobotEffectPlay.h"
#include "world4/display/InstructionSticker.h"
#include "world4/display/InstructionWait.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/DragRobotCommand.h"
#include "world4/logic/ErrorRobotCommand.h"
#include "world4/logic/HistoryUndoRobotCommand.h"
#include "world4/logic/MoveRobotCommand.h"
#include "world4/logic/RotateRobotCommand.h"
#include "world4/logic/SetFillRobotCommand.h"
#include "world4/logic/SetPenColorRobotCommand.h"
#include "world4/logic/SetPenWidthRobotCommand.h"
#include "world4/logic/SetPositionRobotCommand.h"
#include "world4/logic/SetStampRobotCommand.h"
#include "world4/logic/StickerRobotCommand.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {

namespace {

// The pencil and stamp particles glow a little lighter than the pen.
constexpr float EFFECT_LIGHTEN = 0.1f;

}  // namespace

// The robot is stored before the reset because ResetDrawingState colours the pencil through
// _robot.
void InstructionQueueW4::InitializeExecution(engine::GameObject* drawingsContainer,
                                                  RobotHandlerW4Play* robot) {
    _drawingsContainer = drawingsContainer;
    _robot = robot;
    _gameSpeed = 1;
    ResetDrawingState();
}

// Brings drawings, queue, checkpoints and pen back to the start values of the task. With the
// history of moments empty again, _checkpointsValid can be true: the next checkpoint will belong
// to the first command. _stickersCount at 0 means that no pin is open.
void InstructionQueueW4::ResetDrawingState() {
    DrawingManagerW4Play::INSTANCE().RemoveDrawings();
    ClearInstructions();
    _checkpoints.clear();
    _checkpointsValid = true;
    _endMoment.reset();
    _robotPlace.reset();
    _fillColorIndicatorParent = nullptr;
    _stickersCount = 0;
    _createNewLine = true;
    _replicateLastPoint = false;
    const GameConfigW4& config = GameConfigW4::INSTANCE();
    SetActLineColor(config.PenColor());
    _actLineWidth = config.PenWidth();
    _stampRefNumber = config.InitialStamp();
    _actFillColor = config.FillColor();
    if (GameObjectHandler* pin = _pushPin.Get()) {
        pin->SetScale(0.0f);
    }
    HideFillColorIndicator();
}

// Null and undo commands add nothing and get no checkpoint, and RestoreAfter skips them in the
// history in the same way.
void InstructionQueueW4::AddCommand(const std::shared_ptr<RobotCommand>& robotCommand) {
    if (robotCommand == nullptr || Is<HistoryUndoRobotCommand>(robotCommand)) {
        return;
    }
    // At rest means that every queued instruction has been passed, which also holds for an empty
    // queue. It has to be read before the new instructions are added.
    const bool atRest = !IsExistsNextInstruction();
    if (atRest) {
        // What ran is not needed again: a replay comes from the history.
        ReachInstruction(_instructions.size());
        // Keeps count of what is thrown away, as the indexes start from 0 again. The call above
        // has emptied _commandStarts by now, so no start is left that points into the old queue.
        _droppedInstructions += static_cast<std::int32_t>(_instructions.size());
        _instructions.clear();
        _actInstruction = -1;
    }
    // Noted before the instructions are added, so the index is that of the command's first one. A
    // command that adds none shares its index with the command after it.
    _commandStarts.push_back({_instructions.size(), robotCommand, atRest});
    AddInstruction(*robotCommand);
}

// Tries the common animations first, then those of this world. A name found in neither adds no
// instruction.
void InstructionQueueW4::AddBackToAnimation(const std::string& animationName) {
    if (const auto animation = TryParseEnum<RobotAnimationEnum>(animationName)) {
        Add<InstructionRobotAnimate>(_robot.Get(), *animation, true);
    } else if (const auto animationW4 = TryParseEnum<RobotAnimationW4Enum>(animationName)) {
        Add<InstructionRobotAnimateW4>(_robot.Get(), *animationW4, true);
    }
}

// Expands one command into the instructions that show it. The order of the Add calls is the order
// of play. A command of a kind not listed adds nothing but still has its place among the
// checkpoints.
void InstructionQueueW4::AddInstruction(const RobotCommand& command) {
    RobotHandlerW4Play* robot = _robot.Get();
    if (const auto* move = dynamic_cast<const MoveRobotCommand*>(&command)) {
        const engine::Vector2 start = GetRobotPositionOnTile(*move->StartTile());
        const engine::Vector2 end = GetRobotPositionOnTile(*move->EndTile());
        // The way is cut into equal steps. With start x 0, end x 6 and 24 steps, a step is 0.25
        // and step 12 puts the robot at x 3.
        const engine::Vector2 step = (end - start) / static_cast<float>(STEPS_AMONG_TILES);
        // Only a Forward move draws; other moves get plain robot steps and no pencil effect.
        const bool draws = move->Action() == ActionEnum::Forward;
        Add<InstructionRobotAnimate>(robot, RobotAnimationEnum::move, false);
        // One patter for the whole way to the next point, not one per step.
        Add<InstructionPlaySound>(*this, SoundCue::Steps);
        if (draws) {
            Add<InstructionAddLineOrPoint>(*this);
            Add<InstructionRobotLineDrawEffect>(robot, true);
        } else {
            Add<InstructionCreateNewLine>(*this);
        }
        for (std::int32_t k = 1; k <= STEPS_AMONG_TILES; ++k) {
            // Every 12th step is kept in speed mode: half-way and the end.
            const bool canSkip = k % SKIP_STEPS_WHILE_SPEED_MODE != 0;
            // The last step lands exactly on the tile, whatever the rounding of the steps.
            const engine::Vector2 position =
                k == STEPS_AMONG_TILES ? end : start + step * static_cast<float>(k);
            if (draws) {
                Add<InstructionRobotMoveAndLineDraw>(*this, robot, position, canSkip);
            } else {
                Add<InstructionRobotMove>(*this, robot, position, canSkip);
            }
        }
        if (draws) {
            Add<InstructionRobotLineDrawEffect>(robot, false);
        }
        Add<InstructionRobotAnimate>(robot, IdleAnimationOfHeading(move->Heading()), false);
    } else if (const auto* rotate = dynamic_cast<const RotateRobotCommand*>(&command)) {
        Add<InstructionRobotAnimate>(robot, IdleAnimationOfHeading(rotate->Heading()), false);
        for (std::int32_t k = 0; k < WAITS_AFTER_TURN; ++k) {
            Add<InstructionWait>(true);
        }
    } else if (const auto* stamp = dynamic_cast<const SetStampRobotCommand*>(&command)) {
        // Read when the command is queued, not when it is played, and put back after the stamp by
        // AddBackToAnimation. The sticker below does the same.
        const std::string back = robot != nullptr ? robot->GetLastCorrectAnimation() : "";
        Add<InstructionRobotAnimateW4>(robot, RobotAnimationW4Enum::stamp, true);
        for (std::int32_t k = 0; k < WAITS_AROUND_STAMP; ++k) {
            Add<InstructionWait>(true);
        }
        Add<InstructionStampRobotEffectPlay>(robot, true);
        Add<InstructionSetStamp>(*this, stamp->SpriteRefNumber());
        for (std::int32_t k = 0; k < WAITS_AROUND_STAMP; ++k) {
            Add<InstructionWait>(true);
        }
        AddBackToAnimation(back);
    } else if (const auto* color = dynamic_cast<const SetPenColorRobotCommand*>(&command)) {
        Add<InstructionSetPenColor>(*this, color->Color());
    } else if (const auto* width = dynamic_cast<const SetPenWidthRobotCommand*>(&command)) {
        Add<InstructionSetPenWidth>(*this, width->Width());
    } else if (const auto* position = dynamic_cast<const SetPositionRobotCommand*>(&command)) {
        // Without a tile there is no place to go, so no instruction is added.
        if (position->Tile() != nullptr) {
            Add<InstructionRobotSetPosition>(*this, robot,
                                             GetRobotPositionOnTile(*position->Tile()));
        }
    } else if (const auto* drag = dynamic_cast<const DragRobotCommand*>(&command)) {
        if (drag->Tile() != nullptr) {
            Add<InstructionRobotDragRobot>(*this, robot, GetRobotPositionOnTile(*drag->Tile()));
        }
    } else if (const auto* fill = dynamic_cast<const SetFillRobotCommand*>(&command)) {
        Add<InstructionSetFill>(*this, fill->Color());
    } else if (Is<StickerRobotCommand>(&command)) {
        const std::string back = robot != nullptr ? robot->GetLastCorrectAnimation() : "";
        Add<InstructionRobotAnimateW4>(robot, RobotAnimationW4Enum::sticker, true);
        for (std::int32_t k = 0; k < WAITS_BEFORE_STICKER; ++k) {
            Add<InstructionWait>(true);
        }
        Add<InstructionSticker>(*this);
        for (std::int32_t k = 0; k < WAITS_AFTER_STICKER; ++k) {
            Add<InstructionWait>(true);
        }
        AddBackToAnimation(back);
    } else if (Is<ErrorRobotCommand>(&command)) {
        Add<InstructionError>();
    }
}

bool InstructionQueueW4::IsExistsNextInstruction() const {
    // The size is made signed before 1 is taken off. For an empty queue this gives -1 < -1, which
    // is false; an unsigned 0 - 1 would wrap to a huge number.
    return _actInstruction < static_cast<std::int32_t>(_instructions.size()) - 1;
}

// Plays one instruction and goes on with those behind it that may run together with others. If A
// is followed by B, which may, and C, which may not, one call plays A and B and the next call
// starts at C.
void InstructionQueueW4::ExecuteNextInstruction() {
    const auto last = static_cast<std::int32_t>(_instructions.size()) - 1;
    // Remembered so that the end is noted only by the call that gets there. A call on a finished
    // queue leaves _endMoment alone.
    const bool ran = _actInstruction < last;
    while (_actInstruction < last) {
        ++_actInstruction;
        // Comes before Execute and before the skip, so the checkpoint shows the state before the
        // command's first instruction, even if that one is skipped.
        ReachInstruction(static_cast<std::size_t>(_actInstruction));
        InstructionW4& instruction = *_instructions[_actInstruction];
        if (_gameSpeed != 1 && instruction.CanSkip()) {
            // A skipped instruction does not end the turn: the loop goes on until one is played or
            // the queue runs out.
            continue;
        }
        instruction.Execute();
        if (_actInstruction == last ||
            !_instructions[_actInstruction + 1]->CanExecuteWithOthersAtOnce()) {
            break;
        }
    }
    if (ran && !IsExistsNextInstruction()) {
        ReachEnd();
    }
}

// Plays the queue from its first instruction in one go, wherever it stood. Skippable instructions
// are left out whatever the game speed.
void InstructionQueueW4::ExecuteAllInstructions() {
    if (GameObjectHandler* pin = _pushPin.Get()) {
        pin->SetScale(0.0f);
    }
    _actInstruction = -1;
    // Mutes PlaySound, since strokes, stamps and stickers ask for their sounds from inside
    // instructions that are not skippable.
    _replaying = true;
    for (std::size_t k = 0; k < _instructions.size(); ++k) {
        _actInstruction = static_cast<std::int32_t>(k);
        ReachInstruction(k);
        if (!_instructions[k]->CanSkip()) {
            _instructions[k]->Execute();
        }
    }
    ReachEnd();
    _replaying = false;
    OnAllInstructionsExecuted();
}

// The starts go with the instructions because they are indexes into them. Checkpoints and
// _endMoment stay, as RestoreAfter still needs them when it calls this.
void InstructionQueueW4::ClearInstructions() {
    _instructions.clear();
    _actInstruction = -1;
    _droppedInstructions = 0;
    _commandStarts.clear();
}

// Stores a checkpoint for each command that starts at or before this instruction. Several can
// start at the same index when one of them added no instructions, hence the loop. Checkpoints keep
// the order of the commands, and each shows the state before its own command, which is the state
// after the one before it.
void InstructionQueueW4::ReachInstruction(std::size_t instruction) {
    while (!_commandStarts.empty() && _commandStarts.front().instruction <= instruction) {
        CommandStart& start = _commandStarts.front();
        // After a rest the noted end is used, not the present state, because the robot's heading
        // may have been changed from outside since. Only the command is replaced in the copy.
        if (start.afterRest && _endMoment) {
            _checkpoints.push_back(*_endMoment);
            _checkpoints.back().command = std::move(start.command);
        } else {
            _checkpoints.push_back(Capture(std::move(start.command)));
        }
        _commandStarts.pop_front();
    }
}

void InstructionQueueW4::ReachEnd() {
    // Commands at the tail that added no instructions get their checkpoints first, before
    // _endMoment is overwritten.
    ReachInstruction(_instructions.size());
    _endMoment = Capture({});
}

// Notes the end again if the state was changed while nothing was playing. With instructions or
// starts still pending the present state is not an end, so nothing is noted.
void InstructionQueueW4::NoteRestingMoment() {
    if (_checkpointsValid && _commandStarts.empty() && !IsExistsNextInstruction()) {
        _endMoment = Capture({});
    }
}

// From here on RestoreAfter answers false until ResetDrawingState makes the moments valid again.
// Checkpoints taken in between would not reach back to the first command.
void InstructionQueueW4::ForgetMoments() {
    _checkpoints.clear();
    _endMoment.reset();
    _checkpointsValid = false;
}

// Stores counts and not copies of the drawings. That is enough because the methods here add
// drawings at the end and change only the last line, so going back means cutting off what came
// later.
InstructionQueueW4::Checkpoint InstructionQueueW4::Capture(
    std::weak_ptr<const RobotCommand> command) const {
    Checkpoint moment;
    moment.command = std::move(command);
    const DrawingManagerW4Play& drawings = DrawingManagerW4Play::INSTANCE();
    moment.drawings = drawings.Count();
    if (LineDrawingHandlerW4* line = drawings.GetLastLineDrawing()) {
        moment.hasLastLine = true;
        moment.lastLine = line;
        moment.lastLinePoints = line->Points().size();
        if (!line->Points().empty()) {
            // DrawLineMove shifts the last point without adding one, so the count alone would not
            // bring its place back.
            moment.lastPoint = line->Points().back();
        }
        moment.lastSegmentSticker = line->IsLastSegmentSticker();
        moment.lastLineFilled = line->HasFilling();
        moment.lastLineFillingColor = line->FillingColor();
    }
    moment.lineColor = _actLineColor;
    moment.fillColor = _actFillColor;
    moment.lineWidth = _actLineWidth;
    moment.stampRefNumber = _stampRefNumber;
    moment.stickersCount = _stickersCount;
    moment.createNewLine = _createNewLine;
    moment.replicateLastPoint = _replicateLastPoint;
    if (const GameObjectHandler* pin = _pushPin.Get()) {
        moment.pinShown = IsPushPinShown();
        moment.pinPosition = pin->Position();
    }
    if (const GameObjectHandler* indicator = _fillColorIndicator.Get()) {
        moment.indicatorShown = IsFillColorIndicatorShown();
        moment.indicatorPosition = indicator->Position();
    }
    moment.indicatorParent = _fillColorIndicatorParent;
    moment.robotPlace = _robotPlace;
    if (const RobotHandlerW4Play* robot = _robot.Get()) {
        moment.robotHeading = robot->Heading();
    }
    return moment;
}

// Going back can remove drawings and points but not make them again. With 3 drawings in the
// moment, 5 now is fine and 2 is not; the same goes for the points of the last line. It is asked
// before Apply so that a refusal changes nothing.
bool InstructionQueueW4::CanApply(const Checkpoint& moment) const {
    if (DrawingManagerW4Play::INSTANCE().Count() < moment.drawings) {
        return false;
    }
    if (moment.hasLastLine) {
        const LineDrawingHandlerW4* line = moment.lastLine.Get();
        if (line == nullptr || line->Points().size() < moment.lastLinePoints) {
            return false;
        }
    }
    // Apply creates no pin. A moment with a hidden pin needs none; a moment with a shown one does.
    if (moment.pinShown && _pushPin.Get() == nullptr) {
        return false;
    }
    return !moment.indicatorShown ||
           (_fillColorIndicator.Get() != nullptr && moment.indicatorParent.Get() != nullptr);
}

// Puts the state of a moment back. It expects CanApply to have agreed, as it does not check the
// counts itself.
void InstructionQueueW4::Apply(const Checkpoint& moment) {
    // The indicator first: left on a line that goes, it would go with it.
    if (GameObjectHandler* indicator = _fillColorIndicator.Get()) {
        if (GameObjectHandler* parent = moment.indicatorParent.Get()) {
            indicator->SetParent(parent, true);
            indicator->SetPosition(moment.indicatorPosition);
        }
        indicator->SetScale(moment.indicatorShown ? FILL_COLOR_INDICATOR_SCALE : 0.0f);
    }
    _fillColorIndicatorParent = moment.indicatorParent;
    // Drops the drawings from that index on. With 3 in the moment and 5 now, those at index 3 and
    // 4 go, and the moment's last line is among those that stay.
    DrawingManagerW4Play::INSTANCE().RemoveDrawingsFrom(moment.drawings);
    if (LineDrawingHandlerW4* line = moment.lastLine.Get()) {
        line->TruncatePoints(moment.lastLinePoints);
        // Needed when the last point was moved after the moment, as a segment under an open pin is
        // stretched by several moves.
        if (!line->Points().empty() && !(line->Points().back() == moment.lastPoint)) {
            line->UpdateLastPointPosition(moment.lastPoint);
        }
        if (line->IsLastSegmentSticker() != moment.lastSegmentSticker) {
            line->SetLastSegmentSticker(moment.lastSegmentSticker);
        }
        // A filling is only taken away here, never added, since nothing in the drawing methods
        // empties a filled line.
        if (line->HasFilling() && !moment.lastLineFilled) {
            line->RemoveFilling();
        }
        line->SetFillingColor(moment.lastLineFillingColor);
    }
    if (GameObjectHandler* pin = _pushPin.Get()) {
        if (moment.pinShown) {
            pin->SetPosition(moment.pinPosition);
        }
        pin->SetScale(moment.pinShown ? 1.0f : 0.0f);
    }
    // Set through the method so that the pencil and its effects follow. SetPenColor would also
    // trigger its event and force a new line.
    SetActLineColor(moment.lineColor);
    _actFillColor = moment.fillColor;
    _actLineWidth = moment.lineWidth;
    _stampRefNumber = moment.stampRefNumber;
    _stickersCount = moment.stickersCount;
    _createNewLine = moment.createNewLine;
    _replicateLastPoint = moment.replicateLastPoint;
    _robotPlace = moment.robotPlace;
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        // An empty place means that the queue has not moved the robot since the reset, so it goes
        // to its home, which is given in local coordinates. As in PlaceRobot, z takes the value of
        // y.
        if (moment.robotPlace) {
            PlaceRobot(*robot, *moment.robotPlace);
        } else {
            const engine::Vector2 home = GameConfigW4::INSTANCE().ZefosHomePosition();
            robot->SetLocalPosition({home.x, home.y, home.y});
        }
        robot->SetHeading(moment.robotHeading);
    }
}

// Goes back to the state right after the last command of history. On false nothing has been
// changed, and the caller has to get there in another way. It works only at rest, when each noted
// command has its checkpoint.
bool InstructionQueueW4::RestoreAfter(const std::vector<std::shared_ptr<RobotCommand>>& history) {
    if (!_checkpointsValid || IsExistsNextInstruction() || !_commandStarts.empty()) {
        return false;
    }
    // Stays null when history has no command left, which means going back to before the first one.
    const RobotCommand* last = nullptr;
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (*it != nullptr && !Is<HistoryUndoRobotCommand>(*it)) {
            last = it->get();
            break;
        }
    }
    // The number of commands that stay: those up to and with the last of history.
    std::size_t kept = 0;
    if (last != nullptr) {
        // Searches from the end for the checkpoint of that command. With checkpoints for A, B and
        // C and a history ending in B, kept goes from 3 to 2. Checkpoint 2, taken before C, is
        // then the state after B. If the command is not found, kept reaches 0 and the answer is
        // false.
        kept = _checkpoints.size();
        while (kept > 0 && _checkpoints[kept - 1].command.lock().get() != last) {
            --kept;
        }
        if (kept == 0) {
            return false;
        }
    }
    // Nothing to take back: the moment after the last command, noted when the queue ran out
    // (the robot's heading has been reset by the logic since).
    if (kept == _checkpoints.size() && !_endMoment) {
        return false;
    }
    // A copy, because the resize below removes the checkpoint it comes from.
    const Checkpoint moment = kept < _checkpoints.size() ? _checkpoints[kept] : *_endMoment;
    if (!CanApply(moment)) {
        return false;
    }
    Apply(moment);
    _checkpoints.resize(kept);
    // The restored state is now the end, so the next command, which starts after a rest, takes its
    // checkpoint from here.
    _endMoment = moment;
    ClearInstructions();
    return true;
}

// ExecuteNextInstruction only asks whether the speed differs from 1, and then passes over
// skippable instructions. The robot's own speed is doubled separately.
void InstructionQueueW4::SetGameSpeed(bool isSpeed) {
    _gameSpeed = isSpeed ? SPEED_MODE_GAME_SPEED : 1;
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        robot->SetSpeed(isSpeed ? 2.0f : 1.0f);
    }
}

void InstructionQueueW4::DebugLogInstructions() const {
    std::ostringstream text;
    text << "DebugLogInstructions - actual index: " << ActInstruction();
    for (const auto& instruction : _instructions) {
        text << '\n' << instruction->ToString();
    }
    engine::Log::Info(text.str());
}

LineDrawingHandlerW4* InstructionQueueW4::LastLine() const {
    return DrawingManagerW4Play::INSTANCE().GetLastLineDrawing();
}

// Without a robot the answer is a default Vector2, so callers need no check of their own.
engine::Vector2 InstructionQueueW4::RobotPosition() const {
    const RobotHandlerW4Play* robot = _robot.Get();
    if (robot == nullptr) {
        return {};
    }
    const engine::Vector3 position = robot->Position();
    return {position.x, position.y};
}

// Meant to be asked after the new drawing has been put into the container, as it counts itself:
// with two children there before, childCount is 3 and the order is 2. Without a container the
// order is 0.
std::int32_t InstructionQueueW4::NextDrawingOrder() const {
    const engine::GameObject* container = _drawingsContainer.Get();
    return container != nullptr
               ? static_cast<std::int32_t>(container->transform()->childCount()) - 1
               : 0;
}

engine::Vector2 InstructionQueueW4::GetRobotPositionOnTile(const TileHandlerW4& tile) {
    const engine::Vector3 position = tile.Position();
    return {position.x, position.y - ROBOT_DIST_ON_TILE};
}

// z takes the value of y, so the robot's depth follows its height on the field.
void InstructionQueueW4::PlaceRobot(RobotHandlerW4Play& robot, engine::Vector2 position) {
    robot.SetPosition({position.x, position.y, position.y});
}

// Also remembers the place for Capture. Moving the robot with PlaceRobot alone would leave the
// checkpoints with the old one.
void InstructionQueueW4::MoveRobotTo(RobotHandlerW4Play& robot, engine::Vector2 position) {
    _robotPlace = position;
    PlaceRobot(robot, position);
}

void InstructionQueueW4::PlaySound(SoundCue cue) const {
    if (!_replaying) {
        GameSounds::Play(cue);
    }
}

// Begins a stroke in one of three ways. A new line is made if one is asked for or none exists.
// Nothing happens while a pin is open and its vertex has been set. Otherwise the last line gets a
// new vertex. After a first sticker on a line, the first forward move adds a vertex and clears
// _replicateLastPoint, and later moves add none until the second sticker.
void InstructionQueueW4::AddLineOrPointOrNothing() {
    // Stickers come in pairs: an odd count means that the first pin of a pair is in and the second
    // is still to come.
    const bool obliqueOpen = _stickersCount % 2 != 0;
    LineDrawingHandlerW4* last = LastLine();
    // A cleaned paper has no line to extend: start one rather than lose the stroke.
    if (last == nullptr) {
        _createNewLine = true;
    }
    if (_createNewLine) {
        auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineDrawingHandlerW4>(
            PathsW4::Paths::LINE_DRAWING_PLAY, std::nullopt);
        line->Initialize(RobotPosition(), false);
        // The first point is the fixed start at the line's own origin. The second begins at the
        // same place and is the moving end that DrawLineMove shifts.
        line->AddPoint({0.0f, 0.0f}, false);
        line->AddPoint({0.0f, 0.0f}, obliqueOpen);
        line->SetColor(_actLineColor);
        if (engine::GameObject* container = _drawingsContainer.Get()) {
            line->transform()->SetParent(container->transform(), true);
        }
        line->SetScale(1.0f);
        line->SetWidth(_actLineWidth, GameConfigW4::INSTANCE().PlaygroundScale());
        // Comes after SetParent, because NextDrawingOrder counts the line itself.
        line->SetOrder(NextDrawingOrder());
        DrawingManagerW4Play::INSTANCE().AddDrawing(line);
        _createNewLine = false;
        // Both flags can be set at once: a fill asks for a new line, and a first sticker after it
        // asks for a vertex.
        if (_replicateLastPoint) {
            line->ReplicateLastPoint(obliqueOpen);
            _replicateLastPoint = false;
        }
        ActivateFillColorIndicator(line);
        PlaySound(SoundCue::Segment);
        return;
    }
    if (obliqueOpen && !_replicateLastPoint) {
        // One moving end: everything until the next pin is one straight segment from this one.
        return;
    }
    PlaySound(SoundCue::Segment);
    last->ReplicateLastPoint(obliqueOpen);
    _replicateLastPoint = false;
}

// Shifts the moving end of the last line to the given place. For a line at (2, 1), a position of
// (4, 1) and a playground scale of 0.5, the local point is (4, 0). Without a line nothing is
// drawn.
void InstructionQueueW4::DrawLineMove(engine::Vector2 position) {
    if (LineDrawingHandlerW4* line = LastLine()) {
        const engine::Vector3 origin = line->Position();
        // Line points are local to the line and unscaled.
        line->UpdateLastPointPosition((position - engine::Vector2{origin.x, origin.y}) /
                                      GameConfigW4::INSTANCE().PlaygroundScale());
    }
}

// The first sticker of a pair shows the pin and prepares the start of the straight segment; the
// second hides the pin and closes the segment.
void InstructionQueueW4::CreateSticker() {
    PlaySound(SoundCue::Sticker);
    _stickersCount += 1;
    if (_stickersCount % 2 != 0) {
        // The pin is made once and then reused; it is hidden by a scale of 0, not destroyed.
        if (_pushPin.Get() == nullptr) {
            _pushPin = GameObjectHandlerHelper::CreateAndGetFromPrefab<GameObjectHandler>(
                PathsW4::Paths::PUSHPIN, std::nullopt);
        }
        GameObjectHandler* pin = _pushPin.Get();
        const engine::Vector2 at = RobotPosition();
        pin->SetPosition({at.x, at.y, pin->Position().z});
        pin->SetScale(1.0f);
        // Without a line there is no last point to repeat, so the next stroke has to start a line
        // of its own.
        if (LastLine() == nullptr) {
            _createNewLine = true;
        } else {
            _replicateLastPoint = true;
        }
    } else {
        if (GameObjectHandler* pin = _pushPin.Get()) {
            pin->SetScale(0.0f);
        }
        if (LineDrawingHandlerW4* line = LastLine()) {
            line->SetDefaultMaterialForLastLine();
        }
    }
}

// Uses the pen's colour and width as they are now. The two line flags are left alone, so a stamp
// does not by itself start a new line.
void InstructionQueueW4::CreateStamp() {
    auto* stamp = GameObjectHandlerHelper::CreateAndGetFromPrefab<StampDrawingHandlerW4>(
        PathsW4::Paths::STAMP_DRAWING_PLAY, std::nullopt);
    stamp->Initialize(RobotPosition(), _stampRefNumber);
    stamp->SetColor(_actLineColor);
    if (engine::GameObject* container = _drawingsContainer.Get()) {
        stamp->transform()->SetParent(container->transform(), true);
    }
    stamp->SetWidth(_actLineWidth, 1.0f);
    stamp->SetOrder(NextDrawingOrder());
    DrawingManagerW4Play::INSTANCE().AddDrawing(stamp);
    PlaySound(SoundCue::Stamp);
}

// Without a line nothing happens, not even the sound, and the fill button stays as it was.
void InstructionQueueW4::CreateFill() {
    if (LineDrawingHandlerW4* line = LastLine()) {
        line->SetFilling(_actFillColor);
        PlaySound(SoundCue::Fill);
        // A filled line is finished: the next stroke starts a new one instead of changing the
        // filled shape.
        _createNewLine = true;
        HideFillColorIndicator();
        DisableFillButton();
    }
}

// Changes colour and effects without an event or a new line, which is why reset and restore use
// it. A channel of 0.5 gives 0.6 in the effects; alpha is kept.
void InstructionQueueW4::SetActLineColor(engine::Color color) {
    _actLineColor = color;
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        robot->SetPencilSpriteColor(color);
        const engine::Color effect{color.r + EFFECT_LIGHTEN, color.g + EFFECT_LIGHTEN,
                                   color.b + EFFECT_LIGHTEN, color.a};
        robot->SetColorForStampEffect(effect);
        robot->SetColorForPencilDrawEffect(effect);
    }
}

void InstructionQueueW4::SetPenColor(engine::Color color) {
    SetActLineColor(color);
    // A line has one colour, so the next stroke needs a new line. That line starts with its own
    // points, so a waiting vertex is dropped. SetPenWidth follows the same rule.
    _createNewLine = true;
    _replicateLastPoint = false;
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Set-pen-color", "", color);
}

void InstructionQueueW4::SetPenWidth(std::int32_t width) {
    _actLineWidth = width;
    _createNewLine = true;
    _replicateLastPoint = false;
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Set-pen-width", "", width);
}

// Without a new line the next stroke would stretch the old one from where the robot was picked up
// to where it was put down.
void InstructionQueueW4::RobotWasDragged() {
    _createNewLine = true;
    _replicateLastPoint = false;
    HideFillColorIndicator();
}

void InstructionQueueW4::HideFillColorIndicator() {
    if (GameObjectHandler* indicator = _fillColorIndicator.Get()) {
        indicator->SetScale(0.0f);
    }
}

// Moves the single indicator to the newest line, at the robot's place. It is made on first use, or
// again if it was lost with the line it hung on. Tasks without a fill button get none.
void InstructionQueueW4::ActivateFillColorIndicator(GameObjectHandler* parent) {
    if (!HasFillButton()) {
        return;
    }
    if (_fillColorIndicator.Get() == nullptr) {
        _fillColorIndicator = GameObjectHandlerHelper::CreateAndGetFromPrefab<GameObjectHandler>(
            PathsW4::Paths::FILL_COLOR_INDICATOR, std::nullopt);
    }
    GameObjectHandler* indicator = _fillColorIndicator.Get();
    indicator->SetParent(parent, true);
    // Kept beside the handler so that Capture can record it and Apply can hang the indicator back
    // on the same line.
    _fillColorIndicatorParent = parent;
    const engine::Vector2 at = RobotPosition();
    indicator->SetPosition({at.x, at.y, indicator->Position().z});
    indicator->SetScale(FILL_COLOR_INDICATOR_SCALE);
}

// The scale is the only sign of being shown, since hiding sets it to 0. A pin that was not made
// yet counts as hidden, and the indicator below is judged in the same way.
bool InstructionQueueW4::IsPushPinShown() const {
    const GameObjectHandler* pin = _pushPin.Get();
    return pin != nullptr && pin->LocalScale().x != 0.0f;
}

bool InstructionQueueW4::IsFillColorIndicatorShown() const {
    const GameObjectHandler* indicator = _fillColorIndicator.Get();
    return indicator != nullptr && indicator->LocalScale().x != 0.0f;
}

}  // namespace zefo
