/*
 * Lays a drill string along the hole as short elements, from the bit up to the surface. HangString
 * walks the sections from last to first with one running depth, which AddSection moves up element
 * by element, so the first element is at the bit and the last at the top. A string whose length
 * does not match the bit depth is hung at its own length first, then MoveTopToSurface shifts it
 * and trims or fills the top. On failure the reason is in the error and the elements are not to be
 * used.
 */
#include "wellpath/HungString.h"

#include <algorithm>
#include <cmath>

#include "model/BitItem.h"
#include "model/DrillString.h"
#include "wellpath/MessageUnits.h"

namespace {

// Looks for the bit in the last section only; gives 0 when there is none.
double HoleSizeOfBit(const CDrillString& string) {
    const int last = string.GetSectionCount() - 1;
    if (last < 0) {
        return 0;
    }
    const auto* bit = RecordAs<CBitItem>(string.GetSectionItem(last));
    return bit != nullptr ? bit->GetHoleSize() : 0;
}

int PiecesPerJoint(double jointLength, double maxElementLength) {
    return jointLength > maxElementLength
               ? static_cast<int>(std::ceil(jointLength / maxElementLength))
               : 1;
}

// How many elements the string is cut into, so that they are made in one allocation.
std::size_t ElementCount(const CDrillString& string, double maxElementLength) {
    // Has to skip and cut sections just as AddSection does, or the memory reserved will not match.
    // Elements added later to reach the surface are not counted.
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

// On entry md is the depth of the section's bottom, on return that of its top, where the next
// section up begins.
void AddSection(const CDrillString& string, int n, double buoyancyFactor, double maxElementLength,
                double& md, std::vector<StringElement>& elements) {
    const int quantity = string.GetSectionQuantity(n);
    if (quantity <= 0) {
        return;
    }
    const double jointLength = string.GetSectionLength(n) / quantity;
    // The unit weight is taken for a whole joint, not per foot: 600 lb at a factor of 0.85 is 510
    // lb, or 255 lb for each of two pieces.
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
            elements.push_back(element);
        }
    }
}

// The string hung at its own length moved down by shift (ft): the top section's elements above
// the surface cut off, or elements of the top section added up to it.
void MoveTopToSurface(HungString& hung, double shift, double maxElementLength, UnitSystem units) {
    std::vector<StringElement>& elements = hung.elements;
    for (StringElement& e : elements) {
        e.mdBottom += shift;
        e.mdTop += shift;
    }
    hung.topSectionChange = shift;
    // A copy, since the erasing and adding below can remove or move the element itself.
    const StringElement top = elements.back();
    if (shift < 0) {
        // After the shift, an element of another section above the surface means that removing the
        // whole top section would not be enough.
        const bool beyondTopSection =
            std::any_of(elements.begin(), elements.end(), [&](const StringElement& e) {
                return e.mdTop < -kLengthRounding && e.section != top.section;
            });
        if (beyondTopSection) {
            hung.error = "the bit depth (" + MessageDepth(hung.bitDepth, units) +
                         ") needs more than the whole top section taken away for the string "
                         "to reach surface";
            return;
        }
        // Depths fall along the vector, so everything from the first element wholly above the
        // surface can go.
        const auto above = std::find_if(elements.begin(), elements.end(),
                                        [](const StringElement& e) { return e.mdBottom <= 0; });
        elements.erase(above, elements.end());
        StringElement& cut = elements.back();
        if (cut.mdTop < 0) {
            // The weight is scaled before the top is moved, as it needs the old length: an element
            // from 10 ft to -20 ft keeps 10 / 30 of its weight.
            cut.weight *= cut.mdBottom / (cut.mdBottom - cut.mdTop);
            cut.mdTop = 0;
        }
        return;
    }
    const double length = top.mdBottom - top.mdTop;
    const double pieceLength = length > 0 ? std::min(length, maxElementLength) : maxElementLength;
    const double perFoot = length > 0 ? top.weight / length : 0;
    StringElement added = top;
    // The last piece is cut to end exactly at 0, which ends the loop: from a top at 70 ft, 30 ft
    // pieces reach 40, 10 and 0.
    while (elements.back().mdTop > 0) {
        added.mdBottom = elements.back().mdTop;
        added.mdTop = std::max(0.0, added.mdBottom - pieceLength);
        added.weight = perFoot * (added.mdBottom - added.mdTop);
        elements.push_back(added);
    }
}

}  // namespace

HungString HangString(const CDrillString& string, double buoyancyFactor, double bitDepth,
                      UnitSystem units, double maxElementLength) {
    HungString hung;
    HangString(string, buoyancyFactor, bitDepth, units, hung, maxElementLength);
    return hung;
}

void HangString(const CDrillString& string, double buoyancyFactor, double bitDepth,
                UnitSystem units, HungString& hung, double maxElementLength) {
    // Every field is reset because the object may hold an earlier run; clearing the vector keeps
    // its memory.
    hung.elements.clear();
    hung.error.clear();
    hung.topSectionChange = 0;
    hung.bitDepth = bitDepth;
    hung.holeSize = HoleSizeOfBit(string);
    const double total = string.GetTotalLength();
    // Written as a negation so that a NaN length is refused too.
    if (!(total > 0) || !std::isfinite(total)) {
        hung.error = "the drill string has no length";
        return;
    }
    // A string a hair off the bit depth (rounding of the lengths) hangs as it is.
    const double shift = bitDepth - total;
    const bool adjust = std::fabs(shift) > kLengthRounding;
    hung.elements.reserve(ElementCount(string, maxElementLength));
    // Within the rounding the bit is put exactly at the bit depth, and the top may then miss the
    // surface by up to 0.01 ft.
    double md = adjust ? total : bitDepth;
    for (int n = string.GetSectionCount() - 1; n >= 0; --n) {
        AddSection(string, n, buoyancyFactor, maxElementLength, md, hung.elements);
    }
    // Sections without joints add no elements, and MoveTopToSurface needs at least one.
    if (adjust && !hung.elements.empty()) {
        MoveTopToSurface(hung, shift, maxElementLength, units);
    }
}
