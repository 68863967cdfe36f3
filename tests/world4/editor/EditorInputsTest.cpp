/*
 * Checks the functions that judge what an author types into the editor, and the offsets at which a
 * set's pictures are laid out. They are called directly, with no scene running. The path and name
 * checks return an empty optional for accepted text and a message for refused text, while the size
 * parser returns an empty optional for refused text. The layout tests work from the returned
 * offsets alone.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world4/editor/CoulissesSetLayout.h"
#include "world4/editor/EditorInputs.h"

namespace zefo {
namespace {

TEST(EditorInputsTest, GridSizesAreWholeNumbersOfAtLeastOne) {
    const struct {
        const char* text;
        std::optional<int> size;
    } cases[] = {
        {"1", 1},
        {"4", 4},
        {" 12 ", 12},
        {"100", 100},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"2.5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"3x", std::nullopt},
        {"101", std::nullopt},
        {"99999999999", std::nullopt},
    };
    // Spaces around a number are accepted but a trailing letter is not. The limit lies between 100
    // and 101, and 99999999999 does not fit a 32-bit int, so it has to be refused and not wrapped
    // into some smaller size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EditorInputs::ParseGridSize(c.text), c.size);
    }
}

// An empty result means accepted here, the reverse of ParseGridSize.
TEST(EditorInputsTest, OnlyAUnitFolderInsideTheWorldIsAccepted) {
    for (const char* accepted : {"world4/unitA", "world4/unitz", "world4/unit7"}) {
        SCOPED_TRACE(accepted);
        EXPECT_EQ(EditorInputs::CheckUnitPath(accepted), std::nullopt);
    }
    for (const char* refused :
         {"", "world4", "world4/", "world4/..", "world4/.", "world4/unitA/..", "world4/unitA/x",
          "/etc", "/world4/unitA", "../world4/unitA", "world4/../Localization", "world5/unitA",
          "Localization/x", "world4/unit\\A", "world4//unitA"}) {
        SCOPED_TRACE(refused);
        const std::optional<std::string> message = EditorInputs::CheckUnitPath(refused);
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->find("is refused"), std::string::npos) << *message;
    }
    // Names that would give a second unit the same task code, or none: the message says what
    // a unit name is.
    for (const char* refused :
         {"world4/unitAnimals", "world4/unitA ", "world4/unitB2", "world4/unit C", "world4/unit",
          "world4/notaunit", "world4/unit\xc3\x84", "world4/UnitA"}) {
        // The bytes c3 84 are one letter in UTF-8 but two chars, so a non-ASCII letter does not
        // count as the one letter allowed. A trailing space is refused too, though grid sizes
        // tolerate it.
        SCOPED_TRACE(refused);
        const std::optional<std::string> message = EditorInputs::CheckUnitPath(refused);
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->find("\"unit\" and one letter or digit"), std::string::npos) << *message;
    }
}

TEST(EditorInputsTest, AFileNameMustBeATaskNumber) {
    for (const char* accepted : {"01", "05", "42", "05_sk-sk", "05_en-gb", "10_de"}) {
        SCOPED_TRACE(accepted);
        EXPECT_EQ(EditorInputs::CheckTaskName(accepted), std::nullopt);
    }
    // A language suffix needs text on both sides of its hyphen, so "05_en-" and "05_-x" fail while
    // "05_en-gb" passes.
    for (const char* refused :
         {"", "5", "005", "ab", "05.json", "../05", "05/06", "/05", "05_", "05_-x", "05_en-",
          "05_en/gb", "05_en gb", "0a", "05x", "..", "Structure"}) {
        SCOPED_TRACE(refused);
        EXPECT_TRUE(EditorInputs::CheckTaskName(refused).has_value());
    }
    const std::optional<std::string> hundred = EditorInputs::CheckTaskName("100");
    ASSERT_TRUE(hundred.has_value());
    EXPECT_NE(hundred->find("two-digit number (01 to 99)"), std::string::npos) << *hundred;
}

TEST(EditorInputsTest, APercentOutsideOneToHundredIsFullSize) {
    const struct {
        const char* text;
        int percent;
    } cases[] = {{"40", 40},   {"1", 1},     {"100", 100}, {"0", 100},
                 {"150", 100}, {"abc", 100}, {"", 100},    {"-20", 100}};
    // Text that is no number and numbers out of range both fall back to 100, so the caller has a
    // usable size without an error case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EditorInputs::ParsePercentOrFull(c.text), c.percent);
    }
}

// Pictures per column, counted from the offsets' x values.
std::vector<int> ColumnCounts(const std::vector<engine::Vector2>& offsets) {
    // Starts a new count when x changes: x values -1, -1, 0 give {2, 1}. The comparison is exact,
    // so pictures of one column must have the very same x and follow one another.
    std::vector<int> counts;
    float x = 0.0f;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // The test for i == 0 opens the first column even when its x is 0, the start value of x;
        // without it counts.back() would be called on an empty vector.
        if (i == 0 || offsets[i].x != x) {
            counts.push_back(0);
            x = offsets[i].x;
        }
        ++counts.back();
    }
    return counts;
}

TEST(CoulissesSetLayoutTest, ColumnsAreFilledInTurnAndTheLastMayHoldFewer) {
    const struct {
        int count;
        int columns;
        std::vector<int> perColumn;
    } cases[] = {{7, 3, {3, 3, 1}}, {6, 2, {3, 3}}, {5, 1, {5}}, {4, 3, {2, 2}}, {1, 2, {1}}};
    // The column height is the count divided by the columns, rounded up. 7 in 3 gives a height of
    // 3 and so 3, 3, 1; 4 in 3 gives a height of 2, which uses up the pictures in two columns and
    // leaves the third out.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.columns));
        EXPECT_EQ(ColumnCounts(CoulissesSetLayout::Offsets(c.count, c.columns, 0.5f)), c.perColumn);
    }
    EXPECT_TRUE(CoulissesSetLayout::Offsets(0, 3, 0.5f).empty());
}

TEST(CoulissesSetLayoutTest, PicturesGoDownAColumnAndTheNextColumnStartsAStepRight) {
    const float scale = 0.6f;
    // The step is 1.55 * 0.6 = 0.93, so the columns stand at x = -1.32, -0.39 and 0.54. Five
    // pictures in three columns make two rows, and the last column holds one picture.
    const float step = 1.55f * scale;
    const std::vector<engine::Vector2> offsets = CoulissesSetLayout::Offsets(5, 3, scale);
    ASSERT_EQ(offsets.size(), 5u);
    const engine::Vector2 expected[] = {{-1.32f, 0.0f},
                                        {-1.32f, -step},
                                        {-1.32f + step, 0.0f},
                                        {-1.32f + step, -step},
                                        {-1.32f + 2 * step, 0.0f}};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(offsets[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(offsets[i].y, expected[i].y, 1e-5f);
    }
}

}  // namespace
}  // namespace zefo
