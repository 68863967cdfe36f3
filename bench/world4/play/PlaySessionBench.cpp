/*
 * Times the play scene on a headless engine over a generated 40 x 40 task: a cold start to the
 * first drawn frame, then frames, taps and undos on a program of about 5,000 commands. GridData
 * writes the task into a temporary folder, which must outlive the HeadlessPlay reading it.
 * GridSession loads the scene, steps it until the task is ready, then acts through the buttons,
 * the input module and the console event. Its count of commands carries the turn order: even means
 * a forward move is next, odd a right turn. Times are set by hand, so setup and growth stay out of
 * them.
 */
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/render/Camera.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "scene_common/LocalizationManager.h"
#include "tests/support/HeadlessPlay.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/RepresentationManagerW4.h"

namespace zefo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::HeadlessPlay;

constexpr int GRID = 40;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;
constexpr double BUILD_FRAME = 0.25;

double Ms(Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

// A data folder of one unit holding one task on a 40 x 40 grid, made from the play fixture.
class GridData {
public:
    GridData() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string;
        // afterwards the string holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "zefo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        _root = pattern;
        std::ifstream in(HeadlessPlay::SourceRoot() / "tests/data/world4/play/Task01.json");
        nlohmann::ordered_json task = nlohmann::ordered_json::parse(in);
        nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
        nlohmann::ordered_json visual = nlohmann::ordered_json::array();
        const nlohmann::ordered_json& oldTiles = task["scalable-area"]["children"][0]["children"];
        // A copy, because oldTiles refers into the task, whose tile list is replaced further down.
        const nlohmann::ordered_json tileTemplate = oldTiles[0];
        nlohmann::ordered_json robot;
        for (const auto& tile : oldTiles) {
            for (const auto& child : tile["children"]) {
                if (child["name"] == "Robot") {
                    robot = child;
                }
            }
        }
        const nlohmann::ordered_json visualTemplate =
            task["scalable-area"]["children"][1]["children"][0];
        // Rows and columns count from 1 with a spacing of 2, and tile (20,20), which gets the
        // robot, lies at the origin. Tile (1,1) is at x = 2 * (1 - 20) = -38, y = 2 * (20 - 1) =
        // 38; tile (40,40) is at (40, -40).
        for (int row = 1; row <= GRID; ++row) {
            for (int column = 1; column <= GRID; ++column) {
                nlohmann::ordered_json tile = tileTemplate;
                const std::string name =
                    "Tile(" + std::to_string(row) + "," + std::to_string(column) + ")";
                tile["name"] = name;
                tile["local-position"] = {{"x", 2.0 * (column - 20)},
                                          {"y", 2.0 * (20 - row)},
                                          {"z", 0.0}};
                tile["grid-position"] = {{"row", row}, {"column", column}};
                tile["children"] = nlohmann::ordered_json::array();
                if (row == GRID / 2 && column == GRID / 2) {
                    tile["children"].push_back(robot);
                }
                tiles.push_back(tile);
                // A visual square sits in the middle of four tiles, so the last row and column
                // have none: 39 x 39 = 1,521 squares for 1,600 tiles. Square (1,1) is at (-37,
                // 37), one unit right of and below its tile.
                if (row < GRID && column < GRID) {
                    nlohmann::ordered_json square = visualTemplate;
                    square["name"] = name;
                    square["local-position"] = {{"x", 2.0 * (column - 20) + 1.0},
                                                {"y", 2.0 * (20 - row) - 1.0},
                                                {"z", 0.0}};
                    square["grid-position"] = {{"row", row}, {"column", column}};
                    visual.push_back(square);
                }
            }
        }
        // The templates and the robot must be taken before this point, as the old children are
        // gone once these lists are assigned.
        task["scalable-area"]["children"][0]["children"] = tiles;
        task["scalable-area"]["children"][1]["children"] = visual;
        task["scalable-area"]["children"][2]["children"] = nlohmann::ordered_json::array();
        task["game-config"].erase("active-procedure-on-start");
        task["game-config"]["playground-scale"] = 0.12;
        Put("world4/unitA/01.json", task.dump(2));
        // The unit and task names here must match the path of the task file written above.
        Put("FilesStructure/Structure.json", R"({"world4": {"unitA": ["01"]}})");
        Put("Localization/languages.json", R"({"en-gb": "English"})");
        Put("Localization/text_en-gb.json", R"({"(task-code)world4_A_01": "Draw."})");
    }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // used it.
    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;
    ~GridData() {
        std::error_code ignored;
        // The overload with an error code is used so that a failed removal doesn't throw out of
        // the destructor.
        fs::remove_all(_root, ignored);
    }
    const fs::path& Root() const { return _root; }

private:
    void Put(const std::string& name, const std::string& text) const {
        // A file stream doesn't create folders, so the parents are made first. The temporary
        // stream is closed at the end of its statement, so the text is written out before Put
        // returns.
        fs::create_directories((_root / name).parent_path());
        std::ofstream(_root / name, std::ios::binary) << text;
    }
    fs::path _root;
};

long PeakRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // This is the highest resident size so far, in kilobytes on Linux. It never falls, so the
    // difference of two readings shows only growth beyond the earlier peak.
    return usage.ru_maxrss;
}


// The play scene loaded over the 40 x 40 task in speed mode, headless; the child's program
// grows by console taps on the action buttons.
class GridSession {
public:
    // The members are built before this body runs, so the data folder and the engine already
    // exist. The language and the global items are set before the scene is loaded, so that they
    // are in place during the load.
    GridSession() {
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-gb"); });
        GlobalData::INSTANCE().RemoveItem("procedures");
        GlobalData::INSTANCE().SetItem(RepresentationManagerW4::IS_SPEED_ITEM, true);
        runtime.LoadSceneNow("World4");
        // The field may be absent in the first frames, so it is looked up again after each step.
        // Loading gets 60 seconds of real time, with a short sleep between polls.
        const auto giveUp = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < giveUp) {
            runtime.Step();
            field = FindField();
            if (field != nullptr && field->IsLevelLoadEnded()) {
                runtime.Step();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (field == nullptr || !field->IsLevelLoadEnded()) {
            throw std::runtime_error("the task was not loaded");
        }
        // Button and Undo need this pointer, so they can be used only after the load has ended.
        representation = field->RepreManager();
        // Drawn once, so sprites are ready; the frames measured are the game's own work, as
        // the software rasteriser's cost depends on the window and not on the program.
        frontend.Render();
        runtime.RunFrames(3);
    }

    ActionButtonHandlerW4* Button(ActionEnum action) const {
        for (ActionButtonHandlerW4* button : representation->ActionButtons()) {
            if (button->ActionType() == action) {
                return button;
            }
        }
        throw std::runtime_error("no action button");
    }

    // Building the program is not what is measured: long frames get it done in a few frames
    // a command.
    void RunUntilIdle() {
        // The cap on frames ends the loop even if the field never becomes idle; the method then
        // returns without an error.
        for (int frame = 0; frame < 100000 && !field->IsIdle(); ++frame) {
            runtime.Step(BUILD_FRAME);
        }
    }

    // Forward and a right turn in turn: the robot walks round one square of the grid.
    void Act(int count) {
        ActionButtonHandlerW4* forward = Button(ActionEnum::Forward);
        ActionButtonHandlerW4* right = Button(ActionEnum::RotateRight);
        for (int i = 0; i < count; ++i) {
            // The count carries on between calls, so Act(3) followed by Act(1) gives forward,
            // right, forward, right. Four such pairs, eight commands, make one lap of the square.
            ActionButtonHandlerW4* button = (_actions++ % 2 == 0) ? forward : right;
            button->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
            RunUntilIdle();
        }
    }
    int Actions() const { return _actions; }

    // The mean frame while the robot walks one step.
    double RunningFrame() {
        // A forward move goes on the program as the child taps it.
        if (_actions % 2 != 0) {
            // An odd count means the last command was a forward move, so its right turn is added
            // first.
            Act(1);
        }
        // The button is clicked directly, since Act would run the move to its end with long frames
        // before it could be timed.
        Button(ActionEnum::Forward)->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        ++_actions;
        double spent = 0.0;
        int frames = 0;
        while (!field->IsIdle() && frames < 10000) {
            const auto start = Clock::now();
            runtime.Step();
            // Only the step is timed, not the idle check.
            spent += Ms(Clock::now() - start);
            ++frames;
        }
        // The matching right turn keeps the robot on its square and leaves the count even. A call
        // from an even count therefore adds two commands.
        Act(1);
        return frames > 0 ? spent / frames : 0.0;
    }

    // A tap on the console (undo) until the picture is rebuilt, the destroy frame included.
    double Undo() {
        ConsoleHandlerW4* console = representation->Console();
        const auto start = Clock::now();
        // The event names the last occupied container, so the tap falls on the end of the program.
        // The step that follows is inside the timed span.
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(
            "Program-commands-container-click", "", console->GetLastOccupiedContainer());
        runtime.Step();
        const double spent = Ms(Clock::now() - start);
        --_actions;
        return spent;
    }

    // The frame in which a finger lifted from the forward button is taken.
    double TapFrame() {
        if (_actions % 2 != 0) {
            Act(1);
        }
        const engine::Vector3 at = Button(ActionEnum::Forward)->gameObject()->transform()->position();
        // The button's world position is turned into window coordinates, so the tap goes through
        // the input path rather than a direct click.
        const engine::Vector2 screen = engine::WorldToScreen({at.x, at.y}).value();
        input.input().InjectButtonDown(engine::MouseButton::Left, screen);
        // The press gets a frame of its own, outside the timing; only the frame that handles the
        // release is measured.
        runtime.Step();
        input.input().InjectButtonUp(engine::MouseButton::Left, screen);
        const auto start = Clock::now();
        runtime.Step();
        const double spent = Ms(Clock::now() - start);
        // The tap doesn't go through Act, so the count is raised here. Running until idle lets the
        // next tap start from a finished move.
        ++_actions;
        RunUntilIdle();
        return spent;
    }

    FieldHandlerW4Play* FindField() {
        // Only the root objects themselves are checked, not their children.
        for (engine::GameObject* root : runtime.activeScene().GetRootGameObjects()) {
            if (auto* found = root->GetComponent<FieldHandlerW4Play>()) {
                return found;
            }
        }
        return nullptr;
    }

    // The order of these members matters: play reads the folder of data, the references come from
    // play, and the frontend needs the runtime. Destruction runs in reverse, so the folder is
    // removed after the engine has gone.
    GridData data;
    HeadlessPlay play{{.data = data.Root(), .input = true}};
    engine::Runtime& runtime = play.runtime();
    engine::InputModule& input = play.inputModule();
    engine::HeadlessFrontend frontend{runtime, WIDTH, HEIGHT};
    FieldHandlerW4Play* field = nullptr;
    RepresentationManagerW4* representation = nullptr;

private:
    int _actions = 0;
};

// From nothing to the first drawn frame of the 40 x 40 task, and in the same run the floor: a
// bare engine start on SDL's software renderer that draws one frame of an empty camera.
void first_frame(benchmark::State& state) {
    GridData data;
    double floor = 0.0;
    {
        // The block destroys the bare engine before the measured one is built.
        const auto start = Clock::now();
        engine::Runtime runtime;
        engine::GameObject* camera = runtime.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::HeadlessFrontend frontend(runtime, WIDTH, HEIGHT);
        frontend.RenderEveryFrame(true);
        runtime.Step();
        floor = Ms(Clock::now() - start);
    }
    for (auto _ : state) {
        // The clock starts before the engine is built, so its construction counts; writing the
        // data folder doesn't.
        const auto start = Clock::now();
        HeadlessPlay play{{.data = data.Root(), .input = true}};
        engine::HeadlessFrontend frontend(play.runtime(), WIDTH, HEIGHT);
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-gb"); });
        play.runtime().LoadSceneNow("World4");
        bool loaded = false;
        while (!loaded && Clock::now() - start < std::chrono::seconds(60)) {
            play.runtime().Step();
            const auto* field = play.runtime().FindFirstComponent<FieldHandlerW4Play>();
            loaded = field != nullptr && field->IsLevelLoadEnded();
        }
        // Drawing is switched on only after the load, so the frontend isn't asked to draw the
        // loading frames.
        frontend.RenderEveryFrame(true);
        play.runtime().Step();
        // The library takes seconds: 1,500 ms is passed as 1.5.
        state.SetIterationTime(Ms(Clock::now() - start) / 1e3);
        if (!loaded) {
            state.SkipWithError("the task was not loaded");
        }
    }
    state.counters["first_frame_floor:ms"] = floor;
}
BENCHMARK(first_frame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame with Zefo running at 100 and at 5,000 commands, their ratio, the undo and the tap
// at 5,000, and the peak memory each command adds: one session, grown once.
void play_session(benchmark::State& state) {
    // GridSession and Button report failure by throwing; the handler below turns that into a
    // skipped benchmark.
    try {
        GridSession session;
        const long rssStart = PeakRssKb();
        session.Act(100);
        // The start value lies above any expected time, so the first result replaces it. The
        // smallest of three means is kept, which damps noise from the rest of the machine.
        double frame100 = 1e9;
        for (int i = 0; i < 3; ++i) {
            frame100 = std::min(frame100, session.RunningFrame());
        }
        // The three timed walks added two commands each, so the count is 106 and this adds 4,894.
        session.Act(5000 - session.Actions());
        const long rssEnd = PeakRssKb();
        const int grown = session.Actions() - 100;
        double frame5000 = 1e9;
        for (int i = 0; i < 3; ++i) {
            frame5000 = std::min(frame5000, session.RunningFrame());
        }
        double tap = 1e9;
        for (int i = 0; i < 3; ++i) {
            tap = std::min(tap, session.TapFrame());
        }
        double undo = 1e9;
        // Three more walks and three taps, with the turns between them, bring the count to 5,011.
        // Twenty undos then take it down to 4,991, so each one is timed near 5,000.
        for (auto _ : state) {
            const double spent = session.Undo();
            undo = std::min(undo, spent);
            state.SetIterationTime(spent / 1e3);
        }
        state.counters["play_frame_100:ms"] = frame100;
        state.counters["play_frame_5000:ms"] = frame5000;
        state.counters["play_frame_growth"] = frame5000 / frame100;
        state.counters["undo_play_5000:ms"] = undo;
        state.counters["tap_frame_5000:ms"] = tap;
        state.counters["rss_per_command:KB"] =
            static_cast<double>(rssEnd - rssStart) / static_cast<double>(grown);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
// The count is fixed because each undo shortens the program, and a count chosen by the library
// could mean building the whole session again.
BENCHMARK(play_session)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefo
