/*
 * Builds text from a printf-like format and a list of typed arguments. FormatArgs walks the format
 * once, copies plain characters and turns each "%" part into a Spec; AppendConverted picks the
 * argument's type by the conversion letter, and AppendPadded adds the width. Numbers go through
 * std::to_chars, so the decimal separator is a point whatever the locale. Output is only ever
 * appended to the caller's string, and no state outlives a call.
 */
#include "app/TextFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zal {

namespace {

// Appends value in fixed notation with the given number of decimals.
void AppendFixed(std::string& out, double value, int decimals) {
    // The sign of a NaN comes from its sign bit, since a comparison such as value < 0 is false for
    // any NaN.
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    // Fixed notation of a double never needs more than 309 integer digits plus the decimals.
    std::array<char, 400> local;
    // Used only above 60 decimals. Up to there the longest text is a sign, 309 digits, a point and
    // 60 decimals, 371 characters in all, which fits the 400 of the local array.
    std::string large;
    char* first = local.data();
    char* last = local.data() + local.size();
    if (decimals > 60) {
        large.resize(330 + static_cast<std::size_t>(decimals));
        first = large.data();
        last = large.data() + large.size();
    }
    // The error code is not looked at because either buffer holds the longest possible result;
    // changing a buffer size or the limit of 60 breaks that.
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

// One parsed "%" part. A precision of -1 means none was given: 'f' then takes 6 decimals and 's'
// the whole text. A width of 0 asks for no padding.
struct Spec {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

// Appends the converted text with the padding its width asks for.
void AppendPadded(std::string& out, std::string_view text, const Spec& spec, bool numeric) {
    // The comparison comes first because the subtraction is unsigned and would wrap for a text
    // longer than the width. Width 8 and "-3.50" give a fill of 3.
    const std::size_t fill =
        static_cast<int>(text.size()) >= spec.width ? 0 : spec.width - text.size();
    if (fill == 0) {
        out += text;
    } else if (spec.leftAlign) {
        out += text;
        out.append(fill, ' ');
    } else if (spec.zeroPad && numeric) {
        // Zeros go between the sign and the digits: "-3.50" in width 8 becomes "-0003.50". Left
        // alignment is tested earlier, so it wins when both flags are set.
        const std::size_t signLength = (!text.empty() && text[0] == '-') ? 1 : 0;
        out += text.substr(0, signLength);
        out.append(fill, '0');
        out += text.substr(signLength);
    } else {
        out.append(fill, ' ');
        out += text;
    }
}

// Appends nothing when the argument is missing or its type does not fit the letter; there is no
// conversion between types, so an integer passed to "%f" leaves no text.
void AppendConverted(std::string& out, const Spec& spec, const FormatArg* arg) {
    if (arg == nullptr) {
        return;
    }
    switch (spec.conversion) {
        case 'i':
        case 'd':
            if (const auto* v = std::get_if<std::int64_t>(arg)) {
                // The longest 64-bit value, the most negative one, takes 20 characters with its
                // sign, so 24 are enough.
                std::array<char, 24> digits;
                const auto end = std::to_chars(digits.begin(), digits.end(), *v).ptr;
                AppendPadded(out, std::string_view(digits.data(), end - digits.data()), spec, true);
            }
            return;
        case 'f':
            if (const auto* v = std::get_if<double>(arg)) {
                // Without a width the number goes straight into the output; with one its length
                // must be known first, hence the temporary text.
                if (spec.width == 0) {
                    AppendFixed(out, *v, spec.precision < 0 ? 6 : spec.precision);
                } else {
                    std::string text;
                    AppendFixed(text, *v, spec.precision < 0 ? 6 : spec.precision);
                    AppendPadded(out, text, spec, true);
                }
            }
            return;
        case 's':
            if (const auto* v = std::get_if<std::string_view>(arg)) {
                std::string_view text = *v;
                // Precision caps a text in bytes: "%.3s" with "Tubing" gives "Tub". The width is
                // applied afterwards, to the shortened text.
                if (spec.precision >= 0 && static_cast<int>(text.size()) > spec.precision) {
                    text = text.substr(0, static_cast<std::size_t>(spec.precision));
                }
                AppendPadded(out, text, spec, false);
            }
            return;
        case 'c':
            if (const auto* v = std::get_if<char>(arg)) {
                AppendPadded(out, std::string_view(v, 1), spec, false);
            }
            return;
        default:
            return;
    }
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 32);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A doubled percent sign takes no argument, so next stays where it is.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec spec;
        std::size_t k = i + 1;
        // Flags come before the width, so a leading 0 is a flag and not a digit: "%08.2f" gives
        // zeroPad, width 8 and precision 2.
        for (; k < format.size() && (format[k] == '-' || format[k] == '0'); ++k) {
            (format[k] == '-' ? spec.leftAlign : spec.zeroPad) = true;
        }
        for (; k < format.size() && format[k] >= '0' && format[k] <= '9'; ++k) {
            spec.width = spec.width * 10 + (format[k] - '0');
        }
        if (k < format.size() && format[k] == '.') {
            // A point without digits means precision 0, so "%.f" prints no decimals.
            spec.precision = 0;
            for (++k; k < format.size() && format[k] >= '0' && format[k] <= '9'; ++k) {
                spec.precision = spec.precision * 10 + (format[k] - '0');
            }
        }
        // A format that ends inside a "%" part drops that part and keeps what was written before
        // it.
        if (k >= format.size()) {
            break;
        }
        spec.conversion = format[k];
        AppendConverted(out, spec, next < args.size() ? &args[next] : nullptr);
        // The argument counts as used even when nothing was appended for it, which keeps the later
        // parts matched with their own arguments.
        ++next;
        i = k;
    }
    return out;
}

}  // namespace zal
