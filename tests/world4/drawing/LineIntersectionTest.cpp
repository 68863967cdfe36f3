/*
 * Pins down how two segments meet, from the choice of a line's Left end to the shared point of
 * crossing, touching and overlapping segments. The cases put coordinates just inside or just
 * outside the tolerance T, so a change to a comparison shows up as a changed result. The tolerant
 * comparisons themselves are checked last, including differences exactly as large as the
 * tolerance.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "framework/GameException.h"
#include "world4/drawing/DoubleExtensions.h"
#include "world4/drawing/Line.h"
#include "world4/drawing/LineIntersection.h"

namespace zefo {
namespace {

constexpr double T = 0.00001;

TEST(Line, KeepsItsLowerPointAsLeft) {
    const Line forwards({0, 0}, {2, 1});
    const Line backwards({2, 1}, {0, 0});
    // With equal X the smaller Y decides, so (1, 2) becomes Left although it is given second.
    const Line upwards({1, 3}, {1, 2});
    EXPECT_EQ(forwards.Left(), (Point{0, 0}));
    EXPECT_EQ(backwards.Left(), (Point{0, 0}));
    EXPECT_EQ(backwards.Right(), (Point{2, 1}));
    EXPECT_EQ(upwards.Left(), (Point{1, 2}));
    EXPECT_EQ(upwards.Right(), (Point{1, 3}));
}

TEST(LineIntersection, FindsWhereSegmentsMeetInEitherOrder) {
    struct Case {
        std::string name;
        Line a;
        Line b;
        std::optional<Point> expected;
    };
    // Overlapping segments meet in a whole stretch, and the expected point is where it starts: the
    // larger of the two Left ends. For 0..2 and 1..3 on the X axis that is (1, 0), whichever way
    // each segment was given.
    const std::vector<Case> cases{
        {"crossing", Line({0, 0}, {2, 2}), Line({0, 2}, {2, 0}), Point{1, 1}},
        {"crossing off the grid", Line({0, 0}, {3, 1}), Line({0, 1}, {3, 0}), Point{1.5, 0.5}},
        {"shared end", Line({0, 0}, {2, 0}), Line({2, 0}, {2, 2}), Point{2, 0}},
        {"corner on an edge", Line({0, 0}, {2, 0}), Line({1, 0}, {1, 1}), Point{1, 0}},
        // Within the tolerance the segments meet where their lines cross.
        {"corner just off an edge", Line({0, 0}, {2, 0}), Line({1, 0.000005}, {1, 1}), Point{1, 0}},
        {"corner clear of an edge", Line({0, 0}, {2, 0}), Line({1, 0.0001}, {1, 1}), std::nullopt},
        {"lines crossing beyond the segments", Line({0, 0}, {1, 1}), Line({3, 0}, {2, 1}),
         std::nullopt},
        {"parallel horizontals", Line({0, 0}, {2, 0}), Line({0, 1}, {2, 1}), std::nullopt},
        {"horizontal overlap", Line({0, 0}, {2, 0}), Line({1, 0}, {3, 0}), Point{1, 0}},
        {"vertical overlap", Line({0, 2}, {0, 0}), Line({0, 3}, {0, 1}), Point{0, 1}},
        {"diagonal overlap", Line({0, 0}, {2, 2}), Line({3, 3}, {1, 1}), Point{1, 1}},
        {"diagonals sharing an end", Line({0, 0}, {1, 1}), Line({1, 1}, {2, 2}), Point{1, 1}},
        {"collinear apart", Line({0, 0}, {1, 0}), Line({2, 0}, {3, 0}), std::nullopt},
        {"segment of no length on another", Line({1, 0}, {1, 0}), Line({0, 0}, {2, 0}),
         Point{1, 0}},
        {"segment of no length apart", Line({1, 1}, {1, 1}), Line({0, 0}, {2, 0}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineIntersection::FindIntersection(c.a, c.b, T), c.expected);
        // Swapping the arguments must not change the point, so the answer cannot depend on which
        // line is taken as the first.
        EXPECT_EQ(LineIntersection::FindIntersection(c.b, c.a, T), c.expected);
        EXPECT_EQ(LineIntersection::Find(c.a, c.b, 5), c.expected);
    }
}

TEST(LineIntersection, RefusesALineWithItself) {
    // The same object is passed for both arguments, which is what triggers the exception; equal
    // coordinates alone do not.
    const Line line({0, 0}, {1, 1});
    try {
        (void)LineIntersection::FindIntersection(line, line, T);
        ADD_FAILURE() << "no exception";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "Both lines are the same.");
    }
    // An equal but separate line is another line: they overlap from its start.
    EXPECT_EQ(LineIntersection::FindIntersection(line, Line({1, 1}, {0, 0}), T), (Point{0, 0}));
}

TEST(LineIntersection, TellsWhetherAPointLiesOnASegment) {
    const Line diagonal({0, 0}, {2, 2});
    // Only the segment's extent matters here: (2.000001, 0) is far from the diagonal, yet passes
    // because its X exceeds 2 by less than T. At 2.0001 the excess is ten times T.
    EXPECT_TRUE(LineIntersection::IsInsideLine(diagonal, {2.000001, 0}, T));
    EXPECT_FALSE(LineIntersection::IsInsideLine(diagonal, {2.0001, 0}, T));
    // Here only the direction matters: (5, 5) is beyond the end at (2, 2) but on the infinite line
    // through it.
    EXPECT_TRUE(LineIntersection::IsPointInsideLine(diagonal, {5, 5.000001}, T));
    EXPECT_FALSE(LineIntersection::IsPointInsideLine(diagonal, {5, 5.0001}, T));
    // A segment of no length has no direction, so no line to lie on.
    EXPECT_FALSE(LineIntersection::IsPointInsideLine(Line({1, 1}, {1, 1}), {1, 1}, T));
}

TEST(DoubleExtensions, ComparesWithinTheTolerance) {
    EXPECT_TRUE(DoubleExtensions::IsGreaterThanOrEqual(1.0, 1.00000001, T));
    // A difference equal to the tolerance does not count as equal: 1.0 and 1.5 differ by exactly
    // 0.5, so 1.0 stays the smaller.
    EXPECT_FALSE(DoubleExtensions::IsGreaterThanOrEqual(1.0, 1.5, 0.5));
    EXPECT_TRUE(DoubleExtensions::IsGreaterThanOrEqual(1.5, 1.0, 0.5));
    // With a tolerance of zero, equal values must still pass, which a strict "difference below
    // tolerance" test alone would refuse.
    EXPECT_TRUE(DoubleExtensions::IsGreaterThanOrEqual(1.0, 1.0, 0.0));
    EXPECT_TRUE(DoubleExtensions::IsLessThanOrEqual(1.00000001, 1.0, T));
    EXPECT_FALSE(DoubleExtensions::IsLessThanOrEqual(1.5, 1.0, 0.5));
    EXPECT_TRUE(DoubleExtensions::IsLessThanOrEqual(1.0, 1.5, 0.5));
    EXPECT_TRUE(DoubleExtensions::IsLessThanOrEqual(1.0, 1.0, 0.0));
}

}  // namespace
}  // namespace zefo
