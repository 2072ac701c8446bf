/*
 * Reads the component and connection tables under the install folder into one list of records and
 * edits those tables on disk. Each loaded table takes the next slot, and a slot covers a
 * contiguous range of positions in the list, one record per data line. The add methods format a
 * line and build a sort key, and InsertEntry merges the line into a fresh copy of the file;
 * DeleteEntry leaves one line out. Both change the file and not the records in memory, so
 * LoadTables has to run again before the change shows up and positions match the file.
 */
#include "data/ItemDatabase.h"

#include <system_error>

#include "base/BoundedRead.h"
#include "base/DecimalText.h"
#include "base/SafeFileWriter.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/TableLines.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

namespace {

constexpr const char* kDataFolder = "Data";
constexpr char kLineBreak = '\n';

// The text comes first and the numbers follow with fixed decimals: "DP", 5 and 19.5 in the pipe
// format give "DP,5.000,19.50".
constexpr const char* kPipeLineFormat = "%s,%.3f,%.2f";
constexpr const char* kToolLineFormat = "%s,%.3f,%.3f,%.2f,%.0f";
constexpr const char* kBitLineFormat = "%s,%.3f,%.2f,%.0f";
constexpr const char* kConnectionLineFormat = "%s,%.3f,%.2f";

// Gauge tools and the mud motor store their length in inches; the other tools in feet.
bool StoresLengthInInches(std::int32_t kind) {
    return KindTraitsOf(kind).length == LengthRule::PieceInches;
}

bool IsToolEntryKind(std::int32_t kind) {
    return KindTraitsOf(kind).addSizeFamily == AddSizeFamily::Tool;
}

// The record of one table line. A setter that refuses its fields leaves the record's
// constructed values; the line is an entry all the same.
std::unique_ptr<CComponentItem> TableRecord(std::int32_t kind,
                                            const std::vector<std::string>& fields) {
    const KindTraits& traits = KindTraitsOf(kind);
    std::unique_ptr<CComponentItem> record = NewRecord(traits.recordClass, traits.tableVariant);
    // A null record is passed on, not skipped: LoadTable still adds an entry for the line, which
    // keeps positions in step with the lines of the file.
    if (record != nullptr) {
        record->SetFromTableFields(fields, traits);
    }
    return record;
}

// The line format has no quoting, so these characters cannot be stored in a text field.
bool FitsInField(std::string_view text) {
    return text.find_first_of(",\r\n") == std::string_view::npos;
}

std::filesystem::path TablePath(const std::filesystem::path& installFolder, const char* fileName) {
    return installFolder / kDataFolder / fileName;
}

// Only a regular file is a table: a pipe or a device would hold the program up.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes) {
    // The error_code overload turns a missing file or a failed lookup into false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) &&
           zal::ReadFileBounded(path, bytes) == zal::BoundedReadStatus::Ok;
}

// Fields 1 ... n-1 end at a comma; field n takes the rest of the line, commas included.
// Fields missing from a short line are empty texts.
std::vector<std::string> SplitFields(std::string_view line, int fieldCount) {
    // With three fields, "A,1.5,x,y" gives "A", "1.5" and "x,y".
    std::vector<std::string> fields(static_cast<std::size_t>(fieldCount));
    std::size_t start = 0;
    for (int i = 0; i < fieldCount; ++i) {
        // A start beyond the end means the line is used up, and substr would throw there. A start
        // equal to the size is still valid: it is the empty field after a closing comma, as in
        // "A,".
        if (start > line.size()) {
            break;
        }
        const std::size_t comma = line.find(',', start);
        if (i == fieldCount - 1 || comma == std::string_view::npos) {
            fields[static_cast<std::size_t>(i)] = std::string(line.substr(start));
            start = line.size() + 1;
        } else {
            fields[static_cast<std::size_t>(i)] = std::string(line.substr(start, comma - start));
            start = comma + 1;
        }
    }
    return fields;
}

// The finished text replaces the table in one step, so a failure at any point leaves the old
// table as it was.
bool ReplaceTable(const std::filesystem::path& table, const std::string& content) {
    // The error text is dropped here; callers learn only whether the write succeeded.
    std::string error;
    return zal::WriteFileSafely(table, content, error);
}

}  // namespace

// LoadTable fills one of the two pointers, depending on whether the kind has a record class. The
// record owns what they point to.
struct CItemDatabase::Record {
    std::int32_t kind = 0;
    std::unique_ptr<CComponentItem> component;
    std::unique_ptr<CConnection> connection;
};

// The sort key of an entry: for connections the name first, then up to four numbers.
struct CItemDatabase::EntryKey {
    // NotSmaller stands for larger and also for values that cannot be ordered, such as NaN.
    // InsertEntry treats both alike and moves on to the next record.
    enum class Order { Smaller, Equal, NotSmaller };

