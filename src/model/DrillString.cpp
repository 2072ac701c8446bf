#include "model/DrillString.h"

#include <algorithm>
#include <typeinfo>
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
constexpr std::int32_t kBuiltVariant = 1;

// Sections whose connection diameter FitConnections passes down the string.
bool IsCollarType(std::int32_t kind) {
    return kind == DrillCollar || kind == ShockTool || kind == MonelCollar || kind == MudMotor ||
           kind == MotorBuddy || kind == UserItem;
}

// Sections that FitConnections gives the diameter of the collar above them.
bool IsFitTarget(std::int32_t kind) {
    return kind == DrillPipe || kind == HeavyWeight || IsGaugeKind(kind) || kind == DrillingBit;
}

// A section's record is of exactly its kind's class, so a type comparison answers first; the
// cast answers for anything else. Every diameter, length and weight of the string comes through
// here, for every section of every analysis.
template <class T>
const T* RecordAs(const CAssemblyItem& section) {
    const CComponentItem* item = section.item.get();
    if (item != nullptr && typeid(*item) == typeid(T)) {
        return static_cast<const T*>(item);
    }
    return dynamic_cast<const T*>(item);
}

template <class T>
T* RecordAs(CAssemblyItem& section) {
    return dynamic_cast<T*>(section.item.get());
}

// A fresh record for a section of the kind, built from the table record the user chose.
// Null when the kind has no record class or the table record is not of that class.
std::unique_ptr<CComponentItem> BuildRecord(const CComponentItem& tableRecord,
                                            const CConnection& connectionRecord,
                                            std::int32_t kind) {
    if (IsPipeKind(kind)) {
        const auto* table = dynamic_cast<const CPipeItem*>(&tableRecord);
        if (table == nullptr) {
            return nullptr;
        }
        auto pipe = std::make_unique<CPipeItem>();
        pipe->SetPipe(table->GetName(), table->GetOutsideDiameter(), table->GetInsideDiameter(),
                      table->GetNominalWeight(), kind);
        // Collars are cut with their own OD; pipe takes the connection's standard OD.
        if (kind == DrillCollar || kind == MonelCollar) {
            pipe->SetConnectionOD(table->GetOutsideDiameter());
        } else {
            pipe->SetConnectionOD(connectionRecord.ConnectionOD());
        }
        return pipe;
    }
    if (IsGaugeKind(kind)) {
        const auto* table = dynamic_cast<const CGaugeItem*>(&tableRecord);
        if (table == nullptr) {
            return nullptr;
        }
        // RefreshFields rewrites the record it is called on; the table record stays as it is.
        CGaugeItem refreshed = *table;
        auto gauge = std::make_unique<CGaugeItem>(kBuiltVariant);
        gauge->SetFromFields(refreshed.RefreshFields(), connectionRecord.ConnectionOD());
        return gauge;
    }
    if (kind == ShockTool) {
        const auto* table = dynamic_cast<const CShockToolItem*>(&tableRecord);
        if (table == nullptr) {
            return nullptr;
        }
        auto tool = std::make_unique<CShockToolItem>();
        tool->SetFromFields(table->GetFields());
        return tool;
    }
    if (IsMotorKind(kind)) {
        const auto* table = dynamic_cast<const CMotorItem*>(&tableRecord);
        if (table == nullptr) {
            return nullptr;
        }
        auto motor = std::make_unique<CMotorItem>();
        motor->SetFromFields(table->GetFields(), connectionRecord.ConnectionOD());
        return motor;
    }
    if (kind == DrillingBit) {
        const auto* table = dynamic_cast<const CBitItem*>(&tableRecord);
        if (table == nullptr) {
            return nullptr;
        }
        auto bit = std::make_unique<CBitItem>(kBuiltVariant);
        bit->SetFromFields(table->GetFields(), connectionRecord.ConnectionOD());
        return bit;
    }
    return nullptr;
}

