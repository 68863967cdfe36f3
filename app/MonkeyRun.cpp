/*
 * Plays the play scene with random but repeatable input and checks the game's rules after each
 * step. Child picks the next step as JSON from the state of the scene; the play lambda in Run
 * records it, runs it through ScriptRunner and asks PlayInvariants whether a rule broke. The
 * recorded steps have the form of a script file, so on a failure WriteScript saves them for a
 * replay with the same seed. Run stops at the first problem.
 */
#include "app/MonkeyRun.h"

#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "app/GameSetup.h"
#include "app/SceneByMeaning.h"
#include "app/ScriptRunner.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/PlayInvariants.h"
#include "world4/play/PlayStateDump.h"
#include "world4/play/PlayTouchTargets.h"

namespace zefo {

namespace {

using Json = nlohmann::ordered_json;

// CommandLineHelp names this file as the default too, so the two have to change together.
constexpr const char* DEFAULT_REPLAY = "monkey-replay.json";
constexpr double LOAD_SECONDS = 60.0;
constexpr const char* MAIL_CLOSE_BUTTON = "MailCanvasForm/Form/CloseButton";

// The kind of input a step is, for the summary.
std::string Kind(const Json& step) {
    // Goes by the first key, so a step has to begin with the key that names its action.
    // ordered_json keeps the order of insertion: {"widget", "click"} counts as "widget", where a
    // sorted object would give "click". The step must not be empty.
    return step.begin().key() == "frames" ? "wait" : step.begin().key();
}

// All choices come from one generator, so a seed repeats its steps only while the scene answers
// alike and the draws keep their number and order. An added draw changes everything after it for
// old seeds. The standard fixes the output of mt19937_64 but not that of the distributions, so
// another standard library may give other steps.
class Child {
public:
    explicit Child(std::uint64_t seed) : _random(seed) {}

    Json NextStep(const FieldHandlerW4Play& field) {
        // The mail form covers the scene: the child can only close it.
        if (field.RepreManager() != nullptr && field.RepreManager()->MailForm() != nullptr) {
            return {{"widget", MAIL_CLOSE_BUTTON}, {"click", true}};
        }
        // 0 to 14 is a wait (15 in 100), 15 to 21 a drag of the robot (7 in 100) and the rest a
        // tap. Without a robot or a logic manager the drag's share goes to the taps as well.
        const int roll = Uniform(0, 99);
        if (roll < 15) {
            // Mostly short, so taps land while the robot still moves.
            const int kind = Uniform(0, 9);
            // Four waits in ten last 1 to 5 frames, four 6 to 60, and two 61 to 300.
            return {{"frames", kind < 4   ? Uniform(1, 5)
                               : kind < 8 ? Uniform(6, 60)
                                          : Uniform(61, 300)}};
        }
        if (roll < 22 && field.Robot() != nullptr && field.LogicManager() != nullptr) {
            const auto& tiles = field.LogicManager()->Tiles();
            // Half of the drags aim at a random tile, the others at a free point. The empty test
            // comes first because Uniform(0, -1) would be an invalid range; with no tiles, every
            // drag goes to a free point.
            if (!tiles.empty() && Uniform(0, 1) == 0) {
                const TileHandlerW4* tile =
                    tiles[static_cast<std::size_t>(Uniform(0, static_cast<int>(tiles.size()) - 1))];
                return {{"drag_robot", Json::array({tile->Row(), tile->Column()})}};
            }
            return {{"drag_robot", true}, {"to", Json::array({Real(-6.0, 6.0), Real(-4.0, 4.0)})}};
        }
        const std::vector<Json> taps = PlayTouchTargets(field).OfferedTaps();
        // With nothing to tap, one frame passes so the scene can move on before the next choice.
        if (taps.empty()) {
            return {{"frames", 1}};
        }
        // A kind of tap first, then one of that kind, so the many buttons do not crowd out
        // the console, the pickers' close control or the catcher.
        std::map<std::string, std::vector<const Json*>> kinds;
        // The map holds pointers into taps, so taps must not change or go away until the chosen
        // step has been copied out by the return.
        for (const Json& tap : taps) {
            kinds[tap.begin().key()].push_back(&tap);
        }
        // A "nav" pick is thrown back nine times in ten on attempts 0, 1 and 2, and the fourth
        // attempt takes whatever comes. That bound ends the loop even when "nav" is the only kind
        // on offer.
        for (int attempt = 0;; ++attempt) {
            auto kind = kinds.begin();
            std::advance(kind, Uniform(0, static_cast<int>(kinds.size()) - 1));
            // The action buttons are what a child taps most.
            if (kinds.contains("button") && Uniform(0, 9) < 4) {
                // This comes on top of the button's chance in the even draw. With five kinds it is
                // picked 0.4 + 0.6 / 5 = 0.52 of the time, before any "nav" is thrown back.
                kind = kinds.find("button");
            }
            // A reload starts afresh: rarer, so programs grow long enough to meet their limits.
            if (kind->first == "nav" && attempt < 3 && Uniform(0, 9) != 0) {
                continue;
            }
            const std::vector<const Json*>& some = kind->second;
            return *some[static_cast<std::size_t>(Uniform(0, static_cast<int>(some.size()) - 1))];
        }
    }

private:
    // Both ends are included, and low must not be above high.
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(_random);
    }
    double Real(double low, double high) {
        // Rounded, so the replay script holds the very point.
        const double value = std::uniform_real_distribution<double>(low, high)(_random);
        // The cast cuts toward zero after two decimals: 3.149 becomes 3.14 and -3.149 becomes
        // -3.14.
        return static_cast<double>(static_cast<long>(value * 100.0)) / 100.0;
    }

