#pragma once

#include <cstdint>

// A point in the drill string: the top of joint `jointsBelow` of section `sectionIndex`.
// The weight and drag operations use only jointsBelow and sectionIndex; feetFromBit and
// sectionKind are carried for display and logging.
struct StringPosition {
    std::int32_t feetFromBit = 0;    // height above the bit, whole feet
    std::int32_t jointsBelow = 0;    // joints of its own section below the position
    std::int32_t sectionKind = -1;   // ItemKind code of the section, or -1
    std::int32_t sectionIndex = -1;  // section index, or -1 for none

    friend bool operator==(const StringPosition&, const StringPosition&) = default;
};
