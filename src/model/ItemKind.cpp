/*
 * Builds a table at compile time with one row of traits per kind code, and finds rows by code.
 * Each builder function starts from a default KindTraits and sets only what its family needs, so
 * what it leaves out stays None, false or zero. KindTraitsOf falls back to an all-default row for
 * an unknown code, which lets the shorthands read a field without checking whether the lookup
 * succeeded.
 */
#include "model/ItemKind.h"

#include <array>

namespace {

// Effective steel densities of the pipe kinds, lb/in^3.
constexpr double kDrillPipeDensity = 0.313;
// CPipeItem::SetPipe divides the pipe's weight by its density, so a higher figure here means less
// steel and a wider bore for the same diameter and weight.
constexpr double kHeavyWeightDensity = 0.331;
constexpr double kDrillCollarDensity = 0.2836;
// Deliberately one unit in the last place above 0.3187664: the bores must match to the last bit.
constexpr double kMonelCollarDensity = 0.31876640000000006;

// Drawing length per foot of section: pipe at scale, tools twelve times, the bit fifty times.
constexpr double kPipeDrawing = 1.0;
// A 5 ft tool is drawn 60 long, the same as 60 ft of pipe.
constexpr double kToolDrawing = 12.0;
constexpr double kBitDrawing = 50.0;

// The variants table records are given: gauge tools by kind, bits one.
constexpr std::int32_t kStabilizerVariant = 1;
// Variants do not follow the kind codes: the roller reamer is kind 6 with variant 2, the taper
// blade reamer kind 5 with variant 3.
constexpr std::int32_t kRollerReamerVariant = 2;
constexpr std::int32_t kTaperReamerVariant = 3;
constexpr std::int32_t kKeyseatWiperVariant = 4;
constexpr std::int32_t kBitBullVariant = 5;
constexpr std::int32_t kBitVariant = 1;

constexpr KindTraits Pipe(std::int32_t kind, const char* caption, bool collar, double density) {
    KindTraits t;
    t.kind = kind;
    t.caption = caption;
    t.recordClass = RecordClass::Pipe;
    t.length = LengthRule::Joints;
    // Of the four rows built here, only the monel collar passes this test and counts as jewellery.
    t.jewellery = kind != DrillPipe && kind != HeavyWeight && kind != DrillCollar;
    t.jewelleryFeet = JewelleryFeet::Joints;
    t.connectionOD = ConnectionODRule::Own;
    t.fit = collar ? FitRole::Collar : FitRole::Target;
    t.builtConnectionOD = collar ? BuiltConnectionOD::FromBody : BuiltConnectionOD::FromConnection;
    // A collar's connection diameter comes from its body, so it is not open to change.
    t.takesConnectionOD = !collar;
    t.drawingFactor = kPipeDrawing;
    t.steelDensity = density;
    t.addSizeFamily = AddSizeFamily::Pipe;
    return t;
}

// Gauge tools share every trait except code, caption and table variant.
constexpr KindTraits Gauge(std::int32_t kind, const char* caption, std::int32_t variant) {
    KindTraits t;
    t.kind = kind;
    t.caption = caption;
    t.recordClass = RecordClass::Gauge;
    t.length = LengthRule::PieceInches;
    t.jewellery = true;
    // A 70 in piece counts 5 ft, as 70 / 12 = 5.83 is truncated.
    t.jewelleryFeet = JewelleryFeet::InchesToFeet;
    t.connectionOD = ConnectionODRule::Own;
    t.fit = FitRole::Target;
    t.builtConnectionOD = BuiltConnectionOD::FromConnection;
    t.takesConnectionOD = true;
    t.drawingFactor = kToolDrawing;
    t.tableVariant = variant;
    t.addSizeFamily = AddSizeFamily::Tool;
    return t;
}

constexpr KindTraits ShockToolTraits() {
    KindTraits t;
    t.kind = ShockTool;
    t.caption = "Shock Tool";
    t.recordClass = RecordClass::ShockTool;
    t.length = LengthRule::PieceFeet;
    t.jewellery = true;
    t.jewelleryFeet = JewelleryFeet::WholeFeet;
    // The body diameter stands for the connection, so builtConnectionOD and takesConnectionOD keep
    // their defaults.
    t.connectionOD = ConnectionODRule::Body;
    t.fit = FitRole::Collar;
    t.drawingFactor = kToolDrawing;
    t.addSizeFamily = AddSizeFamily::Tool;
    return t;
}

// Mud motors and motor buddies; the user item differs in more ways (UserItemTraits).
constexpr KindTraits Motor(std::int32_t kind, const char* caption, bool inches) {
    KindTraits t;
    t.kind = kind;
    t.caption = caption;
    t.recordClass = RecordClass::Motor;
    t.length = inches ? LengthRule::PieceInches : LengthRule::PieceFeet;
    t.jewellery = true;
    // Inches are truncated before the division: 300.5 in becomes 300 in, then 25 ft.
    t.jewelleryFeet = inches ? JewelleryFeet::WholeInchesToFeet : JewelleryFeet::WholeFeet;
    t.connectionOD = ConnectionODRule::Body;
    t.fit = FitRole::Collar;
    t.builtConnectionOD = BuiltConnectionOD::FromConnection;
    t.drawingFactor = kToolDrawing;
    t.addSizeFamily = AddSizeFamily::Tool;
    return t;
}

constexpr KindTraits UserItemTraits() {
    // Starts as a motor measured in feet; the lines below then override what differs. The fit role
    // stays Collar.
    KindTraits t = Motor(UserItem, "", false);
    t.connectionOD = ConnectionODRule::Own;
    t.takesConnectionOD = true;
    t.nameWithoutCaption = true;
    t.addSizeFamily = AddSizeFamily::UserItem;
    return t;
}

// Apart from code and caption, this differs from a gauge tool only in record class, drawing
// factor, table variant and dialog family.
constexpr KindTraits BitTraits() {
    KindTraits t;
    t.kind = DrillingBit;
    t.caption = "Drilling Bit";
    t.recordClass = RecordClass::Bit;
    t.length = LengthRule::PieceInches;
    t.jewellery = true;
    t.jewelleryFeet = JewelleryFeet::InchesToFeet;
    t.connectionOD = ConnectionODRule::Own;
    t.fit = FitRole::Target;
    t.builtConnectionOD = BuiltConnectionOD::FromConnection;
    t.takesConnectionOD = true;
    t.drawingFactor = kBitDrawing;
    t.tableVariant = kBitVariant;
    t.addSizeFamily = AddSizeFamily::Bit;
    return t;
}

// The connection table is no kind of section: it only has its dialog.
constexpr KindTraits ConnectionTraits() {
    KindTraits t;
    // recordClass stays None, so HasRecordClass answers false for this code although it has a row.
    t.kind = kConnectionKind;
    t.addSizeFamily = AddSizeFamily::Connection;
    return t;
}

// The order of rows is free because lookup goes by code, but codes must be unique: the first match
// wins. The array's size follows from the list.
constexpr std::array kKindTraits = {
    Pipe(DrillPipe, "Drill Pipe", false, kDrillPipeDensity),
    Pipe(HeavyWeight, "Heavy Weight", false, kHeavyWeightDensity),
    Pipe(DrillCollar, "Drill Collar", true, kDrillCollarDensity),
    Gauge(Stabilizer, "Stabilizer", kStabilizerVariant),
    Gauge(TaperBladeReamer, "Taper Blade Reamer", kTaperReamerVariant),
    Gauge(RollerReamer, "Roller Reamer", kRollerReamerVariant),
    Gauge(KeyseatWiper, "Keyseat Wiper", kKeyseatWiperVariant),
    ShockToolTraits(),
    Pipe(MonelCollar, "Monel Collar", true, kMonelCollarDensity),
    Motor(MudMotor, "Mud Motor", true),
    Motor(MotorBuddy, "Motor Buddy", false),
    Gauge(BitBull, "Bit Bull", kBitBullVariant),
    BitTraits(),
    UserItemTraits(),
    ConnectionTraits(),
};

// Its kind is 0, a code no row of the table uses.
constexpr KindTraits kNoKind{};

}  // namespace

const KindTraits& KindTraitsOf(std::int32_t kind) {
    // The codes have gaps (1 to 12, 40, 50, 51), so they cannot serve as an index. The returned
    // reference points to a constant that lives as long as the program.
    for (const KindTraits& traits : kKindTraits) {
        if (traits.kind == kind) {
            return traits;
        }
    }
    return kNoKind;
}

const char* KindCaption(std::int32_t kind) {
    return KindTraitsOf(kind).caption;
}
