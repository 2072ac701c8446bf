#pragma once

#include <filesystem>

#include "wellpath/MeasuredWeightsReader.h"

// Reads a measured rig data file (bounded in size); a refusal names the file, then the line
// and the column.
MeasuredWeights ReadMeasuredWeightsFile(const std::filesystem::path& path,
                                        const MeasuredWeightsOptions& options = {});
