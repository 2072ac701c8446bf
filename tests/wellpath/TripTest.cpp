#include <gtest/gtest.h>

#include <algorithm>

#include "wellpath/DragAtBitDepth.h"
#include "wellpath/Trip.h"
#include "wellpath/TripFixtures.h"

namespace {

TEST(Trip, DepthsRunFromStartToEndEveryStepWithTheLastAlwaysIncluded) {
    EXPECT_EQ(TripDepths(1000, 1250, 100), (std::vector<double>{1000, 1100, 1200, 1250}));
    EXPECT_EQ(TripDepths(1000, 1200, 100), (std::vector<double>{1000, 1100, 1200}));
    EXPECT_EQ(TripDepths(500, 500, 100), (std::vector<double>{500}));
    CDrillString string;
    fixtures::BuildTripString(string);
    EXPECT_DOUBLE_EQ(TripStartDepth(string), 901);
}

// In a vertical hole friction plays no part: every hookload is the buoyed weight of what is
// in the hole, the drill pipe shortened or lengthened to reach surface, plus the block weight.
TEST(Trip, AVerticalTripWeighsTheStringInTheHole) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({.mudWeight = 10});
    const double bf = params.BuoyancyFactor();
    WellSetup setup;
    setup.stations = {{0, 0, 0, {}}, {12000, 0, 0, {}}};
    TripSettings settings;
    settings.from = 1000;
    settings.to = 12000;
    settings.step = 1000;
    settings.blockWeight = 35000;
    settings.ffOpen = {0.1, 0.4};
    const TripResult trip = RunTrip(string, params, setup, false, settings);
    ASSERT_TRUE(trip.IsOk()) << trip.error;
    ASSERT_EQ(trip.bitDepths.size(), 12u);
    ASSERT_EQ(trip.runs.size(), 2u);
    const double bha = string.GetSectionUnitWeight(1) * 30 + string.GetSectionUnitWeight(2);
    const double pipePerFoot = string.GetSectionUnitWeight(0) / 30;
    for (const TripRun& run : trip.runs) {
        for (std::size_t d = 0; d < trip.bitDepths.size(); ++d) {
            const double inHole = (bha + pipePerFoot * (trip.bitDepths[d] - 901)) * bf;
            EXPECT_NEAR(run.pickUp[d], inHole + 35000, 1e-6 * inHole) << trip.bitDepths[d];
            EXPECT_NEAR(run.slackOff[d], inHole + 35000, 1e-6 * inHole) << trip.bitDepths[d];
            EXPECT_NEAR(run.rotating[d], inHole + 35000, 1e-6 * inHole) << trip.bitDepths[d];
            EXPECT_NEAR(run.torqueRotating[d], 0, 1e-6);
        }
    }
}

// At every bit depth each value is the drag study's (what zal tnd --bit-depth gives) with the
// bit there, the factor of the run and the setup's own shoe, casing and torque on bit; above
// the shoe, the bit inside the casing, it is the study with the shoe at the bit. The well's
// bit depth, 300 ft past the survey's end, is where the trip ends unless told otherwise.
TEST(Trip, AtEveryDepthItIsTheDragStudyWithTheBitThere) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({.weightOnBit = 20000, .mudWeight = 10});
    WellSetup setup = fixtures::JWell();
    setup.bitDepth = 10300;
    setup.casingInsideDiameter = 8.835;
    setup.torqueOnBit = 1500;
    TripSettings settings;
    settings.step = 400;
    settings.ffOpen = {0.15, 0.35};
    settings.blockWeight = 25000;
    const TripResult trip = RunTrip(string, params, setup, false, settings);
    ASSERT_TRUE(trip.IsOk()) << trip.error;
    ASSERT_EQ(trip.bitDepths.size(), 25u);
    EXPECT_DOUBLE_EQ(trip.bitDepths.front(), 901);
    EXPECT_DOUBLE_EQ(trip.bitDepths.back(), 10300);
    ASSERT_EQ(trip.runs.size(), 2u);
    for (const TripRun& run : trip.runs) {
        EXPECT_EQ(run.ffCased, setup.ffCased);
        for (std::size_t d = 0; d < trip.bitDepths.size(); ++d) {
            const double depth = trip.bitDepths[d];
            WellSetup tnd = setup;
            tnd.bitDepth = depth;
            tnd.ffOpen = run.ffOpen;
            tnd.shoeDepth = std::min(*setup.shoeDepth, depth);
            const DragStudy study = RunDragStudy(string, params, tnd, false, Imperial);
            ASSERT_TRUE(study.IsOk()) << depth << ": " << study.error;
            const double block = settings.blockWeight;
            EXPECT_DOUBLE_EQ(run.pickUp[d], study.Of(Motion::PickUp).hookload + block) << depth;
            EXPECT_DOUBLE_EQ(run.slackOff[d], study.Of(Motion::SlackOff).hookload + block) << depth;
            EXPECT_DOUBLE_EQ(run.rotating[d], study.Of(Motion::Rotating).hookload + block) << depth;
            EXPECT_DOUBLE_EQ(run.torqueRotating[d], study.Of(Motion::Rotating).surfaceTorque)
                << depth;
            EXPECT_DOUBLE_EQ(run.torqueDrilling[d], study.Of(Motion::Drilling).surfaceTorque)
                << depth;
        }
        // Deeper in the tangent more friction: pick-up rises, slack-off falls below rotating.
        for (std::size_t d = 1; d < trip.bitDepths.size(); ++d) {
            if (trip.bitDepths[d] > 5000) {
                EXPECT_GT(run.pickUp[d], run.pickUp[d - 1]) << trip.bitDepths[d];
                EXPECT_LT(run.slackOff[d], run.rotating[d]) << trip.bitDepths[d];
            }
        }
    }
}

