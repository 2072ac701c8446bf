/*
 * Keeps the sections of a drill string in order from top to bit and works out their diameters,
 * lengths and weights. New sections are assembled in a local CAssemblyItem and moved into
 * sections_ only when complete, so a failed build or load leaves the list as it was. The figures
 * are computed by Figures from the record, the quantity and the traits of the kind at each call
 * and are not cached, so a changed quantity or connection diameter shows in the next answer.
 * FitConnections rewrites connection diameters from the collars, and ArchiveString stores or loads
 * the whole list.
 */
#include "model/DrillString.h"

#include <algorithm>
#include <utility>

#include "base/Archive.h"
#include "model/BitItem.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PhysicalBounds.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

namespace {

// GetSmallestOD starts from a diameter larger than any real tool.
constexpr double kSmallestODStart = 1000.0;

// The record of a section when it is of the class its kind calls for, else null.
const CComponentItem* KindRecord(const CAssemblyItem& section, const KindTraits& traits) {
    // The traits must be those of the section's own kind. The test for None keeps a kind without a
    // record class from matching whatever record the section holds.
    const CComponentItem* item = section.item.get();
    return item != nullptr && traits.recordClass != RecordClass::None &&
                   item->GetRecordClass() == traits.recordClass
               ? item
               : nullptr;
}

// A fresh record for a section of the kind, built from the table record the user chose.
// Null when the kind has no record class or the table record is not of that class.
std::unique_ptr<CComponentItem> BuildRecord(const CComponentItem& tableRecord,
                                            const CConnection& connectionRecord,
                                            std::int32_t kind) {
    const KindTraits& traits = KindTraitsOf(kind);
    if (traits.recordClass == RecordClass::None ||
        tableRecord.GetRecordClass() != traits.recordClass) {
        return nullptr;
    }
    // The new record starts with the diameter the connection record gives; FitConnections may
    // replace it later with one taken from a collar.
    return tableRecord.BuildForSection(traits, connectionRecord.ConnectionOD());
}

// Fills a section the caller holds locally. The record is built first because it is the step that
// can refuse; after a false answer the caller drops the section and the string is untouched.
bool BuildSection(const CComponentItem& tableRecord, const CConnection& connectionRecord,
                  std::int32_t quantity, std::int32_t kind, std::string_view label,
                  CAssemblyItem& section) {
    section.item = BuildRecord(tableRecord, connectionRecord, kind);
    if (section.item == nullptr) {
        return false;
    }
    section.connection = std::make_unique<CConnection>();
    // The section gets a connection of its own, rebuilt from the table record's texts. The record
    // passed in must therefore hold its fields; its numbers alone would not carry over.
    section.connection->SetFromFields(connectionRecord.GetFields());
    section.kind = kind;
    section.quantity = quantity;
    section.label = std::string(label);
    return true;
}

// Refuses a record that does not match its kind before any of its bytes are written. A load picks
// the record class from the kind alone, so such a record would be read back as the wrong class.
bool StoreRecord(Archive& ar, CAssemblyItem& section, std::string_view versionTag) {
    if (KindRecord(section, KindTraitsOf(section.kind)) == nullptr) {
        return false;
    }
    return section.item->Serialize(ar, {section.kind, versionTag});
}

// Null on a read error and for a kind without a record class, whose bytes cannot be skipped.
std::unique_ptr<CComponentItem> LoadRecord(Archive& ar, std::int32_t kind,
                                           std::string_view versionTag) {
    // The kind decides which class reads the bytes that follow, so it must have been loaded before
    // the record. The null test has to come before Serialize, as a kind without a record class
    // gives no object to call.
    std::unique_ptr<CComponentItem> record = NewRecord(RecordClassOf(kind));
    if (record == nullptr || !record->Serialize(ar, {kind, versionTag})) {
        return nullptr;
    }
    return record;
}

}  // namespace

bool CDrillString::AddSection(const CComponentItem& tableRecord,
                              const CConnection& connectionRecord, std::int32_t quantity,
                              std::int32_t kind, std::string_view label) {
    CAssemblyItem section;
    if (!BuildSection(tableRecord, connectionRecord, quantity, kind, label, section)) {
        return false;
    }
    sections_.push_back(std::move(section));
    return true;
}

bool CDrillString::InsertSection(int index, const CComponentItem& tableRecord,
                                 const CConnection& connectionRecord, std::int32_t quantity,
                                 std::int32_t kind, std::string_view label) {
    CAssemblyItem section;
    if (!BuildSection(tableRecord, connectionRecord, quantity, kind, label, section)) {
        return false;
    }
    // Clamping makes every index usable: with three sections, -2 becomes 0 and inserts at the top,
    // while 7 becomes 3 and appends at the bottom.
    const auto position = static_cast<std::size_t>(std::clamp(index, 0, GetSectionCount()));
    sections_.insert(sections_.begin() + static_cast<std::ptrdiff_t>(position), std::move(section));
    return true;
}

