/*
 * Runs programs on small fields and checks what the representation manager draws, tick by tick and
 * when everything is executed at once. Test actions go into the logic through Add and Play,
 * RunStep or RunToEnd carries them out, and the results are read from the drawings, the robot and
 * the recorded events. Distances follow from the grid, whose neighbouring tiles are 2 units apart;
 * the first tile is at (0, 0). BuildField starts each case afresh, so it comes before any action
 * is added.
 */
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "tests/world4/play/PlayFieldTestSupport.h"
#include "world4/display/Timer.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/logic/ErrorRobotCommand.h"
#include "world4/logic/HistoryUndoRobotCommand.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using A = ActionEnum;

// Timer(30) has an interval of 1/30 second, and the elapsed time has to exceed it, not just reach
// it. At 60 frames a second two frames only reach the interval, so the third one ticks: 12 frames
// give 4 ticks.
TEST(TimerTest, TicksAtMostOncePerFrameAndOnlyAfterMoreThanItsInterval) {
    struct Case {
        const char* name;
        float frame;
        int frames;
        int ticks;
    };
    const std::vector<Case> cases{
        {"frames exactly one interval long tick every second frame", 1.0f / 30.0f, 10, 5},
        {"60 frames a second tick every third frame", 1.0f / 60.0f, 12, 4},
        {"long frames tick once each, the excess is dropped", 0.5f, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timer timer(30);
        // A full second offered before Start neither ticks nor counts, as the counter check below
        // confirms.
        EXPECT_FALSE(timer.Tick(1.0f)) << "not started";
        timer.Start();
        int ticks = 0;
        for (int k = 0; k < c.frames; ++k) {
            ticks += timer.Tick(c.frame) ? 1 : 0;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(timer.Counter(), c.ticks);
        timer.Stop();
        EXPECT_FALSE(timer.Tick(1.0f));
        timer.ClearCounter();
        EXPECT_EQ(timer.Counter(), 0);
    }
}

// Runs with the robot facing east, mostly on a 3 x 3 grid from (0, 0).
class RunTest : public PlayFieldTest {
protected:
    void Play(const std::vector<A>& actions) {
        for (A action : actions) {
            Add(action);
        }
    }
    // An action with the parameters these tests use.
    void Add(A action) {
        switch (action) {
            case A::SetPenColor:
                ActPenColor({0, 0, 1, 1});
                break;
            case A::SetPenWidth:
                logic->AddActionSetPenWidthToProcedure(3);
                logic->AddHistoryUndoPlannedCommand();
                break;
            case A::SetStamp:
                logic->AddActionSetStampToProcedure(4);
                logic->AddHistoryUndoPlannedCommand();
                break;
            case A::SetFill:
                ActFill({0, 1, 0, 1});
                break;
            case A::RobotDrag:
                logic->AddActionDragRobotToProcedure(logic->GetTileAt(2, 0));
                break;
            default:
                Act(action);
        }
    }
    // Drawings also holds stamps, so the cast keeps just the lines, in the order in which the
    // drawings are listed.
    std::vector<LineDrawingHandlerW4*> Lines() const {
        std::vector<LineDrawingHandlerW4*> lines;
        for (DrawningHandlerW4* drawing : Drawings()) {
            if (auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawing)) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // World positions of the points of a line.
    static std::vector<engine::Vector2> WorldPoints(const LineDrawingHandlerW4& line) {
        std::vector<engine::Vector2> points;
        const engine::Vector3 origin = line.Position();
        for (engine::Vector2 point : line.Points()) {
            points.push_back(point + engine::Vector2{origin.x, origin.y});
        }
        return points;
    }
};

// Compares x and y with a tolerance of 0.0001, since positions on the way are computed in floating
// point.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-4f && std::abs(arg.y - expected.y) < 1e-4f;
}

// Starting at (0, 0) and facing east, the robot goes round one tile square and ends where it
// began. The fill cases need this closed line.
const std::vector<A> SQUARE{A::Forward, A::RotateRight, A::Forward, A::RotateRight,
                            A::Forward, A::RotateRight, A::Forward};

TEST_F(RunTest, EachCommandTakesItsTicksInNormalAndSpeedMode) {
    struct Case {
        A action;
        std::vector<A> before;
        // Expected ticks for the command alone. A forward takes 25: one that fetches it and 24
        // that move the robot. In speed mode 2 moving ticks remain, which makes 3.
        int normal;
        int speed;
        // The tick at which the stamp is pressed or the pin stuck; 0: not checked.
        int markNormal = 0;
        int markSpeed = 0;
    };
    // The two extra numbers give the tick of the mark. In normal mode the stamp appears at tick 11
    // of 21 and the pin at 26 of 36, so both actions go on after the mark is made.
    const std::vector<Case> cases{
        {A::Forward, {}, 25, 3},        {A::Jump, {}, 25, 3},
        {A::RotateRight, {}, 11, 2},    {A::SetStamp, {}, 21, 2, 11, 1},
        {A::Sticker, {}, 36, 2, 26, 1}, {A::SetPenColor, {}, 1, 1},
        {A::SetPenWidth, {}, 1, 1},     {A::SetFill, SQUARE, 1, 1},
        {A::RobotDrag, {}, 1, 1},
    };
    for (const bool speed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(EnumName(c.action)) + (speed ? " speed" : " normal"));
            BuildField(3, 3, {0, 0});
            representation->SetGameSpeed(speed);
            // The preparing actions run to their end before the tested one is added, so their
            // ticks are not counted.
            Play(c.before);
            RunToEnd();
            Add(c.action);
            // Stamps raise the number of drawings and pins raise the sticker count, so one sum
            // detects either.
            const auto marks = [&] {
                return static_cast<int>(Drawings().size()) + representation->StickersCount();
            };
            const int before = marks();
            int ticks = 0;
            int markedAt = 0;
            // The ticks that run instructions: the last one, which only passes the action's
            // marker and finds the program at its end, is not the command's.
            for (std::int32_t at = representation->ActInstruction(); RunStep();
                 at = representation->ActInstruction()) {
                if (representation->ActInstruction() == at) {
                    continue;
                }
                ++ticks;
                // Only the first change is kept; later ticks of the same command must not
                // overwrite it.
                if (markedAt == 0 && marks() != before) {
                    markedAt = ticks;
                }
            }
            EXPECT_EQ(ticks, speed ? c.speed : c.normal);
            if (c.markNormal != 0) {
                EXPECT_EQ(markedAt, speed ? c.markSpeed : c.markNormal);
            }
            // An action the robot could not carry out might still use up ticks, so the test also
            // makes sure that no error was reported.
            EXPECT_THAT(events.Names(), ::testing::Not(::testing::Contains("Error-feedback")));
        }
    }
}

