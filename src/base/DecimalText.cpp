#include "base/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/TextFormat.h"

namespace zal {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns the length of the longest prefix of text (after its sign) that forms a number.
std::size_t NumberLength(std::string_view text, bool allowFraction) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (allowFraction && i < text.size() && text[i] == '.') {
        std::size_t k = i + 1;
        std::size_t fractionDigits = 0;
        while (k < text.size() && IsDigit(text[k])) {
            ++k;
            ++fractionDigits;
        }
        if (digits + fractionDigits > 0) {
            i = k;
            digits += fractionDigits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (allowFraction && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        if (k < text.size() && IsDigit(text[k])) {
            while (k < text.size() && IsDigit(text[k])) {
                ++k;
            }
            i = k;
        }
    }
    return i;
}

// For a number out of the range of a double: true when it is too large, false when too small.
bool Overflows(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
            digits.remove_prefix(1);
        }
        for (char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return false;
    }
    const long long power = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return power + exponent > 0;
}

std::string_view SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    return text.substr(i);
}

}  // namespace

double ParseDecimal(std::string_view text) {
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t length = NumberLength(text, true);
    if (length == 0) {
        return 0.0;
    }
    double value = 0.0;
    // from_chars reads the prefix exactly as strtod would in the C locale; out-of-range
    // values are handled below the way strtod handles them.
    const auto result = std::from_chars(text.data(), text.data() + length, value);
    if (result.ec == std::errc::result_out_of_range) {
        value = Overflows(text.substr(0, length)) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::int32_t ParseInteger(std::string_view text) {
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t length = NumberLength(text, false);
    std::int64_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            break;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::string FormatSixDecimals(double value) {
    return FormatFixed(value, 6);
}

std::string FormatSixDecimalsHalfAway(double value) {
    if (!std::isfinite(value)) {
        return FormatFixed(value, 6);
    }
    // The exact decimal expansion of a double has at most 1074 decimals. An exact tie at the
    // sixth decimal shows as a 5 in the seventh with nothing but zeros after it.
    const std::string exact = FormatFixed(value, 1074);
    const std::size_t point = exact.find('.');
    const std::string_view rest = std::string_view(exact).substr(point + 7);
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
    if (!tie) {
        return FormatFixed(value, 6);
    }
    // Round the magnitude up at the sixth decimal, carrying through the digits.
    std::string text = exact.substr(0, point + 7);
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        if (text[i] == '.' || text[i] == '-') {
            continue;
        }
        if (text[i] == '9') {
            text[i] = '0';
            continue;
        }
        ++text[i];
        return text;
    }
    // Every digit was 9: one more leading digit.
    const std::size_t first = text[0] == '-' ? 1 : 0;
    text.insert(first, 1, '1');
    return text;
}

}  // namespace zal
