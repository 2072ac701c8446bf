#pragma once

#include <string>
#include <vector>

struct OperatingEnvelope;

// The envelope in words, in its units: the weights on bit that keep the jar in compression at
// every mud weight of the grid, and what the job's own point gives.
std::vector<std::string> EnvelopeSentences(const OperatingEnvelope& envelope);
