#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal trip: hookload and torque against bit depth for several friction factors, the measured
// weights with the friction they imply and the fitted factors, and the string's limits.
int RunTripCommand(const std::vector<std::string>& args, const CommandContext& context,
                   std::ostream& out, std::ostream& err);
