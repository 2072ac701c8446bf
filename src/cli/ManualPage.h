#pragma once

#include <iosfwd>

// The manual page zal.1 in roff: the synopsis, one section per command and one per option
// group come from the command table, around the page's fixed description, exit status,
// environment and files.
void WriteManualPage(std::ostream& out);
