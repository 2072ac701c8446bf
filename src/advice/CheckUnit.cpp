/*
 * Maps each unit to a string literal, which callers must not free; None and values outside the
 * enum end at the empty text.
 */
#include "advice/CheckUnit.h"

const char* CheckUnitName(CheckUnit unit) {
    switch (unit) {
        case CheckUnit::Fraction:
            return "fraction";
        case CheckUnit::Pounds:
            return "lb";
        case CheckUnit::Feet:
            return "ft";
        case CheckUnit::Inches:
            return "in";
        case CheckUnit::Joints:
            return "joints";
        case CheckUnit::None:
            break;
    }
    return "";
}
