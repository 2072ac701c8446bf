/*
 * Drives the hole conditions page through its own widgets and checks what it shows, what it
 * refuses and what reaches the job. Most tests begin with Enter, which builds a drill string and
 * walks the wizard to the page; they then click and type, and read the outcome from the page,
 * Params(), the recorded prompts and the settings store. An edit hands over its value when it
 * loses the focus, while Next runs the checks and puts the failures into one box. The last test
 * comes in by way of a job file instead, to see which settings the page takes from it.
 */
#include "ui/HoleCondPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/BitItem.h"
#include "platform/ResourceIds.h"
#include "ui/PageFixture.h"

namespace {

using namespace uitest;

// These messages end in a blank line because the page joins the failures into one text. A test can
// therefore expect several at once by adding the constants in the order of the checks: the hole
// values first, then the dog leg depth, then its angle.
const std::string kInclination = "Inclination must be greater than 0\r\nand less than 60\r\n\r\n";
const std::string kMeasuredDepth = "Measured Depth must be greater than 0\r\n\r\n";
const std::string kTrueVerticalDepth =
    "True Vertical Depth must be greater than 0\r\nand less than Measured Depth\r\n\r\n";
const std::string kBuildRate = "Build Rate must be greater than 0\r\n\r\n";
const std::string kDogLegDepth =
    "Dogleg Depth must be greater than 0\r\nand less than Measured Depth\r\n\r\n";
const std::string kDogLegAngle = "Dogleg Angle must be greater than 0\r\nand less than 30\r\n\r\n";

class HoleCondPageTest : public PageFixture {
  protected:
    // The length passes through text with two decimals, so a finer fraction would be lost: 0.6 ft
    // goes in as "7.20" inches.
    void AddBit(double lengthInches) {
        CBitItem bit(1);
        bit.SetFromFields({"8 1/2\" Hole", "8.5", zal::Format("%.2f", lengthInches), "150"}, 6.5);
        String().AddSection(bit, zaltest::MakeConnection("4 1/2 Reg", 5.5, 6.0), 1, DrillingBit,
                            "Drilling Bit");
    }

    // The string of 3000.6 ft is built on the string page: its length has six tenths of a foot.
    void Enter() {
        OpenWizard();
        // Qt gives keyboard focus only within the active window, and the edits depend on losing
        // the focus to store what was typed.
        QApplication::setActiveWindow(sheet.get());
        ClickNext();
        // The pipe and the collars make up 3000 ft together, and the bit supplies the remaining
        // 0.6 ft. Changing a count here shifts the limits that the depth cases below are chosen
        // around.
        zaltest::AddPipe(String(), DrillPipe, 90, "4 1/2\" - 16.60 lb/ft", 4.5, 16.6, 6.25,
                         "Drill Pipe");
        zaltest::AddPipe(String(), DrillCollar, 10, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5,
                         "Drill Collar");
        AddBit(0.6 * FT_TO_IN);
        MoveOnTo(CZalSheet::kHoleCondPage);
        // Boxes raised on the way to the page must not be counted with those a test provokes.
        prompts.boxes.clear();
    }

