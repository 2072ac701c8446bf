/*
 * Reads a measured weights file into memory within the reader's default size limit, passes the
 * text to ReadMeasuredWeights and puts the file's name into each refusal.
 */
#include "wellpath/io/MeasuredWeightsFile.h"

#include "base/BoundedRead.h"
#include "base/Quoted.h"

MeasuredWeights ReadMeasuredWeightsFile(const std::filesystem::path& path,
                                        const MeasuredWeightsOptions& options) {
    std::string text;
    switch (zal::ReadFileBounded(path, text)) {
        case zal::BoundedReadStatus::Ok:
            break;
        case zal::BoundedReadStatus::CannotOpen:
            return {{}, {}, Quoted(path) + " cannot be opened"};
        case zal::BoundedReadStatus::TooLarge:
            return {{}, {}, Quoted(path) + " cannot be read: " + zal::TooLargeReason()};
        case zal::BoundedReadStatus::ReadError:
            return {{}, {}, Quoted(path) + " cannot be read"};
    }
    MeasuredWeights result = ReadMeasuredWeights(text, options);
    // ReadMeasuredWeights sees only text and cannot know the file, so the name is put in front of
    // its message here.
    if (!result.IsOk()) {
        result.error = Quoted(path) + ": " + result.error;
    }
    return result;
}
