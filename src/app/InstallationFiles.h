#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// The files of an installation folder that a job reads, in its Data folder: the jar catalogue
// and the item tables (data/ItemDatabase names them).
inline constexpr std::string_view kDataFolderName = "Data";
inline constexpr std::string_view kCatalogueFileName = "TK.zjar";

std::filesystem::path CataloguePath(const std::filesystem::path& installFolder);

// The catalogue and every item table, whether or not they exist.
std::vector<std::filesystem::path> InstallationDataFiles(
    const std::filesystem::path& installFolder);
