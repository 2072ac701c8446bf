/*
 * Gathers six option fields of a job into a new PlacementChoices; any other field keeps its
 * constructed value.
 */
#include "app/JobChoices.h"

#include "app/ZalJob.h"

PlacementChoices JobChoices(const CZalJob& job) {
    PlacementChoices choices;
    choices.jarType = job.jarType;
    choices.forceTension = job.forceTension;
    choices.usePressure = job.usePressure;
    choices.useSpecificSettings = job.useSpecificSettings;
    choices.lockUpLoad = job.lockUpLoad;
    choices.lockDownLoad = job.lockDownLoad;
    return choices;
}
