#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Told, on the thread that started a long computation, how many of its parts are done; answers
// false to stop it. An empty function follows nothing and never stops.
using WorkProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The same for a job made of steps one after the other (the envelope, then the trip, ...):
// the step ("the envelope"), what it counts ("cells") and how many are done; a step that is
// not counted reports a total of 0. Answers false to stop the whole job.
using StepProgress = std::function<bool(std::string_view step, std::string_view unit,
                                        std::size_t done, std::size_t total)>;

// The progress of one counted step of such a job; empty when the job's is.
inline WorkProgress ProgressOfStep(const StepProgress& progress, std::string_view step,
                                   std::string_view unit) {
    if (!progress) {
        return {};
    }
    return [&progress, step, unit](std::size_t done, std::size_t total) {
        return progress(step, unit, done, total);
    };
}

// Tells that a step that is not counted starts; false when the job is to stop.
inline bool StartStep(const StepProgress& progress, std::string_view step) {
    return !progress || progress(step, {}, 0, 0);
}
