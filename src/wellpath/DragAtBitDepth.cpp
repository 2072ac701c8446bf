#include "wellpath/DragAtBitDepth.h"

#include <algorithm>
#include <cmath>

#include "analysis/StringWeights.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/PhysicalBounds.h"
#include "wellpath/SoftStringModel.h"

namespace {

constexpr double kMaxElementLength = 30;

// The string hung at its own length, then moved to the bit depth: elements above the surface
// cut off, or elements of the top section added up to it.
HungString HangToSurface(const CDrillString& string, double buoyancyFactor, double bitDepth) {
    const double total = string.GetTotalLength();
    HungString hung = HangString(string, buoyancyFactor, total, kMaxElementLength);
    if (!hung.IsOk() || hung.elements.empty()) {
        return hung;
    }
    const double shift = bitDepth - total;
    hung.bitDepth = bitDepth;
    for (StringElement& e : hung.elements) {
        e.mdBottom += shift;
        e.mdTop += shift;
    }
    const StringElement top = hung.elements.back();
    if (shift < 0) {
        const bool beyondTopSection = std::any_of(
            hung.elements.begin(), hung.elements.end(),
            [&](const StringElement& e) { return e.mdTop < -1e-9 && e.section != top.section; });
        if (beyondTopSection) {
            hung.error = "the bit depth (" + BoundsNumberText(bitDepth) +
                         " ft) needs more than the whole top section taken away";
            return hung;
        }
        const auto above = std::find_if(hung.elements.begin(), hung.elements.end(),
                                        [](const StringElement& e) { return e.mdBottom <= 0; });
        hung.elements.erase(above, hung.elements.end());
        StringElement& cut = hung.elements.back();
        if (cut.mdTop < 0) {
            cut.weight *= cut.mdBottom / (cut.mdBottom - cut.mdTop);
            cut.mdTop = 0;
        }
        return hung;
    }
    const double perFoot = top.weight / (top.mdBottom - top.mdTop);
    StringElement added = top;
    while (hung.elements.back().mdTop > 1e-9) {
        added.mdBottom = hung.elements.back().mdTop;
        added.mdTop = std::max(0.0, added.mdBottom - kMaxElementLength);
        added.weight = perFoot * (added.mdBottom - added.mdTop);
        hung.elements.push_back(added);
    }
    return hung;
}

}  // namespace

DragStudy RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                            const WellSetup& setup, bool usePressure, double bitDepth,
                            double ffCased, double ffOpen, double torqueOnBit) {
    DragStudy study;
    WellSetup atDepth = setup;
    atDepth.bitDepth = bitDepth;
    atDepth.ffCased = ffCased;
    atDepth.ffOpen = ffOpen;
    if (atDepth.shoeDepth && *atDepth.shoeDepth > bitDepth) {
        atDepth.shoeDepth = bitDepth;  // the bit inside casing: cased all the way
    }
    study.error = CheckWellSetup(atDepth);
    if (!study.IsOk()) {
        return study;
    }
    const HungString hung = HangToSurface(string, params.BuoyancyFactor(), bitDepth);
    if (!hung.IsOk()) {
        study.error = hung.error;
        return study;
    }
    study.path = std::make_unique<CWellPath>(atDepth.stations);
    FrictionFactors friction;
    friction.cased = ffCased;
    friction.open = ffOpen;
    friction.shoeDepth = atDepth.shoeDepth;
    study.model = std::make_unique<CSoftStringModel>(*study.path, hung, friction,
                                                     atDepth.casingInsideDiameter);
    study.weightOnBit = params.GetWeightOnBit() - PressureForce(string, params, usePressure);
    study.operations = study.model->RunAll({study.weightOnBit, torqueOnBit});
    return study;
}
