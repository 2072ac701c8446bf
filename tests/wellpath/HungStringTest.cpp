#include "wellpath/HungString.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisFixtures.h"
#include "model/ShockToolItem.h"

namespace {

TEST(HungString, CuttingLongJointsKeepsTheStringsWeightAndLength) {
    // Ten 30 ft collars of 100 lb/ft over three 45 ft tools of 4500 lb and a 1 ft bit of 90 lb:
    // 436 ft and 43,590 lb dry.
    CDrillString string;
    fixtures::AddCollars(string, 10, 100);
    CShockToolItem tool;
    tool.SetFromFields({"45 ft tool", "6.5", "2.5", "45", "4500"});
    ASSERT_TRUE(string.AddSection(tool, fixtures::Connection(6.5), 3, ShockTool, "Tool"));
    fixtures::AddBit(string, 12, 90);
    const double buoyancy = 0.85;
    struct Case {
        double maxElementLength;
        std::size_t elements;
        double toolPieceDryWeight;  // the lowest piece of the lowest tool
    };
    const Case cases[] = {
        {30, 10 + 3 * 2 + 1, 2250},           // the tools in halves of 22.5 ft
        {45, 10 + 3 + 1, 4500},               // a joint of exactly the length stays whole
        {7, 10 * 5 + 3 * 7 + 1, 4500.0 / 7},  // 6 ft collar pieces, 6.43 ft tool pieces
        {1000, 10 + 3 + 1, 4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxElementLength);
        const HungString hung = HangString(string, buoyancy, 436, Imperial, c.maxElementLength);
        ASSERT_TRUE(hung.IsOk()) << hung.error;
        ASSERT_EQ(hung.elements.size(), c.elements);
        double weight = 0;
        double md = 436;
        for (const StringElement& e : hung.elements) {
            EXPECT_EQ(e.mdBottom, md);  // no gap and no overlap
            EXPECT_LE(e.mdBottom - e.mdTop, c.maxElementLength + 1e-9);
            EXPECT_GT(e.mdBottom - e.mdTop, 0);
            md = e.mdTop;
            weight += e.weight;
        }
        EXPECT_NEAR(md, 0, 1e-9);  // the string reaches the surface
        EXPECT_NEAR(weight, 43590 * buoyancy, 1e-9);
        EXPECT_NEAR(hung.elements[1].weight, c.toolPieceDryWeight * buoyancy, 1e-9);
    }
}

}  // namespace
