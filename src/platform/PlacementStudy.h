#pragma once

#include <filesystem>
#include <string>

#include "platform/StudyPrinter.h"
#include "study/StudyContents.h"

class CZalJob;
struct WellSetup;

// Prints the study's parts in order into one document; false when any could not be printed.
bool PrintStudy(CStudyPrinter& printer, const StudyContents& contents);

// The whole study of a job whose analysis has run, written to a PDF file: printed beside it
// and put in place only when whole, so that a failure keeps an existing file; false with a
// one-line error.
bool WriteStudyPdf(const CZalJob& job, bool placementFound, const std::string& stringListing,
                   const std::filesystem::path& path, std::string& error);
