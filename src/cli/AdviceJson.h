#pragma once

#include <ostream>
#include <string>

struct CheckResult;
struct OperatingEnvelope;

// The placement check as one JSON object: placementFound, candidates (jointsBelow,
// sectionIndex, jarBottomFeet, jarTopFeet, axialForceAtJarTop, findings), stringFindings and
// recommendedRange (or null). Findings are {rule, severity, value, limit, text}.
std::string CheckResultJson(const CheckResult& result);

// The envelope as one JSON object, written as it goes: wob and mud as given, and
// cells[mudIndex][wobIndex], each {placementFound, tensionPlacement, sectionIndex,
// bottomJointsBelow, topJointsBelow} with the last three null when no placement was found.
void WriteEnvelopeJson(const OperatingEnvelope& envelope, std::ostream& out);