    // Null as soon as the wizard stands on another page, for instance after a Next that succeeded.
    CHoleCondPage* Page() const { return dynamic_cast<CHoleCondPage*>(CurrentPage()); }
    // The first three edits are shared by the hole types: the first is the inclination of a
    // directional hole but the measured depth of a horizontal one, and the second and third are
    // the true vertical depth and the build rate of a horizontal hole.
    QLineEdit* First() const { return PageEdit("firstEdit"); }
    QLineEdit* Second() const { return PageEdit("secondEdit"); }
    QLineEdit* Third() const { return PageEdit("thirdEdit"); }
    QLineEdit* DogLegDepth() const { return PageEdit("dogLegDepthEdit"); }
    QLineEdit* DogLegAngle() const { return PageEdit("dogLegAngleEdit"); }
};

TEST_F(HoleCondPageTest, EachHoleTypeShowsItsFieldsAndPicture) {
    Enter();
    const double length = String().GetTotalLength();
    // Guards the rounding check further down: with a fraction below one half the length would
    // round down, and the comparison with std::ceil could not hold.
    ASSERT_NEAR(length - std::floor(length), 0.6, 1e-9);
    EXPECT_TRUE(On<QRadioButton>("verticalRadio")->isChecked());
    EXPECT_EQ(Page()->HolePicture(), res::IDB_VERTICAL_WELL);
    EXPECT_EQ(Page()->DogLegPicture(), 0);
    EXPECT_FALSE(First()->isVisible());
    EXPECT_FALSE(DogLegDepth()->isVisible());

    Click(On<QRadioButton>("directionalRadio"));
    EXPECT_EQ(Page()->HolePicture(), res::IDB_DIRECTIONAL_WELL);
    EXPECT_EQ(LabelText("firstCaption"), QStringLiteral("Inclination Angle"));
    EXPECT_TRUE(First()->isVisible() && First()->isEnabled());
    EXPECT_FALSE(Second()->isVisible());
    // The choice reaches both the sheet and the settings store at the click, without waiting for
    // Next.
    EXPECT_EQ(sheet->defaultHoleType, Directional);
    EXPECT_EQ(std::get<std::int32_t>(store.values["Hole Type"]), Directional);

    Click(On<QRadioButton>("horizontalRadio"));
    EXPECT_EQ(Page()->HolePicture(), res::IDB_HORIZONTAL_WELL);
    EXPECT_EQ(LabelText("firstCaption"), QStringLiteral("Measured Depth (ft)"));
    EXPECT_EQ(LabelText("secondCaption"), QStringLiteral("True Vertical Depth (ft)"));
    EXPECT_EQ(LabelText("thirdCaption"), QStringLiteral("Build Rate (deg/100ft)"));
    // The measured depth is the string length rounded to whole feet, and cannot be edited.
    EXPECT_EQ(First()->text().toStdString(), zal::Format("%.0f", length));
    // 3000.6 must show as 3001; a depth cut to 3000 would fail here.
    EXPECT_EQ(First()->text().toDouble(), std::ceil(length));
    EXPECT_FALSE(First()->isEnabled());
    EXPECT_TRUE(Third()->isVisible());

    Click(On<QRadioButton>("metricRadio"));
    EXPECT_EQ(sheet->units, Metric);
    EXPECT_EQ(LabelText("firstCaption"), QStringLiteral("Measured Depth (m)"));
    EXPECT_EQ(LabelText("secondCaption"), QStringLiteral("True Vertical Depth (m)"));
    EXPECT_EQ(LabelText("thirdCaption"), QStringLiteral("Build Rate (deg/30m)"));

    Click(On<QCheckBox>("dogLegBox"));
    EXPECT_EQ(Page()->DogLegPicture(), res::IDB_DOG_LEG);
    EXPECT_TRUE(DogLegDepth()->isVisible() && DogLegAngle()->isVisible());
    EXPECT_EQ(LabelText("dogLegDepthCaption"), QStringLiteral("Dog Leg Depth (m)"));
    Click(On<QRadioButton>("imperialRadio"));
    EXPECT_EQ(LabelText("dogLegDepthCaption"), QStringLiteral("Dog Leg Depth (ft)"));
    // No depth was typed, so the zero has to come through the changes of unit as a plain zero with
    // two decimals.
    EXPECT_EQ(DogLegDepth()->text(), QStringLiteral("0.00"));
    Click(On<QCheckBox>("dogLegBox"));
    EXPECT_FALSE(DogLegDepth()->isVisible());
    EXPECT_EQ(Page()->DogLegPicture(), 0);
}

// Every control keeps its place whatever the hole type, the dog leg box and the units show:
// the rows that are not needed are hidden, not taken out of the layout.
TEST_F(HoleCondPageTest, TheLayoutKeepsStillAsTheChoicesChange) {
    Enter();
    QWidget* page = CurrentPage();
    std::map<QWidget*, QRect> places;
    auto checkPlaces = [&](const std::string& state) {
        // Qt applies layout changes through posted events, so a position read straight after a
        // click could be the old one.
        Settle();
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // A hidden row has no place the user could see, and a widget without a name could not
            // be identified in the failure message.
            if (widget->objectName().isEmpty() || !widget->isVisible()) {
                continue;
            }
            // Measured from the page and not from the direct parent, so that a container which
            // moves with its contents is noticed too.
            const QRect place(widget->mapTo(page, QPoint(0, 0)), widget->size());
            // emplace keeps an entry that already exists, so known->second is the place where the
            // widget was first seen. Each later state is compared with that one, and slow drift
            // cannot slip through.
            const auto [known, added] = places.emplace(widget, place);
            EXPECT_EQ(known->second, place)
                << state << ": " << widget->objectName().toStdString() << " moved";
        }
    };
    // Two units, three hole types and the dog leg off or on give twelve states. The second click
    // on the dog leg box unticks it again, so that the next type starts without it.
    for (const char* units : {"imperialRadio", "metricRadio"}) {
        Click(On<QRadioButton>(units));
        for (const char* type : {"verticalRadio", "directionalRadio", "horizontalRadio"}) {
            Click(On<QRadioButton>(type));
            checkPlaces(std::string(units) + " " + type);
            Click(On<QCheckBox>("dogLegBox"));
            checkPlaces(std::string(units) + " " + type + " dog leg");
            Click(On<QCheckBox>("dogLegBox"));
        }
    }
    // The place of every row, edits included, was seen at least once.
    EXPECT_TRUE(places.count(Third()) == 1 && places.count(DogLegDepth()) == 1);
}

