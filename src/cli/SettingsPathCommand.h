#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal settings-path: prints where the program reads its settings from (the settings file, or
// on Windows the registry key) and a line break. Answers 0, or 2 with one line on err for an
// argument given or a program built without a settings store.
int RunSettingsPathCommand(const std::vector<std::string>& args, const CommandContext& context,
                           std::ostream& out, std::ostream& err);
