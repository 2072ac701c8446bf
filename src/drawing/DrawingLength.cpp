#include "drawing/DrawingLength.h"

#include "model/DrillString.h"
#include "model/ItemKind.h"

namespace {

constexpr double kPipeDrawingFactor = 1.0;
constexpr double kToolDrawingFactor = 12.0;
constexpr double kBitDrawingFactor = 50.0;

double DrawingFactor(int kind) {
    switch (kind) {
        case DrillPipe:
        case HeavyWeight:
        case DrillCollar:
        case MonelCollar:
            return kPipeDrawingFactor;
        case Stabilizer:
        case TaperBladeReamer:
        case RollerReamer:
        case KeyseatWiper:
        case ShockTool:
        case MudMotor:
        case MotorBuddy:
        case BitBull:
        case UserItem:
            return kToolDrawingFactor;
        case DrillingBit:
            return kBitDrawingFactor;
        default:
            return 0.0;
    }
}

}  // namespace

double SectionDrawingLength(const CDrillString& drillString, int index) {
    return drillString.GetSectionLength(index) * DrawingFactor(drillString.GetSectionKind(index));
}

double DrawingLength(const CDrillString& drillString) {
    double total = 0.0;
    for (int i = 0; i < drillString.GetSectionCount(); ++i) {
        total += SectionDrawingLength(drillString, i);
    }
    return total;
}
