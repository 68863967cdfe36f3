/*
 * Checks that floats go into JSON with the fewest digits that read back as the same float, and
 * that not-a-number becomes null.
 */
#include <limits>

#include <gtest/gtest.h>

#include "framework/ConfigWrite.h"

namespace zefo {
namespace {

TEST(ConfigWriteTest, FloatsWriteTheirOwnShortestDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Widened to double first, 0.1f would print as 0.10000000149011612; whole numbers keep their
    // ".0".
    const Case cases[] = {
        {0.1f, "0.1"}, {270.0f, "270.0"}, {-2.0f, "-2.0"}, {1.0f / 3, "0.33333334"}, {0.0f, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConfigWrite::Number(c.value).dump(), c.text);
        EXPECT_EQ(static_cast<float>(ConfigWrite::Number(c.value).get<double>()), c.value)
            << "reads back as the same float";
    }
    EXPECT_TRUE(ConfigWrite::Number(std::numeric_limits<float>::quiet_NaN()).is_null());
    EXPECT_EQ(ConfigWrite::Vector({0.5f, -1, 0}).dump(), R"({"x":0.5,"y":-1.0,"z":0.0})");
}

}  // namespace
}  // namespace zefo
