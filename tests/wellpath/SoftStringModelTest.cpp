#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "wellpath/Buckling.h"
#include "wellpath/JarFiring.h"
#include "wellpath/SoftStringModel.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Multiplies an angle in degrees to give radians, which the std trigonometric functions and the
// capstan exponent need; the survey stations themselves stay in degrees.
constexpr double kDeg = kPi / 180;

// A string of equal elements from the bit at bitDepth up to topDepth.
HungString Uniform(double bitDepth, double topDepth, int count, double weightPerFoot,
                   double contactRadius = 3) {
    // Elements run from the bit upwards, so index 0 is the deepest. The weight set on an element
    // is its total, not a value per foot: 3000 ft in 100 elements at 20 per foot gives 600 each,
    // and the string's total stays the same for any count.
    HungString hung;
    hung.bitDepth = bitDepth;
    hung.holeSize = 8.5;
    const double length = (bitDepth - topDepth) / count;
    for (int i = 0; i < count; ++i) {
        StringElement element;
        element.mdBottom = bitDepth - i * length;
        element.mdTop = bitDepth - (i + 1) * length;
        element.weight = weightPerFoot * length;
        element.contactRadius = contactRadius;
        element.bodyOD = 5;
        element.bodyID = 4.276;
        hung.elements.push_back(element);
    }
    return hung;
}

TEST(SoftStringModel, WeightlessBendPickedUpApproachesTheCapstanRatio) {
    // A 90 degree bend of radius 1000 ft between 1000 ft and the end of the arc.
    const double L = kPi * 1000 / 2;
    const CWellPath path({{0, 0, 0, {}}, {1000, 0, 0, {}}, {1000 + L, 90, 0, {}}});
    const double expected = std::exp(0.3 * kPi / 2);  // 1.60198
    double lastError = 1;
    for (int count : {4, 40, 400, 4000}) {
        const SoftStringModel model(path, Uniform(1000 + L, 1000, count, 0),
                                    {0.3, 0.3, std::nullopt});
        const double ratio = model.ForceAtTop(1000 + L, 1000, Motion::PickUp) / 1000;
        const double error = std::fabs(ratio - expected);
        EXPECT_LT(error, lastError) << count;
        lastError = error;
    }
    EXPECT_NEAR(expected, 1.60198, 1e-5);
    EXPECT_LT(lastError, 1e-4);  // about e^x x^2 / (2 n) for x = 0.47, n = 4000
}

TEST(SoftStringModel, TangentChangesTheTensionByTheWeightsProjections) {
    const double a = 30 * kDeg;
    const double mu = 0.25;
    const CWellPath path({{0, 30, 80, {}}, {3000, 30, 80, {}}});
    const SoftStringModel model(path, Uniform(3000, 0, 100, 20), {mu, mu, std::nullopt});
    const double W = 20 * 3000;
    struct Case {
        Motion operation;
        double hookload;
        double torque;
    };
    const Case cases[] = {
        {Motion::PickUp, W * (std::cos(a) + mu * std::sin(a)), 0},
        {Motion::SlackOff, W * (std::cos(a) - mu * std::sin(a)), 0},
        {Motion::Rotating, W * std::cos(a), mu * W * std::sin(a) * 3 / 12},
        {Motion::Drilling, W * std::cos(a) - 10000, mu * W * std::sin(a) * 3 / 12 + 500},
        {Motion::Sliding, W * (std::cos(a) - mu * std::sin(a)) - 10000, 0},
    };
    for (const Case& c : cases) {
        const OperationResult result = model.Run(c.operation, {10000, 500});
        EXPECT_NEAR(result.hookload, c.hookload, 1e-9 * W) << MotionKey(c.operation);
        EXPECT_NEAR(result.surfaceTorque, c.torque, 1e-9 * W) << MotionKey(c.operation);
        // Side force per foot: the weight's normal component.
        EXPECT_NEAR(result.forces[50].sideForce, 20 * std::sin(a), 1e-9);
    }
    // Drilling: the force climbs from -10000 at the bit by W cos a per foot.
    const OperationResult drilling = model.Run(Motion::Drilling, {10000, 0});
    ASSERT_EQ(drilling.neutralPoints.size(), 1u);
    EXPECT_NEAR(drilling.neutralPoints[0], 10000 / (20 * std::cos(a)), 1e-6);
}

