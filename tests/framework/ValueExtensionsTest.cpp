/*
 * Pins the edge cases of small helpers for vectors, optional numbers, lists and maps. The tests
 * share no state and call each helper directly.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DictionaryExtension.h"
#include "framework/ListExtension.h"
#include "framework/NullableExtension.h"
#include "framework/VectorExtension.h"

namespace zefo {
namespace {

// A component gives -1 when it is below zero and 1 otherwise, never 0. Negative zero equals zero,
// and NaN compares false with everything, so both give 1.
TEST(VectorExtensionTest, GetSignVector) {
    using engine::Vector3;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"mixed", {-2.0f, 0.0f, 3.0f}, {-1.0f, 1.0f, 1.0f}},
        {"zero", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {"negative zero", {-0.0f, -0.0f, -0.0f}, {1.0f, 1.0f, 1.0f}},
        {"tiny negative", {-1e-30f, -0.5f, -7.0f}, {-1.0f, -1.0f, -1.0f}},
        {"nan", {nan, 1.0f, -1.0f}, {1.0f, 1.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VectorExtension::GetSignVector(c.input), c.expected);
    }
}

TEST(NullableExtensionTest, ConvertLongToIntKeepsNoValueAndTakesLow32Bits) {
    using NullableExtension::ConvertLongToInt;
    EXPECT_EQ(ConvertLongToInt(std::nullopt), std::nullopt);
    EXPECT_EQ(ConvertLongToInt(-5), -5);
    // 2^32 + 7 does not fit into 32 bits; the upper half is dropped and 7 remains.
    EXPECT_EQ(ConvertLongToInt((std::int64_t{1} << 32) + 7), 7);
    // 2^31 is one more than the largest int32, and its low 32 bits read as the smallest one.
    EXPECT_EQ(ConvertLongToInt(std::int64_t{0x80000000}), std::numeric_limits<std::int32_t>::min());
    // Only bit 63 is set in this value, so its low 32 bits are all zero.
    EXPECT_EQ(ConvertLongToInt(std::numeric_limits<std::int64_t>::min()), 0);
}

TEST(ListExtensionTest, PeekOrDefault) {
    // The fallback is used only for an empty list; otherwise the last element is returned, as from
    // the top of a stack.
    EXPECT_EQ(ListExtension::PeekOrDefault(std::vector<int>{}, -1), -1);
    EXPECT_EQ(ListExtension::PeekOrDefault(std::vector<int>{4, 5, 6}, -1), 6);
    EXPECT_EQ(ListExtension::PeekOrDefault(std::vector<std::string>{"a"}, "none"), "a");
}

// An absent key gives the value type's empty value, so a caller cannot tell it from a stored
// nullptr or "".
TEST(DictionaryExtensionTest, GetOrNullGivesTheZeroOfTheValueType) {
    int target = 1;
    const std::map<std::string, int*> pointers{{"a", &target}};
    EXPECT_EQ(DictionaryExtension::GetOrNull(pointers, "a"), &target);
    EXPECT_EQ(DictionaryExtension::GetOrNull(pointers, "b"), nullptr);

    const std::unordered_map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(DictionaryExtension::GetOrNull(names, 1), "one");
    EXPECT_EQ(DictionaryExtension::GetOrNull(names, 2), "");
}

}  // namespace
}  // namespace zefo
