#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Units.h"
#include "model/ComponentItem.h"
#include "model/Connection.h"

class Archive;

// The two diameters of a section: the body (a tool's gauge or outside diameter, a bit's hole
// size) and the connection it is screwed together with.
enum class DiameterChoice { Body, Connection };

// One section of the string: a number of joints (pipe kinds) or pieces of one size with one
// connection. The section owns both records.
struct CAssemblyItem {
    std::int32_t kind = 0;
    std::int32_t quantity = 0;
    std::string label;  // the kind's caption as chosen on the build page, e.g. "Taper Reamer"
    std::unique_ptr<CComponentItem> item;
    std::unique_ptr<CConnection> connection;
};

// The assembly the user builds: index 0 is the top section, the last one is at the bit.
// No operation checks its index; callers pass valid ones.
class CDrillString {
  public:
    // The most joints and pieces a string may hold in all. The deepest wells need a few
    // thousand joints; the analysis keeps three values per joint, so this bounds it to tens
    // of megabytes and well under a second instead of gigabytes for a damaged quantity.
    static constexpr std::int64_t kMaxTotalJoints = 1'000'000;

    CDrillString() = default;
    virtual ~CDrillString() = default;
    CDrillString(const CDrillString&) = delete;
    CDrillString& operator=(const CDrillString&) = delete;

    // Builds fresh records from the table records chosen by the user and appends the section
    // at the bottom (AddSection) or inserts it at the index (InsertSection; an index past the
    // end appends). Answers false, adding nothing, when the kind has no record class or the
    // table record is not of the kind's class.
    bool AddSection(const CComponentItem& tableRecord, const CConnection& connectionRecord,
                    std::int32_t quantity, std::int32_t kind, std::string_view label);
    bool InsertSection(int index, const CComponentItem& tableRecord,
                       const CConnection& connectionRecord, std::int32_t quantity,
                       std::int32_t kind, std::string_view label);
    // Appends a section with the records given, as a load does; false, adding nothing, when
    // the record is missing or not of the class the kind calls for, or the connection is
    // missing.
    bool AppendSection(std::int32_t kind, std::int32_t quantity, std::string_view label,
                       std::unique_ptr<CComponentItem> item,
                       std::unique_ptr<CConnection> connection);
    // Removes the section and its records; does nothing when the index is not a section's.
    void DeleteSection(int index);

    int GetSectionCount() const { return static_cast<int>(sections_.size()); }
    std::int32_t GetSectionKind(int index) const;
    std::int32_t GetSectionQuantity(int index) const;
    bool SetSectionQuantity(int index, std::int32_t quantity);
    const CComponentItem* GetSectionItem(int index) const;
    const CConnection* GetSectionConnection(int index) const;
    std::string GetSectionLabel(int index) const;
    std::string GetSectionConnectionName(int index) const;
    // The record's name (imperial) or metric name and the kind's caption, "%s %s"; the name
    // alone for a user item; empty for a code without a record class.
    std::string GetSectionName(int index, UnitSystem units) const;

    // The section's body or connection diameter (in).
    double GetSectionOD(int index, DiameterChoice which) const;
    double GetSectionODmm(int index, DiameterChoice which) const;
    double GetLargestOD(DiameterChoice which) const;   // starting from 0
    double GetSmallestOD(DiameterChoice which) const;  // starting from 1000
    double GetLargestODmm(DiameterChoice which) const;
    double GetSectionInsideDiameter(int index) const;
    double GetSectionLength(int index) const;  // ft
    // Height of the top of the section above the bit: this section and all below it (ft).
    double GetLengthFromBit(int index) const;
    double GetTotalLength() const;
    double GetTotalLengthMetres() const;
    double GetSectionWeightPerFoot(int index) const;  // lb/ft
    // Weight of one joint or piece: weight per foot x 30 for pipe, the piece weight otherwise.
    double GetSectionUnitWeight(int index) const;
    double GetDryWeight() const;  // lb
    double GetDryWeightDaN() const;
    bool HasBit() const;
    int CountNonPipeSections() const;
    std::int32_t GetTotalQuantity() const;
    // True when no quantity is negative and all of them together stay within kMaxTotalJoints:
    // the string can be analysed.
    bool HasAnalysableQuantities() const;

    // Gives every pipe and blade-tool section the connection diameter of the nearest
    // collar-type section above it, limited to its own connection range. Always true.
    bool FitConnections();
    void SetSectionConnectionOD(int index, double connectionOD);

    // Store: the section count and every section. Load (into an empty string): the same;
    // answers false on a read error or a section kind without a record class, and then leaves
    // the string as it was. A count beyond the most sections a string may have is refused
    // before any section is read; RefusedSectionCount then gives it (else 0).
    bool ArchiveString(Archive& ar, std::string_view versionTag);
    std::int32_t RefusedSectionCount() const { return refusedSectionCount_; }

  private:
    std::int32_t refusedSectionCount_ = 0;
    // The per-kind values of one section; zeros for a kind without a record class.
    struct SectionFigures {
        double bodyOD = 0;
        double connectionOD = 0;
        double insideDiameter = 0;
        double length = 0;         // ft
        double weightPerFoot = 0;  // lb/ft
        double unitWeight = 0;     // lb, one joint or piece
        double dryWeight = 0;      // lb, the whole section
    };
    SectionFigures Figures(int index) const;
    // Sets the section's connection diameter from a collar's, limited to its connection range.
    void FitConnectionFrom(int index, double collarOD);

    std::vector<CAssemblyItem> sections_;
};
