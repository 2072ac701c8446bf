/*
 * Checks the text in which depths, torques and diameters are quoted, in Imperial and in Metric.
 * One test calls the formatting functions directly; the other provokes a failure through the drag
 * study, the trip or the friction calibration and compares the whole message. Inputs stay in feet,
 * foot-pounds and inches for both runs, and just the unit system passed along changes.
 */
#include "wellpath/MessageUnits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wellpath/DragStudy.h"
#include "wellpath/FrictionCalibration.h"
#include "wellpath/Trip.h"
#include "wellpath/TripFixtures.h"

namespace {

TEST(MessageUnits, QuantitiesInTheJobsUnits) {
    // 0.3048 m to the ft, 1.3558179 N m to the ft lb, 25.4 mm to the in.
    EXPECT_EQ(MessageDepth(12000, Imperial), "12000 ft");
    EXPECT_EQ(MessageDepth(12000, Metric), "3657.6 m");
    // 9901 x 0.3048 is 3017.8248, expected here to six significant digits; likewise 2000 ft lb is
    // 2711.6358 N m and reads 2711.64.
    EXPECT_EQ(MessageDepth(9901, Metric), "3017.82 m");
    EXPECT_EQ(MessageTorque(2000, Imperial), "2000 ft lb");
    EXPECT_EQ(MessageTorque(2000, Metric), "2711.64 N m");
    // A large converted limit to the whole unit, not in exponent form.
    EXPECT_EQ(MessageTorque(1e6, Metric), "1355818 N m");
    EXPECT_EQ(MessageDiameter(8.835, Imperial), "8.835 in");
    EXPECT_EQ(MessageDiameter(8.835, Metric), "224.409 mm");
}

// Every message of the well path that quotes a depth, a length, the casing or the torque on
// bit, in both unit systems, on the 9,901 ft trip string in the J-well (survey to 10,000 ft).
TEST(MessageUnits, EachWellPathMessageInBothUnitSystems) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({});
    // The returned closure keeps its own copy of setup but refers to string and params, which
    // therefore have to outlive the cases. Nothing runs until the closure is called with a unit
    // system.
    const auto study = [&](WellSetup setup) {
        return [&string, &params, setup](UnitSystem units) {
            return RunDragStudy(string, params, setup, false, units).error;
        };
    };
    const auto trip = [&](TripSettings settings) {
        return [&string, &params, settings](UnitSystem units) {
            // The captured settings are const inside this lambda, so the units are set on a copy
            // and one case can run in both systems.
            TripSettings inUnits = settings;
            inUnits.units = units;
            return RunTrip(string, params, fixtures::JWell(), false, inUnits).error;
        };
    };
    // Starts from a fresh J-well on each call, so a change made for one case cannot leak into the
    // next.
    const auto with = [](auto change) {
        WellSetup setup = fixtures::JWell();
        change(setup);
        return setup;
    };
    struct Case {
        // Each lambda has its own type; std::function lets the study, trip and calibration cases
        // share one table.
        std::function<std::string(UnitSystem)> message;
        std::string imperial;
        std::string metric;
    };
    const Case cases[] = {
        {study(with([](WellSetup& s) { s.bitDepth = 200000; })),
         "bit depth 200000 ft must be above 0 and at most 100000 ft",
         "bit depth 60960 m must be above 0 and at most 30480 m"},
        {study(with([](WellSetup& s) { s.shoeDepth = -10; })),
         "shoe depth -10 ft is outside 0 to 100000 ft",
         "shoe depth -3.048 m is outside 0 to 30480 m"},
        {study(with([](WellSetup& s) {
             // The shoe at 6000 ft is within 0 to 100000 ft and above the end of the 9901 ft
             // string, so it is the bit depth given here that makes it fail.
             s.bitDepth = 5000;
             s.shoeDepth = 6000;
         })),
         "shoe depth 6000 ft is not between the surface and the bit (5000 ft)",
         "shoe depth 1828.8 m is not between the surface and the bit (1524 m)"},
        // Without a bit depth given, the shoe is checked against the string's length.
        {study(with([](WellSetup& s) { s.shoeDepth = 9950; })),
         "shoe depth 9950 ft is not between the surface and the bit (9901 ft)",
         "shoe depth 3032.76 m is not between the surface and the bit (3017.82 m)"},
        {study(with([](WellSetup& s) { s.torqueOnBit = -5; })),
         "torque on bit -5 ft lb is outside 0 to 1000000 ft lb",
         "torque on bit -6.77909 N m is outside 0 to 1355818 N m"},
        {study(with([](WellSetup& s) { s.casingInsideDiameter = 0.0; })),
         "casing inside diameter 0 in must be above 0 and at most 100 in",
         "casing inside diameter 0 mm must be above 0 and at most 2540 mm"},
        // 9,401 ft off a string with 9,000 ft of drill pipe.
        {study(with([](WellSetup& s) {
             s.bitDepth = 500;
             // Without a shoe depth, the comparison of shoe and bit cannot reject this shallow bit
             // in place of the string length.
             s.shoeDepth.reset();
         })),
         "the bit depth (500 ft) needs more than the whole top section taken away for the string "
         "to reach surface",
         "the bit depth (152.4 m) needs more than the whole top section taken away for the string "
         "to reach surface"},
        {trip({.from = 5000, .to = 4000}),
         "the trip from 5000 ft to 4000 ft is not inside the well (0 to 10000 ft)",
         "the trip from 1524 m to 1219.2 m is not inside the well (0 to 3048 m)"},
        {trip({.step = 0}), "the step 0 ft is not positive or gives more than 10000 bit depths",
         "the step 0 m is not positive or gives more than 10000 bit depths"},
        {trip({.from = 500}),
         "at bit depth 500 ft: the bit depth (500 ft) needs more than the whole top section taken "
         "away for the string to reach surface",
         "at bit depth 152.4 m: the bit depth (152.4 m) needs more than the whole top section "
         "taken away for the string to reach surface"},
        {[&](UnitSystem units) {
             const WellSetup setup = fixtures::JWell();
             // The calibration reports this failure per row, in the unplaced text of the implied
             // result, so the single row at 500 ft is read with at(0), which throws if no result
             // came back. The text is returned by value because the result is a temporary.
             CalibrationInput input{string, params, setup, false};
             input.units = units;
             return CalibrateFriction(input,
                                      {{500, 100000, std::nullopt, std::nullopt, std::nullopt}})
                 .implied.at(0)
                 .unplaced;
         },
         "the bit depth (500 ft) needs more than the whole top section taken away for the string "
         "to reach surface",
         "the bit depth (152.4 m) needs more than the whole top section taken away for the string "
         "to reach surface"},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ carries on after a mismatch, so one run shows every message that differs. The
        // comparison is exact: rewording a message means editing both of its texts above.
        EXPECT_EQ(c.message(Imperial), c.imperial);
        EXPECT_EQ(c.message(Metric), c.metric);
    }
}

}  // namespace
