/*
 * Keeps a connection's name and diameter range, as values to calculate with and as texts for its
 * table row. SetConnection checks and updates both; an archive holds the values only, and Restore
 * takes them unchecked without touching the texts.
 */
#include "model/Connection.h"

#include <cmath>

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "model/RecordFields.h"

namespace {

constexpr double kHalf = 0.5;
constexpr double kEighthsPerInch = 8.0;
constexpr double kEighthInch = 0.125;

}  // namespace

CConnection::CConnection() : fields_(kFieldCount) {}

bool CConnection::ArchiveConnection(Archive& ar) {
    if (ar.IsStoring()) {
        ar.StoreText(name_);
        ar.StoreDouble(minOD_);
        ar.StoreDouble(maxOD_);
        return !ar.Failed();
    }
    std::string name;
    double minOD = 0;
    double maxOD = 0;
    if (!ar.LoadText(name) || !ar.LoadDouble(minOD) || !ar.LoadDouble(maxOD)) {
        return false;
    }
    Restore(name, minOD, maxOD);
    return true;
}

void CConnection::Restore(std::string_view name, double minOD, double maxOD) {
    name_ = std::string(name);
    minOD_ = minOD;
    maxOD_ = maxOD;
}

// A refusal keeps what was accepted before it: ("A", 6, 0) sets the name and the minimum with
// their texts, then answers false with the maximum unchanged.
bool CConnection::SetConnection(std::string_view name, double minOD, double maxOD) {
    if (name.empty()) {
        return false;
    }
    name_ = std::string(name);
    fields_[0] = name_;
    if (!(minOD > 0)) {
        return false;
    }
    minOD_ = minOD;
    fields_[1] = zal::FormatSixDecimals(minOD);
    if (!(maxOD > 0)) {
        return false;
    }
    maxOD_ = maxOD;
    fields_[2] = zal::FormatSixDecimals(maxOD);
    return true;
}

bool CConnection::SetFromFields(const std::vector<std::string>& fields) {
    CopyFields(fields_, fields);
    // Copies: SetConnection rewrites fields_ while it reads them.
    const std::string name = fields_[0];
    const double minOD = zal::ParseDecimal(fields_[1]);
    const double maxOD = zal::ParseDecimal(fields_[2]);
    return SetConnection(name, minOD, maxOD);
}

double CConnection::ConnectionOD() const {
    const double mean = (minOD_ + maxOD_) * kHalf;
    // For 6 to 6.625 in the mean is 6.3125; 0.3125 * 8 = 2.5 is cut to 2 eighths, giving 6.25.
    const double whole = std::trunc(mean);
    return whole + std::trunc((mean - whole) * kEighthsPerInch) * kEighthInch;
}