    bool hasName = false;
    std::string name;
    std::vector<double> values;

    // The first field that differs decides whether this key sorts before the existing one.
    Order CompareTo(const EntryKey& existing) const {
        if (hasName) {
            // std::string compares bytes as unsigned values, case-sensitively.
            const int byName = name.compare(existing.name);
            if (byName != 0) {
                return byName < 0 ? Order::Smaller : Order::NotSmaller;
            }
        }
        // Compares up to the shorter list, and numbers beyond it have no say. {5, 19.5} against
        // {5, 20} ties on the first number and is Smaller by the second.
        for (std::size_t i = 0; i < values.size() && i < existing.values.size(); ++i) {
            if (values[i] < existing.values[i]) {
                return Order::Smaller;
            }
            // Written as "not equal" and not as "larger" so that a NaN ends the comparison here.
            // With a plain > it would fall through to the next field and could end as Equal, which
            // makes InsertEntry drop the new line.
            if (!(values[i] == existing.values[i])) {
                return Order::NotSmaller;
            }
        }
        return Order::Equal;
    }
};

// Built once, on the first call, from the kinds that name a table file. Their order in
// AllKindTraits sets the order in which LoadTables reads the files, and so the order of the slots.
// The bound on n keeps a surplus of such kinds from writing past the array.
const std::array<CItemDatabase::TableInfo, CItemDatabase::kSlotCount>& CItemDatabase::Tables() {
    static const std::array<TableInfo, kSlotCount> tables = [] {
        std::array<TableInfo, kSlotCount> rows{};
        std::size_t n = 0;
        for (const KindTraits& traits : AllKindTraits()) {
            if (traits.tableFile != nullptr && n < rows.size()) {
                rows[n++] = {traits.kind, traits.tableTitle, traits.tableFile, traits.tableFields};
            }
        }
        return rows;
    }();
    return tables;
}

// The pointer leads into the static array and stays valid while the program runs; null means the
// kind has no table.
const CItemDatabase::TableInfo* CItemDatabase::FindTable(std::int32_t kind) {
    for (const TableInfo& table : Tables()) {
        if (table.kind == kind) {
            return &table;
        }
    }
    return nullptr;
}

CItemDatabase::CItemDatabase() {
    ResetSlots();
}

// Defaulted here and not in the header because the list owns Record objects, and deleting one
// needs the complete type defined above.
CItemDatabase::~CItemDatabase() = default;

// Kind 0 marks a free slot, and -1 makes the first loaded table land in slot 0.
void CItemDatabase::ResetSlots() {
    slotKind_.fill(0);
    slotEnd_.fill(0);
    slotTitle_.fill(std::string());
    lastSlot_ = -1;
}

// Pointers handed out earlier by GetRecord and GetConnection die here with the old records. A
// table that cannot be read is passed over and the next one takes its slot, so a kind has no fixed
// slot number and has to be looked up with FindSlot. One loaded table is enough for true.
bool CItemDatabase::LoadTables(const std::filesystem::path& installFolder) {
    ResetSlots();
    // The records belong to the slots; without slots they could never be reached again.
    records_.clear();
    for (const TableInfo& table : Tables()) {
        LoadTable(installFolder, table.kind);
    }
    for (std::int32_t kind : slotKind_) {
        if (kind != 0) {
            return true;
        }
    }
    return false;
}

// The checks and the file read come before any change, so a false return leaves slots and records
// as they were.
bool CItemDatabase::LoadTable(const std::filesystem::path& installFolder, std::int32_t kind) {
    const TableInfo* table = FindTable(kind);
    if (table == nullptr || lastSlot_ + 1 >= kSlotCount) {
        return false;
    }
    std::string bytes;
    if (!ReadFileBytes(TablePath(installFolder, table->fileName), bytes)) {
        return false;
    }
    const TableLines lines = SplitTableLines(bytes);
    // One record is added per data line, whatever its content. ReadSlotTable and the rewrites
    // depend on this match between line and position.
    for (const std::string& line : lines.dataLines) {
        const std::vector<std::string> fields = SplitFields(line, table->fieldCount);
        auto record = std::make_unique<Record>();
        record->kind = kind;
        if (HasRecordClass(kind)) {
            record->component = TableRecord(kind, fields);
        } else {
            auto connection = std::make_unique<CConnection>();
            connection->SetFromFields(fields);
            record->connection = std::move(connection);
        }
        records_.push_back(std::move(record));
    }
    // The slot is entered after its records, because its end is the total count so far. Tables of
    // 10 and 4 lines get the ends 10 and 14, so slot 1 covers positions 10 to 13. A table with no
    // data lines still takes a slot, with an empty range.
    ++lastSlot_;
    const auto slot = static_cast<std::size_t>(lastSlot_);
    slotEnd_[slot] = GetRecordCount();
    slotKind_[slot] = kind;
    slotTitle_[slot] = table->title;
    return true;
}

