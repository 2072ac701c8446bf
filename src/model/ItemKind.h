#pragma once

#include <cstdint>

// Component kind codes. They are not contiguous, and every decision by kind uses these values.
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

// Joints of the pipe kinds are 30 ft long; pipe tables carry no length.
inline constexpr double kJointLengthFt = 30.0;

// The caption of a kind in section names ("Drill Pipe", "Taper Blade Reamer", ...); empty for
// the user item and for codes without a record class.
const char* KindCaption(std::int32_t kind);

// Kinds 1, 2, 3 and 9 (CPipeItem).
bool IsPipeKind(std::int32_t kind);
// Kinds 4, 5, 6, 7 and 12 (CGaugeItem).
bool IsGaugeKind(std::int32_t kind);
// Kinds 10, 11 and 51 (CMotorItem).
bool IsMotorKind(std::int32_t kind);
// True for every code that has a record class.
bool HasRecordClass(std::int32_t kind);
