#pragma once

#include <string>
#include <string_view>

class CZalJob;

// A job as readable JSON, holding every value its job file stores:
//
//   {"version": "ZAL V1.3 V001",
//    "sections": [{"kind": 3, "quantity": 10, "label": "Drill Collar",
//                  "pipe": {"name", "outsideDiameter", "weightPerFoot", "connectionOD"},
//                  "connection": {"name", "minOD", "maxOD"}}, ...],
//    "drillingParams": {...every stored field, named as in CDrillingParams...},
//    "useSpecificSettings": 0, "lockUpLoad": 0.0, "lockDownLoad": 0.0}
//
// Sections of the pipe kinds carry "pipe"; the others carry their table texts in "fields"
// (five, or four for the bit), gauge items and bits their "variant", and every kind but the
// shock tool its "connectionOD". Texts are the job's bytes read as Latin-1. A value that is
// not a finite number is written as the text "NaN", "Infinity" or "-Infinity".

// The job's string, drilling parameters and lock-load settings; "version" is the job's
// fileVersion. Answers false, with a one-line error, only for a section without its record.
bool JobToJson(const CZalJob& job, std::string& json, std::string& error);

// Puts the string, drilling parameters and lock-load settings described by the JSON into the
// job, exactly as reading the job file they describe would (the records rebuild themselves
// from their stored values). "version" must be a tag this program reads; the job then holds
// the current version. Keys not listed above are ignored. Answers false, leaving the job as
// it was, with a one-line error naming the first missing or wrong value.
bool JobFromJson(std::string_view text, CZalJob& job, std::string& error);
