/*
 * Checks friction calibration by a round trip: the drag model produces hookloads and torque from
 * known friction factors, and the calibration has to recover those factors from the numbers alone.
 * The first test fits all four factors to noisy points, the second looks at the factor each single
 * point implies, and the third at points no string can be hung for. Measured hookloads include the
 * travelling block, so the same block weight is added when points are made and handed to the
 * calibration. Bit depth against the shoe decides whether a point speaks for the cased or the
 * open-hole factor.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "wellpath/DragAtBitDepth.h"
#include "wellpath/FrictionCalibration.h"
#include "wellpath/TripFixtures.h"

namespace {

constexpr double kBlockWeight = 40000;

// Uniform noise in -1 to 1 from a fixed sequence, the same on every machine.
class Noise {
  public:
    double Next() {
        // The unsigned product and sum wrap modulo 2^64, which is well defined, so the sequence
        // depends on neither platform nor library.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 bits leaves 53, which a double holds exactly. Divided by 2^52 they span 0 to
        // just under 2, so the result lies from -1 up to but not including 1.
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1;
    }

  private:
    std::uint64_t state_ = 2026;
};

// Initialised by position in the tests, so the order matters: cased before open, pick-up before
// slack-off.
struct Factors {
    double casedPickUp, casedSlackOff, openPickUp, openSlackOff;
};

// Measurements made by the model with known factors, pick-up and slack-off each with its own,
// every value off by up to +-noise (a fraction).
std::vector<MeasuredPoint> Synthetic(const CDrillString& string, const CDrillingParams& params,
                                     const WellSetup& setup, const Factors& f, double noise) {
    Noise random;
    std::vector<MeasuredPoint> points;
    // Gives 32 points, 2000 to 9750 ft. With the shoe at 5000 ft, 13 of them are cased, the shoe
    // depth itself included, and 19 are in open hole.
    for (double md = 2000; md <= 9900; md += 250) {
        const bool cased = md <= *setup.shoeDepth;
        const double puCased = f.casedPickUp;
        const double soCased = f.casedSlackOff;
        // With the bit no deeper than the shoe there is no open hole along the string, so the
        // well's own open-hole factor is passed merely to fill the argument. Below the shoe both
        // factors act on the result.
        const DragStudy up = RunDragAtBitDepth(string, params, setup, false, md, puCased,
                                               cased ? setup.ffOpen : f.openPickUp, Imperial);
        const DragStudy down = RunDragAtBitDepth(string, params, setup, false, md, soCased,
                                                 cased ? setup.ffOpen : f.openSlackOff, Imperial);
        EXPECT_TRUE(up.IsOk() && down.IsOk()) << up.error << down.error;
        MeasuredPoint point;
        point.md = md;
        // The block weight goes in before the noise, so the error scales with the whole measured
        // load: at 200000 lb and a noise of 0.005 a value is off by at most 1000 lb.
        point.pickUp =
            (up.Of(Motion::PickUp).hookload + kBlockWeight) * (1 + noise * random.Next());
        point.slackOff =
            (down.Of(Motion::SlackOff).hookload + kBlockWeight) * (1 + noise * random.Next());
        points.push_back(point);
    }
    return points;
}

TEST(FrictionCalibration, FitsTheFactorsBackFromNoisyMeasurements) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({.mudWeight = 10});
    const WellSetup setup = fixtures::JWell();
    // The closest two factors, 0.18 and 0.22, differ by twice the 0.02 tolerance, so a fit that
    // mixed up directions or hole sections would fail.
    const Factors known{0.18, 0.22, 0.32, 0.26};
    const std::vector<MeasuredPoint> points = Synthetic(string, params, setup, known, 0.005);
    const Calibration calibration =
        CalibrateFriction({string, params, setup, false, kBlockWeight}, points);
    ASSERT_TRUE(calibration.IsOk()) << calibration.error;
    const FrictionFit& fit = calibration.fit;
    ASSERT_TRUE(fit.ffCasedPickUp && fit.ffCasedSlackOff && fit.ffOpenPickUp && fit.ffOpenSlackOff);
    EXPECT_NEAR(*fit.ffCasedPickUp, known.casedPickUp, 0.02);
    EXPECT_NEAR(*fit.ffCasedSlackOff, known.casedSlackOff, 0.02);
    EXPECT_NEAR(*fit.ffOpenPickUp, known.openPickUp, 0.02);
    EXPECT_NEAR(*fit.ffOpenSlackOff, known.openSlackOff, 0.02);
    // The error is that of the noise: about 0.3 % of hookloads of 100 to 250 klb.
    ASSERT_TRUE(fit.rmsPickUp && fit.rmsSlackOff);
    // Uniform noise of 0.5 % has an rms of 0.5 / sqrt(3), about 0.29 %, or some 290 to 720 lb on
    // these loads. The lower bound catches an error reported as zero.
    EXPECT_GT(*fit.rmsPickUp, 100);
    EXPECT_LT(*fit.rmsPickUp, 1500);
    EXPECT_LT(*fit.rmsSlackOff, 1500);
}

TEST(FrictionCalibration, EachExactValueImpliesItsFactorAndTheImpossibleNone) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({.mudWeight = 10});
    const WellSetup setup = fixtures::JWell();
    // Open-hole points imply their factor with the well's cased factor above the shoe (0.2).
    std::vector<MeasuredPoint> points = Synthetic(string, params, setup, {0.2, 0.2, 0.35, 0.35}, 0);
    const DragStudy deep =
        RunDragAtBitDepth(string, params, setup, false, 9000, 0.2, 0.42, Imperial);
    points.push_back({9000, std::nullopt, std::nullopt,
                      deep.Of(Motion::Rotating).hookload + kBlockWeight,
                      deep.Of(Motion::Rotating).surfaceTorque});
    // No friction factor explains these: the pick-up of a million pounds is far too high, and a
    // slack-off of 1000 lb is less than the 40000 lb block alone, leaving a hookload of -39000 lb.
    points.push_back({9500, 1e6, 1000, std::nullopt, std::nullopt});
    const Calibration calibration =
        CalibrateFriction({string, params, setup, false, kBlockWeight}, points);
    ASSERT_TRUE(calibration.IsOk()) << calibration.error;
    ASSERT_EQ(calibration.implied.size(), points.size());
    using Status = ImpliedFactor::Status;
    // Stops before the two points appended by hand, which are checked separately below.
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        const ImpliedFactors& f = calibration.implied[i];
        const bool cased = points[i].md <= 5000;
        EXPECT_EQ(f.cased, cased) << points[i].md;
        ASSERT_EQ(f.pickUp.status, Status::Found) << points[i].md;
        ASSERT_EQ(f.slackOff.status, Status::Found) << points[i].md;
        // Shallow in the vertical part the hookload hardly depends on friction.
        const double tolerance = points[i].md < 3000 ? 0.05 : 1e-3;
        EXPECT_NEAR(f.pickUp.ff, cased ? 0.2 : 0.35, tolerance) << points[i].md;
        EXPECT_NEAR(f.slackOff.ff, cased ? 0.2 : 0.35, tolerance) << points[i].md;
        EXPECT_EQ(f.torque.status, Status::NotMeasured);
    }
    const ImpliedFactors& rotating = calibration.implied[points.size() - 2];
    EXPECT_EQ(rotating.pickUp.status, Status::NotMeasured);
    ASSERT_EQ(rotating.torque.status, Status::Found);
    EXPECT_NEAR(rotating.torque.ff, 0.42, 1e-3);
    const ImpliedFactors& impossible = calibration.implied.back();
    EXPECT_EQ(impossible.pickUp.status, Status::NotReachable);
    EXPECT_EQ(impossible.slackOff.status, Status::NotReachable);
}

TEST(FrictionCalibration, PointsTheModelCannotPlaceAreLeftOutWithTheirReason) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({});
    const WellSetup setup = fixtures::JWell();
    const DragStudy at8000 =
        RunDragAtBitDepth(string, params, setup, false, 8000, 0.2, 0.3, Imperial);
    const double pickUp = at8000.Of(Motion::PickUp).hookload;
    // No block weight is passed here, which is why the pick-up above is the bare hookload.
    const Calibration calibration = CalibrateFriction(
        {string, params, setup},
        {{500, 1e6, {}, {}, {}}, {100, 1e6, {}, {}, {}}, {8000, pickUp, {}, {}, {}}});
    ASSERT_TRUE(calibration.IsOk()) << calibration.error;
    const std::vector<ImpliedFactors>& implied = calibration.implied;
    EXPECT_NE(implied[0].unplaced.find("needs more than the whole top section"), std::string::npos);
    EXPECT_NE(implied[1].unplaced.find("needs more than the whole top section"), std::string::npos)
        << implied[1].unplaced;
    // Both points do carry a pick-up value, yet it counts as not measured once the point cannot be
    // placed, rather than as not reachable.
    for (const ImpliedFactors& f : {implied[0], implied[1]}) {
        EXPECT_EQ(f.pickUp.status, ImpliedFactor::Status::NotMeasured);
    }
    EXPECT_TRUE(implied[2].unplaced.empty());
    // The fit is that of the one point the model can place.
    ASSERT_TRUE(calibration.fit.ffOpenPickUp.has_value());
    EXPECT_NEAR(*calibration.fit.ffOpenPickUp, 0.3, 1e-3);
}

}  // namespace
