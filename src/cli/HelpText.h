#pragma once

#include <iosfwd>

// `zal --help`: every command of the command table with its synopsis, summary and own options,
// then each option group with the commands that take it.
void WriteHelp(std::ostream& out);
