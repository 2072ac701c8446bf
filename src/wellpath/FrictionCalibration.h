#pragma once

#include <optional>
#include <vector>

#include "base/Units.h"
#include "wellpath/MeasuredWeightsReader.h"
#include "wellpath/WellSetup.h"

class CDrillString;
class CDrillingParams;

// The friction factor that makes the model give one measured value.
struct ImpliedFactor {
    enum class Status { NotMeasured, Found, NotReachable };
    Status status = Status::NotMeasured;
    double ff = 0;  // when found
};

// The factors implied by one measured point: the open-hole factor when the bit is below the
// shoe, the cased one when it is inside casing. The rotating hookload does not depend on the
// friction factor in the soft-string model, so it implies none.
struct ImpliedFactors {
    bool cased = false;  // the bit inside casing: the factors are cased-hole factors
    // Why the model cannot put the bit at this depth (above the assembly below the drill pipe,
    // below the survey); then the point implies nothing and is left out of the fit.
    std::string unplaced;
    ImpliedFactor pickUp;
    ImpliedFactor slackOff;
    ImpliedFactor torque;
};

// The factors fitted by least squares over pick-up and slack-off separately: the cased ones
// from the points with the bit inside casing, the open-hole ones from the rest (with the
// fitted cased factor above the shoe). Each is missing when no point gives it; the errors are
// the root-mean-square differences of the model from the measurements at the fitted factors,
// lb, over every point that was fitted.
struct FrictionFit {
    std::optional<double> ffOpenPickUp;
    std::optional<double> ffOpenSlackOff;
    std::optional<double> ffCasedPickUp;
    std::optional<double> ffCasedSlackOff;
    std::optional<double> rmsPickUp;
    std::optional<double> rmsSlackOff;
};

struct Calibration {
    std::vector<ImpliedFactors> implied;  // one per measured point
    FrictionFit fit;
    std::string error;  // one line when the calibration could not run

    bool IsOk() const { return error.empty(); }
};

// What the model needs beside the points: the string, its drilling properties and well, the
// pressure choice, the block weight the measured hookloads include (lb) and the torque on bit.
struct CalibrationInput {
    const CDrillString& string;
    const CDrillingParams& params;
    const WellSetup& setup;
    bool usePressure = false;
    double blockWeight = 0;
    unsigned threads = 0;         // 0: one per core
    UnitSystem units = Imperial;  // of the depths the messages quote: the job's
};

// Points at depths the model cannot put the bit at are marked and left out. The implied factor
// of each measured value by bisection on the model, monotone in the factor
// (0 to 1; "not reachable" when no factor in that range gives the value), and the fit by
// golden-section search of the sum of squares on 0 to 1. Solved to 1e-4.
Calibration CalibrateFriction(const CalibrationInput& input,
                              const std::vector<MeasuredPoint>& points);
