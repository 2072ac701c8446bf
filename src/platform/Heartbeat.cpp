/*
 * Touches a file named by the environment, at once and then on each timer tick, and creates it
 * again if it has been deleted.
 */
#include "platform/Heartbeat.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "base/Utf8Path.h"

Heartbeat::Heartbeat() {
    const char* file = std::getenv("ZAL_HEARTBEAT");
    if (file == nullptr || *file == '\0') {
        return;
    }
    file_ = Utf8Path(file);
    connect(&timer_, &QTimer::timeout, this, &Heartbeat::Beat);
    timer_.start(1000);
    Beat();
}

void Heartbeat::Beat() {
    // Takes the file system's errors so that none is thrown out of the timer's slot; the next beat
    // tries again.
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        std::ofstream created(file_);
    }
    std::filesystem::last_write_time(file_, std::filesystem::file_time_type::clock::now(), ec);
}
