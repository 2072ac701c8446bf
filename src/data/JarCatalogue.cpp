/*
 * Holds the two jar families, reads and writes them through an archive and finds a jar by its
 * outside diameter. Records read from a file and records added from text fields both go through
 * AppendJar, so numbers are parsed and metric copies filled in the same way. Loading works on
 * local lists that join the members only after the families and the strokes have been read.
 * Strokes come last because they carry no key: they belong to jars by position alone.
 */
#include "data/JarCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"

namespace {

using JarList = std::vector<std::unique_ptr<JarRecord>>;

// Runs after the inch and pound values are set, since every copy is derived from them. At 25.4 mm
// to the inch, a TK9 jar of 6.5 in is named "TK9 165.1mm". For TK5 the metric down loads keep
// their default 0.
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

// A TK9 record: name, outside diameter, length, two up loads, two down loads, pump open area,
// auxiliary load. A TK5 record has no down loads.
bool AppendJar(JarList& list, const std::vector<std::string>& fields, bool tk9) {
    const auto fieldCount = static_cast<std::size_t>(tk9 ? CJarCatalogue::kTk9FieldCount
                                                         : CJarCatalogue::kTk5FieldCount);
    // The count is checked before any number is read, because number() below indexes the fields
    // without a bounds check.
    if (fields.size() != fieldCount) {
        return false;
    }
    std::size_t next = 1;
    // Each call takes the next field, so the order of the assignments below is the field order;
    // swapping two of them would silently swap their values. Pump open area is field 7 for TK9 but
    // field 5 for TK5, which skips the two down loads.
    const auto number = [&fields, &next] { return zal::ParseDecimal(fields[next++]); };
    auto jar = std::make_unique<JarRecord>();
    jar->displayName = fields[0];
    jar->outsideDiameter = number();
    jar->jarLength = number();
    jar->upLoad1 = number();
    jar->upLoad2 = number();
    if (tk9) {
        jar->downLoad1 = number();
        jar->downLoad2 = number();
    }
    jar->pumpOpenArea = number();
    jar->auxLoad = number();
    SetMetricCopies(*jar, tk9);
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
        // Both families store a name and eight numbers. The || chain reads strictly from left to
        // right, so its order is the byte order StoreFamily writes.
        if (!ar.LoadText(name) || !ar.LoadDouble(outsideDiameter) || !ar.LoadDouble(jarLength) ||
            !ar.LoadDouble(upLoad1) || !ar.LoadDouble(upLoad2) || !ar.LoadDouble(downLoad1) ||
            !ar.LoadDouble(downLoad2) || !ar.LoadDouble(pumpOpenArea) || !ar.LoadDouble(auxLoad)) {
            return false;
        }
        // For example, 1.23456789 becomes 1.234568 here and is parsed back by AppendJar.
        const auto text = [](double value) { return zal::FormatSixDecimalsHalfAway(value); };
        std::vector<std::string> fields = {name, text(outsideDiameter), text(jarLength),
                                           text(upLoad1), text(upLoad2)};
        // A TK5 record carries down loads only to be discarded.
        if (tk9) {
            fields.push_back(text(downLoad1));
            fields.push_back(text(downLoad2));
        }
        fields.push_back(text(pumpOpenArea));
        fields.push_back(text(auxLoad));
        if (!AppendJar(list, fields, tk9)) {
            return false;
        }
    }
    return true;
}

// Writes the layout LoadFamily reads, with the down loads also for TK5, where AppendJar left them
// 0. Metric copies are not stored, as loading derives them again.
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

