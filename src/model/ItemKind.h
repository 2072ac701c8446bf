#pragma once

#include <cstdint>
#include <span>

// Component kind codes. They are not contiguous. What follows from a kind (record class,
// lengths, connection diameter, jewellery, drawing, tables, dialogs) is read from its row of
// traits (KindTraitsOf); only rules about one named kind (the bit, drill pipe) compare codes.
enum ItemKind : std::int32_t {
    DrillPipe = 1,
    HeavyWeight = 2,
    DrillCollar = 3,
    Stabilizer = 4,
    TaperBladeReamer = 5,
    RollerReamer = 6,
    KeyseatWiper = 7,
    ShockTool = 8,
    MonelCollar = 9,
    MudMotor = 10,
    MotorBuddy = 11,
    BitBull = 12,
    DrillingBit = 50,
    UserItem = 51,
};

// The item database's code for the connection table; not a kind of string section.
inline constexpr std::int32_t kConnectionKind = 40;

// Fields per line of the item tables: pipe (name, OD, weight per foot), the tools (name, two
// diameters, length, weight), the bit (name, hole size, length, weight) and the connection
// (name, smallest and largest OD). The record classes read their field counts from here.
inline constexpr int kPipeTableFields = 3;
inline constexpr int kToolTableFields = 5;
inline constexpr int kBitTableFields = 4;
inline constexpr int kConnectionTableFields = 3;

// Joints of the pipe kinds are 30 ft long; pipe tables carry no length.
inline constexpr double kJointLengthFt = 30.0;

// The record class that holds a section of the kind.
enum class RecordClass {
    None,       // the code has no record class
    Pipe,       // CPipeItem
    Gauge,      // CGaugeItem
    ShockTool,  // CShockToolItem
    Motor,      // CMotorItem
    Bit,        // CBitItem
};

// How a section's length and weights follow from its record.
enum class LengthRule {
    None,
    Joints,       // quantity x 30 ft joints, weight per foot from the record
    PieceInches,  // pieces whose length the record holds in inches
    PieceFeet,    // pieces whose length the record holds in feet
};

// How the lowest jar point counts the height of a section in whole feet.
enum class JewelleryFeet {
    None,               // counts nothing
    Joints,             // every joint, 30 ft each
    InchesToFeet,       // one piece: its length in inches over 12, truncated
    WholeInchesToFeet,  // one piece: its length truncated to inches, then whole feet
    WholeFeet,          // one piece: its length in feet, truncated
};

// Which diameter stands for the section's connection.
enum class ConnectionODRule {
    None,
    Own,   // the record's own connection diameter
    Body,  // the body diameter: the kind has no connection diameter of its own
};

// What FitConnections does with a section of the kind.
enum class FitRole {
    None,
    Collar,  // passes its connection diameter down the string
    Target,  // takes the connection diameter of the collar above it
};

// Where a section's connection diameter comes from when it is built from a table record.
enum class BuiltConnectionOD {
    None,
    FromConnection,  // the chosen connection's standard diameter
    FromBody,        // the table record's own outside diameter (collars are cut with it)
};

// The family of dialog that adds a size to the kind's table.
enum class AddSizeFamily { None, Pipe, Tool, Bit, Connection, UserItem };

// Everything that depends on a kind code, in one row.
struct KindTraits {
    std::int32_t kind = 0;
    // The caption in section names ("Drill Pipe", ...); empty for the user item and for codes
    // without a record class.
    const char* caption = "";
    RecordClass recordClass = RecordClass::None;
    LengthRule length = LengthRule::None;
    // Part of the bottom-hole jewellery (everything but drill pipe, heavy weight and drill
    // collars): the first such section from the top marks the jewellery's top.
    bool jewellery = false;
    JewelleryFeet jewelleryFeet = JewelleryFeet::None;
    ConnectionODRule connectionOD = ConnectionODRule::None;
    FitRole fit = FitRole::None;
    BuiltConnectionOD builtConnectionOD = BuiltConnectionOD::None;
    // SetSectionConnectionOD changes the record's connection diameter.
    bool takesConnectionOD = false;
    // A section name is the record's name alone, without the caption.
    bool nameWithoutCaption = false;
    double drawingFactor = 0.0;     // drawing length per foot of section length
    std::int32_t tableVariant = 0;  // the variant a table record of the kind is given
    double steelDensity = 0.0;      // lb/in^3, pipe kinds only
    AddSizeFamily addSizeFamily = AddSizeFamily::None;
    // The kind's item table: its file under Data/, its title in the wizard and its fields per
    // line; no file for a code without a table.
    const char* tableFile = nullptr;
    const char* tableTitle = "";
    int tableFields = 0;
    // What the placement check's rules look for: a blade tool (stabilizer, reamer, wiper, bit
    // bull) keeps its distance from the jar, a vibration tool (the shock tool) stands below it,
    // the jar keeps its distance from the drill pipe, and pipe that buckles beside the jar
    // (drill pipe, heavy weight) is a warning where collars and tools, which routinely pass the
    // limits, are a note.
    bool bladeTool = false;
    bool vibrationTool = false;
    bool drillPipe = false;
    bool bucklingWarns = false;
};

// The row of the kind; a row of Nones (recordClass None) for a code that is not a kind.
const KindTraits& KindTraitsOf(std::int32_t kind);
// Every row, in the order the item database loads the kinds' tables (the connection last).
std::span<const KindTraits> AllKindTraits();

// Shorthands over the traits.
const char* KindCaption(std::int32_t kind);
inline RecordClass RecordClassOf(std::int32_t kind) {
    return KindTraitsOf(kind).recordClass;
}
inline bool IsPipeKind(std::int32_t kind) {
    return RecordClassOf(kind) == RecordClass::Pipe;
}
inline bool IsGaugeKind(std::int32_t kind) {
    return RecordClassOf(kind) == RecordClass::Gauge;
}
inline bool IsMotorKind(std::int32_t kind) {
    return RecordClassOf(kind) == RecordClass::Motor;
}
inline bool HasRecordClass(std::int32_t kind) {
    return RecordClassOf(kind) != RecordClass::None;
}