TEST(SoftStringModel, WithoutFrictionEveryOperationGivesTheVerticalProjection) {
    // Vertical, a build to 90 degrees with a turn, and a lateral.
    const CWellPath path({{0, 0, 0, {}},
                          {2000, 0, 0, {}},
                          {2500, 40, 20, {}},
                          {3000, 90, 60, {}},
                          {5000, 90, 60, {}}});
    const SoftStringModel model(path, Uniform(5000, 0, 500, 25), {0, 0, std::nullopt});
    const double verticalWeight = 25 * (path.At(5000).tvd - path.At(0).tvd);
    for (Motion operation : kMotions) {
        const OperationResult result = model.Run(operation, {0, 0});
        EXPECT_NEAR(result.hookload, verticalWeight, 1e-4 * verticalWeight) << MotionKey(operation);
        EXPECT_DOUBLE_EQ(result.surfaceTorque, 0);
    }
}

TEST(SoftStringModel, AzimuthChangeIsWrappedAcrossNorth) {
    // A horizontal turn from 350 to 10 degrees: the same side force as from 10 to 30.
    const CWellPath across({{0, 90, 350, {}}, {300, 90, 10, {}}});
    const CWellPath beside({{0, 90, 10, {}}, {300, 90, 30, {}}});
    const SoftStringModel a(across, Uniform(300, 0, 10, 0), {0.3, 0.3, std::nullopt});
    const SoftStringModel b(beside, Uniform(300, 0, 10, 0), {0.3, 0.3, std::nullopt});
    EXPECT_NEAR(a.ForceAtTop(300, 1000, Motion::PickUp), b.ForceAtTop(300, 1000, Motion::PickUp),
                1e-9);
    EXPECT_NEAR(a.ForceAtTop(300, 1000, Motion::PickUp), 1000 * std::exp(0.3 * 20 * kDeg), 1);
}

TEST(SoftStringModel, CasedFrictionAboveTheShoe) {
    const CWellPath path({{0, 60, 0, {}}, {2000, 60, 0, {}}});
    const SoftStringModel model(path, Uniform(2000, 0, 200, 10), {0.1, 0.4, 500.0});
    const double sinA = std::sin(60 * kDeg);
    const double drag =
        model.Run(Motion::PickUp, {}).hookload - model.Run(Motion::Rotating, {}).hookload;
    EXPECT_NEAR(drag, 10 * sinA * (0.1 * 500 + 0.4 * 1500), 1e-6);
}

TEST(SoftStringModel, AJarInsideAnElementTakesTheFrictionOfTheHoleAroundThePartAbove) {
    // A straight 60 degree hole from surface, cased at 0.1 down to the shoe and open at 0.4
    // below; 10 ft elements. Picked up or slacked off from a jar at md, each foot of 10 lb/ft
    // pipe above the jar adds 10 (cos a +/- mu sin a) with the friction of the hole at that foot.
    const CWellPath path({{0, 60, 0, {}}, {10000, 60, 0, {}}});
    const double cosA = std::cos(60 * kDeg);
    const double sinA = std::sin(60 * kDeg);
    struct Case {
        double shoe;
        double md;
        double casedFeet;  // of the string above the jar
    };
    const Case cases[] = {
        {5000, 3015, 3015},  // in an element wholly above the shoe
        {5000, 5015, 5000},  // in an element wholly below it
        {5005, 5002, 5002},  // in the element of the shoe (5000 to 5010), above the shoe
    };
    for (const Case& c : cases) {
        const SoftStringModel model(path, Uniform(10000, 0, 1000, 10), {0.1, 0.4, c.shoe});
        for (const auto& [motion, force, k] : {std::tuple{Motion::PickUp, 40000.0, 1.0},
                                               std::tuple{Motion::SlackOff, -20000.0, -1.0}}) {
            SCOPED_TRACE(testing::Message()
                         << "shoe " << c.shoe << ", jar " << c.md << ", " << MotionKey(motion));
            const double expected = force + 10 * c.casedFeet * (cosA + k * 0.1 * sinA) +
                                    10 * (c.md - c.casedFeet) * (cosA + k * 0.4 * sinA);
            EXPECT_NEAR(model.ForceAtTop(c.md, force, motion), expected, 1e-6);
        }
    }
}

