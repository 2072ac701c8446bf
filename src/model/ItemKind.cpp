/*
 * Builds, at compile time, one constant row of traits per kind code and answers lookups from that
 * table. A builder for each family fills in what its kinds share, and small wrappers add the table
 * file or another title. A trait that a builder leaves out keeps its default from KindTraits,
 * mostly None, false or zero, so an omission there is a statement about the kind. Lookups hand out
 * references into constants that live as long as the program, so callers may keep them.
 */
#include "model/ItemKind.h"

#include <array>

namespace {

// Effective steel densities of the pipe kinds, lb/in^3.
constexpr double kDrillPipeDensity = 0.313;
constexpr double kHeavyWeightDensity = 0.331;
constexpr double kDrillCollarDensity = 0.2836;
// Deliberately one unit in the last place above 0.3187664: the bores must match to the last bit.
constexpr double kMonelCollarDensity = 0.31876640000000006;

// Drawing length per foot of section: pipe at scale, tools twelve times, the bit fifty times.
constexpr double kPipeDrawing = 1.0;
// A 5 ft tool is drawn 60 long where 5 ft of pipe is drawn 5 long.
constexpr double kToolDrawing = 12.0;
constexpr double kBitDrawing = 50.0;

// The variants table records are given: gauge tools by kind, bits one.
constexpr std::int32_t kStabilizerVariant = 1;
// The variants do not follow the kind codes: the roller reamer is kind 6 with variant 2, the taper
// reamer kind 5 with variant 3.
constexpr std::int32_t kRollerReamerVariant = 2;
constexpr std::int32_t kTaperReamerVariant = 3;
constexpr std::int32_t kKeyseatWiperVariant = 4;
constexpr std::int32_t kBitBullVariant = 5;
constexpr std::int32_t kBitVariant = 1;

// The collar flag moves four traits together: a collar does not warn on buckling, hands its
// connection diameter down the string, is built with its body diameter and refuses a later change.
// Other pipe does the opposite in each.
constexpr KindTraits Pipe(std::int32_t kind, const char* caption, bool collar, double density) {
    KindTraits t;
    t.kind = kind;
    t.caption = caption;
    t.tableTitle = caption;
    t.tableFields = kPipeTableFields;
    t.drillPipe = kind == DrillPipe;
    t.bucklingWarns = !collar;
    t.recordClass = RecordClass::Pipe;
    t.length = LengthRule::Joints;
    // Of the four kinds built here, this leaves only the Monel collar as jewellery.
    t.jewellery = kind != DrillPipe && kind != HeavyWeight && kind != DrillCollar;
    t.jewelleryFeet = JewelleryFeet::Joints;
    t.connectionOD = ConnectionODRule::Own;
    t.fit = collar ? FitRole::Collar : FitRole::Target;
    t.builtConnectionOD = collar ? BuiltConnectionOD::FromBody : BuiltConnectionOD::FromConnection;
    t.takesConnectionOD = !collar;
    t.drawingFactor = kPipeDrawing;
    t.steelDensity = density;
    t.addSizeFamily = AddSizeFamily::Pipe;
    return t;
}

// The record's length is in inches, so both length rules must be the inch ones: a 66 in tool is
// 5.5 ft long and counts as 5 ft of jewellery height.
constexpr KindTraits Gauge(std::int32_t kind, const char* caption, std::int32_t variant) {
    KindTraits t;
    t.kind = kind;
    t.caption = caption;
    t.tableTitle = caption;
    t.tableFields = kToolTableFields;
    t.bladeTool = true;
    t.recordClass = RecordClass::Gauge;
    t.length = LengthRule::PieceInches;
    t.jewellery = true;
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

// The body diameter stands for the connection, so the source of a built connection diameter stays
// None and takesConnectionOD stays false.
constexpr KindTraits ShockToolTraits() {
    KindTraits t;
    t.kind = ShockTool;
    t.caption = "Shock Tool";
    // Reads the caption, so the caption must be set first.
    t.tableTitle = t.caption;
    t.tableFields = kToolTableFields;
    t.vibrationTool = true;
    t.recordClass = RecordClass::ShockTool;
    t.length = LengthRule::PieceFeet;
    t.jewellery = true;
    t.jewelleryFeet = JewelleryFeet::WholeFeet;
    t.connectionOD = ConnectionODRule::Body;
    t.fit = FitRole::Collar;
    t.drawingFactor = kToolDrawing;
    t.addSizeFamily = AddSizeFamily::Tool;
    return t;
}

// Mud motors and motor buddies; the user item differs in more ways (UserItemTraits).
constexpr KindTraits Motor(std::int32_t kind, const char* caption, bool inches) {
    // The inches flag picks the length rule and the jewellery rule as a pair; mixing them would
    // read one record length in two units. With inches, 66.7 is cut to 66 and then to 5 whole
    // feet.
    KindTraits t;
    t.kind = kind;
    t.caption = caption;
    t.tableTitle = caption;
    t.tableFields = kToolTableFields;
    t.recordClass = RecordClass::Motor;
    t.length = inches ? LengthRule::PieceInches : LengthRule::PieceFeet;
    t.jewellery = true;
    t.jewelleryFeet = inches ? JewelleryFeet::WholeInchesToFeet : JewelleryFeet::WholeFeet;
    t.connectionOD = ConnectionODRule::Body;
    t.fit = FitRole::Collar;
    // The record is still given the chosen connection's diameter, although the rule above makes
    // the body diameter stand for the section's connection.
    t.builtConnectionOD = BuiltConnectionOD::FromConnection;
    t.drawingFactor = kToolDrawing;
    t.addSizeFamily = AddSizeFamily::Tool;
    return t;
}

constexpr KindTraits UserItemTraits() {
    // Starts as a motor measured in feet with an empty caption. Motor copies that caption into the
    // table title, so the title has to be set again below.
    KindTraits t = Motor(UserItem, "", false);
    t.connectionOD = ConnectionODRule::Own;
    t.takesConnectionOD = true;
    t.nameWithoutCaption = true;
    t.tableTitle = "User Defined";
    t.addSizeFamily = AddSizeFamily::UserItem;
    return t;
}

// Connection traits match those of the gauge tools, but the bit is no blade tool, so the distance
// rule for blade tools does not look for it.
constexpr KindTraits BitTraits() {
    KindTraits t;
    t.kind = DrillingBit;
    t.caption = "Drilling Bit";
    t.tableTitle = t.caption;
    t.tableFields = kBitTableFields;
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
    // The record class stays None, which is how HasRecordClass tells this row from a kind of
    // section even though KindTraitsOf finds it.
    KindTraits t;
    t.kind = kConnectionKind;
    t.tableTitle = "Connection";
    t.tableFields = kConnectionTableFields;
    t.addSizeFamily = AddSizeFamily::Connection;
    return t;
}

// A kind's row with the file of its item table.
constexpr KindTraits WithTable(KindTraits t, const char* file) {
    // The row comes in by value and goes out changed, so wrappers can be nested inside the
    // constant table.
    t.tableFile = file;
    return t;
}

// A kind's row with the title its table shows, where that differs from the caption.
constexpr KindTraits TableTitled(KindTraits t, const char* title) {
    // The caption is left alone: sections still read "Taper Blade Reamer" while the table shows
    // "Taper Reamer".
    t.tableTitle = title;
    return t;
}

// In the order the tables are loaded, which is the order the wizard lists them in.
constexpr std::array kKindTraits = {
    WithTable(Pipe(DrillPipe, "Drill Pipe", false, kDrillPipeDensity), "ds.ztab"),
    WithTable(Pipe(HeavyWeight, "Heavy Weight", false, kHeavyWeightDensity), "hw.ztab"),
    WithTable(Pipe(DrillCollar, "Drill Collar", true, kDrillCollarDensity), "dc.ztab"),
    WithTable(Pipe(MonelCollar, "Monel Collar", true, kMonelCollarDensity), "mdc.ztab"),
    WithTable(Gauge(Stabilizer, "Stabilizer", kStabilizerVariant), "stab.ztab"),
    WithTable(Gauge(RollerReamer, "Roller Reamer", kRollerReamerVariant), "rream.ztab"),
    WithTable(TableTitled(Gauge(TaperBladeReamer, "Taper Blade Reamer", kTaperReamerVariant),
                          "Taper Reamer"),
              "tbream.ztab"),
    WithTable(Gauge(KeyseatWiper, "Keyseat Wiper", kKeyseatWiperVariant), "wipe.ztab"),
    WithTable(ShockToolTraits(), "shock.ztab"),
    WithTable(Motor(MudMotor, "Mud Motor", true), "mud.ztab"),
    WithTable(Motor(MotorBuddy, "Motor Buddy", false), "budd.ztab"),
    WithTable(Gauge(BitBull, "Bit Bull", kBitBullVariant), "bull.ztab"),
    WithTable(BitTraits(), "bit.ztab"),
    WithTable(UserItemTraits(), "user.ztab"),
    WithTable(ConnectionTraits(), "conn.ztab"),
};

constexpr KindTraits kNoKind{};

}  // namespace

// The codes have gaps, such as 12 to 40, so the row is searched for and not indexed. An unknown
// code yields the empty row, which spares callers a null check.
const KindTraits& KindTraitsOf(std::int32_t kind) {
    for (const KindTraits& traits : kKindTraits) {
        if (traits.kind == kind) {
            return traits;
        }
    }
    return kNoKind;
}

// Includes the connection row, so a loop meant for section kinds has to look at recordClass.
std::span<const KindTraits> AllKindTraits() {
    return kKindTraits;
}

// Gives an empty string, not null, for the user item, the connection table and unknown codes.
const char* KindCaption(std::int32_t kind) {
    return KindTraitsOf(kind).caption;
}
