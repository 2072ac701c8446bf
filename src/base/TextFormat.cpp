/*
 * Turns a printf-like format and typed arguments into text without consulting the C locale.
 * AppendFormatArgs scans the format once, fills a Directive for each conversion and passes it with
 * the next argument to AppendConverted, which picks the expected type and leaves the width to
 * AppendPadded. Doubles go through AppendFixed, which first tries exact integer arithmetic in
 * AppendShortFixed and falls back to std::to_chars for large values or many decimals.
 */
#include "base/TextFormat.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zal {

namespace {

// __extension__ takes only the typedef form.
__extension__ typedef unsigned __int128 UInt128;  // NOLINT(modernize-use-using)

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // 1023 + kMantissaBits: value = mantissa x 2^(exponent - bias)
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr std::uint64_t kExponentMask = 0x7FF;
constexpr int kShortDecimals = 6;
constexpr std::array<std::uint32_t, kShortDecimals + 1> kPowersOfTen = {1,     10,     100,    1000,
                                                                        10000, 100000, 1000000};
// Below 2^-74 x mantissa the scaled value m x 10^6 < 2^73 is less than half a unit: it rounds
// to 0, and shifts stay within 128 bits.
constexpr int kLargestShift = 74;

// The correctly rounded fixed text of a finite value below 2^53 in magnitude with at most six
// decimals, from its exact binary value: value = m x 2^-k, so the decimals are
// (m mod 2^k) x 10^decimals / 2^k, rounded half to even like the C library. Returns false for
// any other value.
bool AppendShortFixed(std::string& out, double value, int decimals) {
    if (decimals < 0 || decimals > kShortDecimals) {
        return false;
    }
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> kMantissaBits) & kExponentMask);
    std::uint64_t mantissa = bits & kMantissaMask;
    int shift = 0;  // value = mantissa x 2^-shift
    if (biased == 0) {
        // Zero and subnormals have no implicit leading bit. Their shift of 1074 is beyond
        // kLargestShift, so whole and fraction both stay 0.
        shift = kExponentBias - 1;  // subnormal
    } else {
        // The leading 1 of a normal number is implied, not stored. For 0.5 the biased exponent is
        // 1022, so the shift is 53 and the mantissa 2^52: 2^52 x 2^-53 = 0.5.
        mantissa |= std::uint64_t{1} << kMantissaBits;
        shift = kExponentBias - biased;
    }
    if (shift < 0) {
        return false;  // 2^53 or more (or not finite)
    }
    const std::uint32_t scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;  // in units of 10^-decimals
    if (shift <= kLargestShift) {
        const UInt128 one = UInt128{1} << shift;
        // Shifting a 64-bit value by 64 or more is undefined; the mantissa is below 2^53, so the
        // whole part is 0 there.
        whole = shift >= 64 ? 0 : static_cast<std::uint64_t>(mantissa >> shift);
        const UInt128 scaled = static_cast<UInt128>(mantissa & (one - 1)) * scale;
        fraction = static_cast<std::uint64_t>(scaled >> shift);
        const UInt128 rest = scaled & (one - 1);
        // With a shift of 0 the value is a whole number and both rest and half are 0, which would
        // look like a tie and push odd values up by one.
        if (shift > 0) {
            const UInt128 half = one >> 1;
            // On a tie the last digit kept decides, and without decimals that digit belongs to
            // whole. With two decimals 0.125 scales to 12.5 and stays at 12, giving 0.12; 0.375
            // scales to 37.5 and becomes 0.38.
            const bool odd = ((decimals == 0 ? whole : fraction) & 1) != 0;
            if (rest > half || (rest == half && odd)) {
                ++fraction;
            }
        }
        // Rounding can fill the fraction: 0.999 with two decimals rounds to 100 hundredths and
        // becomes 1.00. Without decimals the scale is 1, so each rounding up carries into whole
        // here.
        if (fraction == scale) {
            fraction = 0;
            ++whole;
        }
    }

    // The longest text takes 24 characters: a sign, 16 digits for a value below 2^53, the point
    // and six decimals.
    std::array<char, 32> text;
    char* end = text.data();
    // The sign bit is read instead of comparing with 0, so a negative value that rounds to zero
    // keeps its minus: -0.001 with two decimals gives -0.00.
    if (std::signbit(value)) {
        *end++ = '-';
    }
    end = std::to_chars(end, text.data() + text.size(), whole).ptr;
    if (decimals > 0) {
        *end++ = '.';
        // Filling from the last digit backwards keeps leading zeros: a fraction of 5 with two
        // decimals is written as 05.
        for (int d = decimals - 1; d >= 0; --d) {
            end[d] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        end += decimals;
    }
    out.append(text.data(), end);
    return true;
}

