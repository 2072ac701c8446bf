/*
 * Converts a jar catalogue between its comma-separated source and its binary form, one command for
 * each direction. Both read their whole input into memory through ReadFile, which keeps to a size
 * limit, and then go through a CJarCatalogue object. Building checks the arguments and the two
 * paths, parses the table, and writes the file last. Dumping loads the binary form completely
 * before it prints. Each failure puts its reason on err and gives exit status 2.
 */
#include "cli/CatalogueCommands.h"

#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>

#include "base/Archive.h"
#include "base/BoundedRead.h"
#include "base/DecimalText.h"
#include "base/SafeFileWriter.h"
#include "base/Utf8Path.h"
#include "cli/CatalogueCsv.h"
#include "cli/CommandTable.h"
#include "cli/OutputPaths.h"
#include "data/JarCatalogue.h"

namespace {

namespace fs = std::filesystem;

// The whole file within the input limit; false with the reason.
bool ReadFile(const fs::path& path, std::string& bytes, std::string& error) {
    switch (zal::ReadFileBounded(path, bytes)) {
        case zal::BoundedReadStatus::Ok:
            return true;
        case zal::BoundedReadStatus::TooLarge:
            error = zal::TooLargeReason();
            return false;
        // Covers the remaining read statuses with one general reason.
        default:
            error = "it cannot be read";
            return false;
    }
}

// Written whole through the safe writer: a failure never leaves a half-written catalogue, and
// two builds never mix their bytes.
bool WriteCatalogue(const CJarCatalogue& catalogue, const fs::path& target, std::string& error) {
    // The catalogue is encoded in memory first, so an encoding failure is known before the target
    // file is touched.
    std::ostringstream bytes(std::ios::binary);
    Archive ar(bytes);
    // Close() is part of the test because the bytes may be taken only after the archive has ended
    // without an error.
    if (!catalogue.StoreCatalogue(ar) || !ar.Close()) {
        error = "cannot encode the catalogue";
        return false;
    }
    std::string reason;
    if (!zal::WriteFileSafely(target, bytes.view(), reason)) {
        error = "cannot write " + target.string() + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace

int RunCatalogueBuildCommand(const std::vector<std::string>& args, std::ostream& /*out*/,
                             std::ostream& err) {
    const CommandRow& row = CommandNamed("catalogue build");
    std::string input;
    std::string output;
    bool haveOutput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // -o takes the next argument whatever it looks like, even one that starts with a dash. A
        // second -o, or one at the very end, falls through to the last branch and is reported as
        // unexpected, as is a second table name.
        if (args[i] == "-o" && i + 1 < args.size() && !haveOutput) {
            output = args[++i];
            haveOutput = true;
        } else if (input.empty() && !args[i].empty() && args[i][0] != '-') {
            input = args[i];
        } else {
            PrintUsageError(row, "unexpected argument \"" + Printable(args[i]) + "\"", err);
            return 2;
        }
    }
    if (input.empty() || !haveOutput || output.empty()) {
        PrintUsageError(row, "one table and an output file expected", err);
        return 2;
    }
    // Compared before the table is read, so that the output cannot replace its own source.
    if (std::string clash;
        !CheckOutputPaths({Utf8Path(input)}, {{"-o", Utf8Path(output)}}, clash)) {
        err << "zal catalogue build: " << Printable(clash) << "\n";
        return 2;
    }
    std::string text;
    std::string error;
    if (!ReadFile(Utf8Path(input), text, error)) {
        err << "zal catalogue build: " << Printable(input) << " is refused: " << error << "\n";
        return 2;
    }
    CJarCatalogue catalogue;
    // The message is printed as it comes, since CatalogueFromCsv already passes the table text it
    // quotes through Printable.
    if (!CatalogueFromCsv(text, catalogue, error)) {
        err << "zal catalogue build: " << Printable(input) << ": " << error << "\n";
        return 2;
    }
    if (!WriteCatalogue(catalogue, Utf8Path(output), error)) {
        err << "zal catalogue build: " << Printable(error) << "\n";
        return 2;
    }
    return 0;
}

int RunCatalogueDumpCommand(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err) {
    if (args.size() != 1 || args[0].empty()) {
        PrintUsageError(CommandNamed("catalogue dump"), "one catalogue file expected", err);
        return 2;
    }
    std::string bytes;
    std::string error;
    if (!ReadFile(Utf8Path(args[0]), bytes, error)) {
        err << "zal catalogue dump: " << Printable(args[0]) << " is refused: " << error << "\n";
        return 2;
    }
    // The bytes are moved into the stream and must not be used after this line. Binary mode keeps
    // the stream from translating line ends.
    std::istringstream in(std::move(bytes), std::ios::binary);
    CJarCatalogue catalogue;
    Archive ar(in);
    // Nothing has gone to out yet, so a file that fails to load produces no partial table.
    if (!catalogue.LoadCatalogue(ar)) {
        err << "zal catalogue dump: " << Printable(args[0])
            << ": not a jar catalogue, or it ends early\n";
        return 2;
    }
    out << CatalogueToCsv(catalogue);
    return 0;
}
