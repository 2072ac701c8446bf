/*
 * Turns a record class into a new record object owned by the caller; a load starts here and then
 * lets the record's own Serialize fill it.
 */
#include "model/ComponentItem.h"

#include "model/BitItem.h"
#include "model/GaugeItem.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

std::unique_ptr<CComponentItem> NewRecord(RecordClass recordClass, std::int32_t variant) {
    switch (recordClass) {
        case RecordClass::Pipe:
            return std::make_unique<CPipeItem>();
        case RecordClass::Gauge:
            return std::make_unique<CGaugeItem>(variant);
        case RecordClass::ShockTool:
            return std::make_unique<CShockToolItem>();
        case RecordClass::Motor:
            return std::make_unique<CMotorItem>();
        case RecordClass::Bit:
            return std::make_unique<CBitItem>(variant);
        // Leads to the same null as a value outside the enum.
        case RecordClass::None:
            break;
    }
    return nullptr;
}