// Gives 0 for a number out of range as well as for a free slot.
std::int32_t CItemDatabase::GetSlotKind(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slotKind_[static_cast<std::size_t>(slot)] : 0;
}

std::string CItemDatabase::GetSlotTitle(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slotTitle_[static_cast<std::size_t>(slot)]
                                          : std::string();
}

int CItemDatabase::GetSlotBegin(int slot) const {
    // A free slot has an empty range at 0.
    if (slot <= 0 || slot >= kSlotCount || slotKind_[static_cast<std::size_t>(slot)] == 0) {
        return 0;
    }
    // Slots are filled without gaps, so a range begins where the previous one ends. The end itself
    // is not part of the range.
    return slotEnd_[static_cast<std::size_t>(slot - 1)];
}

int CItemDatabase::GetSlotEnd(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slotEnd_[static_cast<std::size_t>(slot)] : 0;
}

// Kind 0 marks free slots, so asking for it finds the first free one, if there is one.
std::optional<int> CItemDatabase::FindSlot(std::int32_t kind) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slotKind_[static_cast<std::size_t>(slot)] == kind) {
            return slot;
        }
    }
    return std::nullopt;
}

// Null for a position out of range and for one that holds a connection. The object belongs to the
// database and lives until the next LoadTables.
const CComponentItem* CItemDatabase::GetRecord(int position) const {
    if (position < 0 || position >= GetRecordCount()) {
        return nullptr;
    }
    return records_[static_cast<std::size_t>(position)]->component.get();
}

// The counterpart of GetRecord over the same positions; a component's position gives null here.
const CConnection* CItemDatabase::GetConnection(int position) const {
    if (position < 0 || position >= GetRecordCount()) {
        return nullptr;
    }
    return records_[static_cast<std::size_t>(position)]->connection.get();
}

// CompareTo pairs numbers by position, so a key built here must list them in the same order and
// units as the keys the add methods build. A change to one side without the other would misplace
// new lines.
CItemDatabase::EntryKey CItemDatabase::KeyOf(const Record& record) const {
    EntryKey key;
    const std::int32_t kind = record.kind;
    if (record.connection) {
        key.hasName = true;
        key.name = record.connection->GetName();
        key.values = {record.connection->GetMinOD(), record.connection->GetMaxOD()};
    } else if (record.component) {
        key.values = record.component->SortKey(KindTraitsOf(kind));
    }
    return key;
}

// A table as it is on disk, for a rewrite, with the range of the slot it was loaded into.
struct CItemDatabase::SlotTable {
    std::filesystem::path path;
    TableLines lines;
    int begin = 0;
    int end = 0;
};

// Works only for a kind that has been loaded, since the range comes from its slot. On false the
// table may be partly filled and must not be used.
bool CItemDatabase::ReadSlotTable(const std::filesystem::path& installFolder, std::int32_t kind,
                                  SlotTable& table) const {
    const TableInfo* info = FindTable(kind);
    const std::optional<int> slot = FindSlot(kind);
    if (info == nullptr || !slot) {
        return false;
    }
    table.path = TablePath(installFolder, info->fileName);
    std::string bytes;
    if (!ReadFileBytes(table.path, bytes)) {
        return false;
    }
    table.lines = SplitTableLines(bytes);
    table.begin = GetSlotBegin(*slot);
    table.end = GetSlotEnd(*slot);
    // The k-th data line belongs to the k-th record of the slot; a table with more or fewer
    // lines than the slot was changed since it was loaded, and a rewrite by position would
    // drop or keep the wrong lines.
    return table.lines.dataLines.size() == static_cast<std::size_t>(table.end - table.begin);
}

