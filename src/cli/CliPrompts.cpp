#include "cli/CliPrompts.h"

MessageAnswer CCliPrompts::Message(std::string_view title, std::string_view text,
                                   MessageButtons buttons, MessageIcon) {
    err_ << "zal: " << title << ": " << OneLine(text) << "\n";
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            break;
    }
    return MessageAnswer::Cancel;
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            inBreak = true;
            continue;
        }
        if (inBreak && !line.empty() && line.back() != ' ') {
            line += ' ';
        }
        inBreak = false;
        line += c;
    }
    return line;
}
