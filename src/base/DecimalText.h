#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zal {

// The decimal text conversion used wherever a text is read as a number (table fields, edits):
// leading white space is skipped, then an optional sign, digits with an optional decimal point
// and an optional exponent are read; reading stops at the first character that cannot continue
// the number. A text without a number gives 0. No "inf", "nan" or hexadecimal forms are read.
double ParseDecimal(std::string_view text);

// The same for whole numbers: no decimal point and no exponent. Values beyond 32 bits saturate.
std::int32_t ParseInteger(std::string_view text);

// "%f" of the C library: six decimals, exact ties rounded to even.
std::string FormatSixDecimals(double value);

// Six decimals with exact ties rounded half away from zero, the form the jar catalogue's
// values pass through when they are loaded.
std::string FormatSixDecimalsHalfAway(double value);

}  // namespace zal
