#pragma once

#include "analysis/AnalysisFixtures.h"
#include "wellpath/WellSetup.h"

namespace fixtures {

// 300 joints of 5 in 19.5 lb/ft drill pipe over 30 collars and a 1 ft bit: 9,901 ft.
inline void BuildTripString(CDrillString& string) {
    AddPipe(string, DrillPipe, 300, 5, 19.5);
    AddCollars(string, 30, 100);
    AddBit(string, 12, 0);
}

// Vertical to 1,000 ft, built at 3 deg/100 ft to 60 deg at 3,000 ft, then tangent to 10,000 ft,
// a station every 100 ft; the shoe at 5,000 ft.
inline WellSetup JWell() {
    WellSetup setup;
    for (int md = 0; md <= 10000; md += 100) {
        const double inc = md <= 1000 ? 0 : md >= 3000 ? 60 : 3.0 * (md - 1000) / 100;
        setup.stations.push_back({static_cast<double>(md), inc, 30, {}});
    }
    setup.shoeDepth = 5000;
    setup.ffCased = 0.2;
    setup.ffOpen = 0.3;
    return setup;
}

}  // namespace fixtures
