#pragma once

#include <cstdint>

// The jar family the placement search chooses from: TK9 (hydraulic-mechanical, with a lock
// down load) or TK5 (hydraulic, lock up only). The values are the job's historic codes.
enum class JarType : std::int32_t {
    Tk5 = 4,
    Tk9 = 6,
};
