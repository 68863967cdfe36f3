/*
 * Feeds the play scene task files that are too deep, too big, out of range or not an object, and
 * checks how the load ends. Each case overwrites the first task of the unit in the fixture's data
 * folder, loads the scene, reads the refusal off the field, then moves the file manager one file
 * on and loads again to see a sound task play. The file manager keeps its position between loads,
 * so each round has to step back before the next one starts. The memory check comes last because
 * it judges the peak of the whole process.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "scene_common/FileManager.h"
#include "tests/world4/play/PlaySceneLoader.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/task/TaskValidator.h"

namespace zefo {
namespace {

using HostileTasksTest = testing::LoadedPlaySceneTest;

// The first task of the unit as text, broken as it may be.
void WriteFirstTask(const std::filesystem::path& root, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a scene load can read the file. Binary mode keeps the byte count exact, which the size limit
    // depends on.
    std::ofstream(root / "world4/unitA/01.json", std::ios::binary | std::ios::trunc) << text;
}

// The peak memory of this process so far, in MB.
long PeakMemoryMb() {
    // Where this file can't be opened the loop never runs and the result is 0, which passes an
    // upper limit check.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of the label. stol passes over the blanks and stops at the
            // unit, so a line with 204800 kB gives 200.
            return std::stol(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// Writes all openings, then all closings, with nothing between them. Depth 2 with {"a": and }
// gives {"a": {"a": }}, which has no innermost value, so such a text is expected to be refused for
// its depth and not for the hole in the middle. The reserve avoids regrowing the string for the
// large depths.
std::string Nested(std::size_t depth, const std::string& open, const std::string& close) {
    std::string text;
    text.reserve(depth * (open.size() + close.size()));
    for (std::size_t i = 0; i < depth; ++i) {
        text += open;
    }
    for (std::size_t i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// Takes the sound fixture and swaps only the points of one line, so the number of points is the
// one thing that can be refused. The coordinates come from remainders by 7 and 5, so neighbouring
// points always differ and the pattern repeats after 35 points.
std::string WithLinePoints(std::size_t count) {
    ConfigDict task = testing::LoadFixture("Task01.json");
    ConfigDict points = ConfigDict::array();
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back({{"x", static_cast<double>(i % 7)}, {"y", static_cast<double>(i % 5)}});
    }
    task["scalable-area"]["children"][2]["children"][0]["points"] = std::move(points);
    return task.dump();
}

// Small hostile files once took the game down (stack, memory) or froze it; each is now refused
// with the file and what is wrong, the card is shown, and the next task still plays.
TEST_F(HostileTasksTest, EachIsRefusedNamingTheFileAndTheNextTaskStillPlays) {
    const std::string good = testing::ReadFixtureText("Task01.json");
    const std::string gameConfigKey = "\"game-config\": {";
    struct Case {
        const char* name;
        std::function<std::string()> text;
        const char* reason;
    };
    // The first case counts two objects and then brackets, so the 31st bracket is level 33. The
    // message reports that first level past the limit and not the full 100,002.
    const Case cases[] = {
        {"100,000 brackets under a key",
         [] { return "{\"scalable-area\": {\"x\": " + std::string(100000, '[') + "}}"; },
         "is nested too deep: the limit is 32 levels, found 33"},
        {"objects nested 50,000 deep in pen-width",
         [&] {
             // The searched key with its colon and blank is 13 characters long, so the insertion
             // lands right before the old value. The nested objects become the value of pen-width
             // and the old value moves to the key "was", which keeps the rest of the task as it
             // was.
             std::string text = good;
             const std::size_t at = text.find("\"pen-width\": ") + 13;
             return text.insert(at, Nested(50000, "{\"a\": ", "}") + ", \"was\": ");
         },
         "nested too deep"},
        {"a children chain 50,000 deep",
         [] { return "{\"scalable-area\": " + Nested(50000, "{\"children\": [", "]}") + "}"; },
         "nested too deep"},
        {"a children chain 10,000 deep",
         [] { return "{\"action-buttons\": " + Nested(10000, "{\"children\": [", "]}") + "}"; },
         "nested too deep"},
        {"containers-count 2147483647",
         [&] {
             std::string text = good;
             // The first match belongs to the first procedure, which is why the reason names
             // procedures[0]. The 21 characters replaced are the key, the colon, the blank and the
             // digit 6.
             const std::size_t at = text.find("\"containers-count\": 6");
             return text.replace(at, 21, "\"containers-count\": 2147483647");
         },
         "game-config › procedures[0]: value under key (containers-count) is out of "
         "range, expected (-1 to 100), found (2147483647)"},
        {"a line of 100,000 points", [] { return WithLinePoints(100000); },
         "DrawingsContainer[0] \"LineDrawing\": value under key (points) holds too many points: "
         "the limit is 1000, found 100000"},
        {"a task file of 5 MB",
         [&] {
             std::string text = good;
             // 5 << 20 is 5,242,880 bytes of padding, over the limit of 4,194,304. It goes in as
             // an extra first key, so only the size is out of order.
             return text.insert(text.find('{') + 1,
                                "\"pad\": \"" + std::string(5 << 20, 'x') + "\", ");
         },
         "too large, the limit is 4194304 bytes"},
        {"no JSON object", [] { return std::string("[1, 2, 3]"); }, "doesn't hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFirstTask(data.Root(), c.text());
        // Has to exist before the scene loads, as the refusal is logged during the load.
        engine::LogCapture captured;
        FieldHandlerW4Play* field = LoadPlayScene();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->Refusal().has_value());
        const std::string& message = *field->Refusal();
        EXPECT_EQ(message.rfind("Task file (world4/unitA/01.json) can't be opened: ", 0), 0u)
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        // Keeps a message from carrying the bulk of the file, which would be megabytes in the case
        // of the padded task.
        EXPECT_LT(message.size(), 600u) << message;
        EXPECT_EQ(captured.Count(engine::LogLevel::Error, "Task file (world4/unitA/01.json)"), 1u);
        EXPECT_EQ(field->Robot(), nullptr) << "nothing of it was built";
        ASSERT_NE(field->RefusalCard(), nullptr);
        EXPECT_TRUE(field->RefusalCard()->gameObject()->activeInHierarchy());

        FileManager::INSTANCE().GetAndSetNextFile();
        field = LoadPlayScene();
        ASSERT_NE(field, nullptr);
        // The text after << is evaluated only when the check fails, so the refusal is read only
        // when there is one.
        EXPECT_FALSE(field->Refusal().has_value()) << *field->Refusal();
        EXPECT_NE(field->Robot(), nullptr) << "the next task plays";
        EXPECT_FALSE(field->RefusalCard()->gameObject()->activeInHierarchy());
        FileManager::INSTANCE().GetAndSetPrevFile();
    }
    // Guards against the gigabytes a hostile count once cost; the sanitizers' shadow memory
    // roughly doubles what a plain build takes.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long PEAK_LIMIT_MB = 1200;
#else
    constexpr long PEAK_LIMIT_MB = 400;
#endif
    // The peak never falls, so one check after the loop covers all the cases, along with whatever
    // ran earlier in the same process.
    EXPECT_LT(PeakMemoryMb(), PEAK_LIMIT_MB) << "MB at the peak";
}

// A line at the point limit is a task like any other: it builds and plays.
TEST_F(HostileTasksTest, ALineAtThePointLimitLoads) {
    // Exactly the limit, taken from the validator, so the test follows a change of it and shows
    // that the limit itself is still allowed.
    WriteFirstTask(data.Root(), WithLinePoints(TaskValidator::MAX_LINE_POINTS));
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->Refusal().has_value()) << *field->Refusal();
    EXPECT_NE(field->Robot(), nullptr);
}

}  // namespace
}  // namespace zefo
