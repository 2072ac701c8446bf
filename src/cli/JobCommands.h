#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal dump FILE.da: the job file as readable JSON (see JobJson.h) on out.
// zal build FILE.json -o FILE.da: the job file that JSON describes; the file is replaced only
// once it has been written completely.
// Each answers 0 when done, 2 for bad usage or an unreadable or unwritable file (one line on
// err).
int RunDumpCommand(const std::vector<std::string>& args, const CommandContext& context,
                   std::ostream& out, std::ostream& err);
int RunBuildCommand(const std::vector<std::string>& args, const CommandContext& context,
                    std::ostream& out, std::ostream& err);