// A value its rule refuses stays as typed when the page shows its choices again (another hole
// type, the dog leg box, the units), so that Next reports it instead of going on with the
// value stored before.
TEST_F(HoleCondPageTest, ARefusedValueIsNotReplacedUntilNextReportsIt) {
    struct Case {
        const char* name;
        const char* type;
        bool dogLeg;
        const char* edit;
        QString typed;
        const char* then;  // the click after the value was typed
        QString shown;     // the edit's text after it
        std::string message;
    };
    // The text shown differs from the text typed only in the metric case, where even a refused
    // depth is converted: 99999 ft times 0.3048 is 30479.7 m, shown as 30480.
    const Case cases[] = {
        {"inclination, dog leg ticked", "directionalRadio", false, "firstEdit",
         QStringLiteral("75"), "dogLegBox", QStringLiteral("75"), kInclination},
        {"true vertical depth, dog leg ticked", "horizontalRadio", false, "secondEdit",
         QStringLiteral("99999"), "dogLegBox", QStringLiteral("99999"), kTrueVerticalDepth},
        {"build rate, another type and back", "horizontalRadio", false, "thirdEdit",
         QStringLiteral("-4"), "verticalRadio", QStringLiteral("-4"), kBuildRate},
        {"dog leg angle, another type", "verticalRadio", true, "dogLegAngleEdit",
         QStringLiteral("31"), "directionalRadio", QStringLiteral("31"), kDogLegAngle},
        {"dog leg depth, metric units", "verticalRadio", true, "dogLegDepthEdit",
         QStringLiteral("99999"), "metricRadio", QStringLiteral("30480"), kDogLegDepth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sheet for each case keeps a ticked dog leg box or a refused value of the case
        // before from adding to this one's messages.
        sheet.reset();
        Enter();
        Click(On<QRadioButton>(c.type));
        if (c.dogLeg) {
            Click(On<QCheckBox>("dogLegBox"));
        }
        // A sound value first, stored as the edit loses the focus; then the refused one.
        TypeAndLeave(PageEdit(c.edit), QStringLiteral("10"));
        TypeAndLeave(PageEdit(c.edit), c.typed);
        Click(On<QAbstractButton>(c.then));
        // Among the clicks in the table only this one takes the edit under test off the page, so
        // the case returns to its own type before the text is read.
        if (std::string_view(c.then) == "verticalRadio") {
            Click(On<QRadioButton>(c.type));
        }
        EXPECT_EQ(PageEdit(c.edit)->text(), c.shown);
        prompts.boxes.clear();
        EXPECT_FALSE(Next());
        ASSERT_EQ(prompts.boxes.size(), 1u);
        // Only the case's own message is searched for, because edits the case never filled may be
        // refused in the same box.
        EXPECT_NE(prompts.boxes[0].text.find(c.message), std::string::npos)
            << prompts.boxes[0].text;
    }
}

TEST_F(HoleCondPageTest, NextChecksTheHoleAndTheDogLeg) {
    struct Case {
        const char* name;
        const char* type;
        std::vector<QString> values;  // the visible hole edits that can be typed, in order
        bool dogLeg;
        QString dogLegDepth, dogLegAngle;
        std::string message;  // empty: the page is left
    };
    // The hole is about 3001 ft long, so depths of 4000 and 5000 are refused while 2500 and 1500
    // pass. The upper limit of the inclination is exclusive, which the value 60 shows, and an
    // empty edit is refused just as a zero would be.
    const Case cases[] = {
        {"vertical", "verticalRadio", {}, false, "", "", ""},
        {"inclination of 60", "directionalRadio", {"60"}, false, "", "", kInclination},
        {"empty inclination", "directionalRadio", {""}, false, "", "", kInclination},
        {"true vertical depth beyond the measured depth",
         "horizontalRadio",
         {"4000", "8"},
         false,
         "",
         "",
         kTrueVerticalDepth},
        {"build rate of 0", "horizontalRadio", {"2500", "0"}, false, "", "", kBuildRate},
        {"empty build rate and depth",
         "horizontalRadio",
         {"", ""},
         false,
         "",
         "",
         kTrueVerticalDepth + kBuildRate},
        {"horizontal", "horizontalRadio", {"2500", "8"}, false, "", "", ""},
        {"dog leg at depth 0", "verticalRadio", {}, true, "0", "5", kDogLegDepth},
        {"dog leg below the hole", "verticalRadio", {}, true, "5000", "5", kDogLegDepth},
        {"dog leg angle of 31", "verticalRadio", {}, true, "1500", "31", kDogLegAngle},
        {"both dog leg values wrong",
         "directionalRadio",
         {"70"},
         true,
         "-1",
         "31",
         kInclination + kDogLegDepth + kDogLegAngle},
        {"dog leg angle of 0", "verticalRadio", {}, true, "1500", "0", ""},
    };
    // One wizard serves the whole table, and what a case typed is still there for the next. A row
    // must therefore give every value that its own hole type and dog leg setting bring under the
    // checks.
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(On<QRadioButton>(c.type));
        // One value means the inclination in the first edit. Two values go to the second and
        // third, since the first then holds the measured depth, which cannot be typed. An empty
        // list also selects two edits, but the loop below leaves them alone.
        const std::vector<QLineEdit*> holeEdits = c.values.size() == 1
                                                      ? std::vector<QLineEdit*>{First()}
                                                      : std::vector<QLineEdit*>{Second(), Third()};
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            TypeAndLeave(holeEdits[i], c.values[i]);
        }
        // A click toggles the box, so it is made only if the previous case left the other state.
        if (On<QCheckBox>("dogLegBox")->isChecked() != c.dogLeg) {
            Click(On<QCheckBox>("dogLegBox"));
        }
        if (c.dogLeg) {
            TypeAndLeave(DogLegDepth(), c.dogLegDepth);
            TypeAndLeave(DogLegAngle(), c.dogLegAngle);
        }
        prompts.boxes.clear();
        const bool moved = Next();
        // The type and the dog leg flag are stored whatever the checks find.
        EXPECT_EQ(Params().holeType, Page() != nullptr ? Page()->GetHoleType() : Params().holeType);
        EXPECT_EQ(Params().hasDogLeg, c.dogLeg);
        if (c.message.empty()) {
            EXPECT_TRUE(moved) << LastBoxText();
            ClickBack();
            continue;
        }
        EXPECT_FALSE(moved);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
        EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Error);
        // The whole text is compared, which fixes the order of the messages and shows that no
        // further one was added.
        EXPECT_EQ(prompts.boxes[0].text, c.message);
    }
}

