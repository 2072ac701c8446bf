/*
 * Finds the friction factors at which the torque and drag model gives the measured hookloads and
 * surface torques. Every model value costs a full drag study with the bit at the point's depth.
 * CalibrateFriction first has ImplyFactors mark the depths the model cannot place and bisect for
 * one factor per measured value; only then does it fit pick-up and slack-off over the placed
 * points by golden section. Worker threads each keep a DragStudy of their own and write to one
 * slot per task, and the slots are scanned in order afterwards.
 */
#include "wellpath/FrictionCalibration.h"

#include <array>
#include <cmath>
#include <functional>

#include "base/ParallelFor.h"
#include "model/PhysicalBounds.h"
#include "wellpath/DragAtBitDepth.h"

namespace {

// The bracket width at which both searches stop. From a width of 1, bisection gets there in 14
// halvings and golden section in 20 shrinkings.
constexpr double kTolerance = 1e-4;
// The golden ratio's conjugate, (sqrt 5 - 1) / 2.
constexpr double kGolden = 0.6180339887498949;

enum class Measured { PickUp, SlackOff, Torque };

// Empty when the point lacks that measurement, which is how callers skip it.
std::optional<double> ValueOf(const MeasuredPoint& point, Measured what) {
    switch (what) {
        case Measured::PickUp:
            return point.pickUp;
        case Measured::SlackOff:
            return point.slackOff;
        case Measured::Torque:
            return point.torque;
    }
    return std::nullopt;
}

// Without a shoe depth every point counts as open hole; a bit exactly at the shoe counts as cased.
bool BitInCasing(const WellSetup& setup, double md) {
    return setup.shoeDepth && md <= *setup.shoeDepth;
}

// The model's value of one measurement with the bit at md, the cased and open factors given,
// run into the study of the thread (its memory reused).
double ModelValue(const CalibrationInput& in, double md, Measured what, double ffCased,
                  double ffOpen, DragStudy& study, std::string& error) {
    RunDragAtBitDepth(in.string, in.params, in.setup, in.usePressure, md, ffCased, ffOpen, in.units,
                      study);
    if (!study.IsOk()) {
        // The error is written only on failure and never cleared here, so the caller must pass it
        // in empty. The 0 returned with it is no load.
        error = study.error;
        return 0;
    }
    switch (what) {
        case Measured::PickUp:
            // The measured hookloads include the block, so its weight is added to the model's
            // before they are compared; torque needs no such term.
            return study.Of(Motion::PickUp).hookload + in.blockWeight;
        case Measured::SlackOff:
            return study.Of(Motion::SlackOff).hookload + in.blockWeight;
        case Measured::Torque:
            return study.Of(Motion::Rotating).surfaceTorque;
    }
    return 0;
}

// The value as a function of the one factor that the bit's position makes free.
std::function<double(double)> FreeFactorModel(const CalibrationInput& in, double md, Measured what,
                                              double fixedCased, DragStudy& study,
                                              std::string& error) {
    // Both closures keep references to the input, study and error, so these must outlive the
    // function returned. In casing the setup's open factor is passed along unchanged; below the
    // shoe the cased one is held at fixedCased.
    if (BitInCasing(in.setup, md)) {
        return [&in, md, what, &study, &error](double ff) {
            return ModelValue(in, md, what, ff, in.setup.ffOpen, study, error);
        };
    }
    return [&in, md, what, fixedCased, &study, &error](double ff) {
        return ModelValue(in, md, what, fixedCased, ff, study, error);
    };
}

// Needs a model monotone between 0 and 1, rising or falling. Two runs at the ends decide whether
// the value can be reached at all.
ImpliedFactor Bisect(const std::function<double(double)>& model, double measured) {
    double low = 0;
    double high = 1;
    const double atLow = model(low) - measured;
    const double atHigh = model(high) - measured;
    // Strict comparisons let a measurement met exactly at either end count as found.
    if ((atLow > 0 && atHigh > 0) || (atLow < 0 && atHigh < 0)) {
        return {ImpliedFactor::Status::NotReachable, 0};
    }
    const bool rising = atHigh >= atLow;
    while (high - low > kTolerance) {
        const double mid = (low + high) / 2;
        // The sign test is turned round for a falling model. Say it falls from 200 at 0 to 100 at
        // 1 and 140 was measured: at 0.5 it gives 150, f is +10, rising is false, so low moves up
        // to 0.5, towards the answer at 0.6.
        const double f = model(mid) - measured;
        ((f < 0) == rising ? low : high) = mid;
    }
    return {ImpliedFactor::Status::Found, (low + high) / 2};
}

// The x in 0 to 1 that makes the unimodal f least.
double GoldenSection(const std::function<double(double)>& f) {
    double a = 0;
    double b = 1;
    double c = b - kGolden * (b - a);
    double d = a + kGolden * (b - a);
    double fc = f(c);
    double fd = f(d);
    while (b - a > kTolerance) {
        // The lower of the two inner values tells which end to drop, and the surviving inner point
        // is reused. From 0 to 1 the points are 0.382 and 0.618; cutting to 0 to 0.618 leaves the
        // old c just where the new d belongs, as 0.618 squared is 0.382. Each pass thus needs one
        // new evaluation, which matters when that is a study at every point.
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGolden * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGolden * (b - a);
            fd = f(d);
        }
    }
    return (a + b) / 2;
}

}  // namespace

