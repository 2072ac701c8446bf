#include "app/InchFraction.h"

#include "app/TextFormat.h"
#include "app/Units.h"

std::string FormatInchFraction(double inches, std::string_view suffix) {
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

    std::string text;
    if (numerator >= 1 && numerator <= 31) {
        text = zal::Format("%i %i/%i%c", whole, numerator, denominator, INCH_MARK);
    } else if (numerator == 0) {
        text = zal::Format("%i%c", whole, INCH_MARK);
    } else {
        text = zal::Format("%i%c", whole + 1, INCH_MARK);
    }
    text += suffix;
    return text;
}