TEST(SoftStringModel, AnElementBucklesWhenItsMostCompressedEndPassesTheLimit) {
    // Drilling in a vertical hole the bit end is the most compressed; sliding in a horizontal
    // one friction adds compression going up, so the upper end is. The weight on bit puts the
    // limit halfway along the first element, which counts as buckled either way.
    struct Case {
        const char* name;
        double inclination;
        Motion motion;
    };
    const Case cases[] = {
        {"vertical, drilling", 0, Motion::Drilling},
        {"horizontal, sliding", 90, Motion::Sliding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CWellPath path({{0, c.inclination, 0, {}}, {3000, c.inclination, 0, {}}});
        const SoftStringModel model(path, Uniform(3000, 0, 100, 20), {0.3, 0.3, std::nullopt});
        const double limit = model.Geometry()[0].limits.sinusoidal;
        ASSERT_GT(limit, 0);
        // The change of force along the first element, from an unloaded run.
        const double change = model.Run(c.motion, {limit, 0}).forces[0].axialForce + limit;
        ASSERT_GT(std::fabs(change), 1);
        const double weightOnBit = limit + change / 2;
        const OperationResult result = model.Run(c.motion, {weightOnBit, 0});
        const double top = -result.forces[0].axialForce;
        EXPECT_GT(std::max(top, weightOnBit), limit);
        EXPECT_LT(std::min(top, weightOnBit), limit);
        EXPECT_NE(result.forces[0].buckling, BucklingState::None);
    }
}

TEST(SoftStringModel, StringAHairLongerThanASlantSurveyTakesNoKinkAtTheTop) {
    // A slant rig at 35 degrees; the string reaches 0.0017 ft above the survey's first station.
    const double a = 35 * kDeg;
    const double mu = 0.3;
    const CWellPath path({{0, 35, 0, {}}, {3000, 35, 0, {}}});
    const HungString hung = Uniform(3000, -0.0017, 100, 20);
    const SoftStringModel model(path, hung, {mu, mu, std::nullopt});
    const double W = 20 * 3000.0017;
    EXPECT_NEAR(model.Run(Motion::PickUp, {}).hookload, W * (std::cos(a) + mu * std::sin(a)),
                1e-9 * W);
    EXPECT_NEAR(model.Run(Motion::SlackOff, {}).hookload, W * (std::cos(a) - mu * std::sin(a)),
                1e-9 * W);
    EXPECT_NEAR(model.Run(Motion::Rotating, {}).surfaceTorque, mu * W * std::sin(a) * 3 / 12,
                1e-9 * W);
}

TEST(SoftStringModel, ElementsTakeEveryBendOfTheSurvey) {
    // A lateral whose azimuth swings 6 degrees either side of north at stations 45 ft apart,
    // under 30 ft elements that straddle the stations. A weightless string picked up round
    // bends follows the capstan equation, T = T0 exp(mu sum beta), whatever the bends' order.
    const double mu = 0.3;
    std::vector<SurveyStation> stations{{0, 90, 0, {}}};
    double sumBeta = 0;
    for (int i = 1; i <= 10; ++i) {
        stations.push_back({45.0 * i, 90, i % 2 == 1 ? 6.0 : 354.0, {}});
        sumBeta += (i == 1 ? 6 : 12) * kDeg;
    }
    const CWellPath path(stations);
    const SoftStringModel model(path, Uniform(450, 0, 15, 0), {mu, mu, std::nullopt});
    const double expected = 1000 * std::exp(mu * sumBeta);
    EXPECT_NEAR(model.ForceAtTop(450, 1000, Motion::PickUp), expected, 0.003 * expected);
    // No element bends more than a degree.
    for (const DragElement& e : model.Geometry().Elements()) {
        const double beta = DogLegAngle(e.bottom.inc * kDeg, e.bottom.azi * kDeg, e.top.inc * kDeg,
                                        e.top.azi * kDeg);
        EXPECT_LE(beta, kMaxElementDogLegDeg * kDeg * (1 + 1e-9)) << e.bottom.md;
    }
}

TEST(SoftStringModel, HelicalBucklingAddsMitchellsContactForceWhenPushingDown) {
    // A straight lateral, sliding with 60000 lb on the bit: above the helical limit (57.1 klb
    // for this pipe at 20 lb/ft in 8.5 in hole) the compression F grows going up by
    // dF/ds = mu (w + c F^2), c = 12 r / (4 E I) per ft, so
    //   F(s) = sqrt(w / c) tan(mu sqrt(w c) s + atan(F0 sqrt(c / w)))
    // against F0 + mu w s without the helix's contact.
    const double mu = 0.3;
    const double w = 20;
    const double r = (8.5 - 5) / 2;
    const double EI = kSteelModulusPsi * SecondMomentOfArea(5, 4.276);
    const double c = 12 * r / (4 * EI);
    const double F0 = 60000;
    const double L = 1000;
    const double expected =
        std::sqrt(w / c) * std::tan(mu * std::sqrt(w * c) * L + std::atan(F0 * std::sqrt(c / w)));
    EXPECT_NEAR(expected, 84933, 1);  // by hand, against 66000 without the contact
    const CWellPath path({{0, 90, 0, {}}, {L, 90, 0, {}}});
    const SoftStringModel model(path, Uniform(L, 0, 2000, w), {mu, mu, std::nullopt});
    ASSERT_LT(model.Geometry()[0].limits.helical, F0);
    const OperationResult sliding = model.Run(Motion::Sliding, {F0, 0});
    EXPECT_NEAR(-sliding.hookload, expected, 0.002 * expected);
    // Slacking off from the jar held in compression loses the same weight.
    EXPECT_NEAR(model.ForceAtTop(L, -F0, Motion::SlackOff), sliding.hookload, 1e-6 * expected);
    // Picking up the pipe is in tension: no helix.
    EXPECT_NEAR(model.Run(Motion::PickUp, {}).hookload, mu * w * L, 1e-6);
    EXPECT_FALSE(sliding.lockedUp);

    // The tangent above becomes infinite after (pi/2 - atan(F0 sqrt(c / w))) / (mu sqrt(w c)),
    // 3987 ft: along 5000 ft the string locks up, and the sums stay finite.
    const double lockUp =
        (std::numbers::pi / 2 - std::atan(F0 * std::sqrt(c / w))) / (mu * std::sqrt(w * c));
    EXPECT_NEAR(lockUp, 3987, 1);
    const CWellPath lateral({{0, 90, 0, {}}, {5000, 90, 0, {}}});
    const SoftStringModel longer(lateral, Uniform(5000, 0, 2000, w), {mu, mu, std::nullopt});
    const OperationResult locked = longer.Run(Motion::Sliding, {F0, 0});
    EXPECT_TRUE(locked.lockedUp);
    EXPECT_TRUE(std::isfinite(locked.hookload));
    EXPECT_LT(locked.hookload, -1e6);
    EXPECT_TRUE(std::isfinite(longer.ForceAtTop(5000, -F0, Motion::SlackOff)));
}

TEST(SoftStringModel, ForceAtTopStartsInsideAnElement) {
    const CWellPath path({{0, 0, 0, {}}, {1000, 0, 0, {}}});
    const SoftStringModel model(path, Uniform(1000, 0, 10, 10), {0.3, 0.3, std::nullopt});
    // 100 ft elements; from 945 ft up there are 945 ft of pipe.
    EXPECT_NEAR(model.ForceAtTop(945, 500, Motion::PickUp), 500 + 9450, 1e-9);
    EXPECT_NEAR(model.ForceAtTop(900, -500, Motion::SlackOff), 9000 - 500, 1e-9);
}

}  // namespace