// Takes ownership of both records even when it refuses them: they are moved into the local section
// first and destroyed with it on a false answer. The record is used as given, so it keeps the
// connection diameter it came with.
bool CDrillString::AppendSection(std::int32_t kind, std::int32_t quantity, std::string_view label,
                                 std::unique_ptr<CComponentItem> item,
                                 std::unique_ptr<CConnection> connection) {
    CAssemblyItem section;
    section.kind = kind;
    section.quantity = quantity;
    section.label = std::string(label);
    section.item = std::move(item);
    section.connection = std::move(connection);
    if (KindRecord(section, KindTraitsOf(kind)) == nullptr || section.connection == nullptr) {
        return false;
    }
    sections_.push_back(std::move(section));
    return true;
}

void CDrillString::DeleteSection(int index) {
    if (index < 0 || index >= GetSectionCount()) {
        return;
    }
    // The sections below move up by one, so indexes held for them must be lowered. Pointers
    // obtained earlier to the deleted section's records are no longer valid.
    sections_.erase(sections_.begin() + index);
}

std::int32_t CDrillString::GetSectionKind(int index) const {
    return sections_[index].kind;
}

std::int32_t CDrillString::GetSectionQuantity(int index) const {
    return sections_[index].quantity;
}

// Takes zero and negative numbers too; HasAnalysableQuantities is the check that finds negative
// quantities and totals that are too large.
bool CDrillString::SetSectionQuantity(int index, std::int32_t quantity) {
    sections_[index].quantity = quantity;
    return true;
}

// The section keeps ownership. The pointer survives additions and deletions of other sections,
// because moving a section moves only its unique_ptr and not the record.
const CComponentItem* CDrillString::GetSectionItem(int index) const {
    return sections_[index].item.get();
}

const CConnection* CDrillString::GetSectionConnection(int index) const {
    return sections_[index].connection.get();
}

std::string CDrillString::GetSectionLabel(int index) const {
    return sections_[index].label;
}

std::string CDrillString::GetSectionConnectionName(int index) const {
    const CConnection* connection = sections_[index].connection.get();
    return connection != nullptr ? connection->GetName() : std::string();
}

std::string CDrillString::GetSectionName(int index, UnitSystem units) const {
    const CAssemblyItem& section = sections_[index];
    const KindTraits& traits = KindTraitsOf(section.kind);
    // Presence is enough here, without the class check of KindRecord, because both names are read
    // through the base class.
    if (section.item == nullptr || traits.recordClass == RecordClass::None) {
        return std::string();
    }
    std::string sizeName =
        units == Imperial ? section.item->GetName() : section.item->GetMetricName();
    if (traits.nameWithoutCaption) {
        return sizeName;
    }
    // "<size> <kind>", built in one allocation: the placement search names every section.
    const std::string_view caption = traits.caption;
    std::string name;
    name.reserve(sizeName.size() + 1 + caption.size());
    name += sizeName;
    name += ' ';
    name += caption;
    return name;
}

// The one place where record numbers become section values; the getters for diameter, length and
// weight read from it. A missing or mismatched record gives zeros, so it adds nothing to the sums.
CDrillString::SectionFigures CDrillString::Figures(int index) const {
    const CAssemblyItem& section = sections_[index];
    const KindTraits& traits = KindTraitsOf(section.kind);
    SectionFigures f;
    const CComponentItem* item = KindRecord(section, traits);
    if (item == nullptr) {
        return f;
    }
    const RecordFigures r = item->GetFigures();
    const auto q = static_cast<double>(section.quantity);
    f.bodyOD = r.bodyOD;
    // For a kind with the Body rule both diameter choices give the same value, and the record's
    // own connection diameter is not used.
    f.connectionOD = traits.connectionOD == ConnectionODRule::Body ? r.bodyOD : r.connectionOD;
    f.insideDiameter = r.insideDiameter;
    // A piece without length has no weight per foot.
    switch (traits.length) {
        // Pipe is counted in joints of fixed length. With the 30 ft joint, 10 joints at 20 lb/ft
        // give 300 ft, 600 lb for one joint and 6000 lb for the section.
        case LengthRule::Joints:
            f.length = q * kJointLengthFt;
            f.weightPerFoot = r.weightPerFoot;
            f.unitWeight = r.weightPerFoot * kJointLengthFt;
            f.dryWeight = q * kJointLengthFt * r.weightPerFoot;
            break;
        // The piece length is in inches and is turned into feet before use. Two pieces of 60 in
        // and 500 lb give 10 ft, 100 lb/ft and 1000 lb. A zero length skips the division, but the
        // piece weight still counts in the dry weight.
        case LengthRule::PieceInches:
            f.length = q * r.pieceLength * IN_TO_FT;
            f.weightPerFoot = r.pieceLength > 0 ? r.pieceWeight / (r.pieceLength * IN_TO_FT) : 0.0;
            f.unitWeight = r.pieceWeight;
            f.dryWeight = q * r.pieceWeight;
            break;
        case LengthRule::PieceFeet:
            f.length = q * r.pieceLength;
            f.weightPerFoot = r.pieceLength > 0 ? r.pieceWeight / r.pieceLength : 0.0;
            f.unitWeight = r.pieceWeight;
            f.dryWeight = q * r.pieceWeight;
            break;
        // Length and weights stay zero, while the diameters set above remain valid.
        case LengthRule::None:
            break;
    }
    return f;
}

