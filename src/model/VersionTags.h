#pragma once

#include <string_view>

// The version tags of the job file (*.da): the one this program writes, and the older ones it
// still reads or refuses. The records read and write the fields each version holds.
inline constexpr std::string_view kCurrentVersionTag = "ZAL V1.3 V001";
inline constexpr std::string_view kVersionTagV12 = "ZAL V1.2 V001";
inline constexpr std::string_view kVersionTagV11 = "ZAL V1.1";
inline constexpr std::string_view kVersionTagV10 = "ZAL 2000 V1.0";

// The tags of the files the reader accepts.
inline bool IsReadableVersionTag(std::string_view tag) {
    return tag == kCurrentVersionTag || tag == kVersionTagV12 || tag == kVersionTagV11;
}
