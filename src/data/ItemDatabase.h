#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CComponentItem;
class CConnection;

// The component tables of the installation's Data folder, all records in one list in load
// order, with fifteen slots that say which range of the list belongs to which kind.
// The database is the only writer of the table files; every insertion or deletion rewrites
// the whole table through CSafeFileWriter and the job then loads a fresh database.
class CItemDatabase {
  public:
    static constexpr int kSlotCount = 15;

    // One loadable table: its kind code, title, file name under Data/ and fields per line.
    struct TableInfo {
        std::int32_t kind;
        const char* title;
        const char* fileName;
        int fieldCount;
    };
    // The fifteen tables in load order (the connection table, code 40, last).
    static const std::array<TableInfo, kSlotCount>& Tables();
    static const TableInfo* FindTable(std::int32_t kind);

    CItemDatabase();
    ~CItemDatabase();
    CItemDatabase(const CItemDatabase&) = delete;
    CItemDatabase& operator=(const CItemDatabase&) = delete;

    // Empties the slots and loads the fifteen tables; true when at least one was read.
    bool LoadTables(const std::filesystem::path& installFolder);
    void ResetSlots();
    // Reads one table; false only when its file cannot be opened or holds more than an input
    // may (zal::kMaxInputBytes); then no slot is created.
    bool LoadTable(const std::filesystem::path& installFolder, std::int32_t kind);

    int GetSlotCount() const { return kSlotCount; }
    int GetLastSlot() const { return lastSlot_; }
    // Slot accessors answer 0 or an empty title for a slot outside 0 ... 14.
    std::int32_t GetSlotKind(int slot) const;
    std::string GetSlotTitle(int slot) const;
    // The records of a slot occupy [GetSlotBegin, GetSlotEnd).
    int GetSlotBegin(int slot) const;
    int GetSlotEnd(int slot) const;
    // The first slot whose kind equals the given one; none when no slot holds the kind.
    std::optional<int> FindSlot(std::int32_t kind) const;
    int GetRecordCount() const { return static_cast<int>(records_.size()); }
    // Component records for the kinds of string sections; for the connection slot the
    // records are CConnection objects, reached with GetConnection. Both answer nullptr for a
    // position outside the list or a record of the other sort.
    const CComponentItem* GetRecord(int position) const;
    const CConnection* GetConnection(int position) const;

    // Removes the line of the record at the position from the kind's table. False, changing
    // nothing, when the position lies outside the kind's slot or the table cannot be rewritten.
    bool DeleteEntry(const std::filesystem::path& installFolder, std::int32_t kind, int position);

    // Insertions in sorted position; an exact duplicate key is dropped and still answers true.
    // Each answers false, changing nothing, when a file cannot be opened or written, when a
    // text holds a comma or a line break, or when the kind is not one of the operation's kinds
    // or has no slot.
    bool AddPipeEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                      std::string_view name, double outsideDiameter, double weightPerFoot);
    bool AddToolEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                      std::string_view name, double diameter, double insideDiameter,
                      double lengthFt, double weight);
    bool AddUserEntry(const std::filesystem::path& installFolder, std::string_view name,
                      double outsideDiameter, double insideDiameter, double lengthFt,
                      double weight);
    bool AddBitEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                     std::string_view name, double holeDiameter, double lengthIn, double weight);
    bool AddConnectionEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                            std::string_view description, double minOD, double maxOD);

  private:
    struct Record;  // a component record or a connection record
    struct EntryKey;
    struct SlotTable;

    EntryKey KeyOf(const Record& record) const;
    // Reads the kind's table for a rewrite: false when the kind has no table or no slot, the
    // file cannot be read, or its data lines are not as many as the slot's records.
    bool ReadSlotTable(const std::filesystem::path& installFolder, std::int32_t kind,
                       SlotTable& table) const;
    // Rewrites the kind's table with the new line in sorted position (or without it when its
    // key is already there).
    bool InsertEntry(const std::filesystem::path& installFolder, std::int32_t kind,
                     std::string_view name, const std::string& line, const EntryKey& key);

    std::vector<std::unique_ptr<Record>> records_;
    std::array<std::int32_t, kSlotCount> slotKind_{};
    std::array<std::string, kSlotCount> slotTitle_{};
    std::array<int, kSlotCount> slotEnd_{};
    int lastSlot_ = -1;
};
