/*
 * Marches the force waves of a fired jar through the string. Each step reads the arriving waves
 * from d_ and u_, writes the leaving ones to dNext_ and uNext_, then swaps the pairs. Plain
 * junctions, accelerator, jar and the two ends write separate entries, and together they must fill
 * the next arrays, which otherwise keep older values. Only the jar's travel and the spring's
 * extension add memory beyond the waves.
 */
#include "blow/BlowSimulation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/Units.h"

namespace {

// The junctions [from, to) of one uniform-time stretch: continuity of force and velocity with
// the junction's Coulomb force f, which takes any value up to its limit that stops the
// junction and opposes its motion otherwise (clamped, so the loop has no branch).
void Scatter(const double* __restrict z, const double* __restrict inverseSum,
             const double* __restrict friction, const double* __restrict d,
             const double* __restrict u, double* __restrict dNext, double* __restrict uNext,
             int from, int to) {
    for (int i = from; i < to; ++i) {
        // Without friction the junction would move at w * inverseSum. With w = 100 and a limit of
        // 30, f is -30 and 70 is left to drive it; with w = 20, f is -20 and the junction sticks
        // at v = 0.
        const double w = 2.0 * (u[i + 1] - d[i]);
        const double f = std::clamp(-w, -friction[i], friction[i]);
        const double v = (w + f) * inverseSum[i];
        uNext[i] = d[i] + z[i] * v;
        dNext[i + 1] = u[i + 1] - z[i + 1] * v;
    }
}

}  // namespace

CBlowSimulation::CBlowSimulation(const BlowSetup& setup) : grid_(BuildBlowGrid(setup)) {
    const auto n = static_cast<std::size_t>(grid_.CellCount());
    const double half = 0.5 * setup.tripLoad;
    // Equal halves add up to the trip load and cancel in the velocity, so the string starts loaded
    // and at rest.
    d_.assign(n, half);
    u_.assign(n, half);
    dNext_.assign(n, 0.0);
    uNext_.assign(n, 0.0);
    inverseSum_.assign(n, 0.0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        inverseSum_[i] = 1.0 / (grid_.impedance[i] + grid_.impedance[i + 1]);
    }
    stroke_ = setup.strokeInches * IN_TO_FT;
    openForce_ = setup.residual;
    jarForce_ = setup.tripLoad;
    stuckForce_ = setup.tripLoad;
    if (setup.accelerator && grid_.acceleratorJunction >= 0) {
        const BlowAccelerator& a = *setup.accelerator;
        const double sense = setup.direction == BlowDirection::Up ? 1.0 : -1.0;
        hasAccelerator_ = true;
        springStiffness_ = a.stiffness * FT_TO_IN;
        springStroke_ = a.strokeInches * IN_TO_FT;
        // Wave forces leave out the static state, so the static tension is taken off the
        // precharge: for an up blow, 20,000 lb precharge with 5,000 lb static tension opens at
        // 15,000 lb. For a down blow, compression counts positive and the tension adds instead.
        springFree_ = a.precharge - sense * a.staticTension;
        springExtension_ =
            std::clamp((setup.tripLoad - springFree_) / springStiffness_, 0.0, springStroke_);
    }
}

void CBlowSimulation::Step() {
    StepJunctions();
    StepAccelerator();
    StepJar();
    StepEnds();
    std::swap(d_, dNext_);
    std::swap(u_, uNext_);
    ++steps_;
}

// Leaves out the spring's junction and the jar's (above - 1), which have their own laws. Without
// an accelerator the first call covers everything above the jar and the second is empty.
void CBlowSimulation::StepJunctions() {
    const int above = grid_.aboveCells;
    const int last = grid_.CellCount() - 1;
    const int spring = hasAccelerator_ ? grid_.acceleratorJunction : above - 1;
    const auto scatter = [this](int from, int to) {
        Scatter(grid_.impedance.data(), inverseSum_.data(), grid_.friction.data(), d_.data(),
                u_.data(), dNext_.data(), uNext_.data(), from, to);
    };
    scatter(0, spring);
    scatter(std::min(spring + 1, above - 1), above - 1);
    if (grid_.belowCells > 0) {
        scatter(above, last);
    }
}

