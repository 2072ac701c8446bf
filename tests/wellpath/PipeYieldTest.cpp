#include <gtest/gtest.h>

#include "wellpath/PipeYield.h"

namespace {

// The tabulated yields of 5 in 19.50 lb/ft drill pipe (API RP 7G), new and premium class.
TEST(PipeYield, MatchesTheTabulatedYieldsOfFiveInchPipe) {
    struct Case {
        PipeGrade grade;
        double newYield;
        double premiumYield;
    };
    const Case cases[] = {
        {PipeGrade::E75, 395'595, 311'535},
        {PipeGrade::X95, 501'087, 394'612},
        {PipeGrade::G105, 553'833, 436'150},
        {PipeGrade::S135, 712'070, 560'764},
    };
    const std::optional<double> wall = TabulatedWall(5.0, 19.5);
    ASSERT_TRUE(wall.has_value());
    EXPECT_DOUBLE_EQ(*wall, 0.362);
    for (const Case& c : cases) {
        // The table rounds the steel area to four places: within 3 lb of the exact product.
        EXPECT_NEAR(TensileYield(5.0, *wall, c.grade, PipeClass::New), c.newYield, 3)
            << PipeGradeName(c.grade);
        EXPECT_NEAR(TensileYield(5.0, *wall, c.grade, PipeClass::Premium), c.premiumYield, 3)
            << PipeGradeName(c.grade);
    }
}

TEST(PipeYield, FindsTableRowsAndNamesOnly) {
    EXPECT_EQ(TabulatedWall(4.5, 16.6), 0.337);
    EXPECT_EQ(TabulatedWall(5.0, 19.0), std::nullopt);  // no such nominal weight
    EXPECT_EQ(TabulatedWall(6.0, 19.5), std::nullopt);
    EXPECT_EQ(PipeGradeFromName("g105"), PipeGrade::G105);
    EXPECT_EQ(PipeGradeFromName(" S-135 "), PipeGrade::S135);
    EXPECT_EQ(PipeGradeFromName("P-110"), std::nullopt);
    EXPECT_EQ(PipeClassFromName("Premium"), PipeClass::Premium);
    EXPECT_EQ(PipeClassFromName("used"), std::nullopt);
}

}  // namespace
