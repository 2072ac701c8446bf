/*
 * Turns a severity into its lowercase word; anything but Info reads "warning".
 */
#include "advice/Finding.h"

const char* SeverityName(FindingSeverity severity) {
    return severity == FindingSeverity::Info ? "info" : "warning";
}
