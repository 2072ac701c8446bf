#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "wellpath/SurveyCsvReader.h"
#include "wellpath/WellSetup.h"
#include "wellpath/io/SurveyFile.h"

// The survey options of `zal tnd`, `zal advise` and `zal study`:
//   --survey FILE [--bit-depth MD] [--shoe MD] [--ff-cased X] [--ff-open Y] [--casing-id D]
//   [--bit-torque T]
//   [--md-column NAME] [--inc-column NAME] [--azi-column NAME] [--depth-unit ft|m]
//   [--survey-format text|witsml]
// or --well FILE.well.json.
struct SurveyOptions {
    std::optional<std::filesystem::path> survey;
    std::optional<std::filesystem::path> well;
    // As given, in the job's units: ft, in and ft lb, or m, mm and N m in metric.
    std::optional<double> bitDepth;
    std::optional<double> shoe;
    std::optional<double> ffCased;
    std::optional<double> ffOpen;
    std::optional<double> casingId;
    std::optional<double> bitTorque;
    SurveyCsvOptions columns;
    std::optional<SurveyFormat> format;  // none: told by the file's text

    bool IsGiven() const { return survey || well; }
    // The survey or well file given, for the commands' check of their outputs.
    std::vector<std::filesystem::path> Inputs() const;
};

// Reads the survey options; false with a one-line error for a value that is not a number,
// a depth unit other than ft or m, a survey format the program does not know (the error
// lists those it does), or the options of a survey given with --well.
bool ReadSurveyOptions(const ParsedArgs& parsed, SurveyOptions& options, std::string& error);

// The setup the options describe: the well file (in its own units), or the survey file with the
// other options, read in `units`, the job's. False with a one-line error naming the file and
// the line or station refused, or the option's value in `units`.
bool LoadWellSetup(const SurveyOptions& options, UnitSystem units, WellSetup& setup,
                   std::string& error);

// A number given on the command line: all of the text, finite.
bool ReadOptionNumber(const std::string& text, double& value);
