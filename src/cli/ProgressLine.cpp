/*
 * Keeps one terminal line up to date by returning to its start and writing over it. Both ways of
 * showing progress build their text and pass it to Write, which remembers the greatest length
 * shown so that leftovers can be blanked and the destructor can wipe the line.
 */
#include "cli/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

CProgressLine::CProgressLine(std::ostream& err, std::string prefix, std::string unit, bool terminal)
    : err_(err), prefix_(std::move(prefix)), unit_(std::move(unit)), terminal_(terminal) {}

CProgressLine::~CProgressLine() {
    // A length of zero means nothing was shown, so the stream is left untouched.
    if (shownLength_ > 0) {
        err_ << '\r' << std::string(shownLength_, ' ') << '\r' << std::flush;
    }
}

WorkProgress CProgressLine::Follow() {
    if (!terminal_) {
        return {};
    }
    // The function holds this object's address, so it must not be called after the line is
    // destroyed.
    return [this](std::size_t done, std::size_t total) { return Show(done, total); };
}

bool CProgressLine::Show(std::size_t done, std::size_t total) {
    Write(prefix_ + std::to_string(done) + " of " + std::to_string(total) + " " + unit_);
    return true;
}

void CProgressLine::ShowStep(std::string_view step, std::string_view unit, std::size_t done,
                             std::size_t total) {
    if (!terminal_) {
        return;
    }
    std::string line = prefix_;
    line.append(step);
    if (total == 0) {
        line.append("...");
    } else {
        line.append(", ")
            .append(std::to_string(done))
            .append(" of ")
            .append(std::to_string(total))
            .append(" ")
            .append(unit);
    }
    Write(std::move(line));
}

void CProgressLine::Write(std::string line) {
    const std::size_t length = line.size();
    // After a line of 20 characters, one of 15 gets 5 blanks.
    if (length < shownLength_) {
        line.append(shownLength_ - length, ' ');  // blanks over the end of a longer line
    }
    err_ << '\r' << line << std::flush;
    shownLength_ = std::max(shownLength_, length);
}

bool StandardErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}