TEST_F(RunTest, AMoveVisitsTwentyFourEvenlySpacedPointsOrHalfWayAndTheEndInSpeedMode) {
    for (const A action : {A::Forward, A::Jump}) {
        for (const bool speed : {false, true}) {
            SCOPED_TRACE(std::string(EnumName(action)) + (speed ? " speed" : " normal"));
            BuildField(3, 3, {0, 0});
            representation->SetGameSpeed(speed);
            Add(action);
            std::vector<engine::Vector2> visited;
            for (std::int32_t at = representation->ActInstruction(); RunStep();
                 at = representation->ActInstruction()) {
                if (representation->ActInstruction() == at) {
                    continue;
                }
                visited.push_back(RobotAt());
                if (action == A::Forward) {
                    // The line has to exist from the first counted tick and grow with the robot,
                    // not appear when the move is over.
                    const std::vector<engine::Vector2> points = WorldPoints(*Lines().back());
                    EXPECT_THAT(points.back(), Near(RobotAt())) << "the line's end follows";
                }
            }
            std::vector<engine::Vector2> expected{TileAt(0, 0)};  // the tick that fetches
            // A move covers 2 units in 24 steps, so point k lies at 2k/24. Normal mode visits k =
            // 1 to 24; speed mode takes only 12 and 24, which are x = 1 and x = 2.
            for (int k = speed ? 12 : 1; k <= 24; k += speed ? 12 : 1) {
                expected.push_back({2.0f * k / 24.0f, 0.0f});
            }
            ASSERT_EQ(visited.size(), expected.size());
            for (std::size_t k = 0; k < visited.size(); ++k) {
                EXPECT_THAT(visited[k], Near(expected[k])) << "tick " << k + 1;
            }
            // A jump moves through the same points but leaves no line.
            EXPECT_EQ(Lines().size(), action == A::Forward ? 1u : 0u);
        }
    }
}