// The new line goes before the first record with a larger key: {5, 19.5} lands between {4.5, 16.6}
// and {5, 20}. Existing lines are copied as text and not formatted again, so their content is
// kept. For a duplicate the file is rewritten with its old lines and the result is still true, so
// true does not prove that a line was added.
bool CItemDatabase::InsertEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                                std::string_view name, const std::string& line,
                                const EntryKey& key) {
    SlotTable table;
    // The name is passed separately for this check, because a comma or line break can no longer be
    // told from the format's own once it is inside the line. It comes first, so a refused name
    // costs no file access.
    if (!FitsInField(name) || !ReadSlotTable(installFolder, kind, table)) {
        return false;
    }
    std::string content = table.lines.header + kLineBreak;
    bool placed = false;
    for (int position = table.begin; position < table.end; ++position) {
        const std::string& existing =
            table.lines.dataLines[static_cast<std::size_t>(position - table.begin)];
        // After placement no more keys are compared and the remaining lines are just copied, which
        // keeps the line from being inserted twice.
        if (!placed) {
            const EntryKey::Order order =
                key.CompareTo(KeyOf(*records_[static_cast<std::size_t>(position)]));
            if (order == EntryKey::Order::Smaller) {
                content += line + kLineBreak;
                placed = true;
            } else if (order == EntryKey::Order::Equal) {
                placed = true;  // an exact duplicate is dropped
            }
        }
        content += existing + kLineBreak;
    }
    // No record had a larger or equal key, or the table was empty, so the line goes last.
    if (!placed) {
        content += line + kLineBreak;
    }
    return ReplaceTable(table.path, content);
}

bool CItemDatabase::DeleteEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                                int position) {
    SlotTable table;
    // The range test has to follow ReadSlotTable, which fills in begin and end. It keeps a
    // position from another table from being accepted.
    if (!ReadSlotTable(installFolder, kind, table) || position < table.begin ||
        position >= table.end) {
        return false;
    }
    std::string content = table.lines.header + kLineBreak;
    for (int current = table.begin; current < table.end; ++current) {
        if (current != position) {
            content +=
                table.lines.dataLines[static_cast<std::size_t>(current - table.begin)] + kLineBreak;
        }
    }
    return ReplaceTable(table.path, content);
}

// The name is not part of the key. A pipe whose diameter and weight match an existing record's key
// counts as a duplicate even under another name, and its line is dropped.
bool CItemDatabase::AddPipeEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                                 std::string_view name, double outsideDiameter,
                                 double weightPerFoot) {
    if (!IsPipeKind(kind)) {
        return false;
    }
    EntryKey key;
    key.values = {outsideDiameter, weightPerFoot};
    return InsertEntry(installFolder, kind, name,
                       zal::Format(kPipeLineFormat, name, outsideDiameter, weightPerFoot), key);
}

bool CItemDatabase::AddToolEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                                 std::string_view name, double diameter, double insideDiameter,
                                 double lengthFt, double weight) {
    if (!IsToolEntryKind(kind)) {
        return false;
    }
    // Only the written text changes unit: 2.5 ft is stored as 30.00 for a kind measured in inches,
    // while the key below keeps 2.5 and stays in feet for both sorts of kind.
    const double writtenLength = StoresLengthInInches(kind) ? lengthFt * FT_TO_IN : lengthFt;
    EntryKey key;
    key.values = {diameter, insideDiameter, lengthFt, weight};
    return InsertEntry(
        installFolder, kind, name,
        zal::Format(kToolLineFormat, name, diameter, insideDiameter, writtenLength, weight), key);
}

// The kind is fixed to UserItem, so no check is needed, and the length is written in feet without
// the conversion that AddToolEntry makes.
bool CItemDatabase::AddUserEntry(const std::filesystem::path& installFolder, std::string_view name,
                                 double outsideDiameter, double insideDiameter, double lengthFt,
                                 double weight) {
    EntryKey key;
    key.values = {outsideDiameter, insideDiameter, lengthFt, weight};
    return InsertEntry(
        installFolder, UserItem, name,
        zal::Format(kToolLineFormat, name, outsideDiameter, insideDiameter, lengthFt, weight), key);
}

// The length arrives in inches and goes into both the line and the key unconverted, unlike the
// lengths of the other add methods.
bool CItemDatabase::AddBitEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                                std::string_view name, double holeDiameter, double lengthIn,
                                double weight) {
    if (KindTraitsOf(kind).addSizeFamily != AddSizeFamily::Bit) {
        return false;
    }
    EntryKey key;
    key.values = {holeDiameter, lengthIn, weight};
    return InsertEntry(installFolder, kind, name,
                       zal::Format(kBitLineFormat, name, holeDiameter, lengthIn, weight), key);
}

// The one add method whose key starts with the name: entries sort by description first, and equal
// diameters make a duplicate only when the descriptions match byte for byte.
bool CItemDatabase::AddConnectionEntry(const std::filesystem::path& installFolder,
                                       std::int32_t kind, std::string_view description,
                                       double minOD, double maxOD) {
    if (kind != kConnectionKind) {
        return false;
    }
    EntryKey key;
    key.hasName = true;
    key.name = std::string(description);
    key.values = {minOD, maxOD};
    return InsertEntry(installFolder, kind, description,
                       zal::Format(kConnectionLineFormat, description, minOD, maxOD), key);
}
