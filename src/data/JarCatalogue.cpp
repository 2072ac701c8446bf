#include "data/JarCatalogue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/DecimalText.h"
#include "app/TextFormat.h"
#include "app/Units.h"
#include "persist/Archive.h"

namespace {

using JarList = std::vector<std::unique_ptr<JarRecord>>;

void SetMetricCopies(JarRecord& jar, bool tk9) {
    jar.metricName = zal::Format(tk9 ? "TK9 %.1fmm" : "TK5 %.1fmm", jar.outsideDiameter * IN_TO_MM);
    jar.upLoad1Metric = jar.upLoad1 * LB_TO_DAN;
    jar.upLoad2Metric = jar.upLoad2 * LB_TO_DAN;
    if (tk9) {
        jar.downLoad1Metric = jar.downLoad1 * LB_TO_DAN;
        jar.downLoad2Metric = jar.downLoad2 * LB_TO_DAN;
    }
    jar.jarLengthMetric = jar.jarLength * FT_TO_M;
    jar.pumpOpenAreaMetric = jar.pumpOpenArea * SQIN_TO_SQMM;
    jar.outsideDiameterMetric = jar.outsideDiameter * IN_TO_MM;
    jar.auxLoadMetric = jar.auxLoad * LB_TO_DAN;
}

bool AppendTk9(JarList& list, const std::vector<std::string>& fields) {
    if (fields.size() != CJarCatalogue::kTk9FieldCount) {
        return false;
    }
    auto jar = std::make_unique<JarRecord>();
    jar->displayName = fields[0];
    jar->outsideDiameter = zal::ParseDecimal(fields[1]);
    jar->jarLength = zal::ParseDecimal(fields[2]);
    jar->upLoad1 = zal::ParseDecimal(fields[3]);
    jar->upLoad2 = zal::ParseDecimal(fields[4]);
    jar->downLoad1 = zal::ParseDecimal(fields[5]);
    jar->downLoad2 = zal::ParseDecimal(fields[6]);
    jar->pumpOpenArea = zal::ParseDecimal(fields[7]);
    jar->auxLoad = zal::ParseDecimal(fields[8]);
    SetMetricCopies(*jar, true);
    list.push_back(std::move(jar));
    return true;
}

bool AppendTk5(JarList& list, const std::vector<std::string>& fields) {
    if (fields.size() != CJarCatalogue::kTk5FieldCount) {
        return false;
    }
    auto jar = std::make_unique<JarRecord>();
    jar->displayName = fields[0];
    jar->outsideDiameter = zal::ParseDecimal(fields[1]);
    jar->jarLength = zal::ParseDecimal(fields[2]);
    jar->upLoad1 = zal::ParseDecimal(fields[3]);
    jar->upLoad2 = zal::ParseDecimal(fields[4]);
    jar->pumpOpenArea = zal::ParseDecimal(fields[5]);
    jar->auxLoad = zal::ParseDecimal(fields[6]);
    SetMetricCopies(*jar, false);
    list.push_back(std::move(jar));
    return true;
}

// Reads one family. Records are built from the six-decimal text form of the stored numbers,
// so every value is held rounded to six decimals. Nothing is reserved from the count: a
// damaged count ends at the read error instead of claiming memory the file cannot fill.
bool LoadFamily(Archive& ar, bool tk9, JarList& list) {
    std::uint32_t count = 0;
    if (!ar.LoadUInt32(count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        double outsideDiameter = 0;
        double jarLength = 0;
        double upLoad1 = 0;
        double upLoad2 = 0;
        double downLoad1 = 0;
        double downLoad2 = 0;
        double pumpOpenArea = 0;
        double auxLoad = 0;
        if (!ar.LoadText(name) || !ar.LoadDouble(outsideDiameter) || !ar.LoadDouble(jarLength) ||
            !ar.LoadDouble(upLoad1) || !ar.LoadDouble(upLoad2) || !ar.LoadDouble(downLoad1) ||
            !ar.LoadDouble(downLoad2) || !ar.LoadDouble(pumpOpenArea) || !ar.LoadDouble(auxLoad)) {
            return false;
        }
        const auto text = [](double value) { return zal::FormatSixDecimalsHalfAway(value); };
        const bool added =
            tk9 ? AppendTk9(list, {name, text(outsideDiameter), text(jarLength), text(upLoad1),
                                   text(upLoad2), text(downLoad1), text(downLoad2),
                                   text(pumpOpenArea), text(auxLoad)})
                // A TK5 record carries down loads only to be discarded.
                : AppendTk5(list, {name, text(outsideDiameter), text(jarLength), text(upLoad1),
                                   text(upLoad2), text(pumpOpenArea), text(auxLoad)});
        if (!added) {
            return false;
        }
    }
    return true;
}

void StoreFamily(Archive& ar, const JarList& list) {
    ar.StoreUInt32(static_cast<std::uint32_t>(list.size()));
    for (const auto& jar : list) {
        ar.StoreText(jar->displayName);
        ar.StoreDouble(jar->outsideDiameter);
        ar.StoreDouble(jar->jarLength);
        ar.StoreDouble(jar->upLoad1);
        ar.StoreDouble(jar->upLoad2);
        ar.StoreDouble(jar->downLoad1);
        ar.StoreDouble(jar->downLoad2);
        ar.StoreDouble(jar->pumpOpenArea);
        ar.StoreDouble(jar->auxLoad);
    }
}

}  // namespace

bool CJarCatalogue::LoadCatalogue(Archive& ar) {
    JarList tk9;
    JarList tk5;
    if (!LoadFamily(ar, true, tk9) || !LoadFamily(ar, false, tk5)) {
        return false;
    }
    for (auto& jar : tk9) {
        tk9Jars_.push_back(std::move(jar));
    }
    for (auto& jar : tk5) {
        tk5Jars_.push_back(std::move(jar));
    }
    return true;
}

bool CJarCatalogue::StoreCatalogue(Archive& ar) const {
    StoreFamily(ar, tk9Jars_);
    StoreFamily(ar, tk5Jars_);
    return !ar.Failed();
}

bool CJarCatalogue::AddTk9Record(const std::vector<std::string>& fields) {
    return AppendTk9(tk9Jars_, fields);
}

bool CJarCatalogue::AddTk5Record(const std::vector<std::string>& fields) {
    return AppendTk5(tk5Jars_, fields);
}

const JarRecord* CJarCatalogue::LookupJar(double d, std::int32_t jarType) const {
    const JarList& list = jarType == kJarTypeTk9 ? tk9Jars_ : tk5Jars_;
    for (const double t : kLookupTolerances) {
        const double low = d * (1.0 - t);
        const double high = d * (1.0 + t);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const double od = (*it)->outsideDiameter;
            if (low <= od && od <= high) {
                return it->get();
            }
        }
    }
    return nullptr;
}
