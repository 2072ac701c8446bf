/*
 * Refuses a command's outputs at the first problem found, testing each one's file kind, then
 * comparing it with the inputs and with the outputs before it.
 */
#include "cli/OutputPaths.h"

#include <system_error>

#include "base/Quoted.h"
#include "base/SafeFileWriter.h"

bool CheckOutputPaths(const std::vector<std::filesystem::path>& inputs,
                      const std::vector<OutputPath>& outputs, std::string& error) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputPath& output = outputs[i];
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(output.path, ec);
        // The status follows links, so a link to a regular file passes. A path that does not
        // exist, or whose status cannot be read, passes this test too, since exists is false for
        // both.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            error = output.option + " " + Quoted(output.path) +
                    " is not a regular file and is not written over";
            return false;
        }
        for (const std::filesystem::path& input : inputs) {
            if (zal::IsSameFile(output.path, input)) {
                error = output.option + " " + Quoted(output.path) +
                        " is an input of the command and is not written over";
                return false;
            }
        }
        // Looking at earlier outputs only compares each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            if (zal::IsSameFile(output.path, outputs[j].path)) {
                error = outputs[j].option + " and " + output.option + " name the same file " +
                        Quoted(output.path);
                return false;
            }
        }
    }
    return true;
}
