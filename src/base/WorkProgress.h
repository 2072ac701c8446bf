#pragma once

#include <cstddef>
#include <functional>

// Told, on the thread that started a long computation, how many of its parts are done; answers
// false to stop it. An empty function follows nothing and never stops.
using WorkProgress = std::function<bool(std::size_t done, std::size_t total)>;
