#pragma once

#include <filesystem>
#include <optional>

// Where an installed program finds its installation folder when the "Program" setting is
// missing: a package puts the program in <prefix>/bin and the folder (Data/ and Help/) in
// <prefix>/share/zal, so the folder lies at ../share/zal from the program's own folder.

// The folder holding the running program; empty when the system does not tell.
std::filesystem::path ProgramFolder();

// <programFolder>/../share/zal, made absolute and normal, when it holds a Data folder.
std::optional<std::filesystem::path> InstallationBeside(const std::filesystem::path& programFolder);