bool BuildSection(const CComponentItem& tableRecord, const CConnection& connectionRecord,
                  std::int32_t quantity, std::int32_t kind, std::string_view label,
                  CAssemblyItem& section) {
    section.item = BuildRecord(tableRecord, connectionRecord, kind);
    if (section.item == nullptr) {
        return false;
    }
    section.connection = std::make_unique<CConnection>();
    section.connection->SetFromFields(connectionRecord.GetFields());
    section.kind = kind;
    section.quantity = quantity;
    section.label = std::string(label);
    return true;
}

bool StoreRecord(Archive& ar, CAssemblyItem& section, std::string_view versionTag) {
    const std::int32_t kind = section.kind;
    if (IsPipeKind(kind)) {
        auto* pipe = RecordAs<CPipeItem>(section);
        return pipe != nullptr && pipe->ArchivePipe(ar, kind);
    }
    if (IsGaugeKind(kind)) {
        auto* gauge = RecordAs<CGaugeItem>(section);
        return gauge != nullptr && gauge->Serialize(ar);
    }
    if (kind == ShockTool) {
        auto* tool = RecordAs<CShockToolItem>(section);
        return tool != nullptr && tool->Serialize(ar);
    }
    if (IsMotorKind(kind)) {
        auto* motor = RecordAs<CMotorItem>(section);
        return motor != nullptr && motor->ArchiveMotor(ar, versionTag);
    }
    if (kind == DrillingBit) {
        auto* bit = RecordAs<CBitItem>(section);
        return bit != nullptr && bit->Serialize(ar);
    }
    return false;
}

// Null on a read error and for a kind without a record class, whose bytes cannot be skipped.
std::unique_ptr<CComponentItem> LoadRecord(Archive& ar, std::int32_t kind,
                                           std::string_view versionTag) {
    if (IsPipeKind(kind)) {
        auto pipe = std::make_unique<CPipeItem>();
        return pipe->ArchivePipe(ar, kind) ? std::move(pipe) : nullptr;
    }
    if (IsGaugeKind(kind)) {
        auto gauge = std::make_unique<CGaugeItem>();
        return gauge->Serialize(ar) ? std::move(gauge) : nullptr;
    }
    if (kind == ShockTool) {
        auto tool = std::make_unique<CShockToolItem>();
        return tool->Serialize(ar) ? std::move(tool) : nullptr;
    }
    if (IsMotorKind(kind)) {
        auto motor = std::make_unique<CMotorItem>();
        return motor->ArchiveMotor(ar, versionTag) ? std::move(motor) : nullptr;
    }
    if (kind == DrillingBit) {
        auto bit = std::make_unique<CBitItem>();
        return bit->Serialize(ar) ? std::move(bit) : nullptr;
    }
    return nullptr;
}

}  // namespace

bool CDrillString::Serialize(Archive& /*ar*/) {
    return false;
}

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
    const auto position = static_cast<std::size_t>(std::clamp(index, 0, GetSectionCount()));
    sections_.insert(sections_.begin() + static_cast<std::ptrdiff_t>(position), std::move(section));
    return true;
}

void CDrillString::DeleteSection(int index) {
    if (index < 0 || index >= GetSectionCount()) {
        return;
    }
    sections_.erase(sections_.begin() + index);
}

std::int32_t CDrillString::GetSectionKind(int index) const {
    return sections_[index].kind;
}

std::int32_t CDrillString::GetSectionQuantity(int index) const {
    return sections_[index].quantity;
}

bool CDrillString::SetSectionQuantity(int index, std::int32_t quantity) {
    sections_[index].quantity = quantity;
    return true;
}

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
    if (section.item == nullptr || !HasRecordClass(section.kind)) {
        return std::string();
    }
    std::string sizeName =
        units == Imperial ? section.item->GetName() : section.item->GetMetricName();
    if (section.kind == UserItem) {
        return sizeName;
    }
    // "<size> <kind>", built in one allocation: the placement search names every section.
    const std::string_view caption = KindCaption(section.kind);
    std::string name;
    name.reserve(sizeName.size() + 1 + caption.size());
    name += sizeName;
    name += ' ';
    name += caption;
    return name;
}

