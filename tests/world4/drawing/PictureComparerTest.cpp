/*
 * Checks how a drawn picture is compared with its target picture on a grid. Small builders turn
 * column and row pairs into lines, fills and stamps, and each test runs a table of cases through
 * one PictureComparer made for that same grid. The first table expects an empty difference however
 * the target was drawn; the second expects a named difference and a failed match.
 */
#include "world4/drawing/PictureComparer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zefo {
namespace {

// Grid points sit off the origin and half a unit apart, as on a scaled playground.
constexpr Point ORIGIN{-2.25, 1.5};
constexpr double STEP = 0.5;
const engine::Color RED{0.9f, 0.1f, 0.1f};
const engine::Color BLUE{0.1f, 0.2f, 0.9f};
const engine::Color YELLOW{1.0f, 0.85f, 0.1f};

// Turns a column and row into a playground point: At(3, 1) is (-2.25 + 3 * 0.5, 1.5 + 1 * 0.5) =
// (-0.75, 2). The origin and step are exact in binary, so these small grid points bring no
// rounding into a comparison.
Point At(int column, int row) {
    return {ORIGIN.X + column * STEP, ORIGIN.Y + row * STEP};
}

// Joins the points in the given order without closing the outline, so a closed shape has to repeat
// its first point at the end.
PictureLine Line(std::initializer_list<std::pair<int, int>> points, engine::Color color = RED,
                 int width = 2) {
    PictureLine line;
    for (const auto& [column, row] : points) {
        line.points.push_back(At(column, row));
    }
    line.color = color;
    line.width = width;
    return line;
}

// Takes the line by value, so the caller's line stays unfilled; the second test relies on this to
// build a plain and a filled square from one outline.
PictureLine Filled(PictureLine line, engine::Color fill) {
    line.filled = true;
    line.fillColor = fill;
    return line;
}

PictureStamp Stamp(int number, int column, int row, engine::Color color = BLUE, int width = 3) {
    return {number, At(column, row), color, width};
}

Picture Lines(std::vector<PictureLine> lines, std::vector<PictureStamp> stamps = {}) {
    return {std::move(lines), std::move(stamps)};
}

TEST(PictureComparerTest, ACopyMatchesWhateverWayItWasDrawn) {
    const Picture square = Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}})});
    const Picture filledSquare =
        Lines({Filled(Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), YELLOW)});
    // Two loops touching at (2, 2), as one outline.
    const Picture eight = Lines({Filled(
        Line({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}, {0, 0}}), YELLOW)});
    // No grid point lies between (0, 0) and (3, 1), so unlike the square's sides this line can't
    // be drawn in shorter grid steps.
    const Picture oblique = Lines({Line({{0, 0}, {3, 1}})});
    struct Case {
        const char* name;
        Picture target;
        Picture drawn;
    };
    // The square's side from (0, 0) to (2, 0) may come as one segment or as two through (1, 0), so
    // where a straight run is cut must not count, nor its direction, nor which line holds it.
    const Case cases[] = {
        {"clockwise", square, Lines({Line({{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}})})},
        {"counter-clockwise", square, Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}})})},
        {"from another corner", square,
         Lines({Line({{2, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 2}})})},
        {"one step at a time", square,
         Lines({Line({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}})})},
        {"in two pieces", square,
         Lines({Line({{0, 0}, {2, 0}, {2, 2}}), Line({{0, 0}, {0, 2}, {2, 2}})})},
        {"filled from another corner", filledSquare,
         Lines({Filled(Line({{2, 0}, {0, 0}, {0, 2}, {2, 2}, {2, 0}}), YELLOW)})},
        {"oblique the other way", oblique, Lines({Line({{3, 1}, {0, 0}})})},
        {"figure eight from its other loop", eight,
         Lines({Filled(Line({{2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 0}, {0, 0}, {0, 2},
                             {2, 2}}),
                       YELLOW)})},
        {"figure eight as two filled loops", eight,
         Lines({Filled(Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), YELLOW),
                Filled(Line({{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}}), YELLOW)})},
        {"stamps in another order",
         Lines({}, {Stamp(1, 0, 0), Stamp(4, 2, 1)}),
         Lines({}, {Stamp(4, 2, 1), Stamp(1, 0, 0)})},
        {"a jump draws nothing", square,
         Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), Line({{3, 3}})})},
    };
    const PictureComparer comparer(ORIGIN, STEP);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drawn picture is passed first and the target second, although Case lists the target
        // first.
        EXPECT_EQ(comparer.Difference(c.drawn, c.target), "");
    }
}

TEST(PictureComparerTest, AnythingWrongMissingOrExtraIsNoCopy) {
    const PictureLine outline = Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    const Picture square = Lines({outline});
    const Picture filledSquare = Lines({Filled(outline, YELLOW)});
    const Picture stamps = Lines({}, {Stamp(1, 0, 0), Stamp(4, 2, 1)});
    struct Case {
        const char* name;
        Picture target;
        Picture drawn;
        const char* difference;
    };
    // Missing and extra are told from the target's side: the same two squares give "fill missing"
    // when the target is the filled one and "fill extra" when the drawn one is. A row can hold
    // both: the stamp moved from (2, 1) to (2, 2) leaves one place empty and fills another, and
    // the text must at least name the missing one.
    const Case cases[] = {
        {"wrong colour", square, Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, BLUE)}),
         "segment differs"},
        {"wrong width", square, Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, RED, 3)}),
         "segment differs"},
        {"one segment missing", square, Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}})}),
         "segment missing"},
        {"one segment extra", square,
         Lines({Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {0, -1}})}), "segment extra"},
        {"a stamp one point off", stamps, Lines({}, {Stamp(1, 0, 0), Stamp(4, 2, 2)}),
         "stamp missing"},
        {"another stamp shape", stamps, Lines({}, {Stamp(1, 0, 0), Stamp(5, 2, 1)}),
         "stamp differs"},
        {"a stamp in another colour", stamps,
         Lines({}, {Stamp(1, 0, 0, RED), Stamp(4, 2, 1)}), "stamp differs"},
        {"a stamp extra", stamps, Lines({}, {Stamp(1, 0, 0), Stamp(4, 2, 1), Stamp(1, 3, 3)}),
         "stamp extra"},
        {"fill in the wrong colour", filledSquare, Lines({Filled(outline, BLUE)}),
         "fill differs"},
        {"fill missing", filledSquare, square, "fill missing"},
        {"fill extra", square, filledSquare, "fill extra"},
        {"oblique line to another point", Lines({Line({{0, 0}, {3, 1}})}),
         Lines({Line({{0, 0}, {3, 2}})}), "segment missing"},
        {"straight line for an oblique one", Lines({Line({{0, 0}, {2, 2}})}),
         Lines({Line({{0, 0}, {2, 0}, {2, 2}})}), "segment missing"},
    };
    const PictureComparer comparer(ORIGIN, STEP);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string difference = comparer.Difference(c.drawn, c.target);
        // Only a fragment is looked for, so the text may say more; a failure prints all of it.
        EXPECT_NE(difference.find(c.difference), std::string::npos) << difference;
        EXPECT_FALSE(comparer.Matches(c.drawn, c.target));
    }
}

}  // namespace
}  // namespace zefo