TEST_F(HoleCondPageTest, NextStoresTheGeometryOfEachType) {
    Enter();
    const double length = String().GetTotalLength();

    Click(On<QRadioButton>("directionalRadio"));
    TypeAndLeave(First(), QStringLiteral("45"));
    ASSERT_TRUE(Next());
    EXPECT_EQ(Params().holeType, Directional);
    EXPECT_DOUBLE_EQ(Params().GetInclination(), 45.0);
    EXPECT_DOUBLE_EQ(Params().GetMeasuredDepth(), length);
    // The vertical depth is the string length times the cosine of the inclination, taken in
    // radians: 3000.6 ft at 45 degrees gives about 2121.7 ft.
    EXPECT_DOUBLE_EQ(Params().GetTrueVerticalDepth(),
                     length * std::cos(45.0 * Pi() * ONE_OVER_180));
    ClickBack();

    Click(On<QRadioButton>("horizontalRadio"));
    TypeAndLeave(Second(), QStringLiteral("2500"));
    TypeAndLeave(Third(), QStringLiteral("6"));
    ASSERT_TRUE(Next());
    // The measured depth goes in as shown: rounded to the whole foot.
    EXPECT_DOUBLE_EQ(Params().GetMeasuredDepth(), std::round(length));
    EXPECT_DOUBLE_EQ(Params().GetTrueVerticalDepth(), 2500.0);
    EXPECT_DOUBLE_EQ(Params().GetBuildRate(), 6.0);
    ClickBack();

    // Back to vertical: the build rate and the inclination are cleared.
    Click(On<QRadioButton>("verticalRadio"));
    ASSERT_TRUE(Next());
    EXPECT_DOUBLE_EQ(Params().GetBuildRate(), 0.0);
    EXPECT_DOUBLE_EQ(Params().GetInclination(), 0.0);
    // A vertical hole is as deep as the string is long, and both depths return to the exact 3000.6
    // ft, not to the 3001 left by the horizontal hole.
    EXPECT_DOUBLE_EQ(Params().GetMeasuredDepth(), length);
    EXPECT_DOUBLE_EQ(Params().GetTrueVerticalDepth(), length);
}

