#pragma once

#include <string_view>

// The program's resources by their numbers: icon, bitmaps, waves and the string table.
namespace res {

inline constexpr int IDR_MAINFRAME = 128;  // the program icon

inline constexpr int IDB_HEADER = 103;     // header picture of the wizard pages
inline constexpr int IDB_WATERMARK = 106;  // watermark beside the introduction page
inline constexpr int IDB_HORIZONTAL_WELL = 163;
inline constexpr int IDB_DOG_LEG = 164;
inline constexpr int IDB_DIRECTIONAL_WELL = 165;
inline constexpr int IDB_VERTICAL_WELL = 166;

inline constexpr int IDW_START = 157;  // played once when the wizard opens
inline constexpr int IDW_ABOUT = 170;  // played by the about box

inline constexpr int IDS_BUILD_TITLE = 2;
inline constexpr int IDS_BUILD_SUBTITLE = 3;
inline constexpr int IDS_DRILLPROP_TITLE = 4;
inline constexpr int IDS_DRILLPROP_SUBTITLE = 5;
inline constexpr int IDS_JARTYPE_TITLE = 6;
inline constexpr int IDS_JARTYPE_SUBTITLE = 7;
inline constexpr int IDS_RIGINFO_TITLE = 8;
inline constexpr int IDS_RIGINFO_SUBTITLE = 9;
inline constexpr int IDS_RESULTS_TITLE = 10;
inline constexpr int IDS_RESULTS_SUBTITLE = 11;
inline constexpr int IDS_HOLECOND_TITLE = 14;
inline constexpr int IDS_HOLECOND_SUBTITLE = 15;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_CAPTION = 102;

// The string table entry, or an empty text for a number without one.
std::string_view LoadString(int id);

}  // namespace res
