// Writes arbitrary bytes as one component table and loads it into an item database. The
// first byte picks the table (and, by its high bit, whether the insertion repeats the first
// entry's key); the rest is the file. Every non-empty line becomes a record. Then one entry is
// inserted and one deleted through the table's rewrite, and each rewritten file is checked:
// every line kept in order, one line more after an insertion (none for a repeated key), one
// less after a deletion, and no temporary file left behind.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"
#include "data/ItemDatabase.h"
#include "data/TableLines.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

namespace {

constexpr std::uint8_t kRepeatKeyFlag = 0x80;
constexpr char kInsertedName[] = "Fuzz";

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("zal-fuzz-table-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Data");
        return path;
    }();
    return folder;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A rewritten file exactly as written: lines as they were loaded, each ending with a line feed.
// (Loading it again strips a carriage return that ends a line, so this is not SplitTableLines.)
bool SplitWritten(const std::string& bytes, TableLines& lines) {
    if (bytes.empty() || bytes.back() != '\n') {
        return false;
    }
    std::size_t start = 0;
    bool first = true;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end - start);
        if (first) {
            lines.header = std::move(line);
            first = false;
        } else {
            lines.dataLines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return true;
}

// The file a rewrite produces from these lines: every line ends with a line feed.
std::string Joined(const TableLines& lines) {
    std::string bytes = lines.header + '\n';
    for (const std::string& line : lines.dataLines) {
        bytes += line + '\n';
    }
    return bytes;
}

void Check(bool condition, int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "check failed on line %d\n", line);
        std::abort();
    }
}

// The values of one entry as the insertion of its kind takes them, which are also its key.
struct Entry {
    std::string name = kInsertedName;
    std::vector<double> values;
};

// The key of an existing record in the insertion's units, so that inserting it again must be
// recognised as a duplicate.
Entry EntryOf(const CItemDatabase& database, std::int32_t kind, int position) {
    Entry entry;
    if (kind == kConnectionKind) {
        const CConnection* c = database.GetConnection(position);
        entry.name = c->GetName();
        entry.values = {c->GetMinOD(), c->GetMaxOD()};
    } else if (const auto* pipe = dynamic_cast<const CPipeItem*>(database.GetRecord(position))) {
        entry.values = {pipe->GetOutsideDiameter(), pipe->GetNominalWeight()};
    } else if (const auto* g = dynamic_cast<const CGaugeItem*>(database.GetRecord(position))) {
        entry.values = {g->GetGaugeDiameter(), g->GetInsideDiameter(),
                        g->GetPieceLength() / FT_TO_IN, g->GetPieceWeight()};
    } else if (const auto* s = dynamic_cast<const CShockToolItem*>(database.GetRecord(position))) {
        entry.values = {s->GetOutsideDiameter(), s->GetInsideDiameter(), s->GetPieceLength(),
                        s->GetPieceWeight()};
    } else if (const auto* m = dynamic_cast<const CMotorItem*>(database.GetRecord(position))) {
        const double length =
            kind == MudMotor ? m->GetPieceLength() / FT_TO_IN : m->GetPieceLength();
        entry.values = {m->GetOutsideDiameter(), m->GetInsideDiameter(), length,
                        m->GetPieceWeight()};
    } else if (const auto* b = dynamic_cast<const CBitItem*>(database.GetRecord(position))) {
        entry.values = {b->GetHoleSize(), b->GetPieceLength(), b->GetPieceWeight()};
    } else {
        std::abort();  // every record of a slot has its kind's class
    }
    return entry;
}

std::size_t KeyLength(std::int32_t kind) {
    if (IsPipeKind(kind) || kind == kConnectionKind) {
        return 2;
    }
    return kind == DrillingBit ? 3 : 4;
}

enum class Order { Before, Same, After };

// Where the new entry goes relative to an existing one: the name first for connections, then
// the numbers, the first that differs deciding.
Order Compare(std::int32_t kind, const Entry& added, const Entry& existing) {
    if (kind == kConnectionKind && added.name != existing.name) {
        return added.name < existing.name ? Order::Before : Order::After;
    }
    for (std::size_t i = 0; i < added.values.size(); ++i) {
        if (added.values[i] < existing.values[i]) {
            return Order::Before;
        }
        if (!(added.values[i] == existing.values[i])) {
            return Order::After;
        }
    }
    return Order::Same;
}

