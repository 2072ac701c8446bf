/*
 * Finds a fixed text by its number in a table built at compile time.
 */
#include "platform/ResourceIds.h"

#include <array>
#include <utility>

namespace res {

std::string_view LoadString(int id) {
    // The views point at string literals, so a returned text stays valid for the whole run. The 14
    // is the exact number of rows and has to grow with them.
    static constexpr std::array<std::pair<int, std::string_view>, 14> kStrings = {{
        {IDS_BUILD_TITLE, "Drill String Assembly"},
        {IDS_BUILD_SUBTITLE, "Build or Modify String"},
        {IDS_DRILLPROP_TITLE, "Drilling Properties"},
        {IDS_DRILLPROP_SUBTITLE, "Enter Operating Parameters"},
        {IDS_JARTYPE_TITLE, "Drilling Jar Selection"},
        {IDS_JARTYPE_SUBTITLE, "Select desired Drilling Jar type"},
        {IDS_RIGINFO_TITLE, "Company and Rig Information"},
        {IDS_RIGINFO_SUBTITLE, "Enter Company and Rig Info."},
        {IDS_RESULTS_TITLE, "ZAL Results"},
        {IDS_RESULTS_SUBTITLE, "Review the Placement Results"},
        {IDS_HOLECOND_TITLE, "Hole Type and Condition"},
        {IDS_HOLECOND_SUBTITLE, "Specify Hole Type and Condition"},
        {IDS_ABOUTBOX, "&About Zal V1.3 ..."},
        {IDS_CAPTION, "Z.A.L.  Zal"},
    }};
    // The order of the rows does not matter: 14 gives "Hole Type and Condition", while 12 matches
    // no row and falls through to the empty view.
    for (const auto& [number, text] : kStrings) {
        if (number == id) {
            return text;
        }
    }
    return {};
}

}  // namespace res
