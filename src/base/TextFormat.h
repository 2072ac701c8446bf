#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zal {

// One argument of Format: a whole number, a double, a text or one character.
using FormatArg = std::variant<std::int64_t, double, std::string_view, char>;

// printf-style formatting for the texts the program composes, independent of the C locale:
// a decimal point is always '.', whatever locale a user interface may have set.
// Conversions: %i and %d (whole numbers), %f (fixed, default six decimals, ties to even like
// the C library), %s, %c and %%; each may carry the flag '-' or '0', a width and a precision.
// An argument of the wrong type or a missing argument is written as nothing.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// The same text, appended to out.
void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class T>
FormatArg ToFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, char>) {
        return FormatArg(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return FormatArg(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatArg(static_cast<double>(value));
    } else {
        return FormatArg(std::string_view(value));
    }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> converted{ToFormatArg(args)...};
    return FormatArgs(format, converted);
}

template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> converted{ToFormatArg(args)...};
    AppendFormatArgs(out, format, converted);
}

// A double in fixed notation with the given number of decimals, as "%.Nf" writes it.
std::string FormatFixed(double value, int decimals);

}  // namespace zal
