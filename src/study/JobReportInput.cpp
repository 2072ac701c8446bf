/*
 * Gathers what the analysis report prints from a finished job into one plain input struct. The
 * job's string, drilling parameters and placement engine are only read. Most quantities with an
 * imperial and a metric form are taken through the getter for the report's unit system, so no
 * conversion is done here. The drawing's input is built last from the same string, engine and jar
 * range.
 */
#include "study/JobReportInput.h"

#include <filesystem>

#include "analysis/PlacementEngine.h"
#include "analysis/StringWeights.h"
#include "app/ZalJob.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"

AnalysisReportInput MakeAnalysisReportInput(const CZalJob& job, UnitSystem unitSystem,
                                            const std::string& stringListing,
                                            const std::string& dateText) {
    const CDrillString& string = job.GetDrillString();
    const CDrillingParams& params = job.GetDrillingParams();
    const CPlacementEngine& engine = job.GetPlacementEngine();
    const bool imperial = unitSystem == Imperial;

    AnalysisReportInput in;
    in.unitSystem = unitSystem;
    // The job's own units travel beside the report's, since the two can differ and some values
    // below are copied without regard to the report's units.
    in.jobUnits = job.units;
    in.stringListing = stringListing;
    in.dateText = dateText;
    in.addressLines = job.GetMakerContact().addressLines;
    in.rigInfoEntered = params.IsRigInfoEntered();
    in.rig = params.GetRigInfo();
    // A job without a file name leaves the path as the struct starts it, rather than showing a
    // bare folder.
    if (!job.assemblyFileName.empty()) {
        in.path = (std::filesystem::path(job.lastLocation) / job.assemblyFileName).string();
    }
    in.hasBit = string.HasBit();
    // Both diameters are filled whatever the unit system, unlike the weights below.
    in.largestOD = string.GetLargestOD(DiameterChoice::Body);
    in.largestODmm = string.GetLargestODmm(DiameterChoice::Body);

    in.weightOnBit = imperial ? params.GetWeightOnBit() : params.GetWeightOnBitMetric();
    in.holeDrag = imperial ? params.GetHoleDrag() : params.GetHoleDragMetric();
    in.mudWeight = imperial ? params.GetMudWeight() : params.GetMudWeightMetric();
    in.maxOverpull = imperial ? params.GetMaxOverpull() : params.GetMaxOverpullMetric();
    in.dryWeight = imperial ? string.GetDryWeight() : string.GetDryWeightDaN();
    in.buoyancyFactor = imperial ? params.BuoyancyFactor() : params.BuoyancyFactorMetric();
    in.dryWeightBelowBottom = imperial ? DryWeightBelow(string, job.jarRangeBottom)
                                       : DryWeightBelowDaN(string, job.jarRangeBottom);
    in.dryWeightBelowTop = imperial ? DryWeightBelow(string, job.jarRangeTop)
                                    : DryWeightBelowDaN(string, job.jarRangeTop);
    // A position whose section index is negative or past the last section gets an empty label, so
    // the string is never asked for a section it lacks.
    auto sectionLabel = [&](const StringPosition& p) {
        return p.sectionIndex >= 0 && p.sectionIndex < string.GetSectionCount()
                   ? string.GetSectionLabel(p.sectionIndex)
                   : std::string();
    };
    in.bottomCountLabel =
        CountLabel(job.jarRangeBottom.jointsBelow, sectionLabel(job.jarRangeBottom));
    in.topCountLabel = CountLabel(job.jarRangeTop.jointsBelow, sectionLabel(job.jarRangeTop));

    // The engine may have no chosen jar; the name then keeps its initial value.
    if (const JarRecord* jar = engine.GetChosenJar()) {
        in.jarName = imperial ? jar->displayName : jar->metricName;
    }
    // This stays in feet from the bit in both unit systems.
    in.neutralFeetFromBit = engine.GetNeutralPoint().feetFromBit;
    in.lockUpLoad = job.lockUpLoad;
    in.lockDownLoad = job.lockDownLoad;
    in.jarType = job.jarType;
    in.holeType = params.holeType;
    in.tensionPlacement = job.tensionPlacement;
    in.forceTension = job.forceTension;
    in.drawing =
        MakeReportStringInput(string, engine, job.jarRangeTop, job.jarRangeBottom, unitSystem);
    return in;
}
