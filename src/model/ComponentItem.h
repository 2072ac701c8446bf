#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemKind.h"
#include "model/PhysicalBounds.h"

class Archive;

// The numbers a section takes from its record. Pipe records give a weight per foot and no piece;
// the others a piece length (in the unit their kind holds it in, KindTraits::length) and weight.
struct RecordFigures {
    double bodyOD = 0;
    double connectionOD = 0;  // the record's own; a shock tool has none and gives its OD
    double insideDiameter = 0;
    double pieceLength = 0;
    double pieceWeight = 0;    // lb
    double weightPerFoot = 0;  // lb/ft, pipe only
};

// What a record's archive operation may need besides the archive: the kind of its section
// (pipe records keep no kind on file) and the file's version tag (motor records have their
// form only in some versions).
struct RecordArchiveContext {
    std::int32_t kind = 0;
    std::string_view versionTag;
};

// One value of a record for the sane-range checks: its quantity, the number, where the job's
// JSON holds it and its name in words.
struct CheckedValue {
    Quantity quantity;
    double value;
    const char* key;
    const char* caption;
};

// A record's form in the job's readable JSON and in a restore, for every class but the pipe
// (which keeps no fields and has a form of its own): the variant of the classes that keep one,
// the fields and the connection diameter of the classes that keep one.
struct RecordForm {
    std::optional<std::int32_t> variant;
    std::vector<std::string> fields;
    std::optional<double> connectionOD;
};

// The common base of the five component record classes. A record keeps its values both as
// numbers and (except CPipeItem) as the text fields of its table row, in table column order.
class CComponentItem {
  public:
    virtual ~CComponentItem() = default;

    virtual RecordClass GetRecordClass() const = 0;
    virtual RecordFigures GetFigures() const = 0;
    // Stores or loads the record through the archive. Answers false when a store or a load
    // failed, or the record has no form for the context's version tag.
    virtual bool Serialize(Archive& ar, const RecordArchiveContext& context) = 0;

    // Gives the record the diameter of its section's connection. False when the record
    // refuses the value, or its class keeps no connection diameter (the shock tool).
    virtual bool SetConnectionOD(double x) = 0;
    // Sets the record from the fields of its table's line for a section of the kind; a record
    // that refuses them keeps its constructed values.
    virtual void SetFromTableFields(const std::vector<std::string>& fields,
                                    const KindTraits& traits) = 0;
    // A fresh record for a section of the kind, built from this table record with the
    // diameter of the section's connection.
    virtual std::unique_ptr<CComponentItem> BuildForSection(const KindTraits& traits,
                                                            double connectionOD) const = 0;
    // The numbers a table's entries are sorted by, first to last (lengths in feet).
    virtual std::vector<double> SortKey(const KindTraits& traits) const = 0;
    // The values the user gives, for the checks of their sane ranges.
    virtual std::vector<CheckedValue> CheckedValues(const KindTraits& traits) const = 0;
    // The record's form for the job's JSON and its restore from it (the pipe has none).
    virtual std::optional<RecordForm> Form() const = 0;
    virtual void Restore(const RecordForm& form) = 0;

    std::string GetName() const { return name_; }
    std::string GetMetricName() const { return metricName_; }
    const std::vector<std::string>& GetFields() const { return fields_; }

  protected:
    CComponentItem() = default;
    CComponentItem(const CComponentItem&) = default;
    CComponentItem& operator=(const CComponentItem&) = default;

    std::string name_;
    std::string metricName_;
    std::vector<std::string> fields_;
};

// An empty record of the class (null for RecordClass::None), ready to be loaded; the gauge and
// bit records take the given variant as their constructors do.
std::unique_ptr<CComponentItem> NewRecord(RecordClass recordClass, std::int32_t variant = 0);

// The record as a T when it is of class T's record class, else null.
template <class T>
const T* RecordAs(const CComponentItem* item) {
    return item != nullptr && item->GetRecordClass() == T::kRecordClass
               ? static_cast<const T*>(item)
               : nullptr;
}
template <class T>
T* RecordAs(CComponentItem* item) {
    return item != nullptr && item->GetRecordClass() == T::kRecordClass ? static_cast<T*>(item)
                                                                        : nullptr;
}
