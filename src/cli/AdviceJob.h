#pragma once

#include <memory>
#include <string>

#include "advice/PlacementJob.h"

class CZalJob;

// The placement job of a loaded job: a prepared copy of its string and parameters with its
// choices. Answers null with a one-line error when the string cannot be analysed.
std::unique_ptr<CPlacementJob> MakePlacementJob(const CZalJob& job, std::string& error);