    std::mt19937_64 _random;
};

// Puts one step on a line, with a comma after each but the last, since JSON allows none at the
// end. An empty list still gives a valid array.
bool WriteScript(const std::string& file, const Json& steps, std::string& error) {
    std::string text = "[\n";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        text += "  " + steps[k].dump() + (k + 1 < steps.size() ? ",\n" : "\n");
    }
    text += "]\n";
    const std::filesystem::path path = std::filesystem::absolute(file);
    try {
        engine::WriteTextFile(engine::FileRoot(path.parent_path()), path.filename().string(), text);
    } catch (const engine::FileError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

// Returns 0 when all steps held and 1 otherwise. In the messages step 0 is the first load, and the
// random steps count from 1.
int MonkeyRun::Run(GameRuntime& game, const CommandLineOptions& options, std::ostream& out,
                   std::ostream& errors) {
    engine::Runtime& runtime = game.runtime();
    ScriptRunner::Hooks hooks;
    hooks.frame = [&runtime] { runtime.Step(); };
    ScriptRunner runner(runtime, game.input(), hooks);
    const std::uint64_t seed = options.seed.value_or(0);
    const std::string replay =
        options.monkeyScriptFile.empty() ? DEFAULT_REPLAY : options.monkeyScriptFile;
    Json played = Json::array();
    PlayInvariants invariants;
    // Child starts from the same seed as the game but has its own generator, so its choices use up
    // none of the game's random numbers.
    Child child(seed);
    std::map<std::string, int> counts;

    const auto fail = [&](int step, const std::string& what) {
        errors << "zefo: monkey seed " << seed << ", step " << step << ": " << what << '\n';
        std::string error;
        if (WriteScript(replay, played, error)) {
            errors << "zefo: the steps so far are in " << replay << " (replay with --script "
                   << replay << " --seed " << seed << ")\n";
        } else {
            errors << "zefo: cannot write the replay script: " << error << '\n';
        }
        return 1;
    };
    const auto play = [&](const Json& step) -> std::optional<std::string> {
        FieldHandlerW4Play* field = SceneByMeaning::PlayField(runtime);
        invariants.BeforeStep(field, step);
        // Recorded before it runs, so the saved script ends with the very step that failed.
        played.push_back(step);
        try {
            runner.RunOne(step);
        } catch (const ScriptError& error) {
            return std::string("the step ") + step.dump() + " could not be done: " + error.what();
        }
        // The field is looked up again because the step may have reloaded the scene, and the
        // pointer taken before it might no longer be valid.
        if (auto broken = invariants.AfterStep(SceneByMeaning::PlayField(runtime), step)) {
            return "invariant " + std::to_string(broken->invariant) + " broken after " +
                   step.dump() + ": " + broken->message;
        }
        return std::nullopt;
    };
    const Json load{{"until_idle", true}, {"max_seconds", LOAD_SECONDS}};
    if (auto problem = play(load)) {
        return fail(0, *problem);
    }
    // Tested only after the load step, when the scene has had time to stand.
    if (SceneByMeaning::PlayField(runtime) == nullptr) {
        errors << "zefo: --monkey plays the play scene (--scene World4), not '" << options.scene
               << "'\n";
        return 1;
    }
    for (int number = 1; number <= options.monkeySteps; ++number) {
        FieldHandlerW4Play* field = SceneByMeaning::PlayField(runtime);
        if (field == nullptr) {
            return fail(number, "the play scene is gone");
        }
        const Json step = child.NextStep(*field);
        ++counts[Kind(step)];
        // While paused a tap on the navigation does nothing, so there is no load to wait for.
        const bool pausedBefore = PlayStateDump::IsPaused(*field) && !field->IsResumePending();
        // The pause had to be read before this call, since the step itself can change it.
        if (auto problem = play(step)) {
            return fail(number, *problem);
        }
        // This load is recorded and checked like any step, but it is not in the counts and takes
        // no number of its own: a failure in it is reported under the tap's number.
        if (step.contains("nav") && !pausedBefore) {
            // The reloaded task is played once it stands.
            if (auto problem = play(load)) {
                return fail(number, *problem);
            }
        }
    }
    out << "monkey seed " << seed << ": " << options.monkeySteps << " steps held every rule (";
    bool first = true;
    // std::map walks its keys in sorted order, so equal runs print the same summary line.
    for (const auto& [kind, count] : counts) {
        out << (first ? "" : ", ") << kind << " " << count;
        first = false;
    }
    out << ")\n";
    return 0;
}

}  // namespace zefo
