/*
 * Checks that TaskValidator lets good task files through and refuses spoiled ones with a useful
 * message. The refusal tests load a good fixture, break one thing in it through the small helpers
 * that find a node, and run Check on the result. FakeResources stands in for the scene, so no
 * template, sprite or class has to exist. Expected key paths and reasons are compared as parts of
 * the text, so a case can leave out what does not matter to it.
 */
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/TaskValidator.h"

namespace zefo {
namespace {

using namespace zefo::testing;

// Templates, sprites and classes as a scene would answer, refusing the ones named "Missing…".
class FakeResources final : public TaskResources {
public:
    std::optional<std::string> TemplateProblem(const std::string& path) override {
        return Answer(path, "PrefabManager error - can't load prefab for path");
    }
    std::optional<std::string> SpriteProblem(const std::string& reference) override {
        return Answer(reference, "Can't find sprite");
    }
    // The flag is ignored here: the name alone decides the answer.
    std::optional<std::string> ClassProblem(const std::string& cls, bool) override {
        return Answer(cls, "unknown class");
    }

private:
    // An empty answer means no problem. The mark is looked for anywhere in the name, so both
    // "Missing" and "SceneW4/Missing/ActionIcons_5" are refused, and the reply for a sprite reads
    // like "Can't find sprite (A/Missing)".
    static std::optional<std::string> Answer(const std::string& name, const std::string& what) {
        if (name.find("Missing") != std::string::npos) {
            return what + " (" + name + ")";
        }
        return std::nullopt;
    }
};

// Returns a reference into the task, as the helpers below do, so an edit through it changes the
// task itself. The fixed indexes rely on the fixture's order of children: the tiles at 0, the
// drawings at 2.
ConfigDict& Tiles(ConfigDict& task) {
    return task["scalable-area"]["children"][0]["children"];
}
ConfigDict& Drawings(ConfigDict& task) {
    return task["scalable-area"]["children"][2]["children"];
}
ConfigDict& Line(ConfigDict& task) {
    return Drawings(task)[0];
}
// Searches for the tile because its index is not fixed here. A child without a prefab-reference
// counts as an empty text and is passed over.
ConfigDict& RobotTile(ConfigDict& task) {
    for (ConfigDict& tile : Tiles(task)) {
        for (const ConfigDict& child : tile["children"]) {
            if (child.value("prefab-reference", "").find("/Robot/") != std::string::npos) {
                return tile;
            }
        }
    }
    // Reached when the robot has already been taken out, so a case has to finish with this helper
    // before it erases the robot.
    throw std::logic_error("the fixture has a robot");
}
// Relies on the robot being the last child of its tile, after the scenery. The "no robot" case
// erases the last child for the same reason.
ConfigDict& Robot(ConfigDict& task) {
    return RobotTile(task)["children"].back();
}
ConfigDict& Command(ConfigDict& task) {
    return task["game-config"]["procedures"][1]["containers"][0][0];
}

// The path is not opened. It is the name that the refusal must carry in its file field, which the
// fault test compares.
std::optional<TaskRefusal> Check(const ConfigDict& task) {
    FakeResources resources;
    return TaskValidator(&resources).Check(task, "world4/unitA/01.json");
}

TEST(TaskValidatorTest, AGoodTaskPassesAndEveryShippedKindOfNodeIsKnown) {
    for (const char* name : {"Task01.json", "Task02.json", "Field01.json"}) {
        SCOPED_TRACE(name);
        const std::optional<TaskRefusal> refusal = Check(LoadFixture(name));
        // The message is streamed only when the expectation fails, and then the optional holds a
        // refusal to read.
        EXPECT_FALSE(refusal.has_value()) << refusal->Message();
    }
}

// Each fault the building would meet only half way is refused before, naming where it is.
TEST(TaskValidatorTest, EachFaultIsRefusedWithItsKeyPathAndWhatWasFound) {
    // One fault: spoil breaks the fixture, and keyPath and reason are parts that the refusal must
    // contain.
    struct Case {
        const char* name;
        std::function<void(ConfigDict&)> spoil;
        const char* keyPath;
        const char* reason;
    };
    // Key paths that begin with "›" leave out the index of the robot's tile, since RobotTile finds
    // that tile by searching. Others name Tiles[0] or DrawingsContainer[0] because the case edits
    // exactly that element.
    const Case cases[] = {
        {"no robot",
         [](ConfigDict& t) { RobotTile(t)["children"].erase(RobotTile(t)["children"].size() - 1); },
         "scalable-area", "the task has no robot"},
        {"two robots", [](ConfigDict& t) { Tiles(t)[0]["children"].push_back(Robot(t)); },
         "scalable-area › Tiles[", "second robot"},
        {"a tile using the robot template",
         [](ConfigDict& t) { Tiles(t)[0]["prefab-reference"] = Robot(t)["prefab-reference"]; },
         "scalable-area › Tiles[0]", "uses the robot's template"},
        {"a tile without column",
         [](ConfigDict& t) { Tiles(t)[0]["grid-position"].erase("column"); },
         "scalable-area › Tiles[0] \"Tile(1,1)\" › grid-position",
         "value under key (column) doesn't exist"},
        {"a row beyond the largest grid",
         [](ConfigDict& t) { Tiles(t)[0]["grid-position"]["row"] = 102; },
         "scalable-area › Tiles[0] \"Tile(1,1)\" › grid-position",
         "value under key (row) is out of range, expected (0 to 101), found (102)"},
        {"scenery without sprite",
         [](ConfigDict& t) { RobotTile(t)["children"][0].erase("coulisse-sprite-reference"); },
         "› children[0] \"Coulisse\"", "value under key (coulisse-sprite-reference) doesn't exist"},
        {"scenery with an unknown sprite",
         [](ConfigDict& t) {
             // Child 0 of the robot's tile is the scenery; the robot itself comes last.
             RobotTile(t)["children"][0]["coulisse-sprite-reference"] = "A/Missing";
         },
         "› children[0] \"Coulisse\"", "Can't find sprite (A/Missing)"},
        {"a template that can't be loaded",
         [](ConfigDict& t) { t["background-paper"]["prefab-reference"] = "SceneW4/Missing"; },
         "background-paper", "can't load prefab for path"},
        {"a node without cls or template", [](ConfigDict& t) { t["action-buttons"].erase("cls"); },
         "action-buttons", "value under key (cls) doesn't exist"},
        {"an unknown class", [](ConfigDict& t) { t["action-buttons"]["cls"] = "Missing"; },
         "action-buttons", "unknown class (Missing)"},
        {"line width 0", [](ConfigDict& t) { Line(t)["width"] = 0; },
         "scalable-area › DrawingsContainer[0] \"LineDrawing\"",
         "value under key (width) is out of range, expected (1 to 5), found (0)"},
        {"line width 9", [](ConfigDict& t) { Line(t)["width"] = 9; }, "DrawingsContainer[0]",
         "found (9)"},
        {"line without sharp-line", [](ConfigDict& t) { Line(t).erase("sharp-line"); },
         "DrawingsContainer[0]", "value under key (sharp-line) doesn't exist"},
        {"filling without its colour", [](ConfigDict& t) { Line(t).erase("filling-color"); },
         "DrawingsContainer[0]", "value under key (filling-color) doesn't exist"},
        {"a point that is no point", [](ConfigDict& t) { Line(t)["points"][2] = 7; },
         "DrawingsContainer[0] \"LineDrawing\" › points[2]", "expected (point), found (7)"},
        {"stamp 8", [](ConfigDict& t) { Drawings(t)[1]["stamp-reference"] = 8; },
         "DrawingsContainer[1]", "value under key (stamp-reference) is out of range"},
        {"icon-reference null", [](ConfigDict& t) { Command(t)["icon-reference"] = nullptr; },
         "game-config › procedures[1] › containers[0][0]",
         "value under key (icon-reference) has the wrong kind, expected (sprite reference)"},
        {"icon of an unknown texture",
         [](ConfigDict& t) { Command(t)["icon-reference"] = "SceneW4/Missing/ActionIcons_5"; },
         "game-config › procedures[1] › containers[0][0] › icon-reference", "Can't find sprite"},
        {"a command without action", [](ConfigDict& t) { Command(t).erase("action-type"); },
         "game-config › procedures[1] › containers[0][0]",
         "value under key (action-type) doesn't exist"},
        {"containers-count beyond the panel",
         [](ConfigDict& t) { t["game-config"]["procedures"][0]["containers-count"] = 2147483647; },
         "game-config › procedures[0]",
         "value under key (containers-count) is out of range, expected (-1 to 100), found "
         "(2147483647)"},
        {"a button of no kind",
         [](ConfigDict& t) { t["action-buttons"]["children"][0]["toggle-name"] = "Fly"; },
         "action-buttons › children[0]", "value under key (toggle-name)"},
        {"no procedures", [](ConfigDict& t) { t["game-config"].erase("procedures"); },
         "game-config", "value under key (procedures) doesn't exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, so that one fault cannot hide or cause the next.
        ConfigDict task = LoadFixture("Task01.json");
        c.spoil(task);
        const std::optional<TaskRefusal> refusal = Check(task);
        // ASSERT leaves the test at once, because the lines after it read the refusal and an empty
        // optional has none.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->file, "world4/unitA/01.json");
        EXPECT_NE(refusal->keyPath.find(c.keyPath), std::string::npos) << refusal->Message();
        EXPECT_NE(refusal->reason.find(c.reason), std::string::npos) << refusal->Message();
        // Reasons quote the value that was found, so this bound keeps a large node from filling
        // the message.
        EXPECT_LT(refusal->Message().size(), 600u) << refusal->Message();
    }
}

// Limits on what a task can make the game build, each naming the limit and the count found.
TEST(TaskValidatorTest, CountsAboveTheLimitsAreRefused) {
    // Here reason is a std::string and no key path is checked: the limit and the count are what
    // matter.
    struct Case {
        const char* name;
        std::function<void(ConfigDict&)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"points of one line",
         [](ConfigDict& t) {
             Line(t)["points"] = ConfigDict::array();
             // Counting from 0 up to and including the limit gives one point more than allowed:
             // 1001 for a limit of 1000.
             for (std::size_t i = 0; i <= TaskValidator::MAX_LINE_POINTS; ++i) {
                 Line(t)["points"].push_back({{"x", 0.0}, {"y", 0.0}});
             }
         },
         "holds too many points: the limit is 1000, found 1001"},
        {"drawings",
         [](ConfigDict& t) {
             // A copy, not a reference, since the array it comes from grows in the loop.
             const ConfigDict stamp = Drawings(t)[1];
             while (Drawings(t).size() <= TaskValidator::MAX_DRAWINGS) {
                 Drawings(t).push_back(stamp);
             }
         },
         "holds too many drawings: the limit is 1000, found 1001"},
        {"commands in one container",
         [](ConfigDict& t) {
             ConfigDict& container = t["game-config"]["procedures"][1]["containers"][0];
             // Stops at 101 commands, the first count above the limit of 100.
             while (container.size() <= 100) {
                 container.push_back(container[0]);
             }
         },
         "holds too many commands in one container: the limit is 100, found 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigDict task = LoadFixture("Task01.json");
        c.spoil(task);
        const std::optional<TaskRefusal> refusal = Check(task);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->reason.find(c.reason), std::string::npos) << refusal->Message();
    }
}

TEST(TaskValidatorTest, TheMessageNamesTheFileThePathAndTheReason) {
    const TaskRefusal refusal{"world4/unitB/02.json", "game-config › procedures[1]", "why"};
    EXPECT_EQ(refusal.Message(),
              "Task file (world4/unitB/02.json) can't be opened: game-config › procedures[1]: why");
    // Without a key path its place and its colon drop out, so the reason follows the file part
    // directly.
    EXPECT_EQ((TaskRefusal{"a.json", "", "why"}).Message(),
              "Task file (a.json) can't be opened: why");
}

}  // namespace
}  // namespace zefo