CDrillString::SectionFigures CDrillString::Figures(int index) const {
    const CAssemblyItem& section = sections_[index];
    const auto q = static_cast<double>(section.quantity);
    SectionFigures f;
    // Piece lengths in inches (blade tools, mud motors, bits) and in feet (shock tools, motor
    // buddies, user items). A piece without length has no weight per foot.
    const auto perInchPiece = [&](double pieceLength, double pieceWeight) {
        f.length = q * pieceLength * IN_TO_FT;
        f.weightPerFoot = pieceLength > 0 ? pieceWeight / (pieceLength * IN_TO_FT) : 0.0;
        f.unitWeight = pieceWeight;
        f.dryWeight = q * pieceWeight;
    };
    const auto perFootPiece = [&](double pieceLength, double pieceWeight) {
        f.length = q * pieceLength;
        f.weightPerFoot = pieceLength > 0 ? pieceWeight / pieceLength : 0.0;
        f.unitWeight = pieceWeight;
        f.dryWeight = q * pieceWeight;
    };

    if (IsPipeKind(section.kind)) {
        if (const auto* pipe = RecordAs<CPipeItem>(section)) {
            f.bodyOD = pipe->GetOutsideDiameter();
            f.connectionOD = pipe->GetConnectionOD();
            f.insideDiameter = pipe->GetInsideDiameter();
            f.length = q * kJointLengthFt;
            f.weightPerFoot = pipe->GetNominalWeight();
            f.unitWeight = pipe->GetNominalWeight() * kJointLengthFt;
            f.dryWeight = q * kJointLengthFt * pipe->GetNominalWeight();
        }
    } else if (IsGaugeKind(section.kind)) {
        if (const auto* gauge = RecordAs<CGaugeItem>(section)) {
            f.bodyOD = gauge->GetGaugeDiameter();
            f.connectionOD = gauge->GetConnectionOD();
            f.insideDiameter = gauge->GetInsideDiameter();
            perInchPiece(gauge->GetPieceLength(), gauge->GetPieceWeight());
        }
    } else if (section.kind == ShockTool) {
        if (const auto* tool = RecordAs<CShockToolItem>(section)) {
            f.bodyOD = tool->GetOutsideDiameter();
            f.connectionOD = tool->GetOutsideDiameter();
            f.insideDiameter = tool->GetInsideDiameter();
            perFootPiece(tool->GetPieceLength(), tool->GetPieceWeight());
        }
    } else if (IsMotorKind(section.kind)) {
        if (const auto* motor = RecordAs<CMotorItem>(section)) {
            f.bodyOD = motor->GetOutsideDiameter();
            f.connectionOD =
                section.kind == UserItem ? motor->GetConnectionOD() : motor->GetOutsideDiameter();
            f.insideDiameter = motor->GetInsideDiameter();
            if (section.kind == MudMotor) {
                perInchPiece(motor->GetPieceLength(), motor->GetPieceWeight());
            } else {
                perFootPiece(motor->GetPieceLength(), motor->GetPieceWeight());
            }
        }
    } else if (section.kind == DrillingBit) {
        if (const auto* bit = RecordAs<CBitItem>(section)) {
            f.bodyOD = bit->GetHoleSize();
            f.connectionOD = bit->GetConnectionOD();
            f.insideDiameter = bit->GetInsideDiameter();
            perInchPiece(bit->GetPieceLength(), bit->GetPieceWeight());
        }
    }
    return f;
}

double CDrillString::GetSectionOD(int index, bool which) const {
    const SectionFigures f = Figures(index);
    return which ? f.connectionOD : f.bodyOD;
}

double CDrillString::GetSectionODmm(int index, bool which) const {
    return GetSectionOD(index, which) * IN_TO_MM;
}

double CDrillString::GetLargestOD(bool which) const {
    double largest = 0.0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        largest = std::max(largest, GetSectionOD(i, which));
    }
    return largest;
}

