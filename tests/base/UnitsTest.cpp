#include "base/Units.h"

#include <cmath>

#include <gtest/gtest.h>

// The factors are exact doubles; the reciprocal pairs are the nearest doubles to 1/x.
TEST(Units, FactorsHoldTheirExactValues) {
    EXPECT_EQ(FT_TO_M, 0.3048 - std::ldexp(1.0, -54));  // one unit in the last place below
    EXPECT_EQ(IN_TO_FT, 1.0 / 12.0);
    EXPECT_EQ(LB_TO_KG, 1.0 / 2.204);
    EXPECT_EQ(KGM_TO_LBFT, 1.0 / 1.48858);
    EXPECT_EQ(KGM3_TO_PPG, 1.0 / 119.86);
    EXPECT_EQ(KPA_TO_PSI, 1.0 / 6.894757);
    EXPECT_EQ(MM_TO_IN, 1.0 / 25.4);
    EXPECT_EQ(DAN_TO_LB, 1.0 / LB_TO_DAN);
    EXPECT_EQ(DAN_TO_LB_DRILLING_PROPS, std::nextafter(DAN_TO_LB, 3.0));
    EXPECT_EQ(Pi(), 4.0 * std::atan(1.0));
}

TEST(Units, MetricMudWeightComesBackAsTyped) {
    const double typed = 1198.0;  // kg/m3
    const double stored = typed * KGM3_TO_PPG;
    EXPECT_NEAR(stored * PPG_TO_KGM3, typed, 1e-9);
}
