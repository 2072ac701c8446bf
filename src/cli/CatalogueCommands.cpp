#include "cli/CatalogueCommands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>

#include "app/Utf8Path.h"
#include "base/SafeFileWriter.h"
#include "cli/CatalogueCsv.h"
#include "data/JarCatalogue.h"
#include "persist/Archive.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBuildUsage = "usage: zal catalogue build FILE.csv -o TK.zjar";
constexpr std::string_view kDumpUsage = "usage: zal catalogue dump TK.zjar";

bool ReadFile(const fs::path& path, std::string& bytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Written whole through the safe writer: a failure never leaves a half-written catalogue, and
// two builds never mix their bytes.
bool WriteCatalogue(const CJarCatalogue& catalogue, const fs::path& target, std::string& error) {
    std::ostringstream bytes(std::ios::binary);
    Archive ar(bytes);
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

int Build(const std::vector<std::string>& args, std::ostream& err) {
    std::string input;
    std::string output;
    bool haveOutput = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && !haveOutput) {
            output = args[++i];
            haveOutput = true;
        } else if (input.empty() && !args[i].empty() && args[i][0] != '-') {
            input = args[i];
        } else {
            err << "zal catalogue build: unexpected argument \"" << Printable(args[i]) << "\"; "
                << kBuildUsage << "\n";
            return 2;
        }
    }
    if (input.empty() || !haveOutput || output.empty()) {
        err << "zal catalogue build: " << kBuildUsage << "\n";
        return 2;
    }
    std::string text;
    if (!ReadFile(Utf8Path(input), text)) {
        err << "zal catalogue build: cannot read " << Printable(input) << "\n";
        return 2;
    }
    CJarCatalogue catalogue;
    std::string error;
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

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || args[1].empty()) {
        err << "zal catalogue dump: " << kDumpUsage << "\n";
        return 2;
    }
    const fs::path path = Utf8Path(args[1]);
    std::error_code ec;
    std::ifstream in;
    if (!fs::is_directory(path, ec)) {
        in.open(path, std::ios::binary);
    }
    if (!in) {
        err << "zal catalogue dump: cannot read " << Printable(args[1]) << "\n";
        return 2;
    }
    CJarCatalogue catalogue;
    Archive ar(in);
    if (!catalogue.LoadCatalogue(ar)) {
        err << "zal catalogue dump: " << Printable(args[1])
            << ": not a jar catalogue, or it ends early\n";
        return 2;
    }
    out << CatalogueToCsv(catalogue);
    return 0;
}

}  // namespace

int RunCatalogueCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    if (!args.empty() && args[0] == "build") {
        return Build(args, err);
    }
    if (!args.empty() && args[0] == "dump") {
        return Dump(args, out, err);
    }
    err << "zal catalogue: expected build or dump; " << kBuildUsage << " | " << kDumpUsage << "\n";
    return 2;
}
