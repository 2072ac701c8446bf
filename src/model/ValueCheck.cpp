/*
 * Walks a drill string, the drilling parameters and the jar loads, and returns the first number
 * that lies outside the range of its Quantity. Numbers are gathered into lists of Checked entries,
 * FirstProblem hands them to CheckValue in list order, and CheckValue leaves the verdict to
 * IsSane. The resulting ValueProblem carries the place, the name and the value, and the two
 * Describe functions turn it into a message. The order of the lists and of the calls therefore
 * decides which of several bad values is reported.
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

// One value to check: its quantity, the number, its name in the JSON and in words.
struct Checked {
    Quantity quantity;
    double value;
    // Plain pointers are enough because the lists are built from string literals; CheckValue
    // copies the texts into strings that the ValueProblem owns.
    const char* key;
    const char* caption;
};

// Stops at the first bad value and stamps it with the given section, or -1 for a value of the job.
// An empty list yields no problem, which is how an absent record or connection passes.
std::optional<ValueProblem> FirstProblem(const std::vector<Checked>& values, int section) {
    for (const Checked& c : values) {
        if (auto problem = CheckValue(c.quantity, c.value, c.key, c.caption, section)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The numbers the record's class holds, as its kind reads them. The lengths of blade tools,
// bits and mud motors are held in inches, the others in feet.
std::vector<Checked> RecordValues(std::int32_t kind, const CComponentItem* item) {
    // The class of the record and the kind of the section must agree before its numbers are read.
    // dynamic_cast gives null for a null item as well as for another class, so both cases move on
    // to the next test.
    if (const auto* pipe = dynamic_cast<const CPipeItem*>(item); pipe && IsPipeKind(kind)) {
        return {{Quantity::Diameter, pipe->GetOutsideDiameter(), "pipe.outsideDiameter",
                 "outside diameter"},
                {Quantity::WeightPerFoot, pipe->GetNominalWeight(), "pipe.weightPerFoot",
                 "weight per foot"},
                // The bore follows from the diameter and the weight: too heavy leaves none.
                {Quantity::Diameter, pipe->GetInsideDiameter(), "pipe.weightPerFoot",
                 "inside diameter (from the outside diameter and the weight per foot)"},
                {Quantity::Diameter, pipe->GetConnectionOD(), "pipe.connectionOD",
                 "connection diameter"}};
    }
    if (const auto* gauge = dynamic_cast<const CGaugeItem*>(item); gauge && IsGaugeKind(kind)) {
        return {
            {Quantity::Diameter, gauge->GetGaugeDiameter(), "fields[1]", "gauge diameter"},
            {Quantity::Diameter, gauge->GetInsideDiameter(), "fields[2]", "inside diameter"},
            {Quantity::PieceLengthInches, gauge->GetPieceLength(), "fields[3]", "length"},
            {Quantity::PieceWeight, gauge->GetPieceWeight(), "fields[4]", "weight"},
            {Quantity::Diameter, gauge->GetConnectionOD(), "connectionOD", "connection diameter"}};
    }
    // The keys fields[1] to fields[4] are the positions that CShockToolItem::SetFromFields parses;
    // fields[0] is the name and has no range. There is no connection entry, because a shock tool
    // has no connection diameter of its own.
    if (const auto* shock = dynamic_cast<const CShockToolItem*>(item); shock && kind == ShockTool) {
        return {{Quantity::Diameter, shock->GetOutsideDiameter(), "fields[1]", "outside diameter"},
                {Quantity::Diameter, shock->GetInsideDiameter(), "fields[2]", "inside diameter"},
                {Quantity::PieceLength, shock->GetPieceLength(), "fields[3]", "length"},
                {Quantity::PieceWeight, shock->GetPieceWeight(), "fields[4]", "weight"}};
    }
    if (const auto* motor = dynamic_cast<const CMotorItem*>(item); motor && IsMotorKind(kind)) {
        // One motor class serves kinds measured in inches and kinds measured in feet, so the
        // kind's length rule picks the range. A length of 30 is judged as 30 in for the first and
        // as 30 ft for the others.
        const Quantity length = KindTraitsOf(kind).length == LengthRule::PieceInches
                                    ? Quantity::PieceLengthInches
                                    : Quantity::PieceLength;
        return {
            {Quantity::Diameter, motor->GetOutsideDiameter(), "fields[1]", "outside diameter"},
            {Quantity::Diameter, motor->GetInsideDiameter(), "fields[2]", "inside diameter"},
            {length, motor->GetPieceLength(), "fields[3]", "length"},
            {Quantity::PieceWeight, motor->GetPieceWeight(), "fields[4]", "weight"},
            {Quantity::Diameter, motor->GetConnectionOD(), "connectionOD", "connection diameter"}};
    }
    // A bit has a single diameter, the hole size, so its length and weight sit one position
    // earlier than in the gauge, shock tool and motor records.
    if (const auto* bit = dynamic_cast<const CBitItem*>(item); bit && kind == DrillingBit) {
        return {
            {Quantity::Diameter, bit->GetHoleSize(), "fields[1]", "hole size"},
            {Quantity::PieceLengthInches, bit->GetPieceLength(), "fields[2]", "length"},
            {Quantity::PieceWeight, bit->GetPieceWeight(), "fields[3]", "weight"},
            {Quantity::Diameter, bit->GetConnectionOD(), "connectionOD", "connection diameter"}};
    }
    // Reached for a null item, and for a kind that does not match the record's class: there are no
    // numbers to judge, so the section goes on to its connection.
    return {};
}

std::vector<Checked> ConnectionValues(const CConnection* connection) {
    if (connection == nullptr) {
        return {};
    }
    return {{Quantity::Diameter, connection->GetMinOD(), "connection.minOD",
             "connection's smallest diameter"},
            {Quantity::Diameter, connection->GetMaxOD(), "connection.maxOD",
             "connection's largest diameter"}};
}

// Section indexes count from 0 but the message counts from 1: index 2 reads "section 3 from the
// top". A problem of the job, with section -1, gets the caption alone.
std::string Subject(const ValueProblem& problem, const CDrillString& string) {
    std::string subject = "the " + problem.caption;
    if (problem.section >= 0) {
        subject += " of section " + std::to_string(problem.section + 1) + " from the top";
        // The label is asked for only when the index exists in this string; otherwise the message
        // keeps the bare section number.
        if (problem.section < string.GetSectionCount()) {
            const std::string label = string.GetSectionLabel(problem.section);
            if (!label.empty()) {
                subject += " (" + label + ")";
            }
        }
    }
    return subject;
}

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
    // The values follow the member order of ValueProblem. Key and caption are both strings, so
    // swapping them would still compile and would mix up the two kinds of message.
    return ValueProblem{section, std::move(key), std::move(caption), quantity, value};
}

// Taking a double lets a count that would not fit an int be judged before it is converted. The
// section stays at its default of -1, since the count belongs to no single section.
std::optional<ValueProblem> CheckSectionCount(double count) {
    return CheckValue(Quantity::SectionCount, count, "sections", "number of sections");
}

std::optional<ValueProblem> FindStringValueProblem(const CDrillString& string) {
    // The count comes first, so the loop below runs only over a sane number of sections.
    if (auto problem = CheckSectionCount(string.GetSectionCount())) {
        return problem;
    }
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        if (auto problem = CheckValue(Quantity::JointsPerSection, string.GetSectionQuantity(i),
                                      "quantity", "number of joints or pieces", i)) {
            return problem;
        }
        const std::int32_t kind = string.GetSectionKind(i);
        // The index goes along because the entries themselves do not know their section; without
        // it the message could not say which one is meant.
        if (auto problem = FirstProblem(RecordValues(kind, string.GetSectionItem(i)), i)) {
            return problem;
        }
        if (auto problem = FirstProblem(ConnectionValues(string.GetSectionConnection(i)), i)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The hole type and the dog leg flag are codes, cast to double so that they pass through the same
// range test as the measured numbers. The closing -1 marks the problems as belonging to the job
// and not to a section.
std::optional<ValueProblem> FindParamsValueProblem(const CDrillingParams& p) {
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

// The string must be the one the problem was found in, or the label would come from a different
// section.
std::string DescribeProblem(const ValueProblem& problem, const CDrillString& string) {
    return Subject(problem, string) + Verdict(problem);
}

// Keeps the index counted from 0, as JSON arrays are: section 2 with key "pipe.weightPerFoot"
// gives "sections[2].pipe.weightPerFoot", where DescribeProblem says section 3. A value of the job
// has no prefix.
std::string DescribeProblemInJson(const ValueProblem& problem) {
    const std::string place =
        problem.section >= 0 ? "sections[" + std::to_string(problem.section) + "]." : "";
    return place + problem.key + Verdict(problem);
}
