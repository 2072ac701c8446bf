#include "wellpath/JarFiring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "wellpath/SoftStringModel.h"

namespace {

// 100 elements of 30 ft at 600 lb from the bit at 3000 ft to surface.
HungString ThirtyFootElements() {
    HungString hung;
    hung.bitDepth = 3000;
    hung.holeSize = 8.5;
    for (int i = 0; i < 100; ++i) {
        StringElement element;
        element.mdBottom = 3000 - 30.0 * i;
        element.mdTop = 3000 - 30.0 * (i + 1);
        element.weight = 600;
        element.contactRadius = 3.25;
        element.bodyOD = 5;
        element.bodyID = 4.276;
        hung.elements.push_back(element);
    }
    return hung;
}

TEST(JarFiring, AHookloadOfExactlyTheLimitStillFires) {
    // Up: a Max Pull equal to the hookload needed leaves a margin of 0 and fires; one step less
    // does not. Down: a set-down that just reaches the jar (a hookload of 0) fires. In a 40
    // degree hole with friction, and in a vertical one where the weight above the jar's top at
    // 2730 ft is 270 ft x 20 lb/ft exactly (5400 lb, below the pipe's helical limit of about
    // 5.9 klb, so no helix takes any of it).
    for (const double inclination : {0.0, 40.0}) {
        SCOPED_TRACE(inclination);
        const CWellPath path({{0, inclination, 0, {}}, {3000, inclination, 0, {}}});
        const SoftStringModel model(path, ThirtyFootElements(), {0.3, 0.3, std::nullopt});
        const double needed = CheckFireUp(model, 300, {100000, 0, 2000, 1e9}).hookload;
        const FireUpCheck atLimit = CheckFireUp(model, 300, {100000, 0, 2000, needed});
        EXPECT_TRUE(atLimit.fires);
        EXPECT_EQ(atLimit.margin, 0.0);
        EXPECT_FALSE(CheckFireUp(model, 300, {100000, 0, 2000, std::nextafter(needed, 0.0)}).fires);
    }
    const CWellPath vertical({{0, 0, 0, {}}, {3000, 0, 0, {}}});
    const SoftStringModel model(vertical, ThirtyFootElements(), {0.3, 0.3, std::nullopt});
    ASSERT_GT(model.Geometry()[0].limits.helical, 5400);
    const FireDownCheck reaches = CheckFireDown(model, 2730, {0, 4400, 1000, 0});
    ASSERT_EQ(reaches.hookload, 0.0);
    EXPECT_TRUE(reaches.fires);
    EXPECT_FALSE(CheckFireDown(model, 2730, {0, 4401, 1000, 0}).fires);
}

}  // namespace
