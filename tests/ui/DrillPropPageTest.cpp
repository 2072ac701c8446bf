/*
 * Checks the page where the five drilling properties are typed: captions and number formats in
 * both unit systems, the checks made by Next, and what ends up stored. Fields are typed and left
 * as a user would, then compared with the parameters, the labels and the recorded message boxes.
 * The parameters hold pounds, pounds per gallon and psi whatever units are shown, so metric input
 * is converted on the way in and again for display. The buoyed weight depends on the stored mud
 * weight, which is why some tests type that field first.
 */
#include "ui/DrillPropPage.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "base/Units.h"
#include "ui/PageFixture.h"

namespace {

using namespace uitest;

class DrillPropPageTest : public PageFixture {
  protected:
    // The base set-up runs first, since GoTo needs the fixture's wizard; each test then begins on
    // this page with empty fields.
    void SetUp() override {
        PageFixture::SetUp();
        GoTo(CZalSheet::kDrillPropPage);
    }

    // Types all five fields as the user would, in the order of the page.
    void TypeAll(const QString& weightOnBit, const QString& holeDrag, const QString& mudWeight,
                 const QString& pressure, const QString& overpull) {
        TypeAndLeave(PageEdit("weightOnBitEdit"), weightOnBit);
        TypeAndLeave(PageEdit("holeDragEdit"), holeDrag);
        TypeAndLeave(PageEdit("mudWeightEdit"), mudWeight);
        TypeAndLeave(PageEdit("diffPressureEdit"), pressure);
        TypeAndLeave(PageEdit("maxOverpullEdit"), overpull);
    }

    QString Text(const char* edit) const { return PageEdit(edit)->text(); }