TEST_F(HoleCondPageTest, MetricDepthsAreStoredInFeet) {
    Enter();
    Click(On<QRadioButton>("metricRadio"));
    Click(On<QRadioButton>("horizontalRadio"));
    TypeAndLeave(Second(), QStringLiteral("700"));
    // Read before Next: leaving the edit is enough to store the depth, converted to about 2297 ft.
    EXPECT_DOUBLE_EQ(Params().GetTrueVerticalDepth(), 700 * M_TO_FT);
    TypeAndLeave(Third(), QStringLiteral("3"));
    Click(On<QCheckBox>("dogLegBox"));
    // 900 m is about 2953 ft, just inside the hole, so Next can accept it.
    TypeAndLeave(DogLegDepth(), QStringLiteral("900"));
    EXPECT_DOUBLE_EQ(Params().GetDogLegDepth(), 900 * M_TO_FT);
    TypeAndLeave(DogLegAngle(), QStringLiteral("12"));
    ASSERT_TRUE(Next()) << LastBoxText();
    // The build rate is one number whatever its caption says.
    EXPECT_DOUBLE_EQ(Params().GetBuildRate(), 3.0);
    ClickBack();
    // The job holds feet, so these texts have been converted back; they must match what was typed,
    // with no trace of the two conversions.
    EXPECT_EQ(Second()->text(), QStringLiteral("700"));
    EXPECT_EQ(DogLegDepth()->text(), QStringLiteral("900"));
    Click(On<QRadioButton>("imperialRadio"));
    // The build rate stays 3 when the units change, unlike the depths.
    EXPECT_EQ(Third()->text(), QStringLiteral("3"));

    // A metric dog leg of 1000 m lies below the hole of about 3002 ft.
    Click(On<QRadioButton>("metricRadio"));
    TypeAndLeave(DogLegDepth(), QStringLiteral("1000"));
    EXPECT_FALSE(Next());
    EXPECT_EQ(LastBoxText(), kDogLegDepth);
}