// Appends value in fixed notation with the given number of decimals.
void AppendFixed(std::string& out, double value, int decimals) {
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    if (AppendShortFixed(out, value, decimals)) {
        return;
    }
    // Fixed notation of a double never needs more than 309 integer digits plus the decimals.
    std::array<char, 400> local;
    std::string large;
    char* first = local.data();
    char* last = local.data() + local.size();
    // Up to 60 decimals the text needs at most 1 + 309 + 1 + 60 = 371 characters, which fit in
    // local; beyond that the buffer grows with the decimals.
    if (decimals > 60) {
        large.resize(330 + static_cast<std::size_t>(decimals));
        first = large.data();
        last = large.data() + large.size();
    }
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    out.append(first, result.ptr);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

namespace {

// One parsed conversion. A precision of -1 means that none was given: %f then uses six decimals
// and %s takes the whole text. A width of 0 asks for no padding.
struct Directive {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

// Appends the converted text with the padding its width asks for.
void AppendPadded(std::string& out, std::string_view text, const Directive& directive,
                  bool numeric) {
    // The comparison comes first because the subtraction is unsigned and would wrap round for a
    // text longer than the width.
    const std::size_t fill =
        static_cast<int>(text.size()) >= directive.width ? 0 : directive.width - text.size();
    if (fill == 0) {
        out += text;
    } else if (directive.leftAlign) {
        out += text;
        out.append(fill, ' ');
    } else if (directive.zeroPad && numeric) {
        // Zeros go between the sign and the digits: -5 in a width of 4 gives -005.
        const std::size_t signLength = (!text.empty() && text[0] == '-') ? 1 : 0;
        out += text.substr(0, signLength);
        out.append(fill, '0');
        out += text.substr(signLength);
    } else {
        out.append(fill, ' ');
        out += text;
    }
}

void AppendConverted(std::string& out, const Directive& directive, const FormatArg* arg) {
    // Not even the padding is written for a missing argument, so a width does not hold its column
    // open.
    if (arg == nullptr) {
        return;
    }
    switch (directive.conversion) {
        case 'i':
        case 'd':
            if (const auto* v = std::get_if<std::int64_t>(arg)) {
                std::array<char, 24> digits;
                const auto end = std::to_chars(digits.begin(), digits.end(), *v).ptr;
                AppendPadded(out, std::string_view(digits.data(), end - digits.data()), directive,
                             true);
            }
            return;
        case 'f':
            if (const auto* v = std::get_if<double>(arg)) {
                if (directive.width == 0) {
                    AppendFixed(out, *v, directive.precision < 0 ? 6 : directive.precision);
                } else {
                    std::string text;
                    AppendFixed(text, *v, directive.precision < 0 ? 6 : directive.precision);
                    AppendPadded(out, text, directive, true);
                }
            }
            return;
        case 's':
            if (const auto* v = std::get_if<std::string_view>(arg)) {
                std::string_view text = *v;
                // The precision counts bytes, not characters.
                if (directive.precision >= 0 &&
                    static_cast<int>(text.size()) > directive.precision) {
                    text = text.substr(0, static_cast<std::size_t>(directive.precision));
                }
                AppendPadded(out, text, directive, false);
            }
            return;
        case 'c':
            if (const auto* v = std::get_if<char>(arg)) {
                AppendPadded(out, std::string_view(v, 1), directive, false);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        // The texts' formats are short: a plain scan beats a library search call.
        std::size_t percent = i;
        while (percent < format.size() && format[percent] != '%') {
            ++percent;
        }
        if (percent > i) {
            out.append(format.data() + i, percent - i);
        }
        if (percent == format.size()) {
            return;
        }
        i = percent;
        // A doubled percent sign uses up no argument.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        Directive directive;
        std::size_t k = i + 1;
        // Flags are read before the width, so in %05d the 0 sets zeroPad and the 5 becomes the
        // width.
        for (; k < format.size() && (format[k] == '-' || format[k] == '0'); ++k) {
            (format[k] == '-' ? directive.leftAlign : directive.zeroPad) = true;
        }
        for (; k < format.size() && format[k] >= '0' && format[k] <= '9'; ++k) {
            directive.width = directive.width * 10 + (format[k] - '0');
        }
        if (k < format.size() && format[k] == '.') {
            // A point without digits means a precision of 0, so %.f writes no decimals.
            directive.precision = 0;
            for (++k; k < format.size() && format[k] >= '0' && format[k] <= '9'; ++k) {
                directive.precision = directive.precision * 10 + (format[k] - '0');
            }
        }
        // A format that ends inside a conversion drops that unfinished piece.
        if (k >= format.size()) {
            return;
        }
        directive.conversion = format[k];
        AppendConverted(out, directive, next < args.size() ? &args[next] : nullptr);
        // The argument is used up even if its type did not fit or the conversion letter is
        // unknown, so later conversions keep their own arguments.
        ++next;
        i = k + 1;
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 32);
    AppendFormatArgs(out, format, args);
    return out;
}

}  // namespace zal
