#pragma once

#include <string>
#include <vector>

// The standard output of a shell command.
std::string CommandOutput(const std::string& command);

// A word or a line of a PDF as pdftotext -bbox-layout (poppler-utils) finds it, with its box in
// points from the page's top left corner.
struct PdfWord {
    int page = 0;  // from 1
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

// The words of the PDF file in reading order; empty when pdftotext cannot read it.
std::vector<PdfWord> ReadPdfWords(const std::string& pdfPath);

// The lines of the PDF as pdftotext groups its words, each the words joined by one blank.
using PdfLine = PdfWord;
std::vector<PdfLine> ReadPdfLines(const std::string& pdfPath);

// One word a line: "page xMin yMin xMax yMax text", the coordinates with two decimals.
std::string FormatPdfWords(const std::vector<PdfWord>& words);

// Pairs of words whose boxes overlap by more than the tolerance (points) in both directions,
// each pair as one readable line.
std::vector<std::string> OverlappingWords(const std::vector<PdfWord>& words, double tolerance);
