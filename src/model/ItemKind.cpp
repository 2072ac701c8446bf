#include "model/ItemKind.h"

const char* KindCaption(std::int32_t kind) {
    switch (kind) {
        case DrillPipe:
            return "Drill Pipe";
        case HeavyWeight:
            return "Heavy Weight";
        case DrillCollar:
            return "Drill Collar";
        case Stabilizer:
            return "Stabilizer";
        case TaperBladeReamer:
            return "Taper Blade Reamer";
        case RollerReamer:
            return "Roller Reamer";
        case KeyseatWiper:
            return "Keyseat Wiper";
        case ShockTool:
            return "Shock Tool";
        case MonelCollar:
            return "Monel Collar";
        case MudMotor:
            return "Mud Motor";
        case MotorBuddy:
            return "Motor Buddy";
        case BitBull:
            return "Bit Bull";
        case DrillingBit:
            return "Drilling Bit";
        default:
            return "";
    }
}

bool IsPipeKind(std::int32_t kind) {
    return kind == DrillPipe || kind == HeavyWeight || kind == DrillCollar || kind == MonelCollar;
}

bool IsGaugeKind(std::int32_t kind) {
    return kind == Stabilizer || kind == TaperBladeReamer || kind == RollerReamer ||
           kind == KeyseatWiper || kind == BitBull;
}

bool IsMotorKind(std::int32_t kind) {
    return kind == MudMotor || kind == MotorBuddy || kind == UserItem;
}

bool HasRecordClass(std::int32_t kind) {
    return IsPipeKind(kind) || IsGaugeKind(kind) || IsMotorKind(kind) || kind == ShockTool ||
           kind == DrillingBit;
}
