#include "base/InchFraction.h"

#include <charconv>
#include <cmath>

#include "base/TextFormat.h"
#include "base/Units.h"

namespace {

// Beyond this the whole inches would not fit the format's integer; no component comes near.
constexpr double kLargestFraction = 1e9;

// The rule for a value from 0 up to kLargestFraction.
std::string PositiveFraction(double inches) {
    const int whole = static_cast<int>(inches);
    // Adding 1/64 before truncating to 32nds rounds to the nearest 32nd, halves up.
    const int n = static_cast<int>(((inches - whole) + 1.0 / 64.0) * 32.0);

    // The reduction power is one less than the first k whose 2^k does not divide n.
    int power = 0;
    for (int k = 0; k <= 5; ++k) {
        if (n % (1 << k) != 0) {
            power = k - 1;
            break;
        }
    }
    const int numerator = n / (1 << power);
    const int denominator = 32 / (1 << power);

    if (numerator >= 1 && numerator <= 31) {
        return zal::Format("%i %i/%i%c", whole, numerator, denominator, INCH_MARK);
    }
    if (numerator == 0) {
        return zal::Format("%i%c", whole, INCH_MARK);
    }
    return zal::Format("%i%c", whole + 1, INCH_MARK);
}

}  // namespace

std::string FormatInchFraction(double inches, std::string_view suffix) {
    std::string text;
    if (!std::isfinite(inches) || std::fabs(inches) >= kLargestFraction) {
        // No fraction to give: the number as it is (to_chars is free of the locale), never an
        // integer conversion out of range.
        char number[32];
        const auto end =
            std::to_chars(number, number + sizeof number, inches, std::chars_format::general, 6)
                .ptr;
        text.assign(number, end);
        text += INCH_MARK;
    } else {
        text = PositiveFraction(std::fabs(inches));
        if (inches < 0) {
            text.insert(text.begin(), '-');
        }
    }
    text += suffix;
    return text;
}
