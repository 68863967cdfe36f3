/*
 * Plays tasks to the end by taps and compares the resulting picture with the task's templates.
 * PlayScriptTest runs script files on a small test task, while ShippedTaskTest loads a shipped
 * task and lets SolutionPlayer turn each command of its stored solution into button clicks or a
 * drag. Describe reduces drawings to text so that the child's and the templates can be compared as
 * sets, and TemplateShowing compares rendered pixels. Progress and pictures are kept on disk and
 * outlive a game, so CelebrationTest clears them before it loads a task.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "framework/ConfigDict.h"
#include "framework/GameEngine.h"
#include "scene_common/ProgressStore.h"
#include "scene_common/TileHandlerW4.h"
#include "tests/app/HeadlessTask.h"
#include "world4/display/RobotDragHandlerW4Play.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/FinishedPicture.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo {
namespace {

using ::testing::HasSubstr;

// The play scene over a task with the turn-left, forward and fill buttons, played by scripts
// of taps as a child would play it.
class PlayScriptTest : public ::testing::Test {
protected:
    // Only builds the runtime. The scene is loaded by Play, so Field has nothing to find until a
    // script has been played.
    PlayScriptTest() : game(Options(), true) {}

    static CommandLineOptions Options() {
        CommandLineOptions options;
        options.headless = true;
        options.scene = "World4";
        options.resourcesDir = std::string(ZEFO_SOURCE_DIR) + "/resources";
        options.dataDir = std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/square";
        options.language = "en-gb";
        return options;
    }
    static std::string Script(const char* name) {
        return std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/scripts/" + name;
    }
    // The script's failure message; empty when it played through.
    std::string Play(const std::string& file) {
        // The stream first takes loading errors and then those of the script, so a scene that
        // failed to load can show up in the returned text too. The load is checked with EXPECT
        // because ASSERT can't be used in a function that returns a value.
        std::ostringstream errors;
        EXPECT_TRUE(game.LoadFirstScene("World4", errors)) << errors.str();
        ScriptRunner::Hooks hooks;
        hooks.frame = [this] { game.runtime().Step(); };
        game.RunScript(file, hooks, errors);
        return errors.str();
    }
    FieldHandlerW4Play* Field() { return game.runtime().FindFirstComponent<FieldHandlerW4Play>(); }

    GameRuntime game;
};

TEST_F(PlayScriptTest, FourStepsAroundAndAFillLeaveOneFilledLineOfFourSegments) {
    ASSERT_EQ(Play(Script("square.json")), "");
    FieldHandlerW4Play* field = Field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    const auto drawings = DrawingManagerW4Play::INSTANCE().Drawings();
    ASSERT_EQ(drawings.size(), 1u);
    // The cast yields null for a stamp, so the assertion below it also proves that the single
    // drawing is a line.
    const auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawings.front());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->HasFilling());
    EXPECT_EQ(line->Points().size(), 5u) << "four segments, back at the start";
    // Compares the tiles themselves, so the robot must be back at the place where it started, and
    // not merely have closed the line.
    EXPECT_EQ(field->GetNearestTile(), field->LogicManager()->StartTile());
}

TEST_F(PlayScriptTest, WaitingForIdleWhileTheRobotRunsFailsNamingItsState) {
    const std::string failure = Play(Script("busy.json"));
    EXPECT_THAT(failure, HasSubstr("step 3 (until_idle): the game was not idle after 0.1 seconds"));
    EXPECT_THAT(failure, HasSubstr("the robot is Moving"));
}

// What a drawing looks like, in world units rounded to hundredths: a line's corners (repeats
// dropped), its colour and filling, or a stamp's place, shape and colour.
std::string Describe(const DrawningHandlerW4& drawing) {
    // Templates keep the colour to copy, whatever shade they show in.
    const auto colour = [](engine::Color c) {
        // Rounds each channel to twentieths, so that tiny differences in storing a colour don't
        // count. The colour ff6b57 is 1.0, 0.42, 0.34 and becomes "20,8,7".
        std::ostringstream text;
        text << std::lround(c.r * 20) << "," << std::lround(c.g * 20) << ","
             << std::lround(c.b * 20);
        return text.str();
    };
    std::ostringstream text;
    const auto point = [&text](engine::Vector3 p) {
        text << " (" << std::lround(p.x * 100) << " " << std::lround(p.y * 100) << ")";
    };
    if (const auto* line = dynamic_cast<const LineDrawingHandlerW4*>(&drawing)) {
        text << "line " << colour(line->Color());
        // The robot leaves a vertex at every grid point it passes and closes a shape by coming
        // back; a template keeps only the corners and may be a loop: both become the corners
        // with the start repeated at the end of a closed one.
        std::vector<std::pair<long, long>> corners;
        // Points are local to their line, so they are taken to world space before two lines with
        // different transforms can be compared. Rounding to whole hundredths makes the later
        // comparisons exact, and a point equal to the one before it is dropped.
        for (const engine::Vector2 local : line->Points()) {
            const engine::Vector3 p = line->transform()->TransformPoint({local.x, local.y, 0});
            const std::pair<long, long> at{std::lround(p.x * 100), std::lround(p.y * 100)};
            if (corners.empty() || corners.back() != at) {
                corners.push_back(at);
            }
        }
        // A template's loop flag implies a closing segment that its points don't contain. The
        // start is added only if it is not already the last corner, otherwise it would stand there
        // twice.
        if (line->HasLoopForSharpLine() && !corners.empty() && corners.back() != corners.front()) {
            corners.push_back(corners.front());
        }
        // The first and last corners are never candidates, and with fewer than three corners the
        // loop does not run. The index stays put after a removal because the next corner has moved
        // into its place.
        for (std::size_t k = 1; k + 1 < corners.size();) {
            const auto [ax, ay] = corners[k - 1];
            const auto [bx, by] = corners[k];
            const auto [cx, cy] = corners[k + 1];
            // A middle corner goes only if the cross product of its two segments is zero and their
            // dot product is positive. For (0,0), (100,0), (200,0) the dot product is 10000, so
            // the middle one is dropped. For (0,0), (100,0), (0,0) it is -10000: the line turns
            // back there, and the corner stays.
            const bool straight = (bx - ax) * (cy - by) == (by - ay) * (cx - bx) &&
                                  (bx - ax) * (cx - bx) + (by - ay) * (cy - by) > 0;
            if (straight) {
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
            } else {
                ++k;
            }
        }
        // The corners keep the order in which they were drawn, so the same shape begun elsewhere
        // or drawn the other way round gives a different text.
        for (const auto& [x, y] : corners) {
            text << " (" << x << " " << y << ")";
        }
        if (line->HasFilling()) {
            text << " filled " << colour(line->FillingColor());
        }
    } else if (const auto* stamp = dynamic_cast<const StampDrawingHandlerW4*>(&drawing)) {
        text << "stamp " << stamp->StampReference() << " " << colour(stamp->Color());
        point(stamp->Position());
    }
    return text.str();
}

// Taps a child would make for one command of a solution (see tools/tasks/README.md).
class SolutionPlayer {
public:
    // Keeps references only, so the game and the field must outlive the player.
    SolutionPlayer(GameRuntime& game, FieldHandlerW4Play& field) : _game(game), _field(field) {}

    // A command is either a bare name such as "Forward" or an object with an "action" and its
    // arguments. This only makes the taps. Waiting for the robot is left to the caller, which
    // calls UntilIdle where it is needed.
    void Play(const ConfigDict& command) {
        const std::string action =
            command.is_string() ? command.get<std::string>() : command["action"].get<std::string>();
        SCOPED_TRACE(command.dump());
        const auto parsed = TryParseEnum<ActionEnum>(action);
        ASSERT_TRUE(parsed.has_value());
        // A drag is the one command without a button, so it has to be handled before the button is
        // looked up.
        if (*parsed == ActionEnum::RobotDrag) {
            Drag(command["row"].get<int>(), command["column"].get<int>());
            return;
        }
        ActionButtonHandlerW4* button = Button(*parsed, command);
        ASSERT_NE(button, nullptr) << "the task offers no button for it";
        const std::string tap = ActionButtonClickHandlerW4::ACTION_BUTTON;
        // Two clicks are needed: the plain one opens the picker and the second names the option.
        // Options count from 1, so ffc83d, the second palette entry, gives "color-2".
        if (*parsed == ActionEnum::SetPenColor || *parsed == ActionEnum::SetFill) {
            button->OnActionButtonClick(tap);
            button->OnActionButtonClick("color-" + std::to_string(PaletteIndex(command["color"])));
        } else if (*parsed == ActionEnum::SetPenWidth) {
            button->OnActionButtonClick(tap);
            button->OnActionButtonClick("width-" + std::to_string(command["width"].get<int>()));
        } else if (*parsed == ActionEnum::SetStamp) {
            auto* stamp = dynamic_cast<ActionSetStampButtonHandlerW4*>(button);
            const int shape = command["stamp"].get<int>();
            // With a picker the shape is chosen by a second click. Without one the button carries
            // a single fixed stamp, so the solution is playable only if it asks for that very
            // shape.
            if (stamp->EnableSetStamp()) {
                button->OnActionButtonClick(tap);
                button->OnActionButtonClick("stamp-" + std::to_string(shape));
            } else {
                EXPECT_EQ(stamp->StampNumber(), shape) << "the stamp button has no picker";
                button->OnActionButtonClick(tap);
            }
        } else {
            button->OnActionButtonClick(tap);
        }
    }
    // Steps only while the game is busy. The limit of 20000 frames turns a robot that never comes
    // to rest into a failed test instead of an endless loop.
    void UntilIdle() {
        for (int frame = 0; frame < 20000 && !_field.IsIdle(); ++frame) {
            _game.runtime().Step();
        }
        ASSERT_TRUE(_field.IsIdle());
    }

private:
    // The robot picked up and dropped a little beside the grid point, as a finger leaves it.
    void Drag(int row, int column) {
        RobotHandlerW4Play* robot = _field.Robot();
        ASSERT_NE(robot, nullptr);
        auto* drag = robot->gameObject()->GetComponent<RobotDragHandlerW4Play>();
        ASSERT_NE(drag, nullptr);
        const std::string name = "Tile(" + std::to_string(row) + "," + std::to_string(column) + ")";
        const TileHandlerW4* target = nullptr;
        // Grid points are found by the name of their object, for example "Tile(3,1)" for row 3,
        // column 1. The loop runs over all tiles and keeps the last match, and target stays null
        // when there is none.
        for (const TileHandlerW4* tile :
             _field.ScalableAreaContainer()->gameObject()->GetComponentsInChildren<TileHandlerW4>(
                 true)) {
            target = tile->gameObject()->name() == name ? tile : target;
        }
        ASSERT_NE(target, nullptr) << "no grid point " << name;
        const engine::Vector3 from = robot->Position();
        const engine::Vector3 to = target->Position();
        ASSERT_TRUE(drag->OnDragStart({from.x, from.y})) << "the robot can't be picked up";
        // The drop is 0.2 to the right of the point and 0.1 below it, so the drag has to settle on
        // the nearby grid point for the solution to work.
        drag->OnDragMove({to.x + 0.2f, to.y - 0.1f});
        drag->OnDragEnd({to.x + 0.2f, to.y - 0.1f}, nullptr);
    }
    // The action type alone identifies a button except for calls, where each procedure has a
    // button of its own and the name decides. Returns null when the task offers no fitting button,
    // which Play reports.
    ActionButtonHandlerW4* Button(ActionEnum action, const ConfigDict& command) const {
        for (ActionButtonHandlerW4* button : _field.RepreManager()->ActionButtons()) {
            if (button->ActionType() != action) {
                continue;
            }
            if (action != ActionEnum::Procedure) {
                return button;
            }
            const auto* call = dynamic_cast<ProcedureButtonHandlerW4*>(button);
            if (EnumName(call->ProcedureName()) == command["procedure-name"].get<std::string>()) {
                return button;
            }
        }
        return nullptr;
    }
    // The position in this table is the number of the picker's option, so the order of the entries
    // matters. Channels are stored from 0 to 1 and are scaled and rounded: 0.42 x 255 = 107.1
    // gives 107, which is 0x6b.
    static int PaletteIndex(const ConfigDict& colour) {
        static const int PALETTE[][3] = {{0xff, 0x6b, 0x57},
                                         {0xff, 0xc8, 0x3d},
                                         {0x5c, 0xc4, 0x6b},
                                         {0x4a, 0x7f, 0xe0},
                                         {0x9b, 0x7b, 0xdc}};
        for (int k = 0; k < 5; ++k) {
            if (std::lround(colour["r"].get<double>() * 255) == PALETTE[k][0] &&
                std::lround(colour["g"].get<double>() * 255) == PALETTE[k][1] &&
                std::lround(colour["b"].get<double>() * 255) == PALETTE[k][2]) {
                return k + 1;
            }
        }
        // Marks the test as failed but goes on, as a number has to be returned. The 1 is a
        // stand-by value that keeps the following click valid.
        ADD_FAILURE() << "a colour outside the palette: " << colour.dump();
        return 1;
    }

    GameRuntime& _game;
    FieldHandlerW4Play& _field;
};

// The programs that solve the shipped tasks (tools/tasks/solutions.json); nothing when the file
// can't be read (and SampleSolutionsFileTest fails), as it is read while the tests are registered.
ConfigDict Solutions() {
    std::ifstream in(std::string(ZEFO_SOURCE_DIR) + "/tools/tasks/solutions.json");
    // With exceptions turned off, a file that is missing or malformed gives a discarded value,
    // which is not an object. SolutionKeys then returns an empty list.
    return ConfigDict::parse(in, nullptr, false);
}

std::vector<std::string> SolutionKeys() {
    std::vector<std::string> keys;
    const ConfigDict solutions = Solutions();
    if (solutions.is_object()) {
        for (const auto& [key, solution] : solutions.items()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// "unitA_01" for the solution of world4/unitA/01.
std::string SolutionName(const ::testing::TestParamInfo<std::string>& info) {
    // Cuts up to the first slash, so "world4/unitA/01" becomes "unitA/01". The loop then replaces
    // what is neither letter nor digit, because test names may hold only those and underscores.
    std::string name = info.param.substr(info.param.find('/') + 1);
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can have, hence the cast.
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

// An empty list would leave the parameterised tests without a single instance and so without a
// failure. This test makes that visible.
TEST(SampleSolutionsFileTest, HoldsSolutions) {
    EXPECT_FALSE(SolutionKeys().empty());
}

// A shipped task played from its solution, as a child would tap it.
class ShippedTaskTest : public ::testing::Test {
protected:
    // The key is split at its last slash: "world4/unitA/01" gives the unit "world4/unitA" and the
    // file "01". A game that is still open should be reset first, as the new one is constructed
    // before it replaces the old.
    void Load(const std::string& key) {
        const ConfigDict solutions = Solutions();
        ASSERT_TRUE(solutions.contains(key));
        solution = solutions[key];
        // An ASSERT in the helper leaves only the helper. The wrapper passes the failure on, so
        // that Load stops too.
        ASSERT_NO_FATAL_FAILURE(testing::StartHeadlessTask(
            std::string(ZEFO_SOURCE_DIR) + "/resources", std::string(ZEFO_SOURCE_DIR) + "/data",
            key.substr(0, key.rfind('/')), key.substr(key.rfind('/') + 1), game, field));
    }

    // The procedures the child writes, then the main program's commands in order.
    void PlaySolution(const ConfigDict& main) {
        // The main program is a parameter and not read from the solution, so a test can play a
        // shortened one. Procedures come first because the main program may call them.
        SolutionPlayer player(*game, *field);
        EventManager& events = GameEngine::INSTANCE().EventManager();
        // Kept in a named variable because items() refers to the object it is called on, and a
        // temporary would be gone during the loop. A solution without procedures gives an empty
        // object and skips the loop.
        const ConfigDict written = solution.value("procedures", ConfigDict::object());
        for (const auto& [name, commands] : written.items()) {
            const auto procedure = TryParseEnum<ProcedureNameEnum>(name);
            ASSERT_TRUE(procedure.has_value());
            GameObjectHandler* panel = field->RepreManager()->FindProcedure(*procedure);
            ASSERT_NE(panel, nullptr);
            // A task may start with the procedure open already.
            if (field->RepreManager()->ActiveProcedure() != panel) {
                events.TriggerEventCommand("Procedure-edit-button-click", "", panel);
            }
            // An open procedure puts the game in Sleeping. If it were not open, the commands below
            // would go to the main program instead. They are entered without waiting in between,
            // unlike those of the main program.
            ASSERT_EQ(field->GetGameState(), GameState::Sleeping);
            for (const ConfigDict& command : commands) {
                player.Play(command);
            }
            EXPECT_EQ(field->RepreManager()->FindProcedure(*procedure)->CommandsCount(),
                      static_cast<std::int32_t>(commands.size()))
                << "every command the child wrote shows on the card";
            // A click on the background closes the procedure, which must happen before the next
            // one is opened or the main program begins.
            events.TriggerEventCommand(
                "Procedure-background-consumer-click", "",
                static_cast<GameObjectHandler*>(
                    game->runtime().FindFirstComponent<ProcedureBackgroundConsumerHandlerW4>()));
            ASSERT_EQ(field->GetGameState(), GameState::OnIdle);
        }
        for (const ConfigDict& command : main) {
            player.Play(command);
            // Each command of the main program is carried out before the next is tapped.
            player.UntilIdle();
            ASSERT_EQ(field->GetGameState(), GameState::OnIdle) << command.dump();
        }
    }

    ConfigDict solution;
    std::unique_ptr<GameRuntime> game;
    FieldHandlerW4Play* field = nullptr;
};

class SampleSolutionsTest : public ShippedTaskTest,
                            public ::testing::WithParamInterface<std::string> {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can rely on game and
    // field being set.
    void SetUp() override { Load(GetParam()); }
};

TEST_P(SampleSolutionsTest, TheSolutionDrawsTheTemplatesAndCompletesTheTask) {
    // The templates: every drawing below the play area the child has not drawn.
    std::multiset<std::string> templates;
    // Collected before the first command, while the play area holds nothing but templates. A
    // multiset is used because two equal templates call for two equal drawings, which a plain set
    // would merge.
    for (const DrawningHandlerW4* drawing :
         field->ScalableAreaContainer()->gameObject()->GetComponentsInChildren<DrawningHandlerW4>(
             true)) {
        EXPECT_TRUE(drawing->IsShownAsTemplate());
        templates.insert(Describe(*drawing));
    }
    ASSERT_FALSE(templates.empty());
    EXPECT_FALSE(field->IsDone()) << "nothing drawn yet";

    ASSERT_NO_FATAL_FAILURE(PlaySolution(solution["main"]));
    std::multiset<std::string> drawn;
    for (const DrawningHandlerW4* drawing : DrawingManagerW4Play::INSTANCE().Drawings()) {
        drawn.insert(Describe(*drawing));
    }
    // The order in which things were drawn does not matter, but the number of each does, so an
    // extra or doubled drawing fails as well.
    EXPECT_EQ(drawn, templates);
    EXPECT_TRUE(field->IsDone());
    EXPECT_TRUE(field->IsDoneBefore());
}

// How much of a template's shade shows at a pixel, from the same frame rendered three ways: the
// whole picture, without the templates, and without any drawing. A template under the child's
// drawing adds (1 - drawing's cover) x (template's cover) x (shade - paper) to the pixel, so
// that share is read off the difference; at the smoothed edge of a copy that covers its
// template exactly it stays under a quarter, where the template sticks out it is near one.
float TemplateShowing(engine::Color32 whole, engine::Color32 withoutTemplates,
                      engine::Color32 paper, const std::vector<engine::Color32>& shades) {
    // The change that the templates bring to the pixel, per channel. It is negative wherever a
    // template is darker than what lies behind it.
    const float added[] = {static_cast<float>(whole.r - withoutTemplates.r),
                           static_cast<float>(whole.g - withoutTemplates.g),
                           static_cast<float>(whole.b - withoutTemplates.b)};
    float best = 0.0f;
    float bestResidual = std::numeric_limits<float>::max();
    for (const engine::Color32 shade : shades) {
        const float towards[] = {static_cast<float>(shade.r - paper.r),
                                 static_cast<float>(shade.g - paper.g),
                                 static_cast<float>(shade.b - paper.b)};
        const float length2 =
            towards[0] * towards[0] + towards[1] * towards[1] + towards[2] * towards[2];
        // A shade this close to the paper can't be told from it, left in sight or not.
        if (length2 < 30.0f * 30.0f) {
            continue;
        }
        // Projects the change onto the direction from paper to shade. With white paper and a shade
        // of (255, 195, 205) the direction is (0, -60, -50). A change of (0, -30, -25) gives 3050
        // / 6100 = 0.5, so half of the shade shows.
        const float share =
            (added[0] * towards[0] + added[1] * towards[1] + added[2] * towards[2]) / length2;
        float residual = 0.0f;
        for (int k = 0; k < 3; ++k) {
            residual += std::abs(added[k] - share * towards[k]);
        }
        // Several shades can each give a share, so the one that leaves the least of the change
        // unexplained is taken. If every shade is too close to the paper, the result stays 0.
        if (residual < bestResidual) {
            bestResidual = residual;
            best = share;
        }
    }
    return best;
}

// A correct copy covers its templates: the solved picture, as the play camera sees it, shows
// no template's paler shade beside the child's drawing.
TEST_P(SampleSolutionsTest, TheSolvedPictureLeavesNoTemplateShowing) {
    // Gathered before the solution is played, so the list can't take in the child's own drawings.
    // The pointers are used again after the solution to hide the templates.
    std::vector<DrawningHandlerW4*> templates =
        field->ScalableAreaContainer()->gameObject()->GetComponentsInChildren<DrawningHandlerW4>(
            true);
    ASSERT_FALSE(templates.empty());
    std::vector<engine::Color32> shades;
    for (const DrawningHandlerW4* drawing : templates) {
        shades.push_back(engine::Color32::From(DrawningHandlerW4::TemplateShade(drawing->Color())));
        const auto* line = dynamic_cast<const LineDrawingHandlerW4*>(drawing);
        if (line != nullptr && line->HasFilling()) {
            // A filled line can show two shades, that of its stroke and that of its filling, and
            // either could stick out.
            shades.push_back(
                engine::Color32::From(DrawningHandlerW4::TemplateShade(line->FillingColor())));
        }
    }
    ASSERT_NO_FATAL_FAILURE(PlaySolution(solution["main"]));
    ASSERT_TRUE(field->IsDone());
    // The last stamp's and line's effects play out.
    for (int frame = 0; frame < 120; ++frame) {
        game->runtime().Step();
    }

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    constexpr int WIDTH = 1280;
    constexpr int HEIGHT = 800;
    // The three pictures must come from the same moment. The game is not stepped between them, so
    // they differ only in what has been hidden. The hiding adds up: first the templates go, then
    // the child's drawings, which leaves the bare scene as paper.
    const engine::Bitmap whole = camera->RenderToBitmap(WIDTH, HEIGHT);
    for (DrawningHandlerW4* drawing : templates) {
        drawing->gameObject()->SetActive(false);
    }
    const engine::Bitmap withoutTemplates = camera->RenderToBitmap(WIDTH, HEIGHT);
    for (DrawningHandlerW4* drawing : DrawingManagerW4Play::INSTANCE().Drawings()) {
        drawing->gameObject()->SetActive(false);
    }
    const engine::Bitmap paper = camera->RenderToBitmap(WIDTH, HEIGHT);

    int showing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // More than half of a shade counts as showing. The counter is raised for each such
            // pixel, but the body runs only when it was still 0, so the position kept is that of
            // the first one, row by row.
            if (TemplateShowing(whole.GetPixel(x, y), withoutTemplates.GetPixel(x, y),
                                paper.GetPixel(x, y), shades) > 0.5f &&
                showing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    EXPECT_EQ(showing, 0) << "template pixels in sight, the first at (" << firstX << ", " << firstY
                          << ") of " << WIDTH << "x" << HEIGHT;
    // The picture is saved only on a failure and when the variable names a folder. The parameter
    // info is built by hand with index 0, which SolutionName ignores, so the file is called
    // unitA_01.png, for example.
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR"); folder != nullptr && showing > 0) {
        std::string error;
        EXPECT_TRUE(whole.SavePng(
            std::string(folder) + "/" + SolutionName({GetParam(), 0}) + ".png", error))
            << error;
    }
}

TEST_P(SampleSolutionsTest, TheSolutionWithoutItsLastDrawingCommandDoesNotComplete) {
    // Jumps and turns draw nothing; the last command that does goes.
    ConfigDict main = solution["main"];
    const auto draws = [](const ConfigDict& command) {
        const std::string action =
            command.is_string() ? command.get<std::string>() : command["action"].get<std::string>();
        return action == "Forward" || action == "SetStamp" || action == "SetFill" ||
               action == "Sticker" || action == "Procedure";
    };
    // The end serves as "none found". The loop overwrites it with each drawing command, so the
    // last one remains, and the assertion below keeps erase from being called with the end.
    auto last = main.end();
    for (auto command = main.begin(); command != main.end(); ++command) {
        if (draws(*command)) {
            last = command;
        }
    }
    ASSERT_NE(last, main.end());
    // Only this one command goes. Turns, jumps and pen settings after it are still played, so the
    // result differs by a single drawing step.
    main.erase(last);
    ASSERT_NO_FATAL_FAILURE(PlaySolution(main));
    EXPECT_FALSE(field->IsDone()) << "the picture matches without " << solution["main"].dump();
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleSolutionsTest, ::testing::ValuesIn(SolutionKeys()),
                         SolutionName);

// The first task (four steps along the row), solved, undone by a step and loaded again.
class CelebrationTest : public ShippedTaskTest {
protected:
    static constexpr const char* TASK = "world4/unitA/01";

    // The store and the picture folder outlive a game, so both are emptied before the task is
    // loaded. Otherwise a solved run of an earlier test would make the task look done from the
    // start.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ProgressStore::Reset(ProgressStore::DefaultFile(), error)) << error;
        std::filesystem::remove_all(FinishedPicture::Folder());
        ASSERT_NO_FATAL_FAILURE(Load(TASK));
    }
    static std::vector<std::filesystem::path> Pictures() {
        std::vector<std::filesystem::path> files;
        std::error_code missing;
        // The overload with an error code gives an empty range when the folder does not exist. The
        // throwing one would fail right after SetUp has removed it.
        for (const auto& entry :
             std::filesystem::directory_iterator(FinishedPicture::Folder(), missing)) {
            files.push_back(entry.path());
        }
        return files;
    }
    // Looked up on each call and not stored, because a test may reset the game and load another,
    // which has a mark of its own.
    engine::GameObject* DoneMark() const { return field->gameObject()->Find("Header/DoneMark"); }
};

TEST_F(CelebrationTest, AMatchIsCelebratedKeptAndRememberedAndAnUndoOnlyStopsThePulse) {
    ASSERT_NE(DoneMark(), nullptr);
    EXPECT_FALSE(DoneMark()->activeSelf());
    EXPECT_FALSE(field->IsDoneBefore());
    // The template shows paler than the colour it asks for.
    const auto templates =
        field->ScalableAreaContainer()->gameObject()->GetComponentsInChildren<LineDrawingHandlerW4>(
            true);
    ASSERT_EQ(templates.size(), 1u);
    const engine::Color shown = templates.front()->SharpLineRenderer()->Renderer().startColor();
    const engine::Color paler = DrawningHandlerW4::TemplateShade(templates.front()->Color());
    EXPECT_NEAR(shown.g, paler.g, 1e-4);
    // Paler means closer to white, so red must lie clearly above the colour the template asks for.
    // This also rules out a template shade that simply equals the colour.
    EXPECT_GT(shown.r, templates.front()->Color().r + 0.1f);

    ASSERT_NO_FATAL_FAILURE(PlaySolution(solution["main"]));
    ASSERT_TRUE(field->IsDone());
    EXPECT_TRUE(field->IsNextPulsing());
    EXPECT_TRUE(DoneMark()->activeSelf());
    // A store of the test's own, read from the file, so this shows that the result was written to
    // disk and is not just held by the running game.
    ProgressStore progress(ProgressStore::DefaultFile());
    std::string error;
    ASSERT_TRUE(progress.Load(error)) << error;
    EXPECT_TRUE(progress.IsDone(TASK));
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(Pictures().front(), field->SavedPicture());
    EXPECT_THAT(field->SavedPicture().filename().string(), ::testing::StartsWith("unitA-01_"));

    // One undo takes back the last step, so the picture no longer matches. IsDone follows the
    // present picture, while IsDoneBefore and the mark record that it was once solved.
    field->UndoHistory();
    EXPECT_FALSE(field->IsDone());
    EXPECT_FALSE(field->IsNextPulsing());
    EXPECT_TRUE(DoneMark()->activeSelf()) << "the mark stays";
    EXPECT_TRUE(field->IsDoneBefore());

    // The same task another day: done before, not done now.
    game.reset();
    // The old game is gone by now, so what the new one knows about the task can only come from
    // what was kept on disk.
    ASSERT_NO_FATAL_FAILURE(Load(TASK));
    EXPECT_TRUE(field->IsDoneBefore());
    EXPECT_FALSE(field->IsDone());
    EXPECT_TRUE(DoneMark()->activeSelf());
    EXPECT_FALSE(field->IsNextPulsing());
}

TEST_F(CelebrationTest, WipingTheDrawingStopsThePulseAndKeepsTheMark) {
    ASSERT_NO_FATAL_FAILURE(PlaySolution(solution["main"]));
    ASSERT_TRUE(field->IsNextPulsing());
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Clean-drawings-click", "");
    // A few frames let the wiping take effect before the drawings are counted.
    for (int frame = 0; frame < 3; ++frame) {
        game->runtime().Step();
    }
    EXPECT_TRUE(DrawingManagerW4Play::INSTANCE().Drawings().empty());
    EXPECT_FALSE(field->IsDone());
    EXPECT_FALSE(field->IsNextPulsing());
    EXPECT_TRUE(DoneMark()->activeSelf());
}

}  // namespace
}  // namespace zefo
