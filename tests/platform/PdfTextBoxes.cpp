/*
 * Turns a PDF into boxes of text by running pdftotext in a shell and scanning its XML output with
 * regular expressions. ReadPdfWords and ReadPdfLines each run the tool anew and walk the tags in
 * document order, counting pages as the page tags pass, so a box gets the number of the last page
 * opened before it. FormatPdfWords and OverlappingWords work on the boxes alone and start no
 * process.
 */
#include "platform/PdfTextBoxes.h"

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>

// A pipe that cannot be opened and a command that prints nothing both give an empty string; the
// exit status is not passed on.
std::string CommandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), n);
    }
    pclose(pipe);
    return output;
}

namespace {

std::string BboxLayout(const std::string& pdfPath) {
    return CommandOutput("pdftotext -bbox-layout '" + pdfPath + "' - 2>/dev/null");
}

std::string Unescape(std::string text) {
    // The ampersand entity has to come last: "&amp;lt;" stands for the text "&lt;", and decoding
    // its ampersand first would let a later step turn it into "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), plain);
        }
    }
    return text;
}

// The four attributes must stand in this order, one blank apart; ReadBox takes the groups by
// number.
const std::regex kBox(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)")re");

void ReadBox(const std::smatch& m, PdfWord& box) {
    box.xMin = std::stod(m[1]);
    box.yMin = std::stod(m[2]);
    box.xMax = std::stod(m[3]);
    box.yMax = std::stod(m[4]);
}

}  // namespace

std::vector<PdfWord> ReadPdfWords(const std::string& pdfPath) {
    const std::string xml = BboxLayout(pdfPath);
    const std::regex tag(R"(<page |<word ([^>]*)>([^<]*)</word>)");
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ") {
            ++page;
            continue;
        }
        const std::string attributes = m.str(1);
        std::smatch box;
        // A word without a readable box is left out, whereas ReadPdfLines keeps such a line with
        // its box at zero.
        if (!std::regex_search(attributes, box, kBox)) {
            continue;
        }
        PdfWord word;
        word.page = page;
        ReadBox(box, word);
        word.text = Unescape(m.str(2));
        words.push_back(word);
    }
    return words;
}

std::vector<PdfLine> ReadPdfLines(const std::string& pdfPath) {
    const std::string xml = BboxLayout(pdfPath);
    const std::regex tag(R"(<page |<line ([^>]*)>|<word [^>]*>([^<]*)</word>)");
    std::vector<PdfLine> lines;
    int page = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const std::string whole = m.str(0);
        if (whole == "<page ") {
            ++page;
        } else if (whole.rfind("<line", 0) == 0) {
            PdfLine line;
            line.page = page;
            const std::string attributes = m.str(1);
            std::smatch box;
            if (std::regex_search(attributes, box, kBox)) {
                ReadBox(box, line);
            }
            // The line is stored before its words are met, so lines.back() is the line that the
            // following words belong to.
            lines.push_back(line);
        } else if (!lines.empty()) {
            PdfLine& line = lines.back();
            line.text.append(line.text.empty() ? "" : " ").append(Unescape(m.str(2)));
        }
    }
    return lines;
}

// Only the numbers pass through the fixed buffer; the text is appended apart, so its length has no
// limit here. A word gives, say, "1 72.00 90.50 100.25 102.00 Hook".
std::string FormatPdfWords(const std::vector<PdfWord>& words) {
    std::string text;
    char buffer[128];
    for (const PdfWord& w : words) {
        std::snprintf(buffer, sizeof buffer, "%d %.2f %.2f %.2f %.2f ", w.page, w.xMin, w.yMin,
                      w.xMax, w.yMax);
        text += buffer;
        text += w.text;
        text += "\n";
    }
    return text;
}

std::vector<std::string> OverlappingWords(const std::vector<PdfWord>& words, double tolerance) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& a = words[i];
            const PdfWord& b = words[j];
            // The length shared by both boxes, negative when there is a gap: 10 to 20 and 18 to 30
            // give 20 - 18 = 2, while 10 to 20 and 25 to 30 give -5.
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (a.page == b.page && across > tolerance && down > tolerance) {
                std::ostringstream line;
                line << "page " << a.page << ": \"" << a.text << "\" and \"" << b.text << "\"";
                found.push_back(line.str());
            }
        }
    }
    return found;
}
