/*
 * Checks the text that DrillingPropertiesErrors returns for a set of entered drilling values. Each
 * failed check adds its own message, and the messages are joined in a fixed order, so an empty
 * string means the entry passed. Dry string weight and buoyancy factor come in as arguments, which
 * lets the tests place values exactly on the limits.
 */
#include "model/DrillingPropertiesCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each message carries its own line ends, so expected texts for several errors are made by plain
// joining.
const std::string kHoleDrag = "Hole Drag must be greater than 0\r\n";
const std::string kOverpull = "Maximum Pull must be greater than 0\r\n";
const std::string kMillion = "Really? .. A Million Pounds???\r\n";
const std::string kMudWeight = "Mud Weight must be greater than 0\r\n";
const std::string kPressure =
    "Invalid Pressure\r\nValue must be greater than 0\r\nand less than 5000 psi\r\n";
const std::string kWeightOnBit = "Weight on Bit must be greater than 0\r\n";
const std::string kBuoyed = "Weight on Bit must be less than Buoyed Weight.\r\n";
const std::string kStringWeight = "Total String Weight exceeds Pull Force\r\n";

// A string of 100000 lb dry in mud that buoys it to 75000 lb.
constexpr double kDryWeight = 100000;
// 0.75 is exact in binary, so the buoyed weight is exactly 75000 and the row that sits on that
// limit is not blurred by rounding.
constexpr double kBuoyancyFactor = 0.75;

TEST(DrillingPropertiesCheck, NamesEveryFailedCheckInOrderAtItsLimits) {
    // Entry order: hole drag, overpull, mud weight, pressure, weight on bit. Zero is acceptable
    // for hole drag and pressure but not for the other three.
    const DrillingPropertiesEntry good = {0, 400000, 10, 0, 20000};
    struct Case {
        const char* name;
        DrillingPropertiesEntry entry;
        std::string errors;
    };
    // No single entry can raise all messages. An overpull of a million pounds is neither 0 nor
    // below the 100000 lb string, and a weight on bit below 0 cannot exceed 75000, so the last two
    // rows share the combinations between them.
    const std::vector<Case> cases = {
        {"all within their limits", good, ""},
        {"negative hole drag", {-1, 400000, 10, 0, 20000}, kHoleDrag},
        {"no overpull, so the string outweighs it",
         {0, 0, 10, 0, 20000},
         kOverpull + kStringWeight},
        {"overpull just under a million pounds", {0, 999999.5, 10, 0, 20000}, ""},
        {"overpull of a million pounds", {0, 1000000, 10, 0, 20000}, kMillion},
        {"overpull equal to the dry weight", {0, 100000, 10, 0, 20000}, kStringWeight},
        {"overpull just above the dry weight", {0, 100000.5, 10, 0, 20000}, ""},
        {"no mud weight", {0, 400000, 0, 0, 20000}, kMudWeight},
        {"pressure of exactly 5000 psi", {0, 400000, 10, 5000, 20000}, ""},
        {"pressure above 5000 psi", {0, 400000, 10, 5000.5, 20000}, kPressure},
        {"negative pressure", {0, 400000, 10, -0.5, 20000}, kPressure},
        {"no weight on bit", {0, 400000, 10, 0, 0}, kWeightOnBit},
        {"weight on bit equal to the buoyed weight", {0, 400000, 10, 0, 75000}, ""},
        {"weight on bit above the buoyed weight", {0, 400000, 10, 0, 75000.5}, kBuoyed},
        {"everything wrong that can be at once",
         {-1, 0, -2, 6000, -3},
         kHoleDrag + kOverpull + kMudWeight + kPressure + kWeightOnBit + kStringWeight},
        {"a million pounds with too much on the bit and the pressure",
         {0, 2000000, 10, 5001, 80000},
         kMillion + kPressure + kBuoyed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrillingPropertiesErrors(c.entry, kDryWeight, kBuoyancyFactor), c.errors)
            << c.name;
    }
}

TEST(DrillingPropertiesCheck, JudgesTheWeightOnBitByTheGivenBuoyancy) {
    // The mud weight stays at 10 in both calls, so the different verdicts can come only from the
    // factor passed in.
    const DrillingPropertiesEntry entry = {0, 400000, 10, 0, 60000};
    // 100000 lb buoyed by 0.5 carries only 50000 lb; by 0.75 it carries 75000 lb.
    EXPECT_EQ(DrillingPropertiesErrors(entry, kDryWeight, 0.5), kBuoyed);
    EXPECT_EQ(DrillingPropertiesErrors(entry, kDryWeight, 0.75), "");
}

}  // namespace
