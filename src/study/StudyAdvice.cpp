#include "study/StudyAdvice.h"

#include "advice/GridAxis.h"
#include "advice/PlacementJob.h"
#include "app/JobChoices.h"
#include "app/ZalJob.h"
#include "model/DrillingParams.h"

StudyAdvice MakeStudyAdvice(const CZalJob& job) {
    const std::optional<WellSetup>& well = job.Well().setup;
    const CPlacementJob placement(job.GetDrillString(), job.GetDrillingParams(),
                                  job.GetJarCatalogue(), JobChoices(job));
    const PlacementOutcome outcome = placement.Run();
    CheckInput input(placement.PreparedString(), placement.Params(), outcome, job.jarType);
    input.units = job.units == Metric ? Metric : Imperial;
    StudyAdvice advice;
    if (well) {
        advice.survey = std::make_unique<CDragRules>(placement.PreparedString(), placement.Params(),
                                                     *well, outcome);
        if (!advice.survey->Error().empty()) {
            advice.error = advice.survey->Error();
            return advice;
        }
        advice.survey->Apply(input);
    }
    advice.check = RunPlacementCheck(input, job.Well().check);
    const EnvelopeGrid grid = DefaultEnvelopeGrid(job.GetDrillingParams().GetWeightOnBit(),
                                                  job.GetDrillingParams().GetMudWeight());
    advice.envelope = ComputeEnvelope(placement, grid.wob.Values(), grid.mud.Values());
    return advice;
}