double CDrillString::GetSmallestOD(bool which) const {
    double smallest = kSmallestODStart;
    for (int i = 0; i < GetSectionCount(); ++i) {
        smallest = std::min(smallest, GetSectionOD(i, which));
    }
    return smallest;
}

double CDrillString::GetLargestODmm(bool which) const {
    return GetLargestOD(which) * IN_TO_MM;
}

double CDrillString::GetSectionInsideDiameter(int index) const {
    return Figures(index).insideDiameter;
}

double CDrillString::GetSectionLength(int index) const {
    return Figures(index).length;
}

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

bool CDrillString::HasBit() const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [](const CAssemblyItem& s) { return s.kind == DrillingBit; });
}

int CDrillString::CountNonPipeSections() const {
    return static_cast<int>(
        std::count_if(sections_.begin(), sections_.end(),
                      [](const CAssemblyItem& s) { return s.kind > DrillCollar; }));
}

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
        if (section.quantity < 0) {
            return false;
        }
        total += section.quantity;
        if (total > kMaxTotalJoints) {
            return false;
        }
    }
    return true;
}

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

bool CDrillString::FitConnections() {
    const int last = GetSectionCount() - 1;
    int below = last;
    int topCollar = 0;
    bool anyCollar = false;
    for (int i = last; i >= 0; --i) {
        if (!IsCollarType(sections_[i].kind)) {
            continue;
        }
        anyCollar = true;
        const double collarOD = GetSectionOD(i, true);
        topCollar = i;
        for (int k = below; k > i; --k) {
            if (IsFitTarget(sections_[k].kind)) {
                FitConnectionFrom(k, collarOD);
            }
        }
        below = i;
    }
    if (!anyCollar) {
        return true;
    }
    // Above the top collar every section takes its diameter; kinds without a connection OD of
    // their own ignore it.
    const double collarOD = GetSectionOD(topCollar, true);
    for (int k = topCollar - 1; k >= 0; --k) {
        FitConnectionFrom(k, collarOD);
    }
    return true;
}

void CDrillString::SetSectionConnectionOD(int index, double connectionOD) {
    CAssemblyItem& section = sections_[index];
    const std::int32_t kind = section.kind;
    if (kind == DrillPipe || kind == HeavyWeight) {
        if (auto* pipe = RecordAs<CPipeItem>(section)) {
            pipe->SetConnectionOD(connectionOD);
        }
    } else if (IsGaugeKind(kind)) {
        if (auto* gauge = RecordAs<CGaugeItem>(section)) {
            gauge->SetConnectionOD(connectionOD);
        }
    } else if (kind == DrillingBit) {
        if (auto* bit = RecordAs<CBitItem>(section)) {
            bit->SetConnectionOD(connectionOD);
        }
    } else if (kind == UserItem) {
        if (auto* motor = RecordAs<CMotorItem>(section)) {
            motor->SetConnectionOD(connectionOD);
        }
    }
}

bool CDrillString::ArchiveString(Archive& ar, std::string_view versionTag) {
    if (ar.IsStoring()) {
        ar.StoreInt(GetSectionCount());
        for (CAssemblyItem& section : sections_) {
            ar.StoreInt(section.kind);
            ar.StoreInt(section.quantity);
            ar.StoreText(section.label);
            if (!StoreRecord(ar, section, versionTag) || section.connection == nullptr ||
                !section.connection->ArchiveConnection(ar)) {
                return false;
            }
        }
        return !ar.Failed();
    }

    std::int32_t count = 0;
    if (!ar.LoadInt(count) || count < 0) {
        return false;
    }
    refusedSectionCount_ = 0;
    if (!IsSane(Quantity::SectionCount, count)) {
        refusedSectionCount_ = count;
        return false;
    }
    // Sections are read into a list of their own, so a damaged file leaves the string as it
    // was; the list grows only with sections actually read, whatever the count claims.
    std::vector<CAssemblyItem> loaded;
    for (std::int32_t n = 0; n < count; ++n) {
        CAssemblyItem section;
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
    for (CAssemblyItem& section : loaded) {
        sections_.push_back(std::move(section));
    }
    return true;
}
