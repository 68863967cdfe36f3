/*
 * Checks how single values of a task dictionary are read into engine types and written back. The
 * reading tests parse a small JSON text, pass it with a key to a reader and compare either the
 * value or the exact failure text. Failure::Framework goes with an absent key or a value of the
 * wrong kind. Failure::Game goes with a number out of range or something that names no enum
 * member. The last test goes the other way, from floats to JSON text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/TaskFileEnums.h"
#include "world4/task/TaskFileValues.h"

namespace zefo {
namespace {

using namespace zefo::testing;
namespace tfv = TaskFileValues;

TEST(TaskFileValuesTest, ColoursAndPointsTakeIntegersAndRealsAndGetAlphaOne) {
    const ConfigDict record = ConfigDict::parse(
        R"({"c": {"r": 1, "g": 0.25, "b": 0}, "p": {"x": -3, "y": 2.5}, "n": null})");
    EXPECT_EQ(tfv::ReadColor(record, "c"), engine::Color(1.0f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(tfv::ReadPoint(record, "p"), engine::Vector2(-3.0f, 2.5f));
    // An absent key and an explicit null both read as no colour here, while ReadColor refuses both
    // in the next test.
    EXPECT_EQ(tfv::ReadOptionalColor(record, "missing"), std::nullopt);
    EXPECT_EQ(tfv::ReadOptionalColor(record, "n"), std::nullopt);
    EXPECT_EQ(tfv::ReadOptionalColor(record, "c"), engine::Color(1.0f, 0.25f, 0.0f, 1.0f));
}

TEST(TaskFileValuesTest, BadValuesFailNamingKeyAndValue) {
    const ConfigDict record = ConfigDict::parse(
        R"({"c": {"r": 1, "b": 0}, "red": "red", "p": {"x": 1}, "n": null, "w": 9, "real": 3.0,
            "huge": 4294967297, "h": "Up", "num": 2})");
    // One faulty read. The lambda holds the read back until the loop hands it to FailureMessage
    // together with the kind of failure to expect.
    struct Case {
        const char* name;
        std::function<void()> read;
        Failure failure;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing colour", [&] { tfv::ReadColor(record, "pen-color"); }, Failure::Framework,
         "value under key (pen-color) doesn't exist in dictionary (" + ToJsonText(record) + ")"},
        {"missing channel", [&] { tfv::ReadColor(record, "c"); }, Failure::Framework,
         R"(value under key (g) doesn't exist in dictionary ({"r":1,"b":0}))"},
        {"colour of text", [&] { tfv::ReadColor(record, "red"); }, Failure::Framework,
         R"(value under key (red) has the wrong kind, expected (dictionary or null), found ("red"))"},
        {"required colour null", [&] { tfv::ReadColor(record, "n"); }, Failure::Framework,
         "value under key (n) has the wrong kind, expected (colour dictionary), found (null)"},
        {"point without y", [&] { tfv::ReadPoint(record, "p"); }, Failure::Framework,
         R"(value under key (y) doesn't exist in dictionary ({"x":1}))"},
        {"out of range",
         [&] {
             tfv::ReadIntInRange(record, "w", {1, 5});
         },
         Failure::Game, "value under key (w) is out of range, expected (1 to 5), found (9)"},
        {"real for integer",
         [&] {
             // 3.0 would fit in 1 to 5, but it is written as a real, so it fails for its kind and
             // not for its range.
             tfv::ReadIntInRange(record, "real", {1, 5});
         },
         Failure::Framework,
         "value under key (real) has the wrong kind, expected (integer), found (3.0)"},
        {"not wrapped to 32 bits",
         [&] {
             // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1, which lies inside 1 to 5 and
             // also equals the default, so the range has to be checked on the full value.
             tfv::ReadIntInRange(record, "huge", {1, 5}, 1);
         },
         Failure::Game,
         "value under key (huge) is out of range, expected (1 to 5), found (4294967297)"},
        {"unknown member", [&] { tfv::ReadEnum<RobotHeadingEnum>(record, "h"); }, Failure::Game,
         R"(value under key (h) is not a member name of enum (zefo::RobotHeadingEnum), found ("Up"))"},
        {"member by number", [&] { tfv::ReadEnum<RobotHeadingEnum>(record, "num"); }, Failure::Game,
         "value under key (num) is not a member name of enum (zefo::RobotHeadingEnum), found (2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureMessage(c.read, c.failure), c.message);
    }
}

TEST(TaskFileValuesTest, RangesDefaultsAndMembers) {
    // w is 5 and low is 1, the two ends of the range 1 to 5, so both ends are shown to belong to
    // it.
    const ConfigDict record = ConfigDict::parse(R"({"w": 5, "low": 1, "h": "West", "n": null})");
    EXPECT_EQ(tfv::ReadIntInRange(record, "w", {1, 5}), 5);
    // The default 3 differs from the stored 1, which shows that a value in the file wins over the
    // default.
    EXPECT_EQ(tfv::ReadIntInRange(record, "low", {1, 5}, 3), 1);
    EXPECT_EQ(tfv::ReadIntInRange(record, "missing", {1, 5}, 3), 3);
    EXPECT_EQ(tfv::ReadEnum<RobotHeadingEnum>(record, "h"), RobotHeadingEnum::West);
    EXPECT_EQ(tfv::ReadOptionalEnum<RobotHeadingEnum>(record, "missing"), std::nullopt);
    EXPECT_EQ(tfv::ReadOptionalEnum<RobotHeadingEnum>(record, "n"), std::nullopt);
    EXPECT_EQ(tfv::WriteEnum(ProcedureNameEnum::Proc2), "Proc2");
}

TEST(TaskFileValuesTest, FloatsWriteTheirOwnShortestDigitsAsReals) {
    // 0.1f widened to a double would print as 0.10000000149011612. The text also fixes the order
    // r, g, b and the decimal point of 1.0, which keeps the value a real when it is parsed again.
    const ConfigDict colour = tfv::WriteColor({0.1f, 1.0f, 0.85f, 0.5f});
    EXPECT_EQ(colour.dump(), R"({"r":0.1,"g":1.0,"b":0.85})") << "no noise, no alpha";
    EXPECT_EQ(tfv::WritePoint({-3.0f, 0.3f}).dump(), R"({"x":-3.0,"y":0.3})");
    // A value read from a file comes back as it was written.
    const ConfigDict record = ConfigDict::parse(R"({"s": 0.7})");
    EXPECT_EQ(tfv::WriteFloat(tfv::ReadFloat(record, "s")).dump(), "0.7");
}

}  // namespace
}  // namespace zefo
