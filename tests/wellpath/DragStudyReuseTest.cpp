/*
 * Checks that a DragStudy object used for one run can take the next without keeping anything of
 * the first. One test sends different wells through the same object and compares each outcome, by
 * way of ExpectSameStudy, with a study computed from nothing. The other reads a global counter,
 * raised by the replaced operator new, around repeated runs at several bit depths. The counter and
 * that second test are built only where ZAL_COUNTS_ALLOCATIONS is 1.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "wellpath/DragAtBitDepth.h"
#include "wellpath/DragStudy.h"
#include "wellpath/TripFixtures.h"

// Counts the program's allocations, so that a test can see a study run into again ask for
// none. AddressSanitizer keeps its own operator new: there the count is not taken.
#if defined(__SANITIZE_ADDRESS__)
#define ZAL_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in its own nested condition because a preprocessor without __has_feature
// cannot parse the call, even behind a false defined().
#define ZAL_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef ZAL_COUNTS_ALLOCATIONS
#define ZAL_COUNTS_ALLOCATIONS 1
#endif

#if ZAL_COUNTS_ALLOCATIONS
namespace {
// Constant-initialised, so it is ready for allocations made by static initialisers before main.
std::atomic<long> allocations{0};
}  // namespace

// The standard array form forwards here, so it is counted too. A request for zero bytes becomes
// one byte, since malloc(0) may return null and that would be thrown as bad_alloc.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both delete forms must hand it to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

// Everything a study computes that a reader sees: notes, path, elements and the five results.
void ExpectSameStudy(const DragStudy& reused, const DragStudy& fresh) {
    // A failed study is compared by its error alone; path and model are dereferenced only once
    // both runs are known to have succeeded.
    ASSERT_EQ(reused.error, fresh.error);
    if (!fresh.IsOk()) {
        return;
    }
    // Doubles are compared exactly here and below: the same inputs through the same arithmetic
    // must agree to the last bit, and a tolerance could hide a leftover.
    EXPECT_EQ(reused.notes.tiedOnAtSurface, fresh.notes.tiedOnAtSurface);
    EXPECT_EQ(reused.notes.surveyEnd, fresh.notes.surveyEnd);
    EXPECT_EQ(reused.notes.topSectionChange, fresh.notes.topSectionChange);
    EXPECT_EQ(reused.weightOnBit, fresh.weightOnBit);
    ASSERT_EQ(reused.path->Stations().size(), fresh.path->Stations().size());
    for (std::size_t i = 0; i < fresh.path->Stations().size(); ++i) {
        EXPECT_EQ(reused.path->Stations()[i].tvd, fresh.path->Stations()[i].tvd) << i;
        EXPECT_EQ(reused.path->Stations()[i].north, fresh.path->Stations()[i].north) << i;
    }
    const CDragElements& a = reused.model->Geometry();
    const CDragElements& b = fresh.model->Geometry();
    // Sizes are asserted before the loops, because a mismatch would index past the shorter vector.
    ASSERT_EQ(a.Size(), b.Size());
    const std::vector<PathPoint> aTops = a.TopPoints();
    const std::vector<PathPoint> bTops = b.TopPoints();
    for (std::size_t i = 0; i < b.Size(); ++i) {
        EXPECT_EQ(a[i].top.md, b[i].top.md) << i;
        EXPECT_EQ(a[i].top.inc, b[i].top.inc) << i;
        EXPECT_EQ(aTops[i].tvd, bTops[i].tvd) << i;
        EXPECT_EQ(a[i].mu, b[i].mu) << i;
        EXPECT_EQ(a[i].limits.sinusoidal, b[i].limits.sinusoidal) << i;
        EXPECT_EQ(a[i].limits.helical, b[i].limits.helical) << i;
    }
    for (std::size_t o = 0; o < fresh.operations.size(); ++o) {
        const OperationResult& x = reused.operations[o];
        const OperationResult& y = fresh.operations[o];
        EXPECT_EQ(x.hookload, y.hookload) << o;
        EXPECT_EQ(x.surfaceTorque, y.surfaceTorque) << o;
        EXPECT_EQ(x.neutralPoints, y.neutralPoints) << o;
        EXPECT_EQ(x.lockedUp, y.lockedUp) << o;
        ASSERT_EQ(x.forces.size(), y.forces.size()) << o;
        for (std::size_t i = 0; i < y.forces.size(); ++i) {
            EXPECT_EQ(x.forces[i].axialForce, y.forces[i].axialForce) << o << " " << i;
            EXPECT_EQ(x.forces[i].sideForce, y.forces[i].sideForce) << o << " " << i;
            EXPECT_EQ(x.forces[i].buckling, y.forces[i].buckling) << o << " " << i;
        }
    }
}

// A survey that starts below the surface and turns, for a study unlike the J well's.
WellSetup TiedOnTurningWell() {
    WellSetup setup;
    // Gives 31 stations, the azimuth growing 5 degrees at each: 10 at 500, 160 at 8000. The
    // inclination steps from 0 at 1750 to 40 at 2000.
    for (int md = 500; md <= 8000; md += 250) {
        setup.stations.push_back({static_cast<double>(md),
                                  md < 2000 ? 0.0 : 40.0,
                                  static_cast<double>((md / 50) % 360),
                                  {}});
    }
    // Only the first station carries a given vertical depth, 20 less than its measured depth of
    // 500.
    setup.stations.front().tvd = 480;
    setup.ffOpen = 0.4;
    setup.casingInsideDiameter = 8.8;
    setup.shoeDepth = 3000;
    setup.torqueOnBit = 5000;
    return setup;
}

TEST(DragStudyReuse, AStudyRunIntoAgainGivesWhatAFreshOneGives) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({});
    WellSetup deep = fixtures::JWell();
    WellSetup longer = TiedOnTurningWell();  // the top section lengthened to reach the surface
    longer.bitDepth = 9990;
    WellSetup shoeBelowBit = fixtures::JWell();
    shoeBelowBit.bitDepth = 4000;
    WellSetup shorter = TiedOnTurningWell();  // the top section shortened
    shorter.bitDepth = 6000;
    // Larger, different, failing, smaller and larger again: nothing of one run is left in the
    // next.
    DragStudy study;
    for (const WellSetup* setup : {&deep, &longer, &shoeBelowBit, &shorter, &deep, &longer}) {
        RunDragStudy(string, params, *setup, true, Imperial, study);
        const DragStudy fresh = RunDragStudy(string, params, *setup, true, Imperial);
        ExpectSameStudy(study, fresh);
    }
    // Makes sure the sequence really held a failing run, after which the shorter well had to
    // succeed or fail just as a fresh study does.
    EXPECT_NE(RunDragStudy(string, params, shoeBelowBit, true, Imperial).error, "");
}

#if ZAL_COUNTS_ALLOCATIONS
TEST(DragStudyReuse, AStudyRunIntoAgainAsksForNoMemory) {
    CDrillString string;
    fixtures::BuildTripString(string);
    const CDrillingParams params = fixtures::Params({});
    const WellSetup setup = fixtures::JWell();
    DragStudy study;
    // The first run may allocate. It uses the greatest depth of the test, so the later runs need
    // no more room than it did.
    RunDragAtBitDepth(string, params, setup, false, 9901, 0.2, 0.3, Imperial, study);
    for (const double bitDepth : {6000.0, 9000.0, 9901.0}) {
        const long before = allocations.load();
        RunDragAtBitDepth(string, params, setup, false, bitDepth, 0.2, 0.4, Imperial, study);
        // The count is read before the assertions, which may allocate themselves.
        const long asked = allocations.load() - before;
        ASSERT_TRUE(study.IsOk()) << study.error;
        EXPECT_EQ(asked, 0) << "at bit depth " << bitDepth;
    }
    // A fresh study asks, so the count does count.
    const long before = allocations.load();
    const DragStudy fresh =
        RunDragAtBitDepth(string, params, setup, false, 9901, 0.2, 0.4, Imperial);
    EXPECT_GT(allocations.load() - before, 10);
    // The last pass of the loop had these same arguments, 9901, 0.2 and 0.4, so the two hookloads
    // must be equal.
    EXPECT_EQ(fresh.Of(Motion::PickUp).hookload, study.Of(Motion::PickUp).hookload);
}
#endif

}  // namespace
