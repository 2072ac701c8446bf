/*
 * Guards a printed PDF: the printer writes to a temporary file, which replaces the target only
 * after the printer reported success and both ends of the file were checked. Open has to succeed
 * before Commit can; a Commit that fails discards the temporary file and leaves the reason in
 * Error().
 */
#include "platform/SafePdfFile.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view kPdfStart = "%PDF-";
constexpr std::string_view kPdfEnd = "%%EOF";
// The end mark may be followed by a line break of one or two bytes.
constexpr std::size_t kTailBytes = 8;

}  // namespace

bool IsWholePdf(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size < kPdfStart.size() + kPdfEnd.size()) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string start(kPdfStart.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    const std::size_t tailSize = size < kTailBytes ? static_cast<std::size_t>(size) : kTailBytes;
    std::string tail(tailSize, '\0');
    in.seekg(-static_cast<std::streamoff>(tailSize), std::ios::end);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // One test covers a file that did not open, a failed seek and a short read, since each leaves
    // the stream in a failed state.
    if (!in || start != kPdfStart) {
        return false;
    }
    // A tail of "x%%EOF\r\n" loses its two last bytes and then ends with the mark.
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) {
        tail.pop_back();
    }
    return std::string_view(tail).ends_with(kPdfEnd);
}

bool CSafePdfFile::Open() {
    opened_ = writer_.Open();
    if (!opened_) {
        error_ = writer_.Error();
    }
    return opened_;
}

// The first check that fails gives the reason, and the target is touched only by the last one.
bool CSafePdfFile::Commit(bool printerFinished) {
    if (!opened_) {
        // Open's reason stands (a missing or read-only folder): nothing was printed.
    } else if (!printerFinished) {
        error_ = "the printer did not finish the document";
    } else if (!IsWholePdf(writer_.TemporaryPath())) {
        error_ = "the PDF was not written whole (is the disk full?)";
    } else if (!writer_.Commit()) {
        error_ = writer_.Error();
    } else {
        return true;
    }
    writer_.Discard();
    return false;
}
