#pragma once

#include <filesystem>
#include <string>

#include "base/WorkProgress.h"
#include "platform/StudyPrinter.h"
#include "study/StudyContents.h"

class CZalJob;
struct WellSetup;

// Prints the study's parts in order into one document; false when any could not be printed
// or the progress (told of the parts printed, as the step "printing") answered false.
bool PrintStudy(CStudyPrinter& printer, const StudyContents& contents,
                const StepProgress& progress = {});

// The whole study of a job whose analysis has run, written to a PDF file: printed beside it
// and put in place only when whole, so that a failure keeps an existing file; false with a
// one-line error. The progress is told of each step (the drag study, the envelope's cells, the
// trip, the parts printed); when it answers false the study stops and writes nothing.
bool WriteStudyPdf(const CZalJob& job, bool placementFound, const std::string& stringListing,
                   const std::filesystem::path& path, std::string& error,
                   const StepProgress& progress = {});
