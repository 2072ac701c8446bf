/*
 * Runs one placement search and gathers the engine's answers into a plain outcome. The choices go
 * in first, then the search runs, and only then are the results read.
 */
#include "advice/PlacementOutcome.h"

#include <utility>

#include "analysis/PlacementEngine.h"

PlacementOutcome RunPlacementSearch(CPlacementEngine& engine, const CPreparedString& prepared,
                                    const CDrillingParams& params, const CJarCatalogue& catalogue,
                                    const PlacementChoices& choices, bool keepSummaries) {
    // Set on every call, so a reused engine does not carry over the previous job's choice.
    engine.SetForceTension(choices.forceTension);
    PlacementOutcome outcome;
    outcome.lockUpLoad = choices.lockUpLoad;
    outcome.lockDownLoad = choices.lockDownLoad;
    outcome.placementFound = engine.RunPlacement(
        prepared, params, catalogue, outcome.rangeTop, outcome.rangeBottom, choices.jarType,
        choices.useSpecificSettings, outcome.lockUpLoad, outcome.lockDownLoad);
    // The engine's flag counts only together with a placement.
    outcome.tensionPlacement = outcome.placementFound && engine.IsTensionPlacement();
    outcome.neutralPoint = engine.GetNeutralPoint();
    outcome.topOfJewellery = engine.GetTopOfJewellery();
    outcome.chosenJar = engine.GetChosenJar();
    if (keepSummaries) {
        // Moved out, not copied, so the engine's own summaries must not be relied on afterwards.
        outcome.summaryImperial = std::move(engine.Result().summaryImperial);
        outcome.summaryMetric = std::move(engine.Result().summaryMetric);
    }
    return outcome;
}
