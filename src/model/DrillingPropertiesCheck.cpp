/*
 * Runs every check on the entered drilling properties without stopping at the first failure,
 * appending one fixed message for each that fails, so the user sees all the problems at once and
 * an empty result means acceptance.
 */
#include "model/DrillingPropertiesCheck.h"

#include <string_view>

namespace {

constexpr std::string_view kHoleDragError = "Hole Drag must be greater than 0\r\n";
constexpr std::string_view kOverpullError = "Maximum Pull must be greater than 0\r\n";
constexpr std::string_view kMillionPoundsError = "Really? .. A Million Pounds???\r\n";
constexpr std::string_view kMudWeightError = "Mud Weight must be greater than 0\r\n";
// A real line break between the two limits, not the characters "/r/n".
constexpr std::string_view kPressureError =
    "Invalid Pressure\r\nValue must be greater than 0\r\nand less than 5000 psi\r\n";
constexpr std::string_view kWeightOnBitError = "Weight on Bit must be greater than 0\r\n";
constexpr std::string_view kWeightOnBitBuoyedError =
    "Weight on Bit must be less than Buoyed Weight.\r\n";
constexpr std::string_view kStringWeightError = "Total String Weight exceeds Pull Force\r\n";

}  // namespace

std::string DrillingPropertiesErrors(const DrillingPropertiesEntry& entry, double dryWeight,
                                     double buoyancyFactor) {
    std::string errors;
    if (entry.holeDrag < 0) {
        errors += kHoleDragError;
    }
    // An overpull of 0 yields two messages for a string of zero or positive dry weight, as the
    // string weight check below fails as well.
    if (entry.maxOverpull <= 0) {
        errors += kOverpullError;
    }
    if (entry.maxOverpull >= kMillionPounds) {
        errors += kMillionPoundsError;
    }
    if (entry.mudWeight <= 0) {
        errors += kMudWeightError;
    }
    if (entry.diffPressure < 0 || entry.diffPressure > kMaxDiffPressurePsi) {
        errors += kPressureError;
    }
    if (entry.weightOnBit <= 0) {
        errors += kWeightOnBitError;
    }
    // Compares with the weight the string has in mud: 50000 lb dry at a factor of 0.85 leaves
    // about 42500 lb, so 40000 lb on the bit passes and 45000 does not.
    if (dryWeight * buoyancyFactor < entry.weightOnBit) {
        errors += kWeightOnBitBuoyedError;
    }
    // Uses the dry weight, without buoyancy, and refuses equality: the pull has to exceed it.
    if (dryWeight >= entry.maxOverpull) {
        errors += kStringWeightError;
    }
    return errors;
}
