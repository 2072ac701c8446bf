#pragma once

#include <string>
#include <string_view>

class CJarCatalogue;

// The readable source of the jar catalogue: a header line naming the ten columns, then one
// comma-separated row per jar (family TK9 or TK5, display name, outside diameter, jar length,
// the four latch loads, pump open area, aux load). A name may be quoted ("...", a quote inside
// written twice); blank lines and lines starting with '#' are skipped.

// Adds every row of the text to the catalogue, in order. Answers false at the first row that
// cannot be taken, with a one-line error naming its line; rows before it stay added.
bool CatalogueFromCsv(std::string_view text, CJarCatalogue& catalogue, std::string& error);

// The catalogue as that source: reading it back gives the same records.
std::string CatalogueToCsv(const CJarCatalogue& catalogue);

// A text echoed into a one-line message: control characters would break the line.
std::string Printable(std::string_view text);
