#pragma once

// Exit statuses of the command line.
inline constexpr int kExitSuccess = 0;        // done; for analyse: a placement was found
inline constexpr int kExitNoPlacement = 1;    // analyse found no placement
inline constexpr int kExitBadInput = 2;       // bad usage or unreadable input
inline constexpr int kExitInterrupted = 130;  // stopped by Ctrl-C, its outputs left as they were
