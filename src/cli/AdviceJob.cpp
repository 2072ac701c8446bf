/*
 * Builds a placement job from a loaded job's string, parameters, jar catalogue and choices, and
 * hands it to the caller only if it is analysable.
 */
#include "cli/AdviceJob.h"

#include "app/JobChoices.h"
#include "app/ZalJob.h"
#include "cli/CliPrompts.h"

std::unique_ptr<CPlacementJob> MakePlacementJob(const CZalJob& job, std::string& error) {
    auto placement = std::make_unique<CPlacementJob>(job.GetDrillString(), job.GetDrillingParams(),
                                                     job.GetJarCatalogue(), JobChoices(job));
    if (!placement->IsAnalysable()) {
        error = OneLine(std::string(kTooManyJointsText));
        return nullptr;
    }
    return placement;
}