TEST_F(HoleCondPageTest, StartsFromTheLoadedRecordOnlyForACurrentVersionFile) {
    struct Case {
        std::string_view version;
        const char* checked;
        bool dogLeg;
    };
    // The current file brings back its horizontal hole and dog leg. With the older tag the page
    // falls back on the sheet's default type, directional, and leaves the dog leg box unticked.
    for (const Case c : {Case{kCurrentVersionTag, "horizontalRadio", true},
                         Case{kVersionTagV12, "directionalRadio", false}}) {
        SCOPED_TRACE(std::string(c.version));
        // A job with a horizontal hole and a dog leg, saved and then tagged with the version.
        zaltest::JobHarness writer(install.Path());
        zaltest::BuildMixedString(writer.job.GetDrillString());
        zaltest::SetSampleParams(writer.job.GetDrillingParams());
        // Set after the sample values so that they cannot replace it.
        writer.job.GetDrillingParams().holeType = Horizontal;
        std::string bytes = zaltest::JobBytes(writer.job);
        // The first byte holds the length of the version tag and the tag follows it, hence the
        // comparison from position 1.
        ASSERT_EQ(bytes.compare(1, kCurrentVersionTag.size(), kCurrentVersionTag), 0);
        if (c.version != kCurrentVersionTag) {
            // Without the three hole-condition values, as the older version wrote it.
            const std::size_t tail = 4 + 4 + 8 + 4 + 8 + 8;
            // The last 36 bytes begin with the three values to drop, 4 + 4 + 8 = 16 bytes, and the
            // 20 after them must stay. Of a file of 1000 bytes, 0 to 963 and 980 to 999 are kept.
            bytes = bytes.substr(0, bytes.size() - tail) + bytes.substr(bytes.size() - 20);
            // The length byte is written anew together with the tag, because a reader would
            // otherwise take the wrong number of characters if the two tags differ in length.
            bytes = std::string(1, static_cast<char>(c.version.size())) + std::string(c.version) +
                    bytes.substr(1 + kCurrentVersionTag.size());
        }
        const std::filesystem::path file = install / "job.da";
        zaltest::WriteBytes(file, bytes);

        // Without this the assignment would build the new sheet while the old one was still alive
        // on the same store and prompts.
        sheet.reset();
        sheet = std::make_unique<CZalSheet>(store, prompts, help, sound, true);
        sheet->installFolder = install.Path();
        // Deliberately not the type written to the file, so that the checked button tells whether
        // the file or the default decided.
        sheet->defaultHoleType = Directional;
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        Click(Find<QRadioButton>("loadExistingRadio"));
        // The answer to the file dialog has to be queued before Next, which asks for it.
        prompts.openPaths.push_back(file);
        ClickNext();
        ASSERT_EQ(sheet->currentId(), CZalSheet::kBuildPage) << LastBoxText();
        MoveOnTo(CZalSheet::kHoleCondPage);
        EXPECT_TRUE(On<QRadioButton>(c.checked)->isChecked());
        EXPECT_EQ(On<QCheckBox>("dogLegBox")->isChecked(), c.dogLeg);
    }
}

}  // namespace
