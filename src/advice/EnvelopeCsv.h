#pragma once

#include <cstddef>
#include <string>

struct OperatingEnvelope;

// The envelope as comma-separated text, one line per cell: weight on bit, mud weight (in the
// units the axes were given in), placement (compression, tension or none), section, lowest and
// highest joints below the jar (empty when none), and whether it is the cell of the job's own
// point.
std::string EnvelopeCsv(const OperatingEnvelope& envelope);

// The shortest text that reads back as the same number: "30000", "10.5".
std::string ExactNumberText(double value);

// The grid cell nearest to the job's own point: mud index * wob count + wob index; the cell
// count when the grid is empty or the point lies outside it (more than half a step past an end).
std::size_t JobCellIndex(const OperatingEnvelope& envelope);
