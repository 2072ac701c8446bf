#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "wellpath/Buckling.h"

namespace {

constexpr double kPi = std::numbers::pi;

// 5 in drill pipe of 19.5 lb/ft in 8.5 in hole, buoyancy factor 0.85.
BucklingInput DrillPipe(double inclinationDeg, double curvatureRadius = 0) {
    BucklingInput input;
    input.bodyOD = 5;
    input.bodyID = 4.276;
    input.holeDiameter = 8.5;
    input.weightPerInch = 19.5 * 0.85 / 12;
    input.inclination = inclinationDeg * kPi / 180;
    input.curvatureRadius = curvatureRadius;
    return input;
}

TEST(Buckling, CriticalLoadsByHand) {
    // E I = 30e6 * pi/64 * (5^4 - 4.276^4) = 4.28075e8 lb in^2; w = 1.38125 lb/in; r = 1.75.
    const double EI = 30e6 * kPi / 64 * (std::pow(5.0, 4) - std::pow(4.276, 4));
    const double w = 19.5 * 0.85 / 12;
    const double r = 1.75;

    // Horizontal straight hole: Dawson and Paslay, and sqrt 2 times it.
    const BucklingLimits horizontal = CriticalLoads(DrillPipe(90));
    const double dawsonPaslay = 2 * std::sqrt(EI * w / r);
    EXPECT_NEAR(horizontal.sinusoidal, dawsonPaslay, 1e-6);
    EXPECT_NEAR(horizontal.helical, std::sqrt(2.0) * dawsonPaslay, 1e-6);
    EXPECT_NEAR(dawsonPaslay, 36763, 1);  // by hand: 2 sqrt(4.28075e8 * 1.38125 / 1.75)

    // Vertical: Wu and Juvkam-Wold.
    const BucklingLimits vertical = CriticalLoads(DrillPipe(0));
    EXPECT_NEAR(vertical.sinusoidal, 2.55 * std::cbrt(EI * w * w), 1e-6);
    EXPECT_NEAR(vertical.helical, 5.55 * std::cbrt(EI * w * w), 1e-6);

    // A build of 8 degrees per 100 ft (R = 716.2 ft) at 45 degrees: He and Kyllingstad,
    // far above the straight-hole figure.
    const double R = 100 / 8.0 * 180 / kPi * 12;
    const BucklingLimits curved = CriticalLoads(DrillPipe(45, R));
    const double heKyllingstad =
        4 * EI / (r * R) * (1 + std::sqrt(1 + r * R * R * w * std::sin(kPi / 4) / (4 * EI)));
    EXPECT_NEAR(curved.sinusoidal, heKyllingstad, 1e-6);
    EXPECT_GT(curved.sinusoidal, 3 * CriticalLoads(DrillPipe(45)).sinusoidal);
    // As the radius grows the curved form comes down to the straight one.
    EXPECT_NEAR(CriticalLoads(DrillPipe(45, 1e12)).sinusoidal,
                CriticalLoads(DrillPipe(45)).sinusoidal, 1);
}

TEST(Buckling, StatesUnderCompression) {
    const BucklingLimits limits{10000, 14142};
    struct Case {
        double axialForce;
        BucklingState state;
    };
    const Case cases[] = {{5000, BucklingState::None},         {-9999, BucklingState::None},
                          {-10000, BucklingState::Sinusoidal}, {-14141, BucklingState::Sinusoidal},
                          {-14142, BucklingState::Helical},    {-1e6, BucklingState::Helical}};
    for (const Case& c : cases) {
        EXPECT_EQ(BucklingUnder(c.axialForce, limits), c.state) << c.axialForce;
    }
    EXPECT_STREQ(BucklingName(BucklingState::Sinusoidal), "sinusoidal");
}

TEST(Buckling, PipeThatFillsTheHoleNeverBuckles) {
    BucklingInput input = DrillPipe(90);
    input.holeDiameter = 5;
    const BucklingLimits limits = CriticalLoads(input);
    EXPECT_EQ(limits.sinusoidal, std::numeric_limits<double>::infinity());
    EXPECT_EQ(BucklingUnder(-1e9, limits), BucklingState::None);
}

}  // namespace