// The free strokes after both families, when the file has them; bytes of another kind are
// left unread, as the original form's readers leave them.
bool LoadStrokes(Archive& ar, JarList& tk9, JarList& tk5) {
    std::string tag;
    if (ar.AtEnd() || !ar.LoadText(tag) || tag != CJarCatalogue::kStrokeTag) {
        return true;
    }
    // No count is stored for the strokes: three TK9 and two TK5 jars mean ten numbers, taken in
    // list order. Once the tag has matched, a failed read fails the whole load.
    for (JarList* list : {&tk9, &tk5}) {
        for (auto& jar : *list) {
            double up = 0;
            double down = 0;
            if (!ar.LoadDouble(up) || !ar.LoadDouble(down)) {
                return false;
            }
            const auto held = [](double value) {
                return zal::ParseDecimal(zal::FormatSixDecimalsHalfAway(value));
            };
            jar->freeStrokeUp = held(up);
            jar->freeStrokeDown = held(down);
        }
    }
    return true;
}

// One nonzero stroke is enough to write a pair for every jar, zeros included, because the reader
// matches pairs to jars by position.
void StoreStrokes(Archive& ar, const JarList& tk9, const JarList& tk5) {
    bool any = false;
    for (const JarList* list : {&tk9, &tk5}) {
        for (const auto& jar : *list) {
            any = any || jar->freeStrokeUp != 0 || jar->freeStrokeDown != 0;
        }
    }
    if (!any) {
        return;
    }
    ar.StoreText(CJarCatalogue::kStrokeTag);
    for (const JarList* list : {&tk9, &tk5}) {
        for (const auto& jar : *list) {
            ar.StoreDouble(jar->freeStrokeUp);
            ar.StoreDouble(jar->freeStrokeDown);
        }
    }
}

}  // namespace

// A second successful load adds to the records already held instead of replacing them. Moving the
// unique_ptr leaves each record at its address.
bool CJarCatalogue::LoadCatalogue(Archive& ar) {
    JarList tk9;
    JarList tk5;
    if (!LoadFamily(ar, true, tk9) || !LoadFamily(ar, false, tk5) || !LoadStrokes(ar, tk9, tk5)) {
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
    StoreStrokes(ar, tk9Jars_, tk5Jars_);
    // The writes above are not checked one by one; the archive is asked once at the end.
    return !ar.Failed();
}

bool CJarCatalogue::AddTk9Record(const std::vector<std::string>& fields, double freeStrokeUp,
                                 double freeStrokeDown) {
    if (!AppendJar(tk9Jars_, fields, true)) {
        return false;
    }
    // back() is the new record only because AppendJar has succeeded. The strokes are kept as
    // given, without the six-decimal rounding that loaded ones get.
    tk9Jars_.back()->freeStrokeUp = freeStrokeUp;
    tk9Jars_.back()->freeStrokeDown = freeStrokeDown;
    return true;
}

bool CJarCatalogue::AddTk5Record(const std::vector<std::string>& fields, double freeStrokeUp,
                                 double freeStrokeDown) {
    if (!AppendJar(tk5Jars_, fields, false)) {
        return false;
    }
    tk5Jars_.back()->freeStrokeUp = freeStrokeUp;
    tk5Jars_.back()->freeStrokeDown = freeStrokeDown;
    return true;
}

const JarRecord* CJarCatalogue::LookupJar(double d, JarType jarType) const {
    // Any type other than Tk9 searches the TK5 list.
    const JarList& list = jarType == JarType::Tk9 ? tk9Jars_ : tk5Jars_;
    for (const double t : kLookupTolerances) {
        // The whole list is searched at one tolerance before the next is tried. For d = 6.5 the 1
        // % pass accepts 6.435 to 6.565 and the 5 % pass 6.175 to 6.825, so a 6.25 jar is found
        // only when nothing lies within 1 %. The first pass, at 0, needs exact equality. The
        // diameter must be in inches, like the records.
        const double low = d * (1.0 - t);
        const double high = d * (1.0 + t);
        // The last jar of the list that fits wins. (clang-tidy 14 cannot read GCC 12's
        // ranges, so no std::views::reverse here.)
        for (auto it = list.rbegin(); it != list.rend(); ++it) {  // NOLINT(modernize-loop-convert)
            const double od = (*it)->outsideDiameter;
            if (low <= od && od <= high) {
                return it->get();
            }
        }
    }
    return nullptr;
}
