// Includes point down: app -> world4 -> scene_common -> framework -> engine, and inside world4
// editor -> play -> display -> drawing -> task -> logic. A folder may include its own level and
// the levels below it, never one above.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest layer first: Level turns the index here into tens, so "engine" is 0 and "app" is 40.
// UpwardIncludes also walks these names as folders under the source root, so a name added here
// needs a real folder.
constexpr std::array<const char*, 5> LAYERS = {"engine", "framework", "scene_common", "world4",
                                               "app"};
// Lowest first as well. The index is added to world4's 30, giving 30 for "logic" up to 35 for
// "editor". More than ten names would reach app's 40 and blur the two layers.
constexpr std::array<const char*, 6> WORLD4 = {"logic", "task", "drawing", "display", "play",
                                               "editor"};

// The level of a path relative to the source root, or nothing outside the product folders.
// World 4's folders sit between scene_common and app, in their own order.
std::optional<int> Level(const std::string& path) {
    const auto slash = path.find('/');
    // Without a slash the position is npos and substr returns the whole path, so a bare folder
    // name still finds its layer.
    const std::string top = path.substr(0, slash);
    const auto layer = std::find(LAYERS.begin(), LAYERS.end(), top);
    if (layer == LAYERS.end()) {
        return std::nullopt;
    }
    int level = static_cast<int>(layer - LAYERS.begin()) * 10;
    // The slash test keeps npos + 1 from wrapping to 0 in the next line.
    if (top == "world4" && slash != std::string::npos) {
        // In "world4/play/X.cpp" the slashes are at 6 and 11, which leaves 4 characters, "play",
        // and level 34. With no second slash substr stops at the end of the path, the file name
        // matches no folder and the level stays 30, the same as logic.
        const std::string sub = path.substr(slash + 1, path.find('/', slash + 1) - slash - 1);
        const auto inner = std::find(WORLD4.begin(), WORLD4.end(), sub);
        if (inner != WORLD4.end()) {
            level += static_cast<int>(inner - WORLD4.begin());
        }
    }
    return level;
}

// Why the include of `target` from `source` breaks the order, or nothing when it is fine.
std::optional<std::string> Violation(const std::string& source, const std::string& target) {
    // This has to come before the levels: Level finds no layer for a path starting with ".." and
    // the include would pass unjudged.
    if (target.find("..") != std::string::npos) {
        return "includes with '..' (paths start at the source root)";
    }
    const auto from = Level(source);
    const auto to = Level(target);
    // Equal levels pass. If either side has no level, the pair is not judged.
    if (from && to && *to > *from) {
        return "points up to " + target;
    }
    return std::nullopt;
}

std::vector<std::string> UpwardIncludes(const fs::path& root) {
    // Only quoted includes match; those in angle brackets are skipped. It is static so that the
    // pattern is compiled once.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const char* layer : LAYERS) {
        // The iterator throws when the folder doesn't exist, so a missing layer fails the test
        // instead of passing with nothing checked.
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            // The generic form has '/' on every platform, which is what Level splits at.
            const std::string source = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) {
                    continue;
                }
                if (const auto why = Violation(source, match[1].str())) {
                    found.push_back(source + ":" + std::to_string(number) + ": " + *why);
                }
            }
        }
    }
    return found;
}

TEST(LayeringTest, TheRuleTellsUpFromDown) {
    struct Case {
        const char* source;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/core/Runtime.cpp", "engine/render/Camera.h", true},
        {"engine/core/Runtime.cpp", "framework/GameEngine.h", false},
        {"scene_common/FileManager.cpp", "framework/GlobalData.h", true},
        {"framework/GameEngine.cpp", "scene_common/PathsW4.h", false},
        {"world4/play/FieldHandlerW4Play.cpp", "world4/display/InstructionQueueW4.h", true},
        {"world4/display/Instructions.cpp", "world4/play/RepresentationManagerW4.h", false},
        {"world4/logic/RobotCommand.cpp", "world4/task/GameConfigW4.h", false},
        {"world4/task/TaskFile.cpp", "world4/logic/ActionEnum.h", true},
        {"world4/drawing/LineDrawingHandlerW4.cpp", "world4/task/GameConfigW4.h", true},
        {"world4/play/MailManager.cpp", "world4/editor/MessageLine.h", false},
        {"world4/logic/RobotCommand.cpp", "app/CommandLine.h", false},
        {"app/GameSetup.cpp", "world4/editor/EditorComponents.h", true},
        {"world4/play/X.cpp", "../engine/core/Log.h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        EXPECT_EQ(!Violation(c.source, c.target).has_value(), c.allowed);
    }
}

TEST(LayeringTest, NoProductIncludePointsUp) {
    const std::vector<std::string> found = UpwardIncludes(ZEFO_SOURCE_DIR);
    std::ostringstream report;
    for (const std::string& line : found) {
        report << line << '\n';
    }
    // The report has one line for each finding, with file, line number and reason, so a single run
    // lists them all.
    EXPECT_TRUE(found.empty()) << report.str();
}

}  // namespace
