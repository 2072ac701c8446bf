// Writes arbitrary bytes as one component table and loads it into an item database. The
// first byte picks the table; the rest is the file. Every non-empty line becomes a record.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/ItemDatabase.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("zal-fuzz-table-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Data");
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& tables = CItemDatabase::Tables();
    const auto& table = tables[data[0] % tables.size()];
    const auto file = Folder() / "Data" / table.fileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    CItemDatabase database;
    database.LoadTable(Folder(), table.kind);
    const int slot = database.FindSlot(table.kind);
    for (int i = database.GetSlotBegin(slot); i < database.GetSlotEnd(slot); ++i) {
        if (table.kind == 40) {
            database.GetConnection(i);
        } else {
            database.GetRecord(i);
        }
    }
    std::filesystem::remove(file);
    return 0;
}
