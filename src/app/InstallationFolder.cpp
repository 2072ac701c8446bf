/*
 * Finds the running program's folder and, from it, an installation folder laid out beside it.
 * Failures come back as an empty path or nullopt, and an empty program folder passed on gives
 * nullopt.
 */
#include "app/InstallationFolder.h"

#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>
#endif

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code ec;
#ifdef _WIN32
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer size means the name was cut short, so the buffer doubles
        // and the call is repeated.
        if (length < name.size()) {
            return fs::path(std::wstring(name.data(), length)).parent_path();
        }
        name.resize(name.size() * 2);
    }
#else
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
#endif
}

std::optional<fs::path> InstallationBeside(const fs::path& programFolder) {
    if (programFolder.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(programFolder / ".." / "share" / "zal", ec);
    if (ec) {
        // This call resets ec, so the check below judges the fallback path alone.
        folder = fs::absolute(programFolder / ".." / "share" / "zal", ec).lexically_normal();
    }
    if (ec || !fs::is_directory(folder / "Data", ec)) {
        return std::nullopt;
    }
    return folder;
}
