#include "app/TextFormat.h"

#include <charconv>
#include <cmath>

namespace zal {

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // Fixed notation of a double never needs more than 309 integer digits plus the decimals.
    std::string buffer(330 + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
    return buffer;
}

namespace {

struct Spec {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

std::string Pad(std::string text, const Spec& spec, bool numeric) {
    if (static_cast<int>(text.size()) >= spec.width) {
        return text;
    }
    const std::size_t fill = static_cast<std::size_t>(spec.width) - text.size();
    if (spec.leftAlign) {
        return text + std::string(fill, ' ');
    }
    if (spec.zeroPad && numeric) {
        const std::size_t signLength = (!text.empty() && text[0] == '-') ? 1 : 0;
        return text.insert(signLength, fill, '0');
    }
    return std::string(fill, ' ') + text;
}

std::string Convert(const Spec& spec, const FormatArg* arg) {
    if (arg == nullptr) {
        return {};
    }
    switch (spec.conversion) {
        case 'i':
        case 'd':
            if (const auto* v = std::get_if<std::int64_t>(arg)) {
                return Pad(std::to_string(*v), spec, true);
            }
            return {};
        case 'f':
            if (const auto* v = std::get_if<double>(arg)) {
                return Pad(FormatFixed(*v, spec.precision < 0 ? 6 : spec.precision), spec, true);
            }
            return {};
        case 's':
            if (const auto* v = std::get_if<std::string_view>(arg)) {
                std::string text(*v);
                if (spec.precision >= 0 && static_cast<int>(text.size()) > spec.precision) {
                    text.resize(static_cast<std::size_t>(spec.precision));
                }
                return Pad(std::move(text), spec, false);
            }
            return {};
        case 'c':
            if (const auto* v = std::get_if<char>(arg)) {
                return Pad(std::string(1, *v), spec, false);
            }
            return {};
        default:
            return {};
    }
}

}  // namespace

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec spec;
        std::size_t k = i + 1;
        for (; k < format.size() && (format[k] == '-' || format[k] == '0'); ++k) {
            (format[k] == '-' ? spec.leftAlign : spec.zeroPad) = true;
        }
        for (; k < format.size() && format[k] >= '0' && format[k] <= '9'; ++k) {
            spec.width = spec.width * 10 + (format[k] - '0');
        }
        if (k < format.size() && format[k] == '.') {
            spec.precision = 0;
            for (++k; k < format.size() && format[k] >= '0' && format[k] <= '9'; ++k) {
                spec.precision = spec.precision * 10 + (format[k] - '0');
            }
        }
        if (k >= format.size()) {
            break;
        }
        spec.conversion = format[k];
        out += Convert(spec, next < args.size() ? &args[next] : nullptr);
        ++next;
        i = k;
    }
    return out;
}

}  // namespace zal