double CDrillString::GetSectionOD(int index, DiameterChoice which) const {
    const SectionFigures f = Figures(index);
    return which == DiameterChoice::Connection ? f.connectionOD : f.bodyOD;
}

double CDrillString::GetSectionODmm(int index, DiameterChoice which) const {
    return GetSectionOD(index, which) * IN_TO_MM;
}

double CDrillString::GetLargestOD(DiameterChoice which) const {
    double largest = 0.0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        largest = std::max(largest, GetSectionOD(i, which));
    }
    return largest;
}

// An empty string answers the starting value, not zero, so the section count has to be considered
// before the result is used. A section without figures brings the answer down to 0.
double CDrillString::GetSmallestOD(DiameterChoice which) const {
    double smallest = kSmallestODStart;
    for (int i = 0; i < GetSectionCount(); ++i) {
        smallest = std::min(smallest, GetSectionOD(i, which));
    }
    return smallest;
}

double CDrillString::GetLargestODmm(DiameterChoice which) const {
    return GetLargestOD(which) * IN_TO_MM;
}

double CDrillString::GetSectionInsideDiameter(int index) const {
    return Figures(index).insideDiameter;
}

double CDrillString::GetSectionLength(int index) const {
    return Figures(index).length;
}

// Sums from the index down to the last section. With lengths of 300, 30 and 1 ft, index 1 gives 31
// and index 0 the total length.
double CDrillString::GetLengthFromBit(int index) const {
    double length = 0.0;
    for (int i = index; i < GetSectionCount(); ++i) {
        length += GetSectionLength(i);
    }
    return length;
}

double CDrillString::GetTotalLength() const {
    double length = 0.0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        length += GetSectionLength(i);
    }
    return length;
}

double CDrillString::GetTotalLengthMetres() const {
    return GetTotalLength() * FT_TO_M;
}

double CDrillString::GetSectionWeightPerFoot(int index) const {
    return Figures(index).weightPerFoot;
}

double CDrillString::GetSectionUnitWeight(int index) const {
    return Figures(index).unitWeight;
}

// Adds the weights as the records give them; no buoyancy factor is applied here.
double CDrillString::GetDryWeight() const {
    double weight = 0.0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        weight += Figures(i).dryWeight;
    }
    return weight;
}

double CDrillString::GetDryWeightDaN() const {
    return GetDryWeight() * LB_TO_DAN;
}

// Looks at the kind only, so a bit is found wherever it stands in the string.
bool CDrillString::HasBit() const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [](const CAssemblyItem& s) { return s.kind == DrillingBit; });
}

// Counts sections and not pieces: a section with a quantity of 3 counts once.
int CDrillString::CountNonPipeSections() const {
    return static_cast<int>(
        std::count_if(sections_.begin(), sections_.end(),
                      [](const CAssemblyItem& s) { return KindTraitsOf(s.kind).jewellery; }));
}

// The sum is held in 32 bits. Once HasAnalysableQuantities has answered true it is at most
// kMaxTotalJoints and fits.
std::int32_t CDrillString::GetTotalQuantity() const {
    std::int32_t total = 0;
    for (const CAssemblyItem& section : sections_) {
        total += section.quantity;
    }
    return total;
}

bool CDrillString::HasAnalysableQuantities() const {
    std::int64_t total = 0;
    for (const CAssemblyItem& section : sections_) {
        // Negative quantities are refused one by one because they could hide an excess in the sum:
        // -600,000 followed by 1,500,000 would total only 900,000.
        if (section.quantity < 0) {
            return false;
        }
        total += section.quantity;
        // Testing after each addition to the 64-bit total ends the loop before it could overflow.
        // Exactly 1,000,000 still passes, and so does an empty string.
        if (total > kMaxTotalJoints) {
            return false;
        }
    }
    return true;
}

