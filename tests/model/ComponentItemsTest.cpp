/*
 * Pins down how the string's component items take their data, convert it to metric and guard their
 * connection diameter. Pipes compute their bore from size, weight and kind, while the other items
 * are filled from a row of texts. Gauge and bit items are shown taking a row as it is; shock tools
 * and motors refuse a bad row and must then keep their former values. The setters for the
 * connection diameter are stricter than the row loaders, so a value accepted on loading may be
 * refused when set directly.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Units.h"
#include "model/BitItem.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

using Fields = std::vector<std::string>;

// The weight per foot is divided by 12 to get 1.625 per inch, and by the density to get the
// steel's cross-section. The comment on the first case gives the squared bore, 18.39, whose root
// is 4.2883. A lower density needs more steel for the same weight and so leaves a smaller bore.
TEST(PipeItem, ComputesTheBoreFromWeightAndTheKindsDensity) {
    const struct {
        std::int32_t kind;
        double expectedID;
    } cases[] = {
        {DrillPipe, 4.2883},    // 25 - 1.625 / 0.313 x 4 / pi, about 4.29 in
        {HeavyWeight, 4.3300},  // density 0.331
        {DrillCollar, 4.2077},  // density 0.2836
        {MonelCollar, 4.3022},  // density 0.3187664
    };
    for (const auto& c : cases) {
        CPipeItem pipe;
        EXPECT_TRUE(pipe.SetPipe("5\"", 5.0, 1.0, 19.5, c.kind));
        // The tolerance matches the four decimals to which the expected bores are rounded.
        EXPECT_NEAR(pipe.GetInsideDiameter(), c.expectedID, 1e-4) << c.kind;
        EXPECT_EQ(pipe.GetKind(), c.kind);
    }
    // The monel density is one unit in the last place above 0.3187664, not the decimal itself.
    EXPECT_EQ(CPipeItem::Density(MonelCollar), std::nextafter(0.3187664, 1.0));
}

TEST(PipeItem, KeepsNameWeightAndMetricCopies) {
    CPipeItem pipe;
    pipe.SetPipe("5\" 19.5#", 5.0, 0.0, 19.5, DrillPipe);
    EXPECT_EQ(pipe.GetName(), "5\" 19.5#");
    // Built from the numbers, not from the name: 5 x 25.4 = 127.0 with one decimal, and 19.5 x
    // 1.48858 = 29.027 rounded to two.
    EXPECT_EQ(pipe.GetMetricName(), "127.0 mm - 29.03 kg/m");
    EXPECT_DOUBLE_EQ(pipe.GetNominalWeight(), 19.5);
    EXPECT_DOUBLE_EQ(pipe.GetNominalWeightMetric(), 19.5 * 1.48858);
    EXPECT_DOUBLE_EQ(pipe.GetOutsideDiameterMm(), 127.0);
    EXPECT_NEAR(pipe.GetInsideDiameterMm(), pipe.GetInsideDiameter() * 25.4, 1e-12);
    EXPECT_EQ(pipe.GetConnectionOD(), 0.0);  // until set
}

TEST(PipeItem, TooHeavyForItsODGivesNoBore) {
    CPipeItem pipe;
    // The steel would need far more than the full circle: 4 - 200 / 12 / 0.2836 x 4 / pi is about
    // -70.8, which has no real root. The check uses isnan because NaN compares unequal even to
    // itself.
    pipe.SetPipe("x", 2.0, 0.0, 200.0, DrillCollar);
    EXPECT_TRUE(std::isnan(pipe.GetInsideDiameter()));
}

TEST(PipeItem, ConnectionODMustBePositive) {
    CPipeItem pipe;
    pipe.SetPipe("5\"", 5.0, 0.0, 19.5, DrillPipe);
    // Zero is refused although it is also the value before any setting, so a connection diameter
    // cannot be reset through this setter.
    EXPECT_FALSE(pipe.SetConnectionOD(0.0));
    EXPECT_FALSE(pipe.SetConnectionOD(-6.5));
    EXPECT_EQ(pipe.GetConnectionOD(), 0.0);
    EXPECT_TRUE(pipe.SetConnectionOD(6.625));
    EXPECT_DOUBLE_EQ(pipe.GetConnectionOD(), 6.625);
    EXPECT_DOUBLE_EQ(pipe.GetConnectionODmm(), 6.625 * 25.4);
}

TEST(GaugeItem, ConvertsItsFieldsWithoutValidation) {
    CGaugeItem stab(1);
    // The row's order is name, gauge diameter, bore, length, weight; the connection diameter comes
    // separately. The leading blank and the trailing unit in the bore text must not disturb the
    // conversion.
    stab.SetFromFields({"8 1/2\" IBS", "8.5", " 2.25in", "60", "1200"}, 6.5);
    EXPECT_EQ(stab.GetName(), "8 1/2\" IBS");
    EXPECT_EQ(stab.GetMetricName(), "215.9 mm Gauge");
    EXPECT_DOUBLE_EQ(stab.GetGaugeDiameter(), 8.5);
    EXPECT_DOUBLE_EQ(stab.GetInsideDiameter(), 2.25);  // the leading number of the text
    EXPECT_DOUBLE_EQ(stab.GetPieceLength(), 60.0);
    EXPECT_DOUBLE_EQ(stab.GetPieceWeight(), 1200.0);
    EXPECT_DOUBLE_EQ(stab.GetConnectionOD(), 6.5);
    EXPECT_DOUBLE_EQ(stab.GetPieceWeightKg(), 1200.0 * LB_TO_KG);
    EXPECT_DOUBLE_EQ(stab.GetConnectionODmm(), 6.5 * 25.4);

    // A short or nonsensical row is taken as it is: missing texts are empty and read as 0.
    CGaugeItem odd;
    // The row is padded to five texts, and the negative connection diameter is stored although
    // SetConnectionOD would refuse it.
    odd.SetFromFields({"odd", "abc"}, -1.0);
    EXPECT_EQ(odd.GetFields(), (Fields{"odd", "abc", "", "", ""}));
    EXPECT_EQ(odd.GetGaugeDiameter(), 0.0);
    EXPECT_EQ(odd.GetConnectionOD(), -1.0);
}

TEST(GaugeItem, RefreshFieldsWritesTheNumbersWithSixDecimals) {
    CGaugeItem stab;
    stab.SetFromFields({"12 1/4\" NB", "12.25", "2.8125", "72", "1500.5"}, 0.0);
    // The texts are rewritten from the stored numbers, so \"12.25\" does not survive in its
    // original form; the name is left alone.
    EXPECT_EQ(stab.RefreshFields(),
              (Fields{"12 1/4\" NB", "12.250000", "2.812500", "72.000000", "1500.500000"}));
    // The stored row itself changes, not just the returned copy.
    EXPECT_EQ(stab.GetFields()[1], "12.250000");
}

TEST(GaugeItem, ConnectionODMustLieBelowTheGauge) {
    CGaugeItem stab;
    stab.SetFromFields({"s", "8.5", "2.25", "60", "1200"}, 6.5);
    // Both limits are exclusive: 0 and the gauge's own 8.5 are refused, and each refusal leaves
    // 6.5 in place.
    for (double refused : {0.0, -1.0, 8.5, 9.0}) {
        EXPECT_FALSE(stab.SetConnectionOD(refused)) << refused;
        EXPECT_DOUBLE_EQ(stab.GetConnectionOD(), 6.5);
    }
    EXPECT_TRUE(stab.SetConnectionOD(8.25));
    EXPECT_DOUBLE_EQ(stab.GetConnectionOD(), 8.25);
    EXPECT_DOUBLE_EQ(stab.GetConnectionODmm(), 8.25 * 25.4);
}

TEST(ComponentItems, VariantsOutsideTheirRangeBecomeZero) {
    const struct {
        std::int32_t given;
        // The same number can be valid for one type and not for the other: 3 and 5 stay for a
        // gauge item but become 0 for a bit.
        std::int32_t gauge;
        std::int32_t bit;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 0}, {5, 5, 0}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CGaugeItem(c.given).GetVariant(), c.gauge) << c.given;
        EXPECT_EQ(CBitItem(c.given).GetVariant(), c.bit) << c.given;
    }
}

TEST(ShockToolItem, TakesAValidRow) {
    CShockToolItem tool;
    EXPECT_TRUE(tool.SetFromFields({"6 1/2\" Shock", "6.5", "2.75", "12", "1800"}));
    EXPECT_EQ(tool.GetName(), "6 1/2\" Shock");
    EXPECT_EQ(tool.GetMetricName(), "165.1 mm");
    EXPECT_DOUBLE_EQ(tool.GetOutsideDiameter(), 6.5);
    EXPECT_DOUBLE_EQ(tool.GetInsideDiameter(), 2.75);
    EXPECT_DOUBLE_EQ(tool.GetPieceLength(), 12.0);
    EXPECT_DOUBLE_EQ(tool.GetPieceWeight(), 1800.0);
    // The length is in feet here, whereas the bit's 12 is converted as inches.
    EXPECT_DOUBLE_EQ(tool.GetPieceLengthM(), 12.0 * FT_TO_M);
    EXPECT_DOUBLE_EQ(tool.GetInsideDiameterMm(), 2.75 * 25.4);
}

TEST(ShockToolItem, RefusedRowsKeepThePreviousValues) {
    const Fields refused[] = {
        {"", "6.5", "2.75", "12", "1800"},  // empty name
        {"s", "0", "2.75", "12", "1800"},   // no OD
        {"s", "6.5", "2.75", "0", "1800"},  // no length
        {"s", "6.5", "2.75", "12", "-1"},   // no weight
    };
    for (const Fields& row : refused) {
        // A fresh item shows that a refused row leaves nothing half filled, which needs the whole
        // row checked before the first value is stored.
        CShockToolItem fresh;
        EXPECT_FALSE(fresh.SetFromFields(row)) << row[0] << row[1] << row[3] << row[4];
        EXPECT_EQ(fresh.GetName(), "");
        EXPECT_EQ(fresh.GetOutsideDiameter(), 0.0);
        EXPECT_EQ(fresh.GetPieceWeight(), 0.0);

        CShockToolItem used;
        // An item already in use shows that refusal does not clear it either; its metric name must
        // still match the old 8 x 25.4 = 203.2.
        used.SetFromFields({"old", "8", "3", "10", "2000"});
        EXPECT_FALSE(used.SetFromFields(row));
        EXPECT_EQ(used.GetName(), "old");
        EXPECT_EQ(used.GetMetricName(), "203.2 mm");
        EXPECT_EQ(used.GetOutsideDiameter(), 8.0);
        EXPECT_EQ(used.GetPieceLength(), 10.0);
    }
}

TEST(MotorItem, ConnectionODOfZeroTakesTheNewOD) {
    const Fields row = {"6 3/4\" Motor", "6.75", "3.5", "288", "3200"};
    CMotorItem motor;
    // Zero asks for the row's own diameter, 6.75, as the connection diameter.
    ASSERT_TRUE(motor.SetFromFields(row, 0.0));
    EXPECT_DOUBLE_EQ(motor.GetConnectionOD(), 6.75);
    EXPECT_DOUBLE_EQ(motor.GetConnectionODmm(), 6.75 * 25.4);
    // The metric name is the plain name, unlike the shock tool's, which is made from the diameter.
    EXPECT_EQ(motor.GetMetricName(), "6 3/4\" Motor");
    EXPECT_DOUBLE_EQ(motor.GetPieceWeightDaN(), 3200.0 * LB_TO_DAN);
    EXPECT_DOUBLE_EQ(motor.GetPieceLength(), 288.0);

    // Loading again with a nonzero value replaces the 6.75 taken before.
    ASSERT_TRUE(motor.SetFromFields(row, 5.0));
    EXPECT_DOUBLE_EQ(motor.GetConnectionOD(), 5.0);
}

TEST(MotorItem, RefusesRowsWithoutNameOrSize) {
    // Unlike the shock tool's list, this one includes a row with a zero bore.
    const Fields refused[] = {
        {"", "6.75", "3.5", "288", "3200"},   {"m", "0", "3.5", "288", "3200"},
        {"m", "6.75", "0", "288", "3200"},    {"m", "6.75", "3.5", "0", "3200"},
        {"m", "6.75", "3.5", "288", "-3200"},
    };
    for (const Fields& row : refused) {
        CMotorItem motor;
        motor.SetFromFields({"old", "8", "4", "30", "4000"}, 6.5);
        // The zero passed here would select the row's diameter, so the 6.5 checked below also
        // proves that this substitution does not happen on a refused row.
        EXPECT_FALSE(motor.SetFromFields(row, 0.0)) << row[0] << row[1] << row[2] << row[3];
        EXPECT_EQ(motor.GetName(), "old");
        EXPECT_EQ(motor.GetOutsideDiameter(), 8.0);
        EXPECT_EQ(motor.GetInsideDiameter(), 4.0);
        EXPECT_EQ(motor.GetConnectionOD(), 6.5);
    }
}

TEST(MotorItem, ConnectionODMustLieBelowTheOD) {
    CMotorItem motor;
    // Loading with zero makes the connection diameter equal to 6.75, the very value the setter
    // refuses next, since it demands one strictly below the outside diameter.
    motor.SetFromFields({"m", "6.75", "3.5", "288", "3200"}, 0.0);
    EXPECT_FALSE(motor.SetConnectionOD(6.75));
    EXPECT_FALSE(motor.SetConnectionOD(0.0));
    EXPECT_TRUE(motor.SetConnectionOD(6.5));
    EXPECT_DOUBLE_EQ(motor.GetConnectionOD(), 6.5);
}

TEST(BitItem, ConvertsItsFieldsAndHasNoBore) {
    CBitItem bit(1);
    // The row has four texts, with no bore among them, so the length comes third and not fourth as
    // in the other items.
    bit.SetFromFields({"8 1/2\" PDC", "8.5", "12", "250"}, 4.5);
    EXPECT_EQ(bit.GetName(), "8 1/2\" PDC");
    EXPECT_EQ(bit.GetMetricName(), "215.9 mm Hole");
    EXPECT_DOUBLE_EQ(bit.GetHoleSize(), 8.5);
    EXPECT_DOUBLE_EQ(bit.GetPieceLength(), 12.0);
    EXPECT_DOUBLE_EQ(bit.GetPieceWeight(), 250.0);
    EXPECT_DOUBLE_EQ(bit.GetConnectionOD(), 4.5);
    EXPECT_DOUBLE_EQ(bit.GetPieceLengthM(), 12.0 * 0.0254);
    EXPECT_DOUBLE_EQ(bit.GetPieceWeightKg(), 250.0 * LB_TO_KG);
    EXPECT_EQ(bit.GetInsideDiameter(), 0.0);

    // The hole size is the exclusive upper limit here, as the gauge is for gauge items.
    EXPECT_FALSE(bit.SetConnectionOD(8.5));
    EXPECT_FALSE(bit.SetConnectionOD(0.0));
    EXPECT_TRUE(bit.SetConnectionOD(6.5));
    EXPECT_DOUBLE_EQ(bit.GetConnectionOD(), 6.5);
}