namespace {

// A piece of collar (6.5 in by 2.25 in in 8.5 in hole: no helix below 31 klb) from mdTop to
// mdBottom weighing perFoot lb/ft.
StringElement Collar(double mdTop, double mdBottom, double perFoot) {
    StringElement element;
    element.mdTop = mdTop;
    element.mdBottom = mdBottom;
    element.weight = perFoot * (mdBottom - mdTop);
    element.contactRadius = 3.25;
    element.bodyOD = 6.5;
    element.bodyID = 2.25;
    return element;
}

}  // namespace

TEST(SoftStringModel, SetDownFromSurfaceLocksUpWhereTheCompressionIsGone) {
    // 250 ft vertical, a 90 degree build over 300 ft, then the lateral; 100 lb/ft collars with
    // a weightless bend, mu 0.3. Slacked off completely: 25000 lb of compression at the bend,
    // e^(-0.3 pi / 2) of it (15606 lb) out of the bend (the capstan), then 0.3 x 100 lb/ft lost
    // per ft of lateral: it locks up 520.2 ft along the lateral, at 1070.2 ft.
    const CWellPath path({{0, 0, 0, {}}, {250, 0, 0, {}}, {550, 90, 0, {}}, {3000, 90, 0, {}}});
    const double outOfBend = 25000 * std::exp(-0.3 * kPi / 2);
    EXPECT_NEAR(outOfBend, 15606, 1);
    const double lockUp = 550 + outOfBend / 30;
    const auto model = [&](double bitDepth) {
        HungString hung;
        hung.bitDepth = bitDepth;
        hung.holeSize = 8.5;
        hung.elements = {Collar(550, bitDepth, 100), Collar(250, 550, 0), Collar(0, 250, 100)};
        return SoftStringModel(path, hung, {0.3, 0.3, std::nullopt});
    };
    // The bend is stepped a degree at a time: (1 - mu dTheta)^90 for e^(-mu pi/2), 0.12 % less.
    const SoftStringModel deep = model(3000);
    const SetDownReach atBit = deep.SetDownFromSurface(3000);
    ASSERT_TRUE(atBit.lockUpMd);
    EXPECT_NEAR(*atBit.lockUpMd, lockUp, 2);
    EXPECT_EQ(atBit.compression, 0);
    // Nor does any set-down reach a jar in the lateral below; one above it gets what is left.
    EXPECT_NEAR(*deep.SetDownFromSurface(2000).lockUpMd, lockUp, 2);
    const SetDownReach above = deep.SetDownFromSurface(800);
    EXPECT_FALSE(above.lockUpMd);
    EXPECT_NEAR(above.compression, outOfBend - 30 * 250, 0.003 * outOfBend);
    EXPECT_NEAR(deep.SetDownFromSurface(250).compression, 25000, 1e-6);
    // The string that slacks off from there cannot fire a jar at 2000 ft, and says why.
    const FireDownCheck down = CheckFireDown(deep, 1000, {0, 20000, 0, 0});
    EXPECT_FALSE(down.fires);
    ASSERT_TRUE(down.reach.lockUpMd);
    EXPECT_NEAR(*down.reach.lockUpMd, lockUp, 2);
    // A bit at 800 ft is reached with what is left.
    const SetDownReach shallow = model(800).SetDownFromSurface(800);
    EXPECT_FALSE(shallow.lockUpMd);
    EXPECT_NEAR(shallow.compression, outOfBend - 30 * 250, 0.003 * outOfBend);
}
