#include "analysis/TopOfJewellery.h"

#include <cstdint>

#include "analysis/Truncation.h"
#include "base/Units.h"
#include "model/ComponentItem.h"
#include "model/DrillString.h"
#include "model/ItemKind.h"

namespace {

// The height of one section in whole feet as the lowest jar point counts it: every joint of
// a pipe section, but a single piece of any other kind whatever the quantity.
std::int64_t SectionJewelleryFeet(const CDrillString& string, int n) {
    const KindTraits& traits = KindTraitsOf(string.GetSectionKind(n));
    if (traits.jewelleryFeet == JewelleryFeet::Joints) {
        return static_cast<std::int64_t>(string.GetSectionQuantity(n)) * PIPE_JOINT_FEET;
    }
    const CComponentItem* item = string.GetSectionItem(n);
    if (item == nullptr || item->GetRecordClass() != traits.recordClass) {
        return 0;
    }
    const double pieceLength = item->GetFigures().pieceLength;
    switch (traits.jewelleryFeet) {
        case JewelleryFeet::InchesToFeet:
            return zal::TruncateToInt32(pieceLength / FT_TO_IN);
        case JewelleryFeet::WholeInchesToFeet:
            // Inches truncated first, then whole feet by integer division.
            return zal::TruncateToInt32(pieceLength) / INCHES_PER_FOOT;
        case JewelleryFeet::WholeFeet:
            return zal::TruncateToInt32(pieceLength);
        case JewelleryFeet::Joints:
        case JewelleryFeet::None:
            break;
    }
    return 0;
}

}  // namespace

StringPosition FindTopOfJewellery(const CDrillString& string) {
    const int count = string.GetSectionCount();
    int above = count - 1;
    for (int n = 0; n < count; ++n) {
        if (KindTraitsOf(string.GetSectionKind(n)).jewellery) {
            above = n - 1;
            break;
        }
    }
    std::int64_t length = 0;
    for (int n = count - 1; n > above; --n) {
        length += SectionJewelleryFeet(string, n);
    }
    if (above < 0) {
        return {zal::ClampToInt32(length), 0, -1, -1};
    }
    return {zal::ClampToInt32(length), 0, string.GetSectionKind(above), above};
}
