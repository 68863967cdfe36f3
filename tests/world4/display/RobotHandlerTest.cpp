/*
 * Drives the play robot, built from its shipped template, through animation calls, simulated
 * pointer input and stepped frames, and checks the names, blend values, sprites, effects and
 * events that result. A call such as SetAnimation changes the robot's own record and the
 * animator's parameters at once, while the animator's state follows on a later frame, so many
 * tests step between the call and the check. The fixture places the robot, and each test starts
 * from a fresh fixture.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/framework/InputTestSupport.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/RandomSource.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* PLAY_ROBOT = "SceneW4Play/Prefabs/Robot/Primary";

std::filesystem::path Resources() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// The play robot from its template, on the shipped animations, with input and a camera.
class RobotTest : public InputTest {
protected:
    RobotTest() : InputTest(Resources()) {
        RegisterGameComponents(runtime.registry());
        runtime.activeScene().SetSortingLayers(PlayLayers());
        // The fixed seed makes the random picks repeat from run to run, so a test that counts
        // variants cannot pass once and fail the next time.
        RandomSource::Process().Seed(7);
    }

    // The position is local to the parent when one is given. The robot is initialised as draggable
    // before its first frame; tests that need a refusal change that afterwards.
    RobotHandlerW4Play* PlaceRobot(engine::Vector3 position = {0, 0, 0},
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.Instantiate(PLAY_ROBOT, parent);
        object->transform()->SetLocalPosition(position);
        auto* robot = object->GetComponent<RobotHandlerW4Play>();
        robot->Initialize(ConfigDict{{"draggable", true}});
        Frame();  // started
        return robot;
    }
    static engine::Animator& AnimatorOf(RobotHandler* robot) { return *robot->GetAnimator(); }
    // The blend is the direction faced: 0 is up, 1 right, 2 down and 3 left. A turn from left to
    // up ends at 4, which is up again after a full circle.
    static float Blend(RobotHandler* robot) { return AnimatorOf(robot).GetFloat("idleBlend"); }
    // Runs frames for this many seconds of the test's 1/60 s frames.
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds * 60.0))); }
};

TEST_F(RobotTest, ItIsNamedZefoAndStandsInFrontOfWhatIsAboveIt) {
    engine::GameObject* tile = runtime.CreateGameObject("Tile");
    tile->transform()->SetLocalPosition({4, -2, 0});
    RobotHandlerW4Play* robot = PlaceRobot({0.5f, 0.25f, 0}, tile);
    EXPECT_EQ(robot->gameObject()->name(), "Zefo");
    // z takes the value of the world y, -2 + 0.25 = -1.75, although 0 was asked for. A robot lower
    // on the field therefore gets a smaller z than one above it.
    EXPECT_FLOAT_EQ(robot->transform()->position().z, -1.75f);
    EXPECT_EQ(robot->PlaygroundLocalPosition(), (engine::Vector2{4.5f, -1.75f}));
}

TEST_F(RobotTest, AnimationsByNameSetTheirTriggersAndReachTheirStates) {
    RobotHandlerW4Play* robot = PlaceRobot();
    engine::Animator& animator = AnimatorOf(robot);
    struct Case {
        RobotAnimationEnum animation;
        const char* trigger;
        const char* state;
    };
    // The last row shows that the trigger need not carry the animation's name: onIdleDown sets
    // onIdle and reaches Idle, and the direction is left to idleBlend.
    const std::vector<Case> cases{
        {RobotAnimationEnum::move, "move", "Move"},
        {RobotAnimationEnum::happy, "happy", "Happy"},
        {RobotAnimationEnum::sad, "sad", "Sad"},
        {RobotAnimationEnum::sleep, "sleep", "Sleep"},
        {RobotAnimationEnum::showingOnTask, "showingOnTask", "ShowingOnTask"},
        {RobotAnimationEnum::waitOnSubprogram, "waitOnSubprogram", "WaitOnSubprogram"},
        {RobotAnimationEnum::createCoulisse, "createCoulisse", "CreateCoulisse"},
        {RobotAnimationEnum::rotateCoulisse, "rotateCoulisse", "RotateCoulisse"},
        {RobotAnimationEnum::setCoulisse, "setCoulisse", "SetCoulisse"},
        {RobotAnimationEnum::onIdleDown, "onIdle", "Idle"},
    };
    // Carries the animation of one case into the next, so the previous animation is checked along
    // the whole chain and not just against a fixed start.
    std::string before = robot->ActualAnimation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        robot->SetAnimation(c.animation);
        // Has to be read before the frame below, because the transition made in that frame clears
        // the trigger.
        EXPECT_TRUE(animator.GetBool(c.trigger));
        EXPECT_EQ(robot->ActualAnimation(), EnumName(c.animation));
        EXPECT_EQ(robot->PreviousAnimation(), before);
        Frame();
        EXPECT_EQ(animator.CurrentStateName(), c.state);
        EXPECT_FALSE(animator.GetBool(c.trigger)) << "consumed by the transition";
        before = robot->ActualAnimation();
    }

    // These three belong to a second enum with its own setter, yet they share the same record of
    // actual and previous animation. The first pair fixes the element type for the two braced ones
    // after it.
    for (const auto& [animation, state] : {std::pair{RobotAnimationW4Enum::stamp, "Stamp"},
                                           {RobotAnimationW4Enum::sticker, "Sticker"},
                                           {RobotAnimationW4Enum::dragged, "Dragged"}}) {
        SCOPED_TRACE(state);
        robot->SetAnimationW4(animation);
        EXPECT_EQ(robot->ActualAnimation(), EnumName(animation));
        Frame();
        EXPECT_EQ(animator.CurrentStateName(), state);
    }
    robot->SetPreviousAnimation();  // back from dragged to sticker
    EXPECT_EQ(robot->ActualAnimation(), "sticker");
}

TEST_F(RobotTest, SadPicksOneOfItsThreeVariantsAndBothSpritesFollow) {
    RobotHandlerW4Play* robot = PlaceRobot();
    // One counter for each whole value of sadBlend: 0, 1 and 2.
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 30; ++i) {
        // Asking for the animation already shown changes nothing, so an idle has to come in
        // between to make each sad a new pick.
        robot->SetAnimation(RobotAnimationEnum::onIdleDown);
        robot->SetAnimation(RobotAnimationEnum::sad);
        const float variant = AnimatorOf(robot).GetFloat("sadBlend");
        // These checks are ASSERTs because the value is used as an index below; one outside 0 to 2
        // must end the test before it reaches the counters.
        ASSERT_EQ(variant, std::floor(variant));
        ASSERT_GE(variant, 0.0f);
        ASSERT_LE(variant, 2.0f);
        ++seen[static_cast<int>(variant)];
    }
    EXPECT_THAT(seen, ::testing::Each(::testing::Gt(0)));
}

// Each animation shows its own frames on the body and the same frame on the pen. With
// ZEFO_SCREENSHOT_DIR=<folder> the row of robots is saved there to look at.
TEST_F(RobotTest, EveryAnimationKeysBodyAndPenTogether) {
    struct Case {
        const char* prefix;
        std::function<void(RobotHandlerW4Play*)> play;
    };
    const std::vector<Case> cases{
        {"Move_East",
         [](auto* r) {
             // The move is drawn in the direction faced before it, so the robot is turned right
             // first to get the east frames.
             r->SetAnimation(RobotAnimationEnum::onIdleRight);
             r->SetAnimation(RobotAnimationEnum::move);
         }},
        {"Happy", [](auto* r) { r->SetAnimation(RobotAnimationEnum::happy); }},
        {"Sad_", [](auto* r) { r->SetAnimation(RobotAnimationEnum::sad); }},
        {"Sleep", [](auto* r) { r->SetAnimation(RobotAnimationEnum::sleep); }},
        {"Stamp", [](auto* r) { r->SetAnimationW4(RobotAnimationW4Enum::stamp); }},
        {"Sticker", [](auto* r) { r->SetAnimationW4(RobotAnimationW4Enum::sticker); }},
        {"Dragged", [](auto* r) { r->SetAnimationW4(RobotAnimationW4Enum::dragged); }},
        {"ShowingOnTask", [](auto* r) { r->SetAnimation(RobotAnimationEnum::showingOnTask); }},
        {"Wait", [](auto* r) { r->SetAnimation(RobotAnimationEnum::waitOnSubprogram); }},
    };
    std::vector<RobotHandlerW4Play*> robots;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Nine robots 1.1 units apart run from x = -4.4 to x = 4.4, centred on the origin, and the
        // half scale below keeps neighbours from crowding each other.
        RobotHandlerW4Play* robot = PlaceRobot({-4.4f + 1.1f * static_cast<float>(i), -1.0f, 0});
        robot->transform()->SetLocalScale({0.5f, 0.5f, 1});
        robot->SetPencilSpriteColor({1.0f, 0.42f, 0.34f, 1});
        cases[i].play(robot);
        robots.push_back(robot);
    }
    // A third of a second, so that each animator has left its starting state and shows frames of
    // the animation asked for.
    Frame(20);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].prefix);
        const engine::GameObject* object = robots[i]->gameObject();
        const auto* body = object->GetComponent<engine::SpriteRenderer>();
        const auto* pen = object->Find("Pen")->GetComponent<engine::SpriteRenderer>();
        // Stops here when a renderer has no sprite, since the names below are read through both.
        ASSERT_TRUE(body->sprite() && pen->sprite());
        EXPECT_THAT(body->sprite()->Name(), ::testing::StartsWith(cases[i].prefix));
        // Body and pen are separate renderers, so equal names show that one animation keys both;
        // otherwise the pen would lag behind or differ from the body's pose.
        EXPECT_EQ(pen->sprite()->Name(), body->sprite()->Name());
    }
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
        engine::Camera* camera = engine::Camera::main();
        // The size is half the visible height: 4 units over 400 pixels gives 100 pixels a unit, so
        // the picture is 12.8 units wide and holds the whole row.
        camera->SetOrthographicSize(2.0f);
        std::string error;
        camera->RenderToBitmap(1280, 400).SavePng(
            std::filesystem::path(folder) / "RobotAnimations.png", error);
    }
}

TEST_F(RobotTest, TheSameAnimationAgainChangesNothingNotEvenTheFunnyTimer) {
    RobotHandlerW4Play* robot = PlaceRobot();
    // Starting from a move makes onIdleUp a real change and gives the robot a previous animation
    // that the repeat below could overwrite.
    robot->SetAnimation(RobotAnimationEnum::move);
    robot->SetAnimation(RobotAnimationEnum::onIdleUp);
    Seconds(5);
    const float timer = robot->TimerForFunnyAnimation();
    ASSERT_GT(timer, 4.9f);
    // If the repeat were treated as a change, the timer would fall back from about 5 seconds and
    // the previous animation would become onIdleUp instead of move.
    robot->SetAnimation(RobotAnimationEnum::onIdleUp);
    EXPECT_EQ(robot->TimerForFunnyAnimation(), timer);
    EXPECT_EQ(robot->PreviousAnimation(), "move");
    EXPECT_EQ(Blend(robot), 0.0f);
}

TEST_F(RobotTest, TheIdleTurnStepsEveryTwentiethOfASecondTheShortWay) {
    struct Case {
        RobotAnimationEnum from;
        RobotAnimationEnum to;
        float start;  // after the first step, made at once
        float step;
        float end;
    };
    // A turn takes ten equal steps, so the step is a tenth of the way. From left to up, 3 becomes
    // 3.1 at once and ends at 4 rather than running back through 2 and 1; from up to left it
    // starts at 4 and goes down to 3. Up to down covers two units in the same time, hence 0.2.
    const std::vector<Case> cases{
        {RobotAnimationEnum::onIdleLeft, RobotAnimationEnum::onIdleUp, 3.1f, 0.1f, 4.0f},
        {RobotAnimationEnum::onIdleUp, RobotAnimationEnum::onIdleLeft, 3.9f, -0.1f, 3.0f},
        {RobotAnimationEnum::onIdleUp, RobotAnimationEnum::onIdleRight, 0.1f, 0.1f, 1.0f},
        {RobotAnimationEnum::onIdleRight, RobotAnimationEnum::onIdleUp, 0.9f, -0.1f, 0.0f},
        {RobotAnimationEnum::onIdleUp, RobotAnimationEnum::onIdleDown, 0.2f, 0.2f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.from)) + " to " + std::string(EnumName(c.to)));
        RobotHandlerW4Play* robot = PlaceRobot();
        robot->SetAnimation(RobotAnimationEnum::move);
        robot->SetAnimation(c.from);  // from a non-idle animation: no turn, a jump
        const float from = Blend(robot);
        // One more frame shows that no turn is running after the jump, which would otherwise mix
        // with the turn measured next.
        Frame();
        EXPECT_EQ(Blend(robot), from);

        robot->SetAnimation(c.to);
        EXPECT_NEAR(Blend(robot), c.start, 1e-4f);
        // The first step was checked above, so k = 8 is the ninth: 3.1 + 8 * 0.1 = 3.9 for the
        // first case, one step short of the end.
        for (int k = 1; k < 9; ++k) {
            Frame(3);  // 0.05 s
            EXPECT_NEAR(Blend(robot), c.start + c.step * static_cast<float>(k), 1e-4f) << k;
        }
        // The tenth step falls due after three of these frames. It is compared exactly, because
        // sums of 0.1 alone could miss the whole number by a rounding error.
        Frame(6);
        EXPECT_EQ(Blend(robot), c.end) << "the last step lands exactly on the end";
        // A further second shows that the turn has stopped; a blend of 4 also stays 4 and is not
        // wrapped to 0.
        Seconds(1);
        EXPECT_EQ(Blend(robot), c.end);
        // Each case gets a robot of its own, so no turn or history passes from one to the next.
        runtime.DestroyImmediate(robot->gameObject());
    }
}

TEST_F(RobotTest, ANewTurnReplacesOneUnderWay) {
    RobotHandlerW4Play* robot = PlaceRobot();
    robot->SetAnimation(RobotAnimationEnum::onIdleUp);
    EXPECT_EQ(Blend(robot), 0.0f);
    robot->SetAnimation(RobotAnimationEnum::onIdleDown);
    // Two steps further: the blend went to 0.2 at once and is now 0.6, on its way to 2. The turn
    // to the right has to start from there.
    Frame(6);
    robot->SetAnimation(RobotAnimationEnum::onIdleRight);
    Seconds(1);
    EXPECT_EQ(Blend(robot), 1.0f) << "the first turn no longer pushes";
    // Setting the blend directly also moves the turn's end to 3, so nothing is left that would
    // pull it back to the right.
    robot->SetIdleBlend(3.0f);
    Seconds(0.2);
    EXPECT_EQ(Blend(robot), 3.0f);
    EXPECT_EQ(robot->OnIdleTurnEndBlend(), 3.0f);
}

// Times are checked a little to either side of each limit: 17.9 and 18.1 seconds for the start,
// then 20.0 and 20.2 for the end, so the test does not hang on a single frame.
TEST_F(RobotTest, AnIdleRobotIsFunnyAfterEighteenSecondsForTwo) {
    RobotHandlerW4Play* robot = PlaceRobot();
    robot->SetAnimation(RobotAnimationEnum::move);
    robot->SetAnimation(RobotAnimationEnum::onIdleRight);
    Seconds(17.9);
    EXPECT_FALSE(robot->IsFunAnimation());
    EXPECT_EQ(robot->ActualAnimation(), "onIdleRight");
    Seconds(0.2);
    ASSERT_TRUE(robot->IsFunAnimation());
    EXPECT_EQ(robot->ActualAnimation(), "onIdleFunny");
    // The direction held before the funny animation is kept apart from the actual one, and it is
    // what the robot goes back to afterwards.
    EXPECT_EQ(robot->GetLastCorrectAnimation(), "onIdleRight");
    const float variant = AnimatorOf(robot).GetFloat("funnyBlend");
    // The pick must be a whole number from 0 to 4; a value in between would blend two animations.
    EXPECT_TRUE(variant >= 0.0f && variant <= 4.0f && variant == std::floor(variant));
    EXPECT_EQ(AnimatorOf(robot).CurrentStateName(), "Funny");

    Seconds(1.9);
    EXPECT_TRUE(robot->IsFunAnimation());
    Seconds(0.2);
    EXPECT_FALSE(robot->IsFunAnimation());
    EXPECT_EQ(robot->ActualAnimation(), "onIdleRight");
    EXPECT_EQ(Blend(robot), 1.0f);
    EXPECT_EQ(AnimatorOf(robot).CurrentStateName(), "Idle");
}

// The two robots cover separate reasons: the first is idle and held back only by its dragged flag,
// the second is not dragged but is not idle either. 25 seconds is well past the 18 at which an
// idle robot turns funny.
TEST_F(RobotTest, NoFunnyAnimationWhileDraggedOrBusy) {
    RobotHandlerW4Play* dragged = PlaceRobot();
    dragged->SetAnimation(RobotAnimationEnum::onIdleUp);
    dragged->SetIsDragged(true);
    RobotHandlerW4Play* moving = PlaceRobot({3, 0, 0});
    moving->SetAnimation(RobotAnimationEnum::move);
    Seconds(25);
    EXPECT_FALSE(dragged->IsFunAnimation());
    EXPECT_FALSE(moving->IsFunAnimation());
    EXPECT_EQ(moving->ActualAnimation(), "move");
}

TEST_F(RobotTest, SpeedEffectsGoWithTheMoveOnlyWhenAskedFor) {
    RobotHandlerW4Play* robot = PlaceRobot();
    auto* speed =
        robot->gameObject()->Find("SpeedParticles")->GetComponent<engine::ParticleSystem>();
    auto* trail = robot->gameObject()->Find("Trail")->GetComponent<engine::TrailRenderer>();
    robot->SetAnimation(RobotAnimationEnum::move);
    Frame();
    EXPECT_FALSE(speed->isEmitting());
    EXPECT_FALSE(trail->enabled());
    // The flags are switched on while the move is already running, so the effects must follow them
    // on the next frame without a new SetAnimation.
    robot->SetIsSpeedParticle(true);
    robot->SetIsTrailRenderer(true);
    Frame();
    EXPECT_TRUE(speed->isEmitting());
    EXPECT_TRUE(trail->enabled());
    // Both flags stay on here; leaving the move is enough to stop the effects.
    robot->SetAnimation(RobotAnimationEnum::onIdleUp);
    Frame();
    EXPECT_FALSE(speed->isEmitting());
    EXPECT_FALSE(trail->enabled());
}

TEST_F(RobotTest, HiddenTwiceComesBackAtItsOwnScale) {
    RobotHandlerW4Play* robot = PlaceRobot();
    // The negative x mirrors the robot, so a Show that brought back only the size would turn it
    // round.
    robot->transform()->SetLocalScale({-0.8f, 0.8f, 1});
    robot->Hide();
    EXPECT_EQ(robot->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    // The scale is already zero by now. If the second Hide stored it as the original, Show would
    // bring back an invisible robot.
    robot->Hide();
    EXPECT_EQ(robot->OriginalScale(), -0.8f);
    robot->Show();
    EXPECT_EQ(robot->transform()->localScale(), (engine::Vector3{-0.8f, 0.8f, 1}));
}

// PlaceRobot cannot be used here, because it asks for the play handler, which this template does
// not have; the base handler is fetched directly.
TEST_F(RobotTest, TheEditorTemplateIsTheSameRobotWithoutThePlayHandles) {
    engine::GameObject* object = runtime.Instantiate("SceneW4Admin/Prefabs/Robot/Primary");
    Frame();
    auto* robot = object->GetComponent<RobotHandler>();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(object->GetComponent<RobotHandlerW4Play>(), nullptr);
    ASSERT_TRUE(AnimatorOf(robot).HasController());
    robot->SetAnimation(RobotAnimationEnum::createCoulisse);
    Frame();
    EXPECT_EQ(AnimatorOf(robot).CurrentStateName(), "CreateCoulisse");
}

TEST_F(RobotTest, APauseHoldsTheAnimatorAndGivesBackItsSpeed) {
    RobotHandlerW4Play* robot = PlaceRobot();
    EXPECT_FALSE(robot->Pause());
    // A speed other than the usual 1 tells restoring the old value apart from simply setting the
    // speed to 1.
    robot->SetSpeed(2.0f);
    robot->SetPause(true);
    EXPECT_TRUE(robot->Pause());
    EXPECT_EQ(AnimatorOf(robot).speed(), 0.0f);
    robot->SetPause(false);
    EXPECT_FALSE(robot->Pause());
    EXPECT_EQ(AnimatorOf(robot).speed(), 2.0f);
}

TEST_F(RobotTest, EffectsAndThePenTakeThePenColour) {
    RobotHandlerW4Play* robot = PlaceRobot();
    const engine::Color red{1, 0, 0, 1};
    // The pen sprite, the stamp effect and the drawing effect each have their own setter, so a new
    // pen colour has to be given to all three.
    robot->SetPencilSpriteColor(red);
    robot->SetColorForStampEffect(red);
    robot->SetColorForPencilDrawEffect(red);
    engine::GameObject* object = robot->gameObject();
    EXPECT_EQ(object->Find("Pen")->GetComponent<engine::SpriteRenderer>()->color(), red);
    for (const char* name : {"StampParticles", "PencilDrawParticles"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(object->Find(name)->GetComponent<engine::ParticleSystem>()->startColor(), red);
    }
    // All five effects are started before any is checked, which also shows that starting one does
    // not stop another.
    robot->TurnOnParticleStampEffect();
    robot->TurnOnParticlePencilDrawEffect();
    robot->TurnParticleSleepEffect(true);
    robot->TurnOnParticleSadEffect();
    robot->TurnParticleDamageEffect(true);
    for (const char* name : {"StampParticles", "PencilDrawParticles", "SleepParticles",
                             "SadParticles", "DamageParticles"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(object->Find(name)->GetComponent<engine::ParticleSystem>()->isPlaying());
    }
    robot->TurnOffParticlePencilDrawEffect();
    robot->TurnOffParticleSadEffect();
    EXPECT_FALSE(
        object->Find("SadParticles")->GetComponent<engine::ParticleSystem>()->isEmitting());
}

TEST_F(RobotTest, TheTaskSaysWhetherItMayBeDragged) {
    RobotHandlerW4Play* robot = PlaceRobot();
    // PlaceRobot has already allowed dragging, so this also shows that a second Initialize without
    // the key takes the permission away again.
    robot->Initialize(ConfigDict::object());
    EXPECT_FALSE(robot->IsDraggable());
    robot->Initialize(ConfigDict{{"draggable", true}});
    EXPECT_TRUE(robot->IsDraggable());
    // Dragging needs both the task's permission and the scene's rule. The rule does not alter the
    // permission, which TaskAllowsDrag still reports.
    robot->SetDragRule([] { return false; });
    EXPECT_FALSE(robot->IsDraggable()) << "the scene's rule says not now";
    EXPECT_TRUE(robot->TaskAllowsDrag());
}

TEST_F(RobotTest, ARefusedDragLeavesTheRobotWhereItIs) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "not draggable");
        RobotHandlerW4Play* robot = PlaceRobot();
        // In each pass only one condition refuses: first the flag is false while the rule agrees,
        // then the flag is true while the rule says no. Either one alone must stop the drag.
        robot->SetIsDraggable(blocked);
        robot->SetDragRule([blocked] { return !blocked; });
        robot->SetAnimation(RobotAnimationEnum::onIdleUp);
        EventLog log;
        log.Listen("Robot-drag-end");
        // The press lands 0.8 above the robot's origin, on its body, so the refusal is not just a
        // miss.
        Press({0, 0.8f});
        MoveTo({3, 2});
        Release({3, 2});
        EXPECT_EQ(robot->transform()->position().XY(), (engine::Vector2{0, 0}));
        EXPECT_FALSE(robot->IsDragged());
        EXPECT_EQ(robot->ActualAnimation(), "onIdleUp");
        EXPECT_THAT(log.events, IsEmpty());
        // Removes the robot before the next pass places another at the same spot, where both would
        // lie under the press.
        runtime.DestroyImmediate(robot->gameObject());
    }
}

TEST_F(RobotTest, ADragEndsWhereReleasedAndAsksForTheTile) {
    RobotHandlerW4Play* robot = PlaceRobot();
    robot->SetAnimation(RobotAnimationEnum::move);
    robot->SetAnimation(RobotAnimationEnum::onIdleLeft);
    // Half a second into the two seconds of the funny animation.
    Seconds(18.5);  // a funny animation is under way when the drag starts
    ASSERT_TRUE(robot->IsFunAnimation());
    EventLog log;
    log.Listen("Robot-drag-end");
    log.Listen("Robot-click");

    Press({0, 0.8f});
    EXPECT_TRUE(robot->IsDragged());
    EXPECT_FALSE(robot->IsFunAnimation());
    EXPECT_EQ(robot->ActualAnimation(), "dragged");
    // The interrupted funny animation must not be recorded here, or the release would bring back
    // onIdleFunny instead of the direction.
    EXPECT_EQ(robot->PreviousAnimation(), "onIdleLeft");
    MoveTo({3, 1.8f});
    // Longer than the 18 seconds after which an idle robot turns funny.
    Seconds(20);
    EXPECT_FALSE(robot->IsFunAnimation()) << "never while dragged";
    Release({3, 1.8f});

    // The release lands on the robot it started on, so the input controller also reports a tap.
    EXPECT_THAT(log.events, ElementsAre("Robot-drag-end::null", "Robot-click::null"));
    EXPECT_FALSE(robot->IsDragged());
    EXPECT_EQ(robot->ActualAnimation(), "onIdleLeft");
    // A trigger left set could send the animator back to Dragged after the release.
    EXPECT_FALSE(AnimatorOf(robot).GetBool("dragged"));
    const engine::Vector3 at = robot->transform()->position();
    // The robot keeps its distance from the pointer: it was grabbed 0.8 above its origin, so a
    // release at (3, 1.8) leaves the origin at (3, 1).
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
}

TEST_F(RobotTest, ATapRaisesRobotClick) {
    RobotHandlerW4Play* robot = PlaceRobot();
    // A robot that may not be dragged must still answer a tap. The log listens for the drag's end
    // as well, so the exact match also shows that no drag took place.
    robot->SetIsDraggable(false);
    EventLog log;
    log.Listen("Robot-click");
    log.Listen("Robot-drag-end");
    Tap({0, 0.8f});
    EXPECT_THAT(log.events, ElementsAre("Robot-click::null"));
}

// The template on paper, one robot per heading. With ZEFO_SCREENSHOT_DIR=<folder> the picture is
// saved there to look at.
TEST_F(RobotTest, EachHeadingShowsItsOwnPicture) {
    engine::GameObject* paper = runtime.CreateGameObject("Paper");
    // The large z keeps the paper behind the robots, whose z is near -1.
    paper->transform()->SetPosition({0, 0, 50});
    auto* paperRenderer = paper->AddComponent<engine::SpriteRenderer>();
    paperRenderer->SetSprite(engine::SpriteRef{"SceneW4/Textures/BackgroundPaper", "Paper"});
    paperRenderer->SetSortingLayerName("Background");
    const std::vector<RobotHeadingEnum> headings{RobotHeadingEnum::North, RobotHeadingEnum::East,
                                                 RobotHeadingEnum::South, RobotHeadingEnum::West};
    std::vector<RobotHandlerW4Play*> robots;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        // The four robots stand at x = -3.6, -1.2, 1.2 and 3.6.
        const engine::Vector3 at{-3.6f + 2.4f * static_cast<float>(i), -1.0f, 0};
        // The pen's point stands on a grid point.
        engine::GameObject* point = runtime.CreateGameObject("GridPoint");
        point->transform()->SetPosition(at);
        auto* pointRenderer = point->AddComponent<engine::SpriteRenderer>();
        pointRenderer->SetSprite(engine::SpriteRef{"SceneW4/Textures/Tile", "GridPoint"});
        pointRenderer->SetSortingLayerName("Tiles");
        RobotHandlerW4Play* robot = PlaceRobot(at);
        robot->SetPencilSpriteColor({0.29f, 0.5f, 0.88f, 1});
        robot->SetHeading(headings[i]);
        robot->SetAnimation(IdleAnimationOfHeading(headings[i]));
        robots.push_back(robot);
    }
    Frame();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Half the visible height, so 6 units fill the 600 pixels rendered below, which gives the 100
    // pixels a unit used when sampling.
    camera->SetOrthographicSize(3.0f);
    const engine::Bitmap shot = camera->RenderToBitmap(960, 600);
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
        std::string error;
        shot.SavePng(std::filesystem::path(folder) / "RobotHeadings.png", error);
    }
    // Each robot's picture is its own: compare a column of pixels through each body (the camera
    // shows 100 pixels a unit around the origin).
    std::vector<std::vector<std::uint32_t>> columns;
    for (const RobotHandlerW4Play* robot : robots) {
        const engine::Vector3 at = robot->transform()->position();
        // The origin is at the picture's middle, 480 pixels from the left; the robot at x = -3.6
        // is sampled in column 120.
        const int x = static_cast<int>(std::lround(480.0f + at.x * 100.0f));
        std::vector<std::uint32_t> column;
        // Starts at the robot's origin, where the pen's point is, and climbs 1.7 units through the
        // body, taking every second pixel.
        for (float y = at.y; y < at.y + 1.7f; y += 0.02f) {
            // Picture rows count downwards while y grows upwards, so y is subtracted: y = -1 is
            // row 400.
            const engine::Color32 c =
                shot.GetPixel(x, static_cast<int>(std::lround(300.0f - y * 100.0f)));
            // Packs red, green and blue into one number so that whole columns can be compared;
            // alpha is left out.
            column.push_back((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        }
        columns.push_back(column);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Starting at i + 1 compares each of the six pairs once and never a column with itself.
        for (std::size_t j = i + 1; j < columns.size(); ++j) {
            EXPECT_NE(columns[i], columns[j]) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace zefo
