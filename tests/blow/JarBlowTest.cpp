/*
 * Checks a stress-wave model of a jar's blow in a drill string against closed formulas, conserved
 * energy and its own results on a finer grid. StuckAtJar and TypicalString build setups that each
 * test then changes. SimulateBlow and SimulateBlows turn these into finished results,
 * CBlowSimulation is stepped by hand where the state between steps matters, and BuildBlowGrid
 * shows how friction is spread before any step is taken. CheckBlowSetup gives the reason a setup
 * is refused, or nothing if it is accepted. Positions are feet below the hook, forces are pounds
 * and strokes are inches, hence the factors of 12.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "blow/BlowGrid.h"
#include "blow/BlowSetup.h"
#include "blow/BlowSimulation.h"
#include "blow/JarBlow.h"
#include "blow/SteelWave.h"

namespace {

constexpr double kPipe = 19.5;    // lb/ft
constexpr double kHeavy = 49.3;   // lb/ft
constexpr double kCollar = 91.0;  // lb/ft

// For comparison with closed formulas: with the string held right at the jar, the expected values
// depend only on the steel above it. The callers run the last section 10 ft past the jar so that
// the jar lies inside the string.
BlowSetup StuckAtJar(std::vector<BlowSection> sections, double jarFeet, double tripLoad,
                     double strokeInches) {
    BlowSetup s;
    s.sections = std::move(sections);
    s.jarFeet = jarFeet;
    s.stuckAtJar = true;
    s.tripLoad = tripLoad;
    s.strokeInches = strokeInches;
    return s;
}

// Drill pipe, heavy weight, the jar, collars to the bit, stuck at the bit.
BlowSetup TypicalString() {
    BlowSetup s;
    // The lengths add up to 10031 ft, which is also the stuck depth, so the string is stuck at its
    // very end. The jar at 9615.5 ft is the middle of the 31 ft section, which starts at 9600 ft.
    s.sections = {{9000, kPipe}, {600, kHeavy}, {31, kHeavy}, {400, kCollar}};
    s.jarFeet = 9615.5;
    s.stuckFeet = 10031;
    s.tripLoad = 60000;
    s.strokeInches = 8;
    return s;
}

// The time a wave needs to run the length and come back: for 5000 ft at about 16840 ft/s, some
// 0.59 s.
double TwoWayTime(double length) {
    return 2 * length / steel::WaveSpeed();
}

// Impedance is proportional to weight per foot, about 523.6 for each lb/ft, so 91 lb/ft gives
// about 47640. The other tests build their expected values on these two functions.
TEST(SteelWave, ImpedancesOfTheUsualSections) {
    EXPECT_NEAR(steel::WaveSpeed(), 16840, 5);
    EXPECT_NEAR(steel::Impedance(kPipe), 10210, 10);
    EXPECT_NEAR(steel::Impedance(kHeavy), 25810, 20);
    EXPECT_NEAR(steel::Impedance(kCollar), 47640, 30);
}

// Letting go of T sends the steel above the jar off at T / Z, here about 4.9 ft/s. The 8 in stroke
// is used up after about 0.14 s, well before the wave returns from the hook at 0.59 s, so the
// speed is still constant at the impact.
TEST(JarBlow, UniformPipeStuckAtTheJarStrikesWithTheTripLoad) {
    const double T = 50000;
    const double L = 5000;
    BlowSetup setup = StuckAtJar({{L + 10, kPipe}}, L, T, 8);
    setup.keepHistory = true;
    setup.historyStepSeconds = 0;
    const BlowResult r = SimulateBlow(setup);
    const double Z = steel::Impedance(kPipe);
    ASSERT_TRUE(r.blow);
    EXPECT_NEAR(r.impactTime, 8.0 / 12 * Z / T, 1e-9);
    EXPECT_NEAR(r.impactVelocity, T / Z, 1e-9);
    // The housing holds exactly T from the impact until the release wave is back from the hook.
    int inside = 0;
    for (std::size_t i = 0; i < r.history.t.size(); ++i) {
        const double t = r.history.t[i];
        // A millisecond is left out at both ends so that no sample on a wave front is held to the
        // exact values.
        if (t > r.impactTime + 1e-3 && t < TwoWayTime(L) - 1e-3) {
            ++inside;
            // Stopping steel that moves at T / Z takes a force of Z times that speed, which is T
            // again.
            EXPECT_NEAR(r.history.forceAtJar[i], T, 1e-6 * T) << "at t = " << t;
            EXPECT_NEAR(r.history.velocityAbove[i], 0, 1e-9);
        }
    }
    // Keeps the loop from passing because hardly a sample fell into the window.
    EXPECT_GT(inside, 1000);
    EXPECT_NEAR(r.peakForceAtJar, T, 1e-6 * T);
}

TEST(JarBlow, CollarsUnderPipeStepTheMandrelsVelocity) {
    const double T = 100000;
    const double Lc = 300;
    // A stroke of 60 in keeps the jar open throughout the three steps measured, in which the
    // housing travels only about half a foot.
    BlowSetup setup = StuckAtJar({{9700, kPipe}, {Lc + 10, kCollar}}, 9700 + Lc, T, 60);
    setup.keepHistory = true;
    setup.historyStepSeconds = 0;
    const BlowResult r = SimulateBlow(setup);
    const double Zc = steel::Impedance(kCollar);
    const double Zp = steel::Impedance(kPipe);
    // The share of a wave that the change from collar to pipe reflects: (47640 - 10210) / (47640 +
    // 10210), about 0.65.
    const double k = (Zc - Zp) / (Zc + Zp);
    const double round = TwoWayTime(Lc);
    const struct {
        double from;
        // Each return of the wave through the collars adds twice its reflected part, so the speed
        // rises from T / Zc to about 2.29 and then 3.13 times that.
        double factor;
    } steps[] = {{0, 1}, {round, 1 + 2 * k}, {2 * round, 1 + 2 * k + 2 * k * k}};
    for (const auto& step : steps) {
        // The middle of each step, as far as possible from the fronts that begin and end it.
        const double t = step.from + 0.5 * round;
        std::size_t i = 0;
        while (r.history.t[i] < t) {
            ++i;
        }
        EXPECT_NEAR(r.history.velocityAbove[i], T / Zc * step.factor, 1e-9 * T / Zc)
            << "at t = " << t;
    }
    // An impact during the steps would have stopped the housing and made the speeds above
    // meaningless.
    ASSERT_GT(r.impactTime, 3 * round);
}

TEST(JarBlow, EnergyAndTheResidualsWorkAreKeptThroughTheStroke) {
    for (const double residual : {0.0, 12000.0}) {
        BlowSetup setup = TypicalString();
        setup.residual = residual;
        // So long a stroke gives the waves time to reflect many times. A blow is not certain, so
        // the loop below also ends after 20000 steps.
        setup.strokeInches = 200;
        CBlowSimulation simulation(setup);
        const double start = simulation.WaveEnergy();
        ASSERT_GT(start, 0);
        double largest = 0;
        while (!simulation.HasStruck() && simulation.Steps() < 20000) {
            simulation.Step();
            if (!simulation.HasStruck()) {
                // What the waves lose must equal the work done against the residual force, its
                // size times the travel. With no residual the wave energy alone must stay the
                // same.
                const double kept = simulation.WaveEnergy() + residual * simulation.TravelFeet();
                ASSERT_NEAR(kept, start, 1e-9 * start) << "residual " << residual;
            }
            largest = std::max(largest, simulation.TravelFeet());
        }
        // Without real travel the residual would do no work and the balance would prove little.
        EXPECT_GT(largest, 1.0);
    }
}

TEST(JarBlow, FrictionOnlyTakesEnergyAndSlowsTheBlow) {
    double previous = 0;
    // The order matters, as each blow is compared with the one before it; the run without friction
    // comes first and only sets the mark.
    for (const double perFoot : {0.0, 2.0, 6.0}) {
        BlowSetup setup = TypicalString();
        setup.friction = {{0, 10031, perFoot}};
        CBlowSimulation simulation(setup);
        double energy = simulation.WaveEnergy();
        // Ends only at the blow, so every friction tried here must still let the jar strike.
        while (!simulation.HasStruck()) {
            simulation.Step();
            const double now = simulation.WaveEnergy();
            // Compared with the step before, not with the start, so even a brief gain in energy
            // fails. The tiny allowance is for rounding.
            ASSERT_LE(now, energy * (1 + 1e-12))
                << perFoot << " lb/ft at step " << simulation.Steps();
            energy = now;
        }
        const BlowResult r = SimulateBlow(setup);
        ASSERT_TRUE(r.blow);
        if (perFoot > 0) {
            EXPECT_LT(r.impactVelocity, previous) << perFoot << " lb/ft";
        }
        previous = r.impactVelocity;
    }
}

// Pieces out of order, overlapping, running past either end of the string or of no length: each
// cell carries what overlaps it, and each junction half of the cell on either side.
TEST(BlowGrid, FrictionIsLumpedOntoTheCellsItOverlaps) {
    BlowSetup setup;
    setup.sections = {{100, kPipe}};
    setup.jarFeet = 50;
    setup.stuckFeet = 100;
    setup.cellFeet = 10;
    // {70, 200} counts only to the string's end at 100 ft, {-10, 12} only from 0 ft, and {20, 20}
    // adds nothing. The cell from 70 to 80 ft gets 5 ft at 2 lb/ft and 10 ft at 3 lb/ft, 40 lb in
    // all.
    setup.friction = {{60, 75, 2.0}, {0, 5, 1.0}, {70, 200, 3.0}, {20, 20, 5.0}, {-10, 12, 1.0}};
    const BlowGrid grid = BuildBlowGrid(setup);
    // Per cell: 15, 2, 0, 0, 0, 0, 20, 40, 30, 30 lb.
    const std::vector<double> expected = {8.5, 1, 0, 0, 0, 10, 30, 35, 30, 0};
    // Junction i lies 10 (i + 1) ft down. Junction 0 takes half of 15 and half of 2 lb, 8.5;
    // junction 7 takes half of 40 and half of 30, 35. The last one, at the stuck point, carries
    // none.
    ASSERT_EQ(grid.friction.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(grid.friction[i], expected[i], 1e-9) << "junction " << i;
    }
}

// A shared table is given as heights above the bit and placed below this setup's hook: the
// jar's body, put in at its bottom's height, lengthens the string below it. A piece above the
// jar moves up by the jar's length, one below stays, one across the jar spans its body; the
// grid sums the setup's own pieces and the placed ones alike.
TEST(BlowGrid, SharedFrictionIsPlacedBelowTheHookAroundTheJarsBody) {
    BlowFrictionView view;
    view.pieces = std::make_shared<const std::vector<BlowFriction>>(
        std::vector<BlowFriction>{{100, 50, 3.0}, {20, 0, 2.0}, {60, 30, 1.0}});
    // A height above the gap first grows by 31, then its depth is 131 less that height. So 100 to
    // 50 becomes 131 to 81, or 0 to 50 ft down, while 20 to 0 stays and lies at 111 to 131 ft. The
    // piece from 60 to 30 grows only at its top and ends up at 40 to 101 ft, 61 ft long instead of
    // 30.
    view.hookHeight = 131;  // a 100 ft string with a 31 ft jar in it
    view.gapHeight = 40;
    view.gapFeet = 31;
    const std::vector<BlowFriction> placed = view.Placed();
    const BlowFriction expected[] = {{0, 50, 3.0}, {111, 131, 2.0}, {40, 101, 1.0}};
    ASSERT_EQ(placed.size(), 3u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].topFeet, expected[i].topFeet) << i;
        EXPECT_EQ(placed[i].bottomFeet, expected[i].bottomFeet) << i;
        EXPECT_EQ(placed[i].forcePerFoot, expected[i].forcePerFoot) << i;
    }

    BlowSetup shared;
    shared.sections = {{131, kPipe}};
    // The jar's body reaches from 60 to 91 ft down, as its bottom is 40 ft above the bit; this is
    // its middle.
    shared.jarFeet = 75.5;
    shared.stuckFeet = 131;
    shared.cellFeet = 10;
    shared.friction = {{0, 10, 4.0}};
    shared.sharedFriction = view;
    BlowSetup own = shared;
    own.sharedFriction = {};
    // Added behind the setup's own piece, so both grids sum the same pieces and can be compared
    // for exact equality.
    own.friction.insert(own.friction.end(), placed.begin(), placed.end());
    EXPECT_EQ(BuildBlowGrid(shared).friction, BuildBlowGrid(own).friction);

    BlowFrictionView negative = view;
    // The pieces are shared and constant, so the copied view needs a new table; the first view
    // keeps its own.
    negative.pieces =
        std::make_shared<const std::vector<BlowFriction>>(std::vector<BlowFriction>{{10, 0, -1.0}});
    shared.sharedFriction = negative;
    shared.tripLoad = 1000;
    shared.strokeInches = 1;
    EXPECT_EQ(CheckBlowSetup(shared), "Friction forces must be at least 0.");
}

TEST(JarBlow, NoBlowWhenTheStrokeIsLongerThanTheStringCanOpen) {
    const double T = 50000;
    const double L = 3000;
    const double AE = steel::Impedance(kPipe) * steel::WaveSpeed();
    // Let go, an elastic string swings to twice its static stretch T L / AE. Here that is 2 x 0.87
    // ft, so a stroke of 18.8 in is used up and one of 23.0 in is not.
    const double most = 2 * T * L / AE * 12;  // in, about 20.9
    for (const double stroke : {0.9 * most, 1.1 * most}) {
        const BlowResult r = SimulateBlow(StuckAtJar({{L + 10, kPipe}}, L, T, stroke));
        EXPECT_EQ(r.blow, stroke < most) << stroke << " in";
        if (!r.blow) {
            EXPECT_NEAR(r.largestTravelInches, most, 1e-3 * most);
        }
    }
}

TEST(JarBlow, HalvingTheGridMovesNoResultByHalfAPercent) {
    BlowSetup up = TypicalString();
    BlowSetup down = TypicalString();
    down.direction = BlowDirection::Down;
    down.tripLoad = 30000;
    down.strokeInches = 6;
    BlowSetup accelerated = TypicalString();
    accelerated.accelerator = BlowAccelerator{3000, 20000, 10, 350, 40000};
    BlowSetup rubbing = TypicalString();
    rubbing.friction = {{5000, 10031, 3.0}};
    BlowSetup shortString = TypicalString();
    // Stuck within the collars, 269 ft below their top, so a length of free collar hangs below the
    // stuck point.
    shortString.stuckFeet = 9900;
    for (const BlowSetup& setup : {up, down, accelerated, rubbing, shortString}) {
        BlowSetup fine = setup;
        fine.cellFeet = setup.cellFeet / 2;
        const BlowResult a = SimulateBlow(setup);
        const BlowResult b = SimulateBlow(fine);
        ASSERT_TRUE(a.blow && b.blow);
        const auto close = [](double x, double y) {
            // The difference is measured against the finer grid's value.
            return std::abs(x - y) <= 0.005 * std::abs(y);
        };
        EXPECT_PRED2(close, a.impactTime, b.impactTime);
        EXPECT_PRED2(close, a.impactVelocity, b.impactVelocity);
        EXPECT_PRED2(close, a.peakForceAtJar, b.peakForceAtJar);
        EXPECT_PRED2(close, a.peakForceAtStuckPoint, b.peakForceAtStuckPoint);
        EXPECT_PRED2(close, a.impulse, b.impulse);
        // Two impulses of zero would also count as close, so this shows that there is something to
        // compare.
        EXPECT_GT(a.impulse, 0);
    }
}

TEST(JarBlow, AnAcceleratorThatStaysShutChangesNothingAndOneThatWorksSpeedsTheBlow) {
    const BlowResult plain = SimulateBlow(TypicalString());
    BlowSetup shut = TypicalString();
    // The second number decides: 200000 is above the trip load of 60000, so the accelerator stays
    // shut, while the 20000 used further down is below it and lets it work.
    shut.accelerator = BlowAccelerator{3000, 200000, 10, 350, 40000};
    const BlowResult same = SimulateBlow(shut);
    EXPECT_DOUBLE_EQ(same.impactVelocity, plain.impactVelocity);
    EXPECT_DOUBLE_EQ(same.impulse, plain.impulse);
    BlowSetup working = TypicalString();
    working.accelerator = BlowAccelerator{3000, 20000, 10, 350, 40000};
    EXPECT_GT(SimulateBlow(working).impactVelocity, plain.impactVelocity);
}

// Several blows at once are each the one blow; a progress follows them to the last and one
// that answers false stops them, leaving no results.
TEST(JarBlow, BlowsInParallelFollowedAndStopped) {
    std::vector<BlowSetup> setups;
    for (const double tripLoad : {40000.0, 60000.0, 80000.0, 100000.0}) {
        BlowSetup setup = TypicalString();
        setup.tripLoad = tripLoad;
        setups.push_back(setup);
    }
    std::vector<std::size_t> told;
    const std::vector<BlowResult> results =
        SimulateBlows(setups, 2, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, setups.size());
            told.push_back(done);
            return true;
        });
    ASSERT_EQ(results.size(), setups.size());
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // Results stand in the order of the setups, whichever blow finishes first, and are equal
        // to the last bit to a blow run alone.
        EXPECT_EQ(results[i].peakForceAtStuckPoint, SimulateBlow(setups[i]).peakForceAtStuckPoint);
    }
    ASSERT_FALSE(told.empty());
    // The first call comes before any blow is finished, which gives the progress a chance to stop
    // everything at the start.
    EXPECT_EQ(told.front(), 0u);
    EXPECT_EQ(told.back(), setups.size());

    told.clear();
    EXPECT_TRUE(SimulateBlows(setups, 2, [&](std::size_t done, std::size_t) {
                    told.push_back(done);
                    return false;
                }).empty());
    // The answer false to that first call is final: no further call follows.
    EXPECT_EQ(told, std::vector<std::size_t>{0});
}

TEST(BlowSetup, RefusesWhatCannotBeSimulated) {
    // Makes one change to a setup known to be accepted, so the complaint can only come from that
    // change.
    const auto with = [](auto change) {
        BlowSetup s = TypicalString();
        change(s);
        return CheckBlowSetup(s);
    };
    // An empty answer means accepted. If the unchanged setup were refused, the cases below would
    // prove nothing.
    EXPECT_FALSE(CheckBlowSetup(TypicalString()));
    const struct {
        std::optional<std::string> fault;
        const char* words;
    } cases[] = {
        {with([](BlowSetup& s) { s.stuckFeet = 9000; }), "stuck point must lie below the jar"},
        {with([](BlowSetup& s) { s.stuckFeet = 20000; }), "within the string"},
        {with([](BlowSetup& s) { s.strokeInches = -1; }), "free stroke"},
        {with([](BlowSetup& s) { s.tripLoad = -5; }), "trip load"},
        {with([](BlowSetup& s) { s.residual = 70000; }), "residual"},
        {with([](BlowSetup& s) { s.jarFeet = 0; }), "jar must lie inside"},
        {with([](BlowSetup& s) { s.sections.clear(); }), "no sections"},
        {with([](BlowSetup& s) {
             // 9700 ft is below the jar at 9615.5 ft, where an accelerator is refused.
             s.accelerator = BlowAccelerator{3000, 0, 10, 9700, 0};
         }),
         "accelerator must lie"},
        {with([](BlowSetup& s) {
             s.accelerator = BlowAccelerator{-1, 0, 10, 100, 0};
         }),
         "stiffness"},
        {with([](BlowSetup& s) {
             s.friction = {{0, 100, -1}};
         }),
         "Friction"},
    };
    for (const auto& c : cases) {
        // Must stop the test, as the next line reads the text of the complaint.
        ASSERT_TRUE(c.fault) << c.words;
        EXPECT_NE(c.fault->find(c.words), std::string::npos) << *c.fault;
    }
}

}  // namespace
