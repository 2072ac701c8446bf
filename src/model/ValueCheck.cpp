/*
 * Looks for the first number of a job that lies outside its range and puts it into words. The Find
 * functions gather values with their quantity, key and caption and pass them to CheckValue, which
 * makes a ValueProblem when IsSane says no. The search stops at the first problem, so the order of
 * the checks decides which one is reported. Both Describe functions share one verdict text and
 * differ only in how they name the value.
 */
#include "model/ValueCheck.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

namespace {

using Checked = CheckedValue;

std::optional<ValueProblem> FirstProblem(const std::vector<Checked>& values, int section) {
    for (const Checked& c : values) {
        if (auto problem = CheckValue(c.quantity, c.value, c.key, c.caption, section)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The numbers the record holds, as its kind reads them; none for a record that is not of the
// class its kind calls for.
std::vector<Checked> RecordValues(std::int32_t kind, const CComponentItem* item) {
    // The class is compared before CheckedValues is called, so a record is not read with the
    // traits of a kind it does not belong to. A mismatch or a null item yields an empty list,
    // which FirstProblem treats as no problem.
    const KindTraits& traits = KindTraitsOf(kind);
    if (item == nullptr || traits.recordClass == RecordClass::None ||
        item->GetRecordClass() != traits.recordClass) {
        return {};
    }
    return item->CheckedValues(traits);
}

std::vector<Checked> ConnectionValues(const CConnection* connection) {
    // A section without a connection has nothing to check and is no problem in itself.
    if (connection == nullptr) {
        return {};
    }
    return {{Quantity::Diameter, connection->GetMinOD(), "connection.minOD",
             "connection's smallest diameter"},
            {Quantity::Diameter, connection->GetMaxOD(), "connection.maxOD",
             "connection's largest diameter"}};
}

std::string Subject(const ValueProblem& problem, const CDrillString& string) {
    std::string subject = "the " + problem.caption;
    // Indexes count from 0 and the message from 1: index 2 reads "section 3 from the top". A value
    // of the job has index -1 and gets no section text.
    if (problem.section >= 0) {
        subject += " of section " + std::to_string(problem.section + 1) + " from the top";
        // The problem may carry an index this string does not have; the section number is still
        // given, but no label is asked for.
        if (problem.section < string.GetSectionCount()) {
            const std::string label = string.GetSectionLabel(problem.section);
            if (!label.empty()) {
                subject += " (" + label + ")";
            }
        }
    }
    return subject;
}

// Starts with a space and names no subject, so either form of the name can stand before it: 2500
// lb/ft gives " is 2500 lb/ft; it must be from 0 to 2000 lb/ft".
std::string Verdict(const ValueProblem& problem) {
    return " is " + ValueText(problem.quantity, problem.value) + "; it must be from " +
           RangeText(problem.quantity);
}

}  // namespace

std::optional<ValueProblem> CheckValue(Quantity quantity, double value, std::string key,
                                       std::string caption, int section) {
    if (IsSane(quantity, value)) {
        return std::nullopt;
    }
    return ValueProblem{section, std::move(key), std::move(caption), quantity, value};
}

std::optional<ValueProblem> CheckSectionCount(double count) {
    // Both ends count as sane: 1000 sections pass and 1001 do not. The problem belongs to no
    // section, so its index stays -1.
    return CheckValue(Quantity::SectionCount, count, "sections", "number of sections");
}

std::optional<ValueProblem> FindStringValueProblem(const CDrillString& string) {
    // Comes before the loop, so a string with too many sections is reported without walking them.
    if (auto problem = CheckSectionCount(string.GetSectionCount())) {
        return problem;
    }
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        // The quantity is checked before the record and the connection, so a section with several
        // bad values is reported by its quantity first. Zero pieces are within range.
        if (auto problem = CheckValue(Quantity::JointsPerSection, string.GetSectionQuantity(i),
                                      "quantity", "number of joints or pieces", i)) {
            return problem;
        }
        const std::int32_t kind = string.GetSectionKind(i);
        if (auto problem = FirstProblem(RecordValues(kind, string.GetSectionItem(i)), i)) {
            return problem;
        }
        if (auto problem = FirstProblem(ConnectionValues(string.GetSectionConnection(i)), i)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<ValueProblem> FindParamsValueProblem(const CDrillingParams& p) {
    // The hole type and the flag are converted to double so that they pass through the same check
    // as the measured values: a hole type of 0 or 4 is reported, 1 to 3 pass. The closing -1 marks
    // each of these as a value of the job, not of a section.
    return FirstProblem(
        {
            {Quantity::Load, p.GetHoleDrag(), "drillingParams.holeDrag", "hole drag"},
            {Quantity::Load, p.GetMaxOverpull(), "drillingParams.maxOverpull", "maximum overpull"},
            {Quantity::MudWeight, p.GetMudWeight(), "drillingParams.mudWeight", "mud weight"},
            {Quantity::Pressure, p.GetDiffPressure(), "drillingParams.diffPressure",
             "differential pressure"},
            {Quantity::Load, p.GetWeightOnBit(), "drillingParams.weightOnBit", "weight on bit"},
            {Quantity::Angle, p.GetInclination(), "drillingParams.inclination", "inclination"},
            {Quantity::Depth, p.GetMeasuredDepth(), "drillingParams.measuredDepth",
             "measured depth"},
            {Quantity::Depth, p.GetTrueVerticalDepth(), "drillingParams.trueVerticalDepth",
             "true vertical depth"},
            {Quantity::BuildRate, p.GetBuildRate(), "drillingParams.buildRate", "build rate"},
            {Quantity::Angle, p.GetDogLegAngle(), "drillingParams.dogLegAngle", "dog leg angle"},
            {Quantity::HoleType, static_cast<double>(p.holeType), "drillingParams.holeType",
             "hole type"},
            {Quantity::DogLegFlag, static_cast<double>(p.StoredDogLegFlag()),
             "drillingParams.hasDogLeg", "dog leg flag"},
            {Quantity::Depth, p.GetDogLegDepth(), "drillingParams.dogLegDepth", "dog leg depth"},
        },
        -1);
}

std::optional<ValueProblem> FindJobValueProblem(const CDrillString& string,
                                                const CDrillingParams& params, double lockUpLoad,
                                                double lockDownLoad) {
    // A bad value in the string hides any in the parameters or lock loads until it is corrected,
    // since each step returns at once.
    if (auto problem = FindStringValueProblem(string)) {
        return problem;
    }
    if (auto problem = FindParamsValueProblem(params)) {
        return problem;
    }
    return FirstProblem({{Quantity::Load, lockUpLoad, "lockUpLoad", "jar lock up load"},
                         {Quantity::Load, lockDownLoad, "lockDownLoad", "jar lock down load"}},
                        -1);
}

std::string DescribeProblem(const ValueProblem& problem, const CDrillString& string) {
    return Subject(problem, string) + Verdict(problem);
}

std::string DescribeProblemInJson(const ValueProblem& problem) {
    // The index stays zero-based here, as JSON arrays count, unlike in Subject: 6000 joints in the
    // third section give "sections[2].quantity is 6000", followed by the range. A value of the job
    // gets no prefix, because its key is already the full path.
    const std::string place =
        problem.section >= 0 ? "sections[" + std::to_string(problem.section) + "]." : "";
    return place + problem.key + Verdict(problem);
}