// With a connection range of 6 to 6.5 in, a collar of 7 gives 6.5, one of 5.75 gives 6, and one of
// 6.25 is taken as it is. Without a connection the collar's diameter is used unlimited.
void CDrillString::FitConnectionFrom(int index, double collarOD) {
    const CConnection* connection = sections_[index].connection.get();
    double value = collarOD;
    if (connection != nullptr) {
        if (collarOD > connection->GetMaxOD()) {
            value = connection->GetMaxOD();
        } else if (collarOD < connection->GetMinOD()) {
            value = connection->GetMinOD();
        }
    }
    SetSectionConnectionOD(index, value);
}

// Walks from the bit upwards; each collar found serves the sections between itself and the collar
// below it. For pipe, collar A, blade tool, collar B, blade tool, B sets the last section, A sets
// the third, and A also sets the pipe above it.
bool CDrillString::FitConnections() {
    const int last = GetSectionCount() - 1;
    int below = last;
    int topCollar = 0;
    bool anyCollar = false;
    for (int i = last; i >= 0; --i) {
        if (KindTraitsOf(sections_[i].kind).fit != FitRole::Collar) {
            continue;
        }
        anyCollar = true;
        const double collarOD = GetSectionOD(i, DiameterChoice::Connection);
        // The index falls through the loop, so the last value written is that of the highest
        // collar.
        topCollar = i;
        for (int k = below; k > i; --k) {
            if (KindTraitsOf(sections_[k].kind).fit == FitRole::Target) {
                FitConnectionFrom(k, collarOD);
            }
        }
        // The next stretch ends at this collar. The inner loop visits it again but passes over it,
        // since its role is Collar and not Target.
        below = i;
    }
    // Without a collar there is no diameter to hand on, and the sections keep the ones they have.
    if (!anyCollar) {
        return true;
    }
    // Above the top collar every section takes its diameter; kinds without a connection OD of
    // their own ignore it.
    const double collarOD = GetSectionOD(topCollar, DiameterChoice::Connection);
    for (int k = topCollar - 1; k >= 0; --k) {
        FitConnectionFrom(k, collarOD);
    }
    return true;
}

// A kind that takes no connection diameter, or a record not of the kind's class, is passed over
// silently. The record's own refusal is not reported either, so a caller that needs to know must
// read the diameter back.
void CDrillString::SetSectionConnectionOD(int index, double connectionOD) {
    CAssemblyItem& section = sections_[index];
    const KindTraits& traits = KindTraitsOf(section.kind);
    if (!traits.takesConnectionOD || KindRecord(section, traits) == nullptr) {
        return;
    }
    section.item->SetConnectionOD(connectionOD);
}

// The layout is the count, then for each section its kind, quantity, label, record and connection.
// Both branches must keep this order, since nothing in the stream marks where a part begins.
bool CDrillString::ArchiveString(Archive& ar, std::string_view versionTag) {
    if (ar.IsStoring()) {
        ar.StoreInt(GetSectionCount());
        for (CAssemblyItem& section : sections_) {
            ar.StoreInt(section.kind);
            ar.StoreInt(section.quantity);
            ar.StoreText(section.label);
            // A failure here comes after the count and part of the sections have been written, so
            // the archive's content is incomplete and must not be kept.
            if (!StoreRecord(ar, section, versionTag) || section.connection == nullptr ||
                !section.connection->ArchiveConnection(ar)) {
                return false;
            }
        }
        // The results of the single store calls above are not looked at; the archive's failure
        // state is asked once at the end.
        return !ar.Failed();
    }

    std::int32_t count = 0;
    if (!ar.LoadInt(count) || count < 0) {
        return false;
    }
    refusedSectionCount_ = 0;
    if (!IsSane(Quantity::SectionCount, count)) {
        // The refused count is kept so that the caller can report it through RefusedSectionCount.
        refusedSectionCount_ = count;
        return false;
    }
    // Sections are read into a list of their own, so a damaged file leaves the string as it
    // was; the list grows only with sections actually read, whatever the count claims.
    std::vector<CAssemblyItem> loaded;
    for (std::int32_t n = 0; n < count; ++n) {
        CAssemblyItem section;
        // The quantity is taken as read, without a range check; HasAnalysableQuantities can test
        // it after the load.
        if (!ar.LoadInt(section.kind) || !ar.LoadInt(section.quantity) ||
            !ar.LoadText(section.label)) {
            return false;
        }
        section.item = LoadRecord(ar, section.kind, versionTag);
        if (section.item == nullptr) {
            return false;
        }
        section.connection = std::make_unique<CConnection>();
        if (!section.connection->ArchiveConnection(ar)) {
            return false;
        }
        loaded.push_back(std::move(section));
    }
    // Reached only when every section was read. The sections are added behind those already
    // present, which is why the string should be empty before a load. Connection diameters stay as
    // loaded, as no fitting is done here.
    for (CAssemblyItem& section : loaded) {
        sections_.push_back(std::move(section));
    }
    return true;
}