// With a progress the trip is the same, told of its runs up to all of them; a progress that
// answers false stops it between runs, refused as stopped.
TEST(Trip, ProgressFollowsTheRunsAndCanStopTheTrip) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({.weightOnBit = 20000, .mudWeight = 10});
    const WellSetup setup = fixtures::JWell();
    TripSettings settings;
    settings.step = 200;
    settings.threads = 2;
    const TripResult plain = RunTrip(string, params, setup, false, settings);
    ASSERT_TRUE(plain.IsOk()) << plain.error;
    const std::size_t runs = plain.bitDepths.size() * settings.ffOpen.size();
    std::vector<std::size_t> told;
    settings.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, runs);
        told.push_back(done);
        return true;
    };
    const TripResult followed = RunTrip(string, params, setup, false, settings);
    ASSERT_TRUE(followed.IsOk());
    EXPECT_FALSE(followed.cancelled);
    ASSERT_EQ(followed.runs.size(), plain.runs.size());
    EXPECT_EQ(followed.runs.back().pickUp, plain.runs.back().pickUp);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told.front(), 0u);
    EXPECT_EQ(told.back(), runs);

    told.clear();
    settings.progress = [&](std::size_t done, std::size_t) {
        told.push_back(done);
        return false;
    };
    const TripResult stopped = RunTrip(string, params, setup, false, settings);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.error, "stopped before every bit depth was run");
    EXPECT_TRUE(stopped.runs.empty());
    EXPECT_EQ(told, std::vector<std::size_t>{0});
}

TEST(Trip, RefusesWhatItCannotRun) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({});
    const WellSetup setup = fixtures::JWell();
    struct Case {
        TripSettings settings;
        std::string message;
    };
    const Case cases[] = {
        {{.from = 5000, .to = 4000}, "the trip from 5000 ft to 4000 ft is not inside the well"},
        {{.to = 12000}, "the trip from 901 ft to 12000 ft is not inside the well (0 to 10000 ft)"},
        {{.step = 0}, "the step 0 ft is not positive"},
        {{.step = 0.01}, "the step 0.01 ft is not positive or gives more than 10000"},
        {{.ffOpen = {0.2, 1.5}}, "open-hole friction factor 1.5 is outside 0 to 1"},
        {{.ffOpen = {}}, "no open-hole friction factor given"},
        {{.blockWeight = -1}, "block weight -1 lb is outside"},
        {{.from = 500},
         "at bit depth 500 ft: the bit depth (500 ft) needs more than the whole top"},
    };
    for (const Case& c : cases) {
        const TripResult trip = RunTrip(string, params, setup, false, c.settings);
        EXPECT_EQ(trip.error.substr(0, c.message.size()), c.message);
        EXPECT_TRUE(trip.runs.empty() && trip.bitDepths.empty()) << c.message;
    }
}

}  // namespace
