#pragma once

#include <ostream>
#include <string>
#include <vector>

class CZalJob;
struct AnalyseOptions;

// zal analyse [options] FILE.da: runs one fresh job on the file, as the wizard does when its
// results page is entered, and prints the results text (or, with --json, one JSON object).
// Answers 0 when a placement was found, 1 when none was, 2 for bad usage or an unreadable
// settings store, catalogue or job file (with one line on err).
int RunAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Makes `job` the fresh job the options ask for, as the wizard starts one: the settings read
// for the defaults (a store that cannot be read is no error when the options name the
// installation folder), the options applied, the job initialised from the installation
// folder, the jar choices set, then the job file loaded. The job is built on a
// CCliSettingsStore and CCliPrompts. Answers false with a one-line error.
bool LoadJobForAnalysis(const AnalyseOptions& options, CZalJob& job, std::string& error);
