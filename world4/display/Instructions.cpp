// The instructions' effects. Each one that touches the robot does nothing once the robot is gone,
// so a queue kept past its scene object cannot reach a destroyed object.
#include "framework/GameEngine.h"
#include "framework/GameSounds.h"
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
#include "world4/display/InstructionQueueW4.h"
#include "world4/logic/ErrorTypeEnum.h"

namespace zefo {

namespace {

// std::to_string prints six decimals, so x 1.5 and y -2 read "(1.500000, -2.000000)".
std::string Vector(engine::Vector2 position) {
    return "(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")";
}

// The suffix brings its own leading space, so it can be appended directly: a default wait reads
// "[InstructionWait] skippable", one made with false just "[InstructionWait]".
std::string Skip(bool canSkip) {
    return canSkip ? " skippable" : "";
}

}  // namespace

// The empty body is the effect: a wait only takes up a place in the queue. Waits are skippable by
// default, so a run of the whole queue at once leaves those out.
void InstructionWait::Execute() {}
std::string InstructionWait::ToString() const {
    return "[InstructionWait]" + Skip(CanSkip());
}

void InstructionRobotAnimate::Execute() {
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        // Only an animation that maps to a heading turns the robot; for the others the result is
        // empty and the robot keeps the heading it had.
        if (const auto heading = HeadingOfIdleAnimation(_animation)) {
            robot->SetHeading(*heading);
        }
        robot->SetAnimation(_animation);
    }
}
std::string InstructionRobotAnimate::ToString() const {
    return "[InstructionRobotAnimate]: " + std::string(EnumName(_animation)) + Skip(CanSkip());
}

void InstructionRobotAnimateW4::Execute() {
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        // Unlike InstructionRobotAnimate, this leaves the heading alone.
        robot->SetAnimationW4(_animation);
    }
}
std::string InstructionRobotAnimateW4::ToString() const {
    return "[InstructionRobotAnimateW4]: " + std::string(EnumName(_animation)) + Skip(CanSkip());
}

// Shared by the four instructions that put the robot somewhere. The position is a target, not an
// offset, so move steps that are passed over add no error: the last one executed decides where the
// robot stands.
void InstructionRobotPlacement::PlaceRobot() const {
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        _manager.MoveRobotTo(*robot, _position);
    }
}

void InstructionRobotMove::Execute() {
    PlaceRobot();
    // Outside the robot check in PlaceRobot, so the indicator is hidden even when there is no
    // robot left to move.
    _manager.HideFillColorIndicator();
}
std::string InstructionRobotMove::ToString() const {
    return "[InstructionRobotMove]: " + Vector(_position) + Skip(CanSkip());
}

void InstructionRobotMoveAndLineDraw::Execute() {
    // The line is handled while the robot still stands where the previous step left it. After
    // PlaceRobot the manager would already find the robot at the new position.
    _manager.DrawLineMove(_position);
    PlaceRobot();
}
std::string InstructionRobotMoveAndLineDraw::ToString() const {
    return "[InstructionRobotMoveAndLineDraw]: " + Vector(_position) + Skip(CanSkip());
}

void InstructionAddLineOrPoint::Execute() {
    // The instruction carries no data: the manager chooses between a line, a point and nothing
    // from its drawing state at the moment of execution, not when the command was queued.
    _manager.AddLineOrPointOrNothing();
}
std::string InstructionAddLineOrPoint::ToString() const {
    return "[InstructionAddLineOrPoint]";
}

void InstructionCreateNewLine::Execute() {
    // Draws nothing itself. The flag stays in the manager for a later drawing step, so this has to
    // be queued before the move that should begin the new line.
    _manager.SetCreateNewLine(true);
}
std::string InstructionCreateNewLine::ToString() const {
    return "[InstructionCreateNewLine]";
}

void InstructionRobotLineDrawEffect::Execute() {
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        // One class serves both ends of the effect, so a queue that switches it on also needs a
        // second instance with false to switch it off.
        if (_isActive) {
            robot->TurnOnParticlePencilDrawEffect();
        } else {
            robot->TurnOffParticlePencilDrawEffect();
        }
    }
}
std::string InstructionRobotLineDrawEffect::ToString() const {
    return std::string("[InstructionRobotLineDrawEffect]: ") + (_isActive ? "on" : "off");
}

void InstructionStampRobotEffectPlay::Execute() {
    if (RobotHandlerW4Play* robot = _robot.Get()) {
        robot->TurnOnParticleStampEffect();
    }
}
std::string InstructionStampRobotEffectPlay::ToString() const {
    return "[InstructionStampRobotEffectPlay]" + Skip(CanSkip());
}

void InstructionSetStamp::Execute() {
    // CreateStamp takes no argument and works from the manager's state, so the number must be set
    // first. With 1 stored and 3 wanted, the reverse order would print stamp 1 and keep 3 for the
    // next one.
    _manager.SetStamp(_spriteRefNumber);
    _manager.CreateStamp();
}
std::string InstructionSetStamp::ToString() const {
    return "[InstructionSetStamp]: " + std::to_string(_spriteRefNumber);
}

void InstructionSticker::Execute() {
    _manager.CreateSticker();
}
std::string InstructionSticker::ToString() const {
    return "[InstructionSticker]";
}

void InstructionSetPenColor::Execute() {
    // Changes the pen only; unlike the stamp and fill instructions, no create call follows.
    _manager.SetPenColor(_color);
}
std::string InstructionSetPenColor::ToString() const {
    return "[InstructionSetPenColor]";
}

void InstructionSetPenWidth::Execute() {
    _manager.SetPenWidth(_width);
}
std::string InstructionSetPenWidth::ToString() const {
    return "[InstructionSetPenWidth]: " + std::to_string(_width);
}

void InstructionSetFill::Execute() {
    // Same order as for a stamp: CreateFill gets no colour passed in, so the new one has to be
    // stored before it runs.
    _manager.SetFillColor(_color);
    _manager.CreateFill();
}
std::string InstructionSetFill::ToString() const {
    return "[InstructionSetFill]";
}

void InstructionRobotSetPosition::Execute() {
    PlaceRobot();
    // Reported after the placement, so the manager reacts with the robot already at its new
    // position.
    _manager.RobotWasDragged();
}
std::string InstructionRobotSetPosition::ToString() const {
    return "[InstructionRobotSetPosition]: " + Vector(_position);
}

void InstructionRobotDragRobot::Execute() {
    PlaceRobot();
    _manager.RobotWasDragged();
    // Beyond what InstructionRobotSetPosition does, a drag also takes away the indicator and the
    // fill button. The two belong together, since on the console the button is enabled only while
    // the indicator shows.
    _manager.HideFillColorIndicator();
    _manager.DisableFillButton();
}
std::string InstructionRobotDragRobot::ToString() const {
    return "[InstructionRobotDragRobot]: " + Vector(_position);
}

void InstructionPlaySound::Execute() {
    _manager.PlaySound(_cue);
}
std::string InstructionPlaySound::ToString() const {
    // Logs the path of the cue's clip, not the cue's own name.
    return "[InstructionPlaySound]: " + std::string(GameSounds::ClipPath(_cue));
}

void InstructionError::Execute() {
    // Goes out as an event instead of a manager call, so it needs neither robot nor manager.
    // Listeners are found by the event name, which must match theirs exactly; the error kind is
    // fixed.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand(
        "Error-feedback", std::string(EnumName(ErrorTypeEnum::IncorrectNextCommand)));
}
std::string InstructionError::ToString() const {
    return "[InstructionError]";
}

}  // namespace zefo
