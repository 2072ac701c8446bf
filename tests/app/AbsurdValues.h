/*
 * Supplies a table of jobs that are sound except for one value, for tests that expect a refusal.
 * Each entry pairs a function that damages a job with a fragment of the expected message.
 * BuildAbsurdJob first fills the job with good data and then applies the entry, so the refusal can
 * be traced to that one change. Several values sit just past their limit, such as 61 in against
 * 60, while others are NaN, infinite or vastly too large.
 */
#pragma once

// Jobs holding one number no string or well has, each made from the mixed string and the
// sample parameters, with the words the refusal must hold.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/JobFixture.h"

namespace zaltest {

struct AbsurdValue {
    const char* name;
    // Expects a job already filled: some entries insert a section on top, others alter the section
    // or parameters they find.
    std::function<void(CZalJob&)> spoil;
    std::string refusal;  // what the message must say
};

// The expected texts spell out limits and number formats, such as 2000 lb/ft and 1e+12, so
// changing either in the messages means changing them here.
inline std::vector<AbsurdValue> AbsurdValues() {
    // Being constexpr, this can be read inside the lock up load entry's lambda without a capture.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The mixed string below a first section of drill pipe of the given weight per foot.
    const auto pipeOfWeight = [](double weightPerFoot) {
        // Captured by value because the returned function outlives this call.
        return [weightPerFoot](CZalJob& job) {
            CDrillString& s = job.GetDrillString();
            CPipeItem pipe;
            // The bore is passed as 0, and the refusal describes it as derived from diameter and
            // weight. At 1000 lb/ft the weight is within its own limit, but a solid 5 in steel bar
            // weighs only about 67 lb/ft, so no bore is possible and it comes out NaN.
            pipe.SetPipe("5\" - 19.50 lb/ft", 5.0, 0.0, weightPerFoot, DrillPipe);
            pipe.SetConnectionOD(6.5);
            s.InsertSection(0, pipe, MakeConnection("NC 50", 6.5, 7.25), 10, DrillPipe,
                            "Drill Pipe");
        };
    };
    const auto drilling = [](double overpull, double mudWeight) {
        return [overpull, mudWeight](CZalJob& job) {
            // The other three numbers repeat SetSampleParams, and each entry keeps either the
            // sample overpull of 400000 or the sample mud weight of 10.5, so just one value is
            // wrong.
            job.GetDrillingParams().SetDrillingProperties(5000.0, overpull, mudWeight, 250.0,
                                                          25000.0);
        };
    };
    return {
        {"a weight per foot of -1.08e307", pipeOfWeight(-1.08e307),
         "weight per foot of section 1 from the top (Drill Pipe) is -1.08e+307 lb/ft; it must "
         "be from 0 to 2000 lb/ft"},
        {"a pipe too heavy to have a bore", pipeOfWeight(1'000.0),
         "inside diameter (from the outside diameter and the weight per foot) of section 1 "
         "from the top (Drill Pipe) is NaN"},
        {"a mud weight of NaN", drilling(400000.0, kNaN), "the mud weight is NaN"},
        {"a negative mud weight", drilling(400000.0, -1.0), "the mud weight is -1 lb/gal"},
        {"an infinite overpull", drilling(kInfinity, 10.5), "the maximum overpull is infinity"},
        {"a gauge diameter of 1e12",
         [](CZalJob& job) {
             CGaugeItem stabilizer(2);
             stabilizer.SetFromFields({"Huge Gauge", "1e12", "2.8125", "60", "1200"}, 6.5);
             job.GetDrillString().InsertSection(0, stabilizer, MakeConnection("NC 46", 6.0, 6.5), 1,
                                                Stabilizer, "Stabilizer");
         },
         "gauge diameter of section 1 from the top (Stabilizer) is 1e+12 in"},
        {"a connection of 61 in",
         [](CZalJob& job) {
             CShockToolItem shock;
             shock.SetFromFields({"6 1/2\"", "6.5", "2.5", "12", "1500"});
             // The tool's fields match the shock tool of the mixed string; only the connection's
             // upper diameter is out of range.
             job.GetDrillString().InsertSection(0, shock, MakeConnection("Wide", 6.0, 61.0), 1,
                                                ShockTool, "Shock Tool");
         },
         "connection's largest diameter of section 1 from the top (Shock Tool) is 61 in; it "
         "must be from 0 to 60 in"},
        {"5001 joints in one section",
         [](CZalJob& job) { job.GetDrillString().SetSectionQuantity(0, 5001); },
         "number of joints or pieces of section 1 from the top (Drill Pipe) is 5001; it must "
         "be from 0 to 5000"},
        {"hole type 4", [](CZalJob& job) { job.GetDrillingParams().holeType = 4; },
         "the hole type is 4; it must be from 1 to 3"},
        {"a lock up load of NaN", [](CZalJob& job) { job.lockUpLoad = kNaN; },
         "the jar lock up load is NaN"},
    };
}

// The mixed string and the sample parameters, then the spoiled value.
inline void BuildAbsurdJob(CZalJob& job, const AbsurdValue& absurd) {
    // This appends to the string, so the job should come with an empty one: the 5001 joints entry
    // counts on section 0 being the mixed string's drill pipe.
    BuildMixedString(job.GetDrillString());
    SetSampleParams(job.GetDrillingParams());
    // Must come last: SetSampleParams would overwrite a spoiled mud weight or hole type with a
    // good one.
    absurd.spoil(job);
}

}  // namespace zaltest
