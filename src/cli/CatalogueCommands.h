#pragma once

#include <ostream>
#include <string>
#include <vector>

// zal catalogue build FILE.csv -o TK.zjar | zal catalogue dump TK.zjar
// Answers the exit status: 0 done, 2 bad usage or unreadable input (one line on err).
int RunCatalogueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