namespace {

// The model less the measurement at each of the points, with the free factor ff.
struct Residuals {
    // In the order of the indices passed in, not of all the points.
    std::vector<double> values;
    std::string error;
};

Residuals ResidualsAt(const CalibrationInput& in, const std::vector<MeasuredPoint>& points,
                      const std::vector<std::size_t>& indices, Measured what, double ff,
                      double fixedCased) {
    Residuals residuals;
    residuals.values.assign(indices.size(), 0);
    std::vector<std::string> errors(indices.size());
    // One study per worker, picked by the thread number, so that no two threads run into the same
    // one.
    std::vector<DragStudy> studies(ParallelThreads(indices.size(), in.threads));
    ParallelForThreads(indices.size(), in.threads, [&](std::size_t k, unsigned thread) {
        const MeasuredPoint& point = points[indices[k]];
        const auto model =
            FreeFactorModel(in, point.md, what, fixedCased, studies[thread], errors[k]);
        // The measurement is read unchecked: the indices may name only points that have it, which
        // FitOperation sees to.
        residuals.values[k] = model(ff) - *ValueOf(point, what);
    });
    // Scanned in the order of the points, so the message kept does not depend on which thread
    // failed first.
    for (std::string& error : errors) {
        if (!error.empty()) {
            residuals.error = std::move(error);
            break;
        }
    }
    return residuals;
}

double SumOfSquares(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) {
        sum += value * value;
    }
    return sum;
}

// One group of points fitted: its factor and its residuals there; none without points.
std::optional<double> FitGroup(const CalibrationInput& in, const std::vector<MeasuredPoint>& points,
                               const std::vector<std::size_t>& indices, Measured what,
                               double fixedCased, std::vector<double>& residuals,
                               std::string& error) {
    // An error from an earlier group or operation stops this one before it runs any study.
    if (indices.empty() || !error.empty()) {
        return std::nullopt;
    }
    // The search cannot be broken off by an error: it runs to its end and the factor then means
    // nothing. CalibrateFriction drops the results when the error is set.
    const double ff = GoldenSection([&](double x) {
        Residuals r = ResidualsAt(in, points, indices, what, x, fixedCased);
        if (!r.error.empty()) {
            error = r.error;
        }
        return SumOfSquares(r.values);
    });
    // The factor returned is the middle of the last bracket, where the model has not been run yet,
    // so the residuals need a run of their own.
    const Residuals atFit = ResidualsAt(in, points, indices, what, ff, fixedCased);
    residuals.insert(residuals.end(), atFit.values.begin(), atFit.values.end());
    return ff;
}

struct OperationFit {
    std::optional<double> cased;
    std::optional<double> open;
    std::optional<double> rms;
};

OperationFit FitOperation(const CalibrationInput& in, const std::vector<MeasuredPoint>& points,
                          const std::vector<bool>& placed, Measured what, std::string& error) {
    std::vector<std::size_t> casedPoints;
    std::vector<std::size_t> openPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points without this measurement or at a depth that could not be placed are left out
        // here, which FitGroup and ResidualsAt rely on.
        if (ValueOf(points[i], what) && placed[i]) {
            (BitInCasing(in.setup, points[i].md) ? casedPoints : openPoints).push_back(i);
        }
    }
    OperationFit fit;
    std::vector<double> residuals;
    // Cased points go first because the open-hole fit needs their factor for the string above the
    // shoe. Without cased points the setup's factor stands in.
    fit.cased = FitGroup(in, points, casedPoints, what, in.setup.ffCased, residuals, error);
    fit.open = FitGroup(in, points, openPoints, what, fit.cased.value_or(in.setup.ffCased),
                        residuals, error);
    if (!residuals.empty()) {
        // Both groups have added to the same residuals, so this is one figure for the operation:
        // residuals of 3 and 4 give the root of 25 / 2, about 3.54.
        fit.rms = std::sqrt(SumOfSquares(residuals) / static_cast<double>(residuals.size()));
    }
    return fit;
}

