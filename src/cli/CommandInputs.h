#pragma once

#include <filesystem>
#include <optional>
#include <vector>

struct CommandContext;
struct OpenedCommand;

// The files a command reads, which none of its outputs may name (CheckOutputPaths): the files
// its arguments give, the job's study and well files beside it, and the program's own inputs
// (ProgramInputs). A new input file of a
// command (an option naming one) is added here, once for every command that takes it.
std::vector<std::filesystem::path> CommandInputs(const OpenedCommand& opened,
                                                 const CommandContext& context);

// The inputs every command has, whether or not it reads them this time: the settings file,
// and the jar catalogue and item tables of each installation it could open (the one --install
// names, the one the settings name and the one beside the program).
std::vector<std::filesystem::path> ProgramInputs(
    const CommandContext& context, const std::optional<std::filesystem::path>& installFolder);
