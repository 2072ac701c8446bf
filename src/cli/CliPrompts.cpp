/*
 * Answers prompts without a user, writing each message as one line and leaving the choice of
 * button to EscapeAnswer.
 */
#include "cli/CliPrompts.h"

MessageAnswer CliPrompts::Message(std::string_view title, std::string_view text,
                                  MessageButtons buttons, MessageIcon) {
    err_ << "zal: " << title << ": " << OneLine(text) << "\n";
    return EscapeAnswer(buttons);
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    // The blank waits for the next character: "a\r\n\nb" becomes "a b", and trailing breaks add
    // nothing.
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
