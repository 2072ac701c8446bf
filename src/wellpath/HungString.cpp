#include "wellpath/HungString.h"

#include <cmath>

#include "model/BitItem.h"
#include "model/DrillString.h"
#include "model/PhysicalBounds.h"

namespace {

double HoleSizeOfBit(const CDrillString& string) {
    const int last = string.GetSectionCount() - 1;
    if (last < 0) {
        return 0;
    }
    const auto* bit = dynamic_cast<const CBitItem*>(string.GetSectionItem(last));
    return bit != nullptr ? bit->GetHoleSize() : 0;
}

int PiecesPerJoint(double jointLength, double maxElementLength) {
    return jointLength > maxElementLength
               ? static_cast<int>(std::ceil(jointLength / maxElementLength))
               : 1;
}

// How many elements the string is cut into, so that they are made in one allocation.
std::size_t ElementCount(const CDrillString& string, double maxElementLength) {
    std::size_t count = 0;
    for (int n = 0; n < string.GetSectionCount(); ++n) {
        const int quantity = string.GetSectionQuantity(n);
        if (quantity > 0) {
            count += static_cast<std::size_t>(quantity) *
                     static_cast<std::size_t>(
                         PiecesPerJoint(string.GetSectionLength(n) / quantity, maxElementLength));
        }
    }
    return count;
}

}  // namespace

HungString HangString(const CDrillString& string, double buoyancyFactor, double bitDepth,
                      double maxElementLength) {
    HungString hung;
    hung.bitDepth = bitDepth;
    hung.holeSize = HoleSizeOfBit(string);
    const double total = string.GetTotalLength();
    if (!(total > 0) || !std::isfinite(total)) {
        hung.error = "the drill string has no length";
        return hung;
    }
    // A string a hair longer than the bit depth (rounding of the lengths) still hangs.
    if (total > bitDepth + 0.01) {
        hung.error = "the drill string (" + BoundsNumberText(total) +
                     " ft) is longer than the bit depth (" + BoundsNumberText(bitDepth) + " ft)";
        return hung;
    }
    hung.elements.reserve(ElementCount(string, maxElementLength));
    double md = bitDepth;
    for (int n = string.GetSectionCount() - 1; n >= 0; --n) {
        const int quantity = string.GetSectionQuantity(n);
        if (quantity <= 0) {
            continue;
        }
        const double jointLength = string.GetSectionLength(n) / quantity;
        const double jointWeight = string.GetSectionUnitWeight(n) * buoyancyFactor;
        const int pieces = PiecesPerJoint(jointLength, maxElementLength);
        StringElement element;
        element.contactRadius = string.GetSectionOD(n, DiameterChoice::Connection) / 2;
        element.bodyOD = string.GetSectionOD(n, DiameterChoice::Body);
        element.bodyID = string.GetSectionInsideDiameter(n);
        element.section = n;
        element.weight = jointWeight / pieces;
        for (int j = 0; j < quantity; ++j) {
            for (int p = 0; p < pieces; ++p) {
                element.mdBottom = md;
                md -= jointLength / pieces;
                element.mdTop = md;
                hung.elements.push_back(element);
            }
        }
    }
    return hung;
}
