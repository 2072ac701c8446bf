#pragma once

#include <filesystem>
#include <string>

#include "base/SafeFileWriter.h"

// A PDF printed to a temporary file beside its target, which replaces the target only when
// the printer finished without error and the file is whole (not empty, ending with the PDF
// end-of-file mark). On any failure the old file stays and the temporary file goes.
class CSafePdfFile {
  public:
    explicit CSafePdfFile(std::filesystem::path target) : writer_(std::move(target)) {}

    // Checks the target and makes the temporary file; false with Error().
    bool Open();
    // Where the printer writes; valid after Open.
    const std::filesystem::path& PrintPath() const { return writer_.TemporaryPath(); }
    // After the printer ended: checks the file and puts it in place; false with Error().
    bool Commit(bool printerFinished);
    const std::string& Error() const { return error_; }

  private:
    zal::CSafeFileWriter writer_;
    std::string error_;
    bool opened_ = false;
};

// Whether the file is a whole PDF as far as its ends show: it starts with "%PDF-" and ends
// with "%%EOF" (and perhaps a line break).
bool IsWholePdf(const std::filesystem::path& path);