std::vector<ImpliedFactors> ImplyFactors(const CalibrationInput& in,
                                         const std::vector<MeasuredPoint>& points,
                                         std::string& error) {
    constexpr std::array<Measured, 3> kMeasured{Measured::PickUp, Measured::SlackOff,
                                                Measured::Torque};
    std::vector<ImpliedFactors> implied(points.size());
    std::vector<std::string> errors(points.size() * kMeasured.size());
    // One study per thread, run into again at every point and factor.
    std::vector<DragStudy> studies(ParallelThreads(errors.size(), in.threads));
    // This pass only finds out whether the bit can be placed; the value is dropped and a failure's
    // message stays in unplaced. It must finish before the next pass, which reads unplaced from
    // several tasks of the same point.
    ParallelForThreads(points.size(), in.threads, [&](std::size_t i, unsigned thread) {
        std::string& why = implied[i].unplaced;
        ModelValue(in, points[i].md, Measured::PickUp, in.setup.ffCased, in.setup.ffOpen,
                   studies[thread], why);
    });
    // Points and kinds of measurement are unrolled into one index: k = 7 is point 2 (7 / 3) and
    // slack-off (7 % 3 = 1).
    ParallelForThreads(errors.size(), in.threads, [&](std::size_t k, unsigned thread) {
        const MeasuredPoint& point = points[k / kMeasured.size()];
        const Measured what = kMeasured[k % kMeasured.size()];
        ImpliedFactors& factors = implied[k / kMeasured.size()];
        ImpliedFactor& factor = what == Measured::PickUp     ? factors.pickUp
                                : what == Measured::SlackOff ? factors.slackOff
                                                             : factors.torque;
        const std::optional<double> value = ValueOf(point, what);
        if (!value || !factors.unplaced.empty()) {
            return;
        }
        if (what != Measured::Torque && *value < in.blockWeight) {
            // The hook cannot push the string down: no factor gives a hookload below the
            // block's weight, though a string locked up slacking off computes one.
            factor = {ImpliedFactor::Status::NotReachable, 0};
            return;
        }
        // Below the shoe the setup's cased factor is held here, whereas the fit uses the fitted
        // one, so the two open-hole factors can differ even for a single point.
        factor = Bisect(
            FreeFactorModel(in, point.md, what, in.setup.ffCased, studies[thread], errors[k]),
            *value);
    });
    for (std::size_t i = 0; i < points.size(); ++i) {
        implied[i].cased = BitInCasing(in.setup, points[i].md);
    }
    // Only failures while bisecting end the calibration; a point that could not be placed does
    // not.
    for (std::string& e : errors) {
        if (!e.empty()) {
            error = std::move(e);
            break;
        }
    }
    return implied;
}

}  // namespace

Calibration CalibrateFriction(const CalibrationInput& input,
                              const std::vector<MeasuredPoint>& points) {
    Calibration calibration;
    calibration.implied = ImplyFactors(input, points, calibration.error);
    if (!calibration.IsOk()) {
        // Cleared so that a failed calibration hands out no partial factors.
        calibration.implied.clear();
        return calibration;
    }
    std::vector<bool> placed;
    for (const ImpliedFactors& f : calibration.implied) {
        placed.push_back(f.unplaced.empty());
    }
    // Torque gets implied factors but no fit.
    const OperationFit pickUp =
        FitOperation(input, points, placed, Measured::PickUp, calibration.error);
    const OperationFit slackOff =
        FitOperation(input, points, placed, Measured::SlackOff, calibration.error);
    if (!calibration.IsOk()) {
        calibration.implied.clear();
        return calibration;
    }
    // Filled by position, so the order must match the fields of FrictionFit: open, cased, then
    // rms, each with pick-up before slack-off.
    calibration.fit = {pickUp.open,    slackOff.open, pickUp.cased,
                       slackOff.cased, pickUp.rms,    slackOff.rms};
    return calibration;
}