    // Rounds to a whole number, the format the page uses for its weights, lengths and pressures.
    static QString Whole(double value) {
        return QString::fromStdString(zal::Format("%.0f", value));
    }
    // The shortest text that reads back as exactly this double.
    static QString Exact(double value) {
        // 64 characters are ample, as the shortest form of a double takes at most 24. to_chars
        // writes no terminating zero, so the length comes from the returned end pointer.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    }
};

TEST_F(DrillPropPageTest, ShowsTheCaptionsAndTheStringWithoutStoredProperties) {
    EXPECT_EQ(LabelText("weightOnBitCaption"), QStringLiteral("Weight on Bit (lb)"));
    EXPECT_EQ(LabelText("holeDragCaption"), QStringLiteral("Hole Drag (lb)"));
    EXPECT_EQ(LabelText("mudWeightCaption"), QStringLiteral("Mud Weight (lb/ U.S. gal)"));
    EXPECT_EQ(LabelText("diffPressureCaption"), QStringLiteral("Diff. Pressure (psi)"));
    EXPECT_EQ(LabelText("maxOverpullCaption"), QStringLiteral("Maximum Overpull (lb)"));
    EXPECT_EQ(LabelText("dryWeightCaption"), QStringLiteral("String Weight Dry (lb)"));
    EXPECT_EQ(LabelText("buoyedWeightCaption"), QStringLiteral("Buoyed Weight (lb)"));
    EXPECT_EQ(LabelText("lengthCaption"), QStringLiteral("String Length (ft)"));
    EXPECT_EQ(LabelText("dryWeightValue"), Whole(String().GetDryWeight()));
    EXPECT_EQ(LabelText("lengthValue"), Whole(String().GetTotalLength()));
    // Without a mud weight there is no buoyancy to work out, so the label stays empty instead of
    // showing the dry weight.
    EXPECT_TRUE(LabelText("buoyedWeightValue").isEmpty());
    for (const char* edit : {"weightOnBitEdit", "holeDragEdit", "mudWeightEdit", "diffPressureEdit",
                             "maxOverpullEdit"}) {
        EXPECT_TRUE(Text(edit).isEmpty()) << edit;
    }
    EXPECT_TRUE(On<QRadioButton>("imperialRadio")->isChecked());

    Click(On<QRadioButton>("metricRadio"));
    EXPECT_EQ(sheet->units, Metric);
    // The choice of units is written to the store at the click, without waiting for Next.
    EXPECT_EQ(std::get<std::int32_t>(store.values["Units"]), Metric);
    EXPECT_EQ(LabelText("weightOnBitCaption"), QStringLiteral("Weight on Bit (daN)"));
    EXPECT_EQ(LabelText("holeDragCaption"), QStringLiteral("Hole Drag (daN)"));
    EXPECT_EQ(LabelText("mudWeightCaption"), QStringLiteral("Mud Weight (kg/ cu m)"));
    EXPECT_EQ(LabelText("diffPressureCaption"), QStringLiteral("Diff. Pressure (kPa)"));
    EXPECT_EQ(LabelText("maxOverpullCaption"), QStringLiteral("Maximum Overpull (daN)"));
    EXPECT_EQ(LabelText("dryWeightCaption"), QStringLiteral("String Weight Dry (daN)"));
    EXPECT_EQ(LabelText("buoyedWeightCaption"), QStringLiteral("Buoyed Weight (daN)"));
    EXPECT_EQ(LabelText("lengthCaption"), QStringLiteral("String Length (m)"));
    EXPECT_EQ(LabelText("dryWeightValue"), Whole(String().GetDryWeightDaN()));
    EXPECT_EQ(LabelText("lengthValue"), Whole(String().GetTotalLengthMetres()));
    // Nothing stored yet: the hole drag shows its 0, the others stay empty.
    EXPECT_EQ(Text("holeDragEdit"), QStringLiteral("0"));
    EXPECT_TRUE(Text("maxOverpullEdit").isEmpty());
}

TEST_F(DrillPropPageTest, NextCollectsEveryFailedCheckInOrder) {
    const double dry = String().GetDryWeight();
    struct Case {
        const char* name;
        UnitSystem units;
        QString weightOnBit, holeDrag, mudWeight, pressure, overpull;
        std::string message;  // empty: the page is left
    };
    // Shared by the cases on both sides of the allowed range and by the metric ones: the message
    // names psi even when kPa was typed.
    const std::string pressure =
        "Invalid Pressure\r\nValue must be greater than 0\r\nand less than 5000 psi\r\n";
    // The rows sit close to the limits. At about 2.248 lb to the daN, 445100 daN is some 1,000,600
    // lb and is refused. At about 0.14504 psi to the kPa, 34473 kPa is 4999.9 psi and passes,
    // while 34475 kPa is 5000.2 psi and fails. A drag or pressure of 0 is accepted, and so is
    // exactly 5000 psi.
    const std::vector<Case> cases = {
        {"all empty", Imperial, "", "", "", "", "",
         "Maximum Pull must be greater than 0\r\nMud Weight must be greater than 0\r\n"
         "Weight on Bit must be greater than 0\r\nTotal String Weight exceeds Pull Force\r\n"},
        {"negative drag and pressure", Imperial, "20000", "-1", "10", "-5", "400000",
         "Hole Drag must be greater than 0\r\n" + pressure},
        {"a million pounds", Imperial, "20000", "0", "10", "0", "1000000",
         "Really? .. A Million Pounds???\r\n"},
        {"pressure of exactly 5000 psi", Imperial, "20000", "0", "10", "5000", "400000", ""},
        {"pressure above 5000 psi", Imperial, "20000", "0", "10", "5000.5", "400000", pressure},
        {"string heavier than the pull", Imperial, "20000", "0", "10", "0", Whole(dry),
         "Total String Weight exceeds Pull Force\r\n"},
        {"weight on bit above the buoyed weight", Imperial, Whole(dry * 2), "0", "10", "0",
         "900000", "Weight on Bit must be less than Buoyed Weight.\r\n"},
        // Metric values are judged in pounds and psi.
        {"metric overpull reaching a million pounds", Metric, "9000", "0", "1200", "0", "445100",
         "Really? .. A Million Pounds???\r\n"},
        {"metric pressure just below 5000 psi", Metric, "9000", "0", "1200", "34473", "178000", ""},
        {"metric pressure above 5000 psi", Metric, "9000", "0", "1200", "34475", "178000",
         pressure},
    };
    // The cases share one sheet, so values stored by one row are still there for the next. The row
    // with empty fields comes first, while nothing has been stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(On<QRadioButton>(c.units == Metric ? "metricRadio" : "imperialRadio"));
        // The mud weight is typed first: the buoyed weight check uses the stored one.
        TypeAndLeave(PageEdit("mudWeightEdit"), c.mudWeight);
        TypeAll(c.weightOnBit, c.holeDrag, c.mudWeight, c.pressure, c.overpull);
        // Cleared after the typing, so that the boxes counted below come from Next alone.
        prompts.boxes.clear();
        const bool moved = Next();
        if (c.message.empty()) {
            EXPECT_TRUE(moved) << LastBoxText();
            EXPECT_TRUE(prompts.boxes.empty());
            // An accepted case has left the page, so the wizard goes back for the next row to find
            // its fields.
            ClickBack();
            continue;
        }
        EXPECT_FALSE(moved);
        // All failed checks are joined into a single box, in a fixed order, and not shown one
        // after another.
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
        EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(prompts.boxes[0].text, c.message);
    }
}

TEST_F(DrillPropPageTest, NextStoresTheFiveValuesInPounds) {
    Click(On<QRadioButton>("metricRadio"));
    // In imperial units these are roughly 25,000 lb, 5,000 lb, 10.5 lb per gallon, 250 psi and
    // 400,000 lb.
    TypeAll("11121", "2225", "1258.5", "1724", "177929");
    ASSERT_TRUE(Next()) << LastBoxText();
    const CDrillingParams& p = Params();
    EXPECT_TRUE(p.IsDrillingPropsEntered());
    // EXPECT_DOUBLE_EQ allows a difference of only 4 units in the last place, so the expectation
    // has to use the very factor the page stores forces with. A slightly different daN constant
    // would fail.
    EXPECT_DOUBLE_EQ(p.GetWeightOnBit(), 11121 * DAN_TO_LB_DRILLING_PROPS);
    EXPECT_DOUBLE_EQ(p.GetHoleDrag(), 2225 * DAN_TO_LB_DRILLING_PROPS);
    EXPECT_DOUBLE_EQ(p.GetMudWeight(), 1258.5 * KGM3_TO_PPG);
    EXPECT_DOUBLE_EQ(p.GetDiffPressure(), 1724 * KPA_TO_PSI);
    EXPECT_DOUBLE_EQ(p.GetMaxOverpull(), 177929 * DAN_TO_LB_DRILLING_PROPS);

    // Shown again in metric, each value comes back as the number typed.
    ClickBack();
    // The round trip works because the display is rounded, to whole numbers and to one decimal for
    // the mud weight, which hides the small error of converting there and back.
    EXPECT_EQ(Text("weightOnBitEdit"), QStringLiteral("11121"));
    EXPECT_EQ(Text("holeDragEdit"), QStringLiteral("2225"));
    EXPECT_EQ(Text("mudWeightEdit"), QStringLiteral("1258.5"));
    EXPECT_EQ(Text("diffPressureEdit"), QStringLiteral("1724"));
    EXPECT_EQ(Text("maxOverpullEdit"), QStringLiteral("177929"));
}

TEST_F(DrillPropPageTest, WeightOnBitMayEqualTheBuoyedWeight) {
    // The mud weight must be stored before the next line asks for the buoyancy factor, or the
    // limit would be worked out without it.
    TypeAndLeave(PageEdit("mudWeightEdit"), QStringLiteral("10"));
    const double buoyed = String().GetDryWeight() * Params().BuoyancyFactor();
    // Typed with all its digits: a rounded value could land above the limit, as 100000.6 would
    // become 100001, and the equal case would be refused.
    TypeAll(Exact(buoyed), "0", "10", "0", "900000");
    prompts.boxes.clear();
    EXPECT_TRUE(Next()) << LastBoxText();
    ClickBack();
    TypeAll(Exact(buoyed + 1), "0", "10", "0", "900000");
    EXPECT_FALSE(Next());
    EXPECT_EQ(LastBoxText(), "Weight on Bit must be less than Buoyed Weight.\r\n");
}

TEST_F(DrillPropPageTest, EachFieldIsStoredWhenItLosesTheFocus) {
    EXPECT_FALSE(sheet->IsModified());
    TypeAndLeave(PageEdit("mudWeightEdit"), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(Params().GetMudWeight(), 10.0);
    EXPECT_TRUE(sheet->IsModified());
    const QString buoyed = Whole(Params().BuoyancyFactor() * String().GetDryWeight());
    EXPECT_EQ(LabelText("buoyedWeightValue"), buoyed);

    // A mud weight of 0 is refused; the buoyed weight keeps using the stored one.
    TypeAndLeave(PageEdit("mudWeightEdit"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Params().GetMudWeight(), 10.0);
    EXPECT_EQ(LabelText("buoyedWeightValue"), buoyed);

    // A number followed by other text is read up to that text, giving 7500, and text with no
    // number at all is stored as 0.
    TypeAndLeave(PageEdit("holeDragEdit"), QStringLiteral("7500 lb"));
    TypeAndLeave(PageEdit("weightOnBitEdit"), QStringLiteral("abc"));
    TypeAndLeave(PageEdit("maxOverpullEdit"), QStringLiteral("350000"));
    TypeAndLeave(PageEdit("diffPressureEdit"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Params().GetHoleDrag(), 7500.0);
    EXPECT_DOUBLE_EQ(Params().GetWeightOnBit(), 0.0);
    EXPECT_DOUBLE_EQ(Params().GetMaxOverpull(), 350000.0);
    // Leaving the fields stores the values one by one, but the properties count as entered only
    // once Next has accepted the page.
    EXPECT_FALSE(Params().IsDrillingPropsEntered());

    // Emptying the mud weight empties the buoyed weight.
    TypeAndLeave(PageEdit("mudWeightEdit"), QString());
    EXPECT_TRUE(LabelText("buoyedWeightValue").isEmpty());
}

TEST_F(DrillPropPageTest, SwitchingUnitsReformatsTheStoredValues) {
    TypeAll("20000", "10000", "10", "300", "400000");
    ASSERT_TRUE(Next());
    ClickBack();
    // Text typed but refused is replaced by the stored value when the page shows again.
    Type(PageEdit("weightOnBitEdit"), QStringLiteral("-3"));
    Leave(PageEdit("weightOnBitEdit"));
    Click(On<QRadioButton>("metricRadio"));
    EXPECT_EQ(Text("holeDragEdit"), Whole(10000 * LB_TO_DAN));
    EXPECT_EQ(Text("weightOnBitEdit"), Whole(20000 * LB_TO_DAN));
    EXPECT_EQ(Text("mudWeightEdit"), QString::fromStdString(zal::Format("%.1f", 10 * PPG_TO_KGM3)));
    EXPECT_EQ(Text("diffPressureEdit"), Whole(300 * PSI_TO_KPA));
    // The metric label is worked out from the metric factor and the weight in daN, not by
    // converting the imperial label.
    EXPECT_EQ(LabelText("buoyedWeightValue"),
              Whole(Params().BuoyancyFactorMetric() * String().GetDryWeightDaN()));
    Click(On<QRadioButton>("imperialRadio"));
    // Switching back gives exactly 20000 because both displays are made from the stored pounds.
    // Reading back the rounded metric text could have drifted.
    EXPECT_EQ(Text("weightOnBitEdit"), QStringLiteral("20000"));
    EXPECT_EQ(Text("mudWeightEdit"), QStringLiteral("10.0"));
    EXPECT_EQ(sheet->units, Imperial);
}

}  // namespace
