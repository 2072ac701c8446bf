#include "blow/JarBlow.h"

#include <algorithm>
#include <cmath>

#include "base/ParallelFor.h"
#include "base/ParallelProgress.h"
#include "base/Units.h"
#include "blow/BlowSimulation.h"

namespace {

// A quarter-wave period of the string, fixed at the hook and free at the jar, is four
// crossings of its length: one cell per step.
constexpr int kPeriodCrossings = 4;
// A force above the trip load by less than this share of it is the trip load, met again.
constexpr double kPulseTolerance = 1e-9;

// The stuck point's first pulse above the trip load once the impact's wave has reached it;
// before that it still rings with the release of the string below the jar.
class CPulse {
  public:
    explicit CPulse(double tripLoad) : tripLoad_(tripLoad) {}

    void Take(double force, double start, double dt, BlowResult& result) {
        const bool above = force > tripLoad_ * (1.0 + kPulseTolerance);
        if (state_ == State::Waiting && above) {
            state_ = State::Open;
            result.pulseStart = start;
        }
        if (state_ == State::Open) {
            if (!above) {
                state_ = State::Done;
                result.pulseEnd = start;
                return;
            }
            result.impulse += (force - tripLoad_) * dt;
            result.peakForceAtStuckPoint = std::max(result.peakForceAtStuckPoint, force);
            result.pulseEnd = start + dt;
        }
    }
    bool Done() const { return state_ == State::Done; }

  private:
    enum class State { Waiting, Open, Done };
    double tripLoad_;
    State state_ = State::Waiting;
};

void Keep(const CBlowSimulation& s, BlowHistory& h) {
    h.t.push_back(s.Time() - s.TimeStep());
    h.forceAtJar.push_back(s.ForceAtJar());
    h.forceAtStuckPoint.push_back(s.ForceAtStuckPoint());
    h.velocityAbove.push_back(s.VelocityAbove());
    h.velocityBelow.push_back(s.VelocityBelow());
    h.travel.push_back(s.TravelFeet() * FT_TO_IN);
}

}  // namespace

BlowResult SimulateBlow(const BlowSetup& setup) {
    CBlowSimulation simulation(setup);
    BlowResult result;
    CPulse pulse(setup.tripLoad);
    const int period = kPeriodCrossings * simulation.CellCount();
    const int stride = std::max(
        1, static_cast<int>(std::lround(setup.historyStepSeconds / simulation.TimeStep())));
    int limit = period;
    int arrival = 0;  // the step at which the impact's wave reaches the stuck point
    while (simulation.Steps() < limit) {
        const bool struckBefore = simulation.HasStruck();
        simulation.Step();
        if (setup.keepHistory && simulation.Steps() % stride == 0) {
            Keep(simulation, result.history);
        }
        result.largestTravelInches =
            std::max(result.largestTravelInches, simulation.TravelFeet() * FT_TO_IN);
        if (!simulation.HasStruck()) {
            continue;
        }
        if (!struckBefore) {
            limit = simulation.Steps() + period;
            arrival = simulation.Steps() + simulation.StepsToStuckPoint();
        }
        if (simulation.InContact()) {
            result.peakForceAtJar = std::max(result.peakForceAtJar, simulation.ForceAtJar());
        }
        if (simulation.Steps() >= arrival) {
            pulse.Take(simulation.ForceAtStuckPoint(), simulation.Time() - simulation.TimeStep(),
                       simulation.TimeStep(), result);
        }
        if (pulse.Done() && !simulation.InContact()) {
            break;
        }
    }
    result.blow = simulation.HasStruck();
    result.impactTime = simulation.ImpactTime();
    result.impactVelocity = simulation.ImpactVelocity();
    result.simulatedSeconds = simulation.Time();
    return result;
}

std::vector<BlowResult> SimulateBlows(const std::vector<BlowSetup>& setups, unsigned threads,
                                      const WorkProgress& progress) {
    std::vector<BlowResult> results(setups.size());
    CParallelProgress blows(progress, setups.size());
    ParallelForThreads(setups.size(), threads, [&](std::size_t i, unsigned thread) {
        if (!blows.Stopped()) {
            results[i] = SimulateBlow(setups[i]);
        }
        blows.Done(thread);
    });
    blows.End();
    if (blows.Stopped()) {
        return {};
    }
    return results;
}
