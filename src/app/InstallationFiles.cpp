/*
 * Builds data file paths under an install folder by joining names, without checking that the files
 * exist.
 */
#include "app/InstallationFiles.h"

#include "data/ItemDatabase.h"

std::filesystem::path CataloguePath(const std::filesystem::path& installFolder) {
    return installFolder / kDataFolderName / kCatalogueFileName;
}

std::vector<std::filesystem::path> InstallationDataFiles(
    const std::filesystem::path& installFolder) {
    // The catalogue comes first, so the list has one entry even without tables.
    std::vector<std::filesystem::path> files = {CataloguePath(installFolder)};
    for (const CItemDatabase::TableInfo& table : CItemDatabase::Tables()) {
        files.push_back(installFolder / kDataFolderName / table.fileName);
    }
    return files;
}
