#include "cli/JsonStream.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace {

constexpr std::size_t kIndent = 2;

}  // namespace

std::size_t JsonNumberChars(double value, char* buffer) {
    if (!std::isfinite(value)) {
        // The caller takes the length answered; the buffer holds no terminated text.
        std::memcpy(buffer, "null", 4);  // NOLINT(bugprone-not-null-terminated-result)
        return 4;
    }
    // The JSON library's own number writer, so that a streamed output prints the digits the
    // same output printed when it was dumped as one document. It is not always the shortest
    // form (std::to_chars is, for about one number in a thousand), but it reads back the same.
    return static_cast<std::size_t>(nlohmann::detail::to_chars(buffer, buffer + 32, value) -
                                    buffer);
}

void CJsonStream::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        out_ << (filled_.back() ? ",\n" : "\n");
        filled_.back() = true;
        out_ << std::string(filled_.size() * kIndent, ' ');
    }
}

void CJsonStream::Close(char bracket) {
    const bool filled = filled_.back();
    filled_.pop_back();
    if (filled) {
        out_ << '\n' << std::string(filled_.size() * kIndent, ' ');
    }
    out_ << bracket;
    if (filled_.empty()) {
        out_ << '\n';
    }
}

void CJsonStream::BeginObject() {
    BeforeValue();
    out_ << '{';
    filled_.push_back(false);
}

void CJsonStream::EndObject() {
    Close('}');
}

void CJsonStream::BeginArray() {
    BeforeValue();
    out_ << '[';
    filled_.push_back(false);
}

void CJsonStream::EndArray() {
    Close(']');
}

void CJsonStream::Key(std::string_view name) {
    BeforeValue();
    out_ << '"' << name << "\": ";
    afterKey_ = true;
}

void CJsonStream::Number(double value) {
    BeforeValue();
    std::array<char, 32> text{};
    out_.write(text.data(), static_cast<std::streamsize>(JsonNumberChars(value, text.data())));
}

void CJsonStream::Integer(long long value) {
    BeforeValue();
    std::array<char, 24> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    out_.write(text.data(), end - text.data());
}

void CJsonStream::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
}

void CJsonStream::Null() {
    BeforeValue();
    out_ << "null";
}