void CBlowSimulation::StepAccelerator() {
    if (!hasAccelerator_) {
        return;
    }
    const auto j = static_cast<std::size_t>(grid_.acceleratorJunction);
    const double za = grid_.impedance[j];
    const double zb = grid_.impedance[j + 1];
    const double d = d_[j];
    const double u = u_[j + 1];
    const double rigidVelocity = 2.0 * (u - d) * inverseSum_[j];
    const double rigidForce = 2.0 * d + za * rigidVelocity;
    const double k = springStiffness_;
    // At either end of its stroke the spring acts as a rigid joint while the rigid force still
    // holds it there.
    const bool shut = springExtension_ <= 0.0 && rigidForce <= springFree_;
    const bool solid =
        springExtension_ >= springStroke_ && rigidForce >= springFree_ + k * springStroke_;
    double force = rigidForce;
    if (!shut && !solid) {
        // Implicit in the extension: the force at the end of the step drives both sides.
        const double dt = grid_.dt;
        // The ends part at 2u/zb + 2d/za - force * (1/za + 1/zb); putting that rate into the
        // spring law and solving for force gives this quotient.
        force = (springFree_ + k * springExtension_ + k * dt * (2.0 * u / zb + 2.0 * d / za)) /
                (1.0 + k * dt * (1.0 / za + 1.0 / zb));
        springExtension_ = (force - springFree_) / k;
        if (springExtension_ < 0.0 || springExtension_ > springStroke_) {
            springExtension_ = std::clamp(springExtension_, 0.0, springStroke_);
            force = rigidForce;
        }
    }
    uNext_[j] = force - d;
    dNext_[j + 1] = force - u;
}

// Follows from force = 2d + Zv above the jar and 2u - Zv below it. With no cells below, the
// housing stands still.
void CBlowSimulation::JarOpen(double force, double& mandrel, double& housing) const {
    const auto a = static_cast<std::size_t>(grid_.aboveCells - 1);
    mandrel = (force - 2.0 * d_[a]) / grid_.impedance[a];
    housing = grid_.belowCells > 0 ? (2.0 * u_[a + 1] - force) / grid_.impedance[a + 1] : 0.0;
}

double CBlowSimulation::JarClosed(double& velocity) const {
    const auto a = static_cast<std::size_t>(grid_.aboveCells - 1);
    velocity = grid_.belowCells > 0 ? 2.0 * (u_[a + 1] - d_[a]) * inverseSum_[a] : 0.0;
    return 2.0 * d_[a] + grid_.impedance[a] * velocity;
}

// Tries the jar open first and closes it only if that travel would pass a stop, so faces in
// contact part again as soon as the open trial draws them apart.
void CBlowSimulation::StepJar() {
    const auto a = static_cast<std::size_t>(grid_.aboveCells - 1);
    double mandrel = 0;
    double housing = 0;
    JarOpen(openForce_, mandrel, housing);
    const double rate = housing - mandrel;
    const double next = travel_ + rate * grid_.dt;
    contact_ = next >= stroke_ || next <= 0.0;
    if (contact_ && next >= stroke_ && !struck_) {
        struck_ = true;
        // Time() is still the step's start here, as steps_ goes up last. With 0.001 ft left at 20
        // ft/s, the impact falls 0.00005 s later.
        impactTime_ = Time() + std::max(0.0, stroke_ - travel_) / rate;
        impactVelocity_ = rate;
        openForce_ = 0.0;
    }
    double force = openForce_;
    if (contact_) {
        double velocity = 0;
        force = JarClosed(velocity);
        mandrel = velocity;
        housing = velocity;
        travel_ = next >= stroke_ ? stroke_ : 0.0;
    } else {
        travel_ = next;
    }
    uNext_[a] = force - d_[a];
    if (grid_.belowCells > 0) {
        dNext_[a + 1] = force - u_[a + 1];
    } else {
        stuckForce_ = force;
    }
    jarForce_ = force;
    mandrelVelocity_ = mandrel;
    housingVelocity_ = housing;
}

// A fixed end sends each wave back unchanged, which cancels the velocity and doubles the force.
// With no cells below, StepJar has already set the stuck force.
void CBlowSimulation::StepEnds() {
    dNext_[0] = u_[0];
    if (grid_.belowCells > 0) {
        const std::size_t last = d_.size() - 1;
        uNext_[last] = d_[last];
        stuckForce_ = 2.0 * d_[last];
    }
}

// Strain and kinetic parts sum to (d * d + u * u) / Z per unit of time, the cross terms
// cancelling, and a cell spans dt of travel.
double CBlowSimulation::WaveEnergy() const {
    double energy = 0;
    for (std::size_t i = 0; i < d_.size(); ++i) {
        energy += (d_[i] * d_[i] + u_[i] * u_[i]) / grid_.impedance[i];
    }
    return energy * grid_.dt;
}
