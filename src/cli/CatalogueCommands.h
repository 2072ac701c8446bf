#pragma once

#include <ostream>
#include <string>
#include <vector>

// zal catalogue build FILE.csv -o TK.zjar: the binary catalogue from its readable source.
// zal catalogue dump TK.zjar: the catalogue as comma-separated values on out.
// Each is given the arguments after its two command words and answers the exit status: 0 done,
// 2 bad usage or unreadable input (one line on err).
int RunCatalogueBuildCommand(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err);
int RunCatalogueDumpCommand(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err);