TEST_F(RunTest, PenChangesAndJumpsStartNewLinesAndTurnsAddCorners) {
    struct Case {
        const char* name;
        std::vector<A> actions;
        std::vector<std::vector<engine::Vector2>> lines;
    };
    const engine::Vector2 a = TileAt(0, 0), b = TileAt(0, 1), c = TileAt(0, 2), d = TileAt(1, 1);
    // A straight second move adds its end and keeps the middle point, so two moves give three
    // points. After a pen change the new line starts at b, where the old one ended; after a jump
    // it starts at c, where the robot landed.
    const std::vector<Case> cases{
        {"two moves extend one line", {A::Forward, A::Forward}, {{a, b, c}}},
        {"a turn between adds a corner", {A::Forward, A::RotateRight, A::Forward}, {{a, b, d}}},
        {"a pen colour between", {A::Forward, A::SetPenColor, A::Forward}, {{a, b}, {b, c}}},
        {"a pen width between", {A::Forward, A::SetPenWidth, A::Forward}, {{a, b}, {b, c}}},
        {"a jump between",
         {A::Forward, A::Jump, A::RotateRight, A::Forward},
         {{a, b}, {c, TileAt(1, 2)}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BuildField(3, 3, {0, 0});
        Play(test.actions);
        RunToEnd();
        const std::vector<LineDrawingHandlerW4*> lines = Lines();
        ASSERT_EQ(lines.size(), test.lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::vector<engine::Vector2> points = WorldPoints(*lines[k]);
            ASSERT_EQ(points.size(), test.lines[k].size()) << "line " << k;
            for (std::size_t p = 0; p < points.size(); ++p) {
                EXPECT_THAT(points[p], Near(test.lines[k][p])) << "line " << k << " point " << p;
            }
        }
    }
    // The last case changes no pen, so its lines still have the colour the task began with.
    EXPECT_EQ(Lines().back()->Color(), (engine::Color{1, 1, 1, 1})) << "the task's pen";
}

TEST_F(RunTest, APenChangeTellsTheButtonsAndTintsTheNextLine) {
    BuildField(3, 3, {0, 0});
    Play({A::SetPenColor, A::SetPenWidth, A::Forward});
    RunToEnd();
    // The list is exact, so order and number both count: each command is announced first, a pen
    // change then sends its own event, and the forward sends nothing more.
    ASSERT_THAT(events.Names(), ElementsAre("On-add-next-command-for-execute", "Set-pen-color",
                                            "On-add-next-command-for-execute", "Set-pen-width",
                                            "On-add-next-command-for-execute"));
    EXPECT_EQ(Lines().front()->Color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(Lines().front()->Width(), 3);
    // The pencil in the robot's hand takes the pen colour too.
    EXPECT_EQ(robot->PencilSpriteHandler()->GetSpriteRenderer().color(),
              (engine::Color{0, 0, 1, 1}));
}

// The tile the robot turns on must not become a point. From (0, 0) over tile (0, 1) to tile (1,
// 1), the line has just its two ends.
TEST_F(RunTest, BetweenTwoPinsTheMovesStretchOneStraightSegmentFromThePin) {
    struct Case {
        const char* name;
        std::vector<A> before;
        std::vector<engine::Vector2> points;
    };
    // In the second case the pin is set at the end of an existing line. That line is extended by
    // one segment, so there is still one drawing, now with three points.
    const std::vector<Case> cases{
        {"a new line from the pin", {}, {TileAt(0, 0), TileAt(1, 1)}},
        {"from the end of a line", {A::Forward}, {TileAt(0, 0), TileAt(0, 1), TileAt(1, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildField(3, 3, {0, 0});
        Play(c.before);
        Play({A::Sticker, A::Forward, A::RotateRight, A::Forward});
        RunToEnd();
        // One sticker without its partner keeps the pin in view, and no fill can be planned until
        // the second one closes the segment.
        EXPECT_TRUE(representation->IsPushPinShown());
        EXPECT_FALSE(logic->CanAddActionToPlan(A::SetFill));

        Add(A::Sticker);
        RunToEnd();
        EXPECT_FALSE(representation->IsPushPinShown());
        ASSERT_EQ(Lines().size(), 1u);
        const std::vector<engine::Vector2> points = WorldPoints(*Lines().front());
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            EXPECT_THAT(points[p], Near(c.points[p])) << "point " << p;
        }
    }
}

TEST_F(RunTest, TheFillIndicatorMarksTheStartOfTheLineUntilAFillOrAJump) {
    // After the first move the indicator has to stay on the tile where the line began, not follow
    // the robot.
    BuildField(3, 3, {0, 0});
    Add(A::Forward);
    RunToEnd();
    ASSERT_TRUE(representation->IsFillColorIndicatorShown());
    EXPECT_THAT(engine::Vector2(representation->FillColorIndicator()->Position().x,
                                representation->FillColorIndicator()->Position().y),
                Near(TileAt(0, 0)));
    // The remaining moves lead back to the first tile, so the fill finds a closed line. Filling
    // hides the indicator.
    Play({A::RotateRight, A::Forward, A::RotateRight, A::Forward, A::RotateRight, A::Forward,
          A::SetFill});
    RunToEnd();
    EXPECT_FALSE(representation->IsFillColorIndicatorShown());
    EXPECT_TRUE(Lines().front()->HasFilling());
    EXPECT_EQ(Lines().front()->FillingColor(), (engine::Color{0, 1, 0, 1}));

    Play({A::Forward, A::Jump});
    RunToEnd();
    EXPECT_FALSE(representation->IsFillColorIndicatorShown()) << "a jump leaves the line";
}

TEST_F(RunTest, NothingIsQueuedForNoCommandOrAMarkerAndAnErrorStepReportsItself) {
    BuildField(3, 3, {0, 0});
    // Neither null nor an undo marker may leave an instruction behind, so a caller can pass on a
    // command history that contains markers.
    representation->AddCommand(nullptr);
    representation->AddCommand(std::make_shared<HistoryUndoRobotCommand>());
    EXPECT_TRUE(representation->Instructions().empty());
    EXPECT_FALSE(representation->IsExistsNextInstruction());

    representation->AddCommand(std::make_shared<ErrorRobotCommand>());
    ASSERT_TRUE(representation->IsExistsNextInstruction());
    // Executing the error step sends the event, but the log below still prints index 0, so the
    // step is not passed over.
    representation->ExecuteNextInstruction();
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].name, "Error-feedback");
    EXPECT_EQ(events.seen[0].command, "IncorrectNextCommand");

    // The capture has to exist before the log call, or the text would not be caught.
    engine::LogCapture log;
    representation->DebugLogInstructions();
    EXPECT_TRUE(log.Contains("DebugLogInstructions - actual index: 0\n[InstructionError]"));
}

// What a replay must reproduce: every drawing and the robot's place and heading.
std::string Picture(const RepresentationManagerW4& representation,
                    const RobotHandlerW4Play& robot) {
    std::ostringstream text;
    // Four decimals hide the small rounding differences between a move made in many steps and one
    // made at once.
    text.precision(4);
    text << std::fixed;
    const auto at = [&](engine::Vector3 p) { text << "(" << p.x << "," << p.y << ")"; };
    for (DrawningHandlerW4* drawing : DrawingManagerW4Play::INSTANCE().Drawings()) {
        text << "order " << drawing->Order() << " width " << drawing->Width() << " colour "
             << drawing->Color().r << drawing->Color().g << drawing->Color().b << " at ";
        at(drawing->Position());
        if (auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawing)) {
            text << " line";
            for (engine::Vector2 point : line->Points()) {
                at({point.x, point.y, 0});
            }
            // The number of line renderers is included because equal points alone would not show
            // whether the line was built from the same segments.
            text << " segments " << line->RoundLineRenderers().size();
            if (line->HasFilling()) {
                text << " filled " << line->FillingColor().g;
            }
        } else if (auto* stamp = dynamic_cast<StampDrawingHandlerW4*>(drawing)) {
            text << " stamp " << stamp->StampReference() << " scale " << stamp->LocalScale().x;
        }
        text << "\n";
    }
    text << "robot ";
    at(robot.Position());
    text << " " << EnumName(robot.Heading()) << " stickers " << representation.StickersCount()
         << " pen " << representation.ActLineWidth();
    return text.str();
}

TEST_F(RunTest, AReplayAtOnceDrawsWhatTheRunDrewTickByTick) {
    for (const bool speed : {false, true}) {
        SCOPED_TRACE(speed ? "speed" : "normal");
        BuildField(3, 3, {0, 0}, {}, {ConfigDict::parse(R"({"procedure-name": "Proc1",
            "is-available": true, "containers": [[{"action-type": "RotateLeft"}],
            [{"action-type": "Jump", "icon-reference": "icon"}]]})")});
        representation->SetGameSpeed(speed);
        // The program mixes a filled square, pen changes, stamps, a jump, a pinned segment, a drag
        // and a call, so the replay has to restore many kinds of state. After the square the right
        // turn makes the robot face east again, which keeps the following moves on the field.
        Play(SQUARE);
        Play({A::SetFill, A::SetPenColor, A::SetStamp, A::RotateRight, A::Jump, A::Sticker,
              A::Forward, A::RotateRight, A::Forward, A::Sticker, A::SetPenWidth, A::Forward,
              A::SetStamp, A::RobotDrag, A::RotateLeft, A::Forward});
        logic->AddActionProcedureToProcedure(ProcedureNameEnum::Proc1);
        logic->AddHistoryUndoPlannedCommand();
        RunToEnd();
        ASSERT_THAT(events.Names(), ::testing::Not(::testing::Contains("Error-feedback")));
        // The picture has to be taken before the reset below removes the drawings.
        const std::string ticked = Picture(*representation, *robot);

        // The undo path: reset, the robot home, the history queued again and replayed.
        representation->ResetDrawingState();
        robot->SetLocalPosition({0, 0, 0});
        logic->ResetScene(false);
        // Removed drawings are gone only after a step. Without it the old ones could still be
        // listed and would spoil the second picture.
        runtime.Step();  // the removed drawings go
        ASSERT_TRUE(Drawings().empty());
        for (const auto& command : logic->GetRobotCommandsHisotry(false)) {
            representation->AddCommand(command);
        }
        representation->ExecuteAllInstructions();
        // In speed mode the ticks visit fewer points, but the finished picture has to match the
        // replay just the same.
        EXPECT_EQ(Picture(*representation, *robot), ticked);
        EXPECT_NE(robot->ActualAnimation(), "stamp") << "no stamp animation at once";
        EXPECT_FALSE(representation->IsExistsNextInstruction());
    }
}

}  // namespace
}  // namespace zefo

namespace zefo {
namespace {

TEST_F(RunTest, ThePinAndTheFillIndicatorShowOnThePaper) {
    BuildField(1, 3, {0, 0});
    engine::GameObject* holder = runtime.CreateGameObject("Main Camera");
    holder->SetTag("MainCamera");
    holder->transform()->SetPosition({2.0f, 0.0f, -10.0f});
    auto* camera = holder->AddComponent<engine::Camera>();
    // An orthographic size of 2 shows 4 units from top to bottom. At 240 pixels that makes 60
    // pixels a unit, and 480 pixels cover 8 units in width.
    camera->SetOrthographicSize(2.0f);
    // White fails all three colour tests below, so the empty background can never pass for a mark.
    camera->SetBackgroundColor(engine::Color::White());
    // The robot draws from (0, 0) to (2, 0), sets a pin there and goes on to (4, 0). With no
    // second sticker the pin is still in view when the picture is taken.
    Play({A::SetPenColor, A::Forward, A::Sticker, A::Forward});
    RunToEnd();
    runtime.Step();
    engine::Bitmap shot = camera->RenderToBitmap(480, 240);
    // Setting the variable saves the picture for a look by eye. The outcome of saving is not
    // checked, so it does not affect the test.
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
        std::string error;
        shot.SavePng(std::string(folder) + "/pin-and-indicator.png", error);
    }
    // 60 pixels a unit, (2, 0) in the middle. Whether a pixel of a colour shows within
    // 0.25 units of a point.
    const auto shows = [&](engine::Vector2 centre, const std::function<bool(engine::Color32)>& is) {
        for (int dx = -15; dx <= 15; ++dx) {
            for (int dy = -15; dy <= 15; ++dy) {
                const int x = static_cast<int>(240 + (centre.x - 2.0f) * 60) + dx;
                // Pixel rows count downwards while y grows upwards, hence the minus. The point (0,
                // 0) becomes pixel (120, 120), and 15 pixels each way are the 0.25 units.
                const int y = static_cast<int>(120 - centre.y * 60) + dy;
                if (is(shot.GetPixel(x, y))) {
                    return true;
                }
            }
        }
        return false;
    };
    // The tests accept a range of each colour, because smoothing and shading at the edges can
    // change single pixels.
    const auto coral = [](engine::Color32 c) { return c.r > 220 && c.g < 140 && c.b < 140; };
    const auto yellow = [](engine::Color32 c) { return c.r > 220 && c.g > 170 && c.b < 120; };
    const auto blue = [](engine::Color32 c) { return c.r < 60 && c.g < 60 && c.b > 180; };
    EXPECT_TRUE(shows({2.3f, 0.55f}, coral)) << "the pin above its point";
    // The two negative checks look beside the other mark: no pin above the first point, and no
    // indicator near the pin.
    EXPECT_FALSE(shows({0.3f, 0.55f}, coral));
    EXPECT_TRUE(shows({0.0f, 0.0f}, yellow)) << "the indicator on the first point";
    EXPECT_FALSE(shows({2.0f, -0.5f}, yellow));
    EXPECT_TRUE(shows({1.0f, 0.0f}, blue)) << "the stroke in the pen colour";
}

}  // namespace
}  // namespace zefo
