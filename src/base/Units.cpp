/*
 * Computes pi on the first call and returns the stored double afterwards.
 */
#include "base/Units.h"

#include <cmath>

double Pi() {
    static const double pi = 4.0 * std::atan(1.0);
    return pi;
}