bool Insert(CItemDatabase& database, std::int32_t kind, const Entry& e) {
    const auto& v = e.values;
    if (IsPipeKind(kind)) {
        return database.AddPipeEntry(Folder(), kind, e.name, v[0], v[1]);
    }
    if (kind == UserItem) {
        return database.AddUserEntry(Folder(), e.name, v[0], v[1], v[2], v[3]);
    }
    if (kind == DrillingBit) {
        return database.AddBitEntry(Folder(), kind, e.name, v[0], v[1], v[2]);
    }
    if (kind == kConnectionKind) {
        return database.AddConnectionEntry(Folder(), kind, e.name, v[0], v[1]);
    }
    return database.AddToolEntry(Folder(), kind, e.name, v[0], v[1], v[2], v[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& tables = CItemDatabase::Tables();
    const auto& table = tables[data[0] % tables.size()];
    const std::filesystem::path file = Folder() / "Data" / table.fileName;
    const std::filesystem::path temp = Folder() / "Data" / "tmp.ztab";
    const std::string original(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(original.data(), static_cast<std::streamsize>(original.size()));
    }

    CItemDatabase database;
    Check(database.LoadTable(Folder(), table.kind));
    const std::optional<int> found = database.FindSlot(table.kind);
    Check(found.has_value());  // every table has its slot
    const int slot = *found;
    const int begin = database.GetSlotBegin(slot);
    const int end = database.GetSlotEnd(slot);
    const TableLines before = SplitTableLines(original);
    Check(end - begin == static_cast<int>(before.dataLines.size()));
    for (int i = begin; i < end; ++i) {
        Check(table.kind == kConnectionKind ? database.GetConnection(i) != nullptr
                                            : database.GetRecord(i) != nullptr);
    }

    // Insertion: before the first entry whose key is larger, or nothing for a repeated key.
    const bool repeat = (data[0] & kRepeatKeyFlag) != 0 && end > begin;
    Entry entry;
    if (repeat) {
        entry = EntryOf(database, table.kind, begin);
    } else {
        entry.values.resize(KeyLength(table.kind));
        for (std::size_t i = 0; i < entry.values.size(); ++i) {
            entry.values[i] = static_cast<double>((size >> i) % 64) * 0.375;
        }
    }
    std::size_t expectedIndex = before.dataLines.size();
    bool dropped = false;
    for (int i = begin; i < end; ++i) {
        const Order order = Compare(table.kind, entry, EntryOf(database, table.kind, i));
        if (order != Order::After) {
            expectedIndex = static_cast<std::size_t>(i - begin);
            dropped = order == Order::Same;
            break;
        }
    }
    const bool refusedName = entry.name.find_first_of(",\r\n") != std::string::npos;
    const bool inserted = Insert(database, table.kind, entry);
    Check(inserted == !refusedName);
    Check(!std::filesystem::exists(temp));
    if (inserted) {
        TableLines written;
        Check(SplitWritten(ReadAll(file), written));
        Check(written.header == before.header);
        if (!dropped) {
            Check(written.dataLines.size() == before.dataLines.size() + 1);
            Check(written.dataLines[expectedIndex].rfind(entry.name + ",", 0) == 0);
            written.dataLines.erase(written.dataLines.begin() + static_cast<long>(expectedIndex));
        }
        Check(written.dataLines == before.dataLines);
    } else {
        Check(ReadAll(file) == original);
    }
    TableLines after = SplitTableLines(ReadAll(file));

    // Deletion from the table as it is now, through a fresh database as the job would load it.
    CItemDatabase reloaded;
    Check(reloaded.LoadTable(Folder(), table.kind));
    const int count = reloaded.GetSlotEnd(0) - reloaded.GetSlotBegin(0);
    Check(count == static_cast<int>(after.dataLines.size()));
    if (count > 0) {
        const int position = static_cast<int>(size % static_cast<std::size_t>(count));
        Check(reloaded.DeleteEntry(Folder(), table.kind, position));
        Check(!std::filesystem::exists(temp));
        after.dataLines.erase(after.dataLines.begin() + position);
        Check(ReadAll(file) == Joined(after));
    }
    std::filesystem::remove(file);
    return 0;
}
