#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CheckResult;
struct OperatingEnvelope;

// The placement check as one JSON object: placementFound, candidates (jointsBelow,
// sectionIndex, jarBottomFeet, jarTopFeet, axialForceAtJarTop, findings), stringFindings, blow
// (or null: frictionFromSurvey; up and down, each tripLoad, stroke, skipped, byPeakForce and
// byImpulse; candidates, each jointsBelow, sectionIndex, up, down and findings) and
// recommendedRange (or null). Findings are {rule, severity, value, limit, text}.
// With survey notes (DragStudyNoteLines), they come first as "surveyNotes".
std::string CheckResultJson(const CheckResult& result,
                            const std::vector<std::string>* surveyNotes = nullptr);

// The envelope as one JSON object, written as it goes: wob and mud as given, and
// cells[mudIndex][wobIndex], each {placementFound, tensionPlacement, sectionIndex,
// bottomJointsBelow, topJointsBelow} with the last three null when no placement was found.
void WriteEnvelopeJson(const OperatingEnvelope& envelope, std::ostream& out);
