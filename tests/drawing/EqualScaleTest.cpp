/*
 * Checks that two axis ranges are widened, never cut, until a pixel covers as many units along x
 * as along y, and that input giving no usable scale comes back unchanged.
 */
#include "drawing/EqualScale.h"

#include <gtest/gtest.h>

namespace {

TEST(EqualScale, BothAxesShowAsManyUnitsPerPixelAndKeepTheirRangesWhole) {
    struct Case {
        const char* name;
        AxisRange x, y;
        double width, height;
    };
    const Case cases[] = {
        // A vertical section: 4000 ft across, 9000 ft down, in a wide plot area.
        {"deep in a wide area", {0, 4000}, {0, 9000}, 700, 400},
        {"wide in a tall area", {-500, 6500}, {0, 1000}, 300, 600},
        {"already equal", {0, 100}, {0, 50}, 200, 100},
        {"a straight hole: no width", {0, 0}, {0, 9000}, 700, 400},
    };
    for (const Case& c : cases) {
        const PlotRanges r = EqualScale(c.x, c.y, c.width, c.height);
        // The tolerance follows the y span, so it stays relative to the size of the numbers; the
        // straight hole starts with an x span of 0 and must still gain a width here.
        EXPECT_NEAR(r.x.Span() / c.width, r.y.Span() / c.height, 1e-12 * r.y.Span()) << c.name;
        EXPECT_LE(r.x.low, c.x.low) << c.name;
        EXPECT_GE(r.x.high, c.x.high) << c.name;
        EXPECT_LE(r.y.low, c.y.low) << c.name;
        EXPECT_GE(r.y.high, c.y.high) << c.name;
        // One of the two is shown exactly as given.
        EXPECT_TRUE((r.x.low == c.x.low && r.x.high == c.x.high) ||
                    (r.y.low == c.y.low && r.y.high == c.y.high))
            << c.name;
    }
    // Widened about its middle.
    const PlotRanges wide = EqualScale({0, 4000}, {0, 9000}, 700, 400);
    // Down the hole 9000 / 400 = 22.5 units fall on a pixel, across only 4000 / 700 = 5.7, so y
    // sets the scale and x grows to 22.5 x 700 = 15750, from -5875 to 9875.
    EXPECT_DOUBLE_EQ((wide.x.low + wide.x.high) / 2, 2000);
    EXPECT_DOUBLE_EQ(wide.x.Span(), 9000.0 * 700 / 400);
}

TEST(EqualScale, AnAreaWithoutSizeOrRangesWithoutSpanAreLeftAsGiven) {
    for (auto [width, height] : {std::pair{0.0, 400.0}, std::pair{700.0, -1.0}}) {
        const PlotRanges r = EqualScale({0, 10}, {0, 20}, width, height);
        EXPECT_DOUBLE_EQ(r.x.high, 10);
        EXPECT_DOUBLE_EQ(r.y.high, 20);
    }
    const PlotRanges point = EqualScale({5, 5}, {7, 7}, 100, 100);
    EXPECT_DOUBLE_EQ(point.x.low, 5);
    EXPECT_DOUBLE_EQ(point.y.high, 7);
}

}  // namespace
