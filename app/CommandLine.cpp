/*
 * Turns the program's arguments into one CommandLineOptions, or into an error message with no
 * options at all. ParseCommandLine walks the list once from left to right, hands values that need
 * checking to small parsers, and after the loop checks the rules that tie one option to another.
 * Numbers must fill their whole text, so "12a" is refused rather than read as 12. Scene names,
 * folders and output files are stored as given and not looked up here. The help text is kept by
 * hand beside the parser, so a change to the options has to be made in both.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/Version.h"
#include "scene_common/DataFileNames.h"

namespace zefo {
namespace {

// std::from_chars skips no spaces, takes no plus sign and reports overflow as an error, so only
// plain digits pass. 0 is accepted. For "-5" the number is already in frames when false comes
// back, so a caller must drop its value on failure, as ParseCommandLine does by returning no
// options.
bool ParseFrames(const std::string& text, int& frames) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, frames);
    return error == std::errc() && rest == end && frames >= 0;
}

// "1280x800", each side from 16 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The split is at the first 'x', so "1280x800x2" leaves "800x2" on the right, which fails the
    // whole-number check below. A capital X is not a separator.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    const std::string left = text.substr(0, x);
    const std::string right = text.substr(x + 1);
    // An empty part makes from_chars report an invalid argument, so "x800" and "1280x" are refused
    // here without a test of their own.
    const auto whole = [](const std::string& part, int& out) {
        const char* end = part.data() + part.size();
        const auto [rest, error] = std::from_chars(part.data(), end, out);
        return error == std::errc() && rest == end;
    };
    if (!whole(left, w) || !whole(right, h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
        return false;
    }
    // Written only after both sides have passed, so a refused size leaves the caller's width and
    // height as they were.
    width = w;
    height = h;
    return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    // With empty text strtod reads nothing and leaves end at the start, which is also the end of
    // the text, so the whole-text check below would hold without a number having been read.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    // strtod also accepts "inf" and "nan" and turns "1e999" into infinity, hence the isfinite
    // test. A step of zero or less is refused too, so time moves forward on every headless frame.
    return end == text.c_str() + text.size() && std::isfinite(seconds) && seconds > 0.0;
}

}  // namespace

// For "world4/unitA/01.json" the suffix goes first, then the slashes are found at 6 and 12. That
// gives the world "world4" (6 characters from 0), the unit "unitA" (12 - 6 - 1 = 5 characters from
// 7) and the name "01" (from 13). The results are "world4/unitA" and "01".
bool SplitTaskPath(const std::string& path, std::string& unitPath, std::string& fileName) {
    constexpr std::string_view EXTENSION = ".json";
    std::string_view rest = path;
    // The size must be greater, not equal, so a bare ".json" is not cut down to nothing. One
    // suffix at most is removed: a name ending in ".json.json" keeps the first.
    if (rest.size() > EXTENSION.size() && rest.ends_with(EXTENSION)) {
        rest.remove_suffix(EXTENSION.size());
    }
    const std::size_t first = rest.find('/');
    // A missing first slash is passed on as npos, so the single test below catches both no slash
    // and just one.
    const std::size_t second = first == std::string_view::npos ? first : rest.find('/', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const std::string_view world = rest.substr(0, first);
    const std::string_view unit = rest.substr(first + 1, second - first - 1);
    // The name is everything after the second slash, so a path with a third slash carries it into
    // name, where IsPlainName has to judge it.
    const std::string_view name = rest.substr(second + 1);
    if (!DataFileNames::IsPlainName(world) || !DataFileNames::IsPlainName(unit) ||
        !DataFileNames::IsPlainName(name)) {
        return false;
    }
    // Both outputs are written only on success. The three views still point into path, so neither
    // output may be the same string as path: writing unitPath would change the text that name is
    // read from.
    unitPath = std::string(world) + "/" + std::string(unit);
    fileName = std::string(name);
    return true;
}

// Expects the list without the program's own name, since the first entry is already read as an
// option. A repeated option overwrites the earlier one, so the last wins. The first error ends the
// parse, and --help does not stop it: an unknown option after --help is still an error.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the value, so the loop's own ++i then lands on the next option. The next
        // argument is taken whatever it looks like: "--scene --mute" asks for a scene named
        // "--mute" and does not mute.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--version") {
            options.showVersion = true;
        } else if (argument == "--reset-progress") {
            options.resetProgress = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--mute") {
            // Every option that takes a value is listed here so the value is fetched in one place.
            // It also needs its own branch in the chain below: one that is only listed here would
            // fall through to the last branch and be read as the seconds of --fixed-dt.
            options.mute = true;
        } else if (argument == "--scene" || argument == "--resources" || argument == "--data" ||
                   argument == "--dump-state" || argument == "--frames" ||
                   argument == "--fixed-dt" || argument == "--screenshot" || argument == "--size" ||
                   argument == "--script" || argument == "--lang" ||
                   argument == "--mail-settings" || argument == "--settings" ||
                   argument == "--task" || argument == "--seed" || argument == "--monkey" ||
                   argument == "--monkey-script") {
            // An empty value is refused like a missing one, because an empty string in the options
            // stands for "not given".
            if (!value(text) || text.empty()) {
                return {std::nullopt,
                        "zefo: option '" + argument + "' needs a value (see zefo --help)"};
            }
            if (argument == "--scene") {
                options.scene = text;
            } else if (argument == "--resources") {
                options.resourcesDir = text;
            } else if (argument == "--data") {
                options.dataDir = text;
            } else if (argument == "--dump-state") {
                options.dumpStateFile = text;
            } else if (argument == "--screenshot") {
                options.screenshotFile = text;
            } else if (argument == "--script") {
                options.scriptFile = text;
            } else if (argument == "--lang") {
                options.language = text;
            } else if (argument == "--mail-settings") {
                options.mailSettingsFile = text;
            } else if (argument == "--settings") {
                options.settingsFile = text;
            } else if (argument == "--task") {
                if (!SplitTaskPath(text, options.taskUnitPath, options.taskFileName)) {
                    return {std::nullopt,
                            "zefo: --task needs a task file of the data folder as "
                            "world/unit/name.json (world4/unitA/01.json), not '" +
                                DataFileNames::Printable(text) + "'"};
                }
            } else if (argument == "--seed") {
                // An unsigned target makes from_chars refuse a minus sign, and a number above 64
                // bits is an out-of-range error. Seed 0 is valid and differs from no seed, since
                // the option is a std::optional.
                std::uint64_t seed = 0;
                const auto [end, error] =
                    std::from_chars(text.data(), text.data() + text.size(), seed);
                if (error != std::errc() || end != text.data() + text.size()) {
                    return {std::nullopt,
                            "zefo: --seed needs a whole number from 0, not '" + text + "'"};
                }
                options.seed = seed;
            } else if (argument == "--monkey") {
                int steps = 0;
                const auto [end, error] =
                    std::from_chars(text.data(), text.data() + text.size(), steps);
                // 0 is refused because monkeySteps == 0 means that no monkey run was asked for.
                if (error != std::errc() || end != text.data() + text.size() || steps < 1) {
                    return {std::nullopt,
                            "zefo: --monkey needs a number of steps from 1, not '" + text + "'"};
                }
                options.monkeySteps = steps;
            } else if (argument == "--monkey-script") {
                options.monkeyScriptFile = text;
            } else if (argument == "--size") {
                if (!ParseSize(text, options.width, options.height)) {
                    return {std::nullopt,
                            "zefo: --size needs WIDTHxHEIGHT from 16 to 8192, not '" + text + "'"};
                }
            } else if (argument == "--frames") {
                if (!ParseFrames(text, options.frames)) {
                    return {std::nullopt,
                            "zefo: --frames needs a whole number of frames, not '" + text + "'"};
                }
                // Tells a given "--frames 1" from the default of 1. RunHeadless needs the
                // difference after a script.
                options.framesGiven = true;
            } else if (!ParseSeconds(text, options.fixedDeltaTime)) {
                return {std::nullopt,
                        "zefo: --fixed-dt needs a number of seconds above 0, not '" + text + "'"};
            }
        } else {
            return {std::nullopt, "zefo: unknown option '" + argument + "' (see zefo --help)"};
        }
    }
    // Checked after the loop so that the options may come in any order. The seed test is for its
    // presence, not its value, so --seed 0 passes.
    if (options.monkeySteps > 0 && (!options.headless || !options.seed)) {
        return {std::nullopt, "zefo: --monkey runs headless with a --seed (see zefo --help)"};
    }
    if (!options.monkeyScriptFile.empty() && options.monkeySteps == 0) {
        return {std::nullopt, "zefo: --monkey-script goes with --monkey (see zefo --help)"};
    }
    return {options, {}};
}

// The defaults named here (MainScreen, 1 frame, 1/60, 1280x800) are plain text copied from
// CommandLineOptions, and nothing ties the two together. Change a default there and this text has
// to follow.
std::string CommandLineHelp() {
    return std::string("Zefo ") + VERSION +
           " - program a little robot that draws.\n"
           "\n"
           "Usage: zefo [options]\n"
           "  --help             show this text and exit\n"
           "  --version          print the version and exit\n"
           "  --headless         run without a window (drawing in memory)\n"
           "  --reset-progress   forget which tasks were done on this device, then exit\n"
           "  --scene NAME       the scene to load (default MainScreen)\n"
           "  --frames N         frames to run (headless default 1; a window runs until closed)\n"
           "  --fixed-dt S       seconds per headless frame (default 1/60)\n"
           "  --resources DIR    the resources folder (default: the installed one,\n"
           "                     share/zefo/resources, else ./resources)\n"
           "  --data DIR         the data folder, read and saved as it is (default: the\n"
           "                     installed share/zefo/data, else ./data, with the user's\n"
           "                     own tasks in $XDG_DATA_HOME/zefo/data over it)\n"
           "  --dump-state FILE  write the object tree as JSON after the run\n"
           "  --screenshot F.png write what the camera shows after the run\n"
           "  --size WxH         picture size headless, window size otherwise (1280x800)\n"
           "  --script FILE      play the input steps of a JSON script, then --frames if given\n"
           "  --seed N           seed the random choices (colours, hats, Zefo's moods), so a\n"
           "                     run can be repeated\n"
           "  --lang CODE        the language to play in (sk-sk, en-gb...), not the system's\n"
           "  --task FILE        the task to start with, a file of the data folder\n"
           "                     (world4/unitA/01.json), instead of the scene's own\n"
           "  --mute             no sound this run (the mute button's saved choice is kept)\n"
           "  --settings FILE    the child's settings, such as the mute button (default "
           "~/.config/zefo/settings.json)\n"
           "  --mail-settings F  the mail account's JSON settings (default "
           "~/.config/zefo/mail.json)\n"
           "  --monkey STEPS     (headless, with --seed) tap at random like a child for STEPS\n"
           "                     steps in the play scene, checking the game's rules after each\n"
           "  --monkey-script F  where the checker writes the steps that broke a rule\n"
           "                     (default monkey-replay.json)\n";
}

}  // namespace zefo
