#include "analysis/PlacementEngine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "analysis/PreparedString.h"
#include "analysis/StringWeights.h"
#include "analysis/TopOfJewellery.h"
#include "analysis/Truncation.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"

namespace {

constexpr std::string_view kEndOfCompression =
    "End of Compression Stage\r\nNow looking for Tension Placement\r\n\r\n";
constexpr std::string_view kNoRoom = "Section does not have enough room for a Jar\r\n\r\n";
constexpr std::string_view kNoPlacementHeader =
    "No placement was found in this section\r\nfor all of the following reasons:\r\n\r\n";
constexpr std::string_view kNoPlacementFound = "\r\nNo Placement Found\r\n";
constexpr std::string_view kCompressiveReason =
    "Too much Compressive Weight Above the Jar.\r\nThis may cause accidental firing down.\r\n\r\n";
constexpr std::string_view kBelowReason =
    "Too much Weight Below the Jar.\r\nThis may cause accidental firing\r\nwhen making up "
    "connections\r\nor when tripping.\r\n\r\n";
constexpr std::string_view kOverpullReason =
    "Too much Weight Above Jar for Overpull.\r\nThis will prevent you from firing the Jar.\r\n\r\n";
constexpr std::string_view kNoCloseWarning =
    "May not be enough Weight above the Jar to close the Jar.\r\nThis will prevent you from "
    "re-firing the Jar.\r\n\r\n";
constexpr std::string_view kNoFireDownWarning =
    "May not be enough Weight above the Jar to Fire Down.\r\n\r\n";

// The weight formulas, shared by the public operations and the search's running sums.
double AboveJar(double dryWeight, double dryBelow, double buoyancy, double holeDrag,
                double dragBelow, bool pulling) {
    const double buoyed = (dryWeight - dryBelow) * buoyancy;
    const double drag = holeDrag - dragBelow;
    return pulling ? buoyed + drag : buoyed - drag;
}

double BelowJar(double dryBelow, double buoyancy, double dragBelow) {
    return dryBelow * buoyancy + dragBelow;
}

double CompressionAbove(double neutralDryBelow, double dryBelow, double buoyancy) {
    return (neutralDryBelow - dryBelow) * buoyancy;
}

// "1 Drill Collar", "7 Drill Collars", "0 Drill Collars".
void AppendJointCount(std::string& out, std::int32_t count, const std::string& label) {
    zal::AppendFormat(out, count == 1 ? "%i %s" : "%i %ss", count, label);
}

// "Section: %s\r\n\r\n", which starts every searched section's lines.
void AppendSectionLine(std::string& log, std::string_view name) {
    log += "Section: ";
    log += name;
    log += "\r\n\r\n";
}

// What one searched section adds to each log at most, about: its name, the jar search and every
// reason it gave no placement. The texts are reserved once per search from it.
constexpr std::size_t kLogBytesPerSection = 512;
constexpr std::size_t kLogBytesFixed = 512;
constexpr std::size_t kSummaryBytes = 512;

// One log line in each unit system from one diameter. Consecutive sections mostly share their
// diameters (above the top collar every section takes the collar's connection diameter, and one
// catalogue jar serves many sections), so the lines are formatted again only when a value
// differs from the last one's.
class CDiameterLines {
  public:
    CDiameterLines(std::string_view imperialFormat, std::string_view metricFormat)
        : imperialFormat_(imperialFormat), metricFormat_(metricFormat) {}

    void Append(std::string& imperialLog, std::string& metricLog, double inches,
                double millimetres) {
        const auto inchesKey = std::bit_cast<std::uint64_t>(inches);
        const auto millimetresKey = std::bit_cast<std::uint64_t>(millimetres);
        if (!valid_ || inchesKey != inchesKey_) {
            imperial_.clear();
            zal::AppendFormat(imperial_, imperialFormat_, inches, INCH_MARK);
            inchesKey_ = inchesKey;
        }
        if (!valid_ || millimetresKey != millimetresKey_) {
            metric_.clear();
            zal::AppendFormat(metric_, metricFormat_, millimetres);
            millimetresKey_ = millimetresKey;
        }
        valid_ = true;
        imperialLog += imperial_;
        metricLog += metric_;
    }

  private:
    std::string_view imperialFormat_;
    std::string_view metricFormat_;
    bool valid_ = false;
    std::uint64_t inchesKey_ = 0;
    std::uint64_t millimetresKey_ = 0;
    std::string imperial_;
    std::string metric_;
};

// The reasons a section gave no placement, in the order they are logged.
struct SectionFlags {
    bool compressive = false;
    bool below = false;
    bool overpull = false;
};

void Log(PlacementResult& result, std::string_view text) {
    result.logImperial += text;
    result.logMetric += text;
}

void Summarise(PlacementResult& result, std::string_view text) {
    result.summaryImperial += text;
    result.summaryMetric += text;
}

// Empties the texts and reserves them once: every section may be searched, the neutral
// point's twice.
void StartTexts(PlacementResult& result, int sectionCount) {
    const std::size_t logBytes =
        kLogBytesFixed + kLogBytesPerSection * (static_cast<std::size_t>(sectionCount) + 1);
    result.logImperial.reserve(logBytes);
    result.logMetric.reserve(logBytes);
    result.summaryImperial.reserve(kSummaryBytes);
    result.summaryMetric.reserve(kSummaryBytes);
}

// The neutral point and the lowest point at which a jar may go, each with its log line.
void FindReferencePoints(PlacementResult& result, const CPreparedString& prepared,
                         const CDrillingParams& params, bool forceTension) {
    if (forceTension) {
        Log(result, "User has selected a Tension Placement\r\n");
    }
    Log(result, "Search for Neutral Point\r\n");
    result.neutralPoint = prepared.FindNeutralPoint(params);
    Log(result, result.neutralPoint.sectionIndex == -1
                    ? "Neutral Point not found\r\n\r\n"
                    : "Neutral Point found successfully\r\n\r\n");
    Log(result, "Search for Top of Jewellery\r\n");
    result.topOfJewellery = FindTopOfJewellery(prepared.String());
    Log(result, result.topOfJewellery.sectionIndex == -1
                    ? "Lowest Point not found\r\n\r\n"
                    : "Lowest Point found successfully (Top of Jewellery)\r\n\r\n");
}

// Where the neutral point is, in each unit system's summary.
void SummariseNeutralPoint(PlacementResult& result, const CDrillString& string) {
    const StringPosition& neutral = result.neutralPoint;
    std::string& imperial = result.summaryImperial;
    imperial += "\r\n";
    imperial += "Neutral Point measured as \r\n";
    zal::AppendFormat(imperial, "%i feet from the bit. ", neutral.feetFromBit);
    imperial += "\r\n";
    zal::AppendFormat(imperial, "In the %s \r\n",
                      string.GetSectionName(neutral.sectionIndex, Imperial));
    // Whole inches first, in integer arithmetic, then metres truncated.
    const std::int64_t neutralInches =
        static_cast<std::int64_t>(neutral.feetFromBit) * INCHES_PER_FOOT;
    std::string& metric = result.summaryMetric;
    metric += "\r\n";
    metric += "Neutral Point measured as \r\n";
    zal::AppendFormat(metric, "%i meters from the bit. ",
                      zal::TruncateToInt32(static_cast<double>(neutralInches) * IN_TO_M));
    metric += "\r\n";
    zal::AppendFormat(metric, "In the %s \r\n",
                      string.GetSectionName(neutral.sectionIndex, Metric));
}

// Where the search stands: the position it starts the current section from, the section, and
// whether it searches above the neutral point within the neutral point's section.
struct SearchPoint {
    StringPosition cur;
    int sec = -1;
    bool fromNeutral = false;       // a forced tension search starting at the neutral point
    bool atNeutralSection = false;  // the compression stage's part of the neutral section
};

// A tension placement when the neutral point is below the lowest point; a forced one starts
// from the neutral point, any other from the lowest point.
SearchPoint ChooseStart(PlacementResult& result, bool forceTension) {
    const StringPosition& neutral = result.neutralPoint;
    const StringPosition& top = result.topOfJewellery;
    if (top.sectionIndex < neutral.sectionIndex ||
        (top.sectionIndex == neutral.sectionIndex && top.jointsBelow >= neutral.jointsBelow)) {
        result.tensionPlacement = true;
        Log(result, "Neutral Point above Lowest Point (Tension Placement)\r\n");
    }
    SearchPoint point;
    if (forceTension && !result.tensionPlacement) {
        result.tensionPlacement = true;
        point.fromNeutral = true;
        point.cur = neutral;
        Log(result, "Start our search from the Neutral Point\r\n\r\n");
    } else {
        point.cur = top;
        Log(result, "Start our search from the Lowest Point (Top of Jewellery)\r\n\r\n");
    }
    point.sec = point.cur.sectionIndex;
    return point;
}

struct JarLoads {
    double up = 0;
    double down = 0;
};

// The lock loads a candidate is tested against: the given ones with specific settings, else
// the catalogue jar's, which the result then keeps. A TK5 jar's compression limit is its lock
// up load.
JarLoads ChooseLockLoads(PlacementResult& result, const JarRecord& jar, bool tk9,
                         const PlacementRequest& request) {
    if (request.useSpecificSettings) {
        return {request.lockUpLoad, tk9 ? request.lockDownLoad : request.lockUpLoad};
    }
    const double up = LOCK_LOAD_FACTOR * (jar.upLoad1 + jar.upLoad2);
    const double down = tk9 ? LOCK_LOAD_FACTOR * (jar.downLoad1 + jar.downLoad2) : up;
    result.lockUpLoad = up;
    result.lockDownLoad = tk9 ? down : 0;
    return {up, down};
}

// The figures of the whole search, fixed before it starts.
struct SearchFigures {
    double buoyancy = 1;
    double dryWeight = 0;
    double neutralDryBelow = 0;
    double holeDrag = 0;
    double maxOverpull = 0;
    bool tk9 = true;
};

// The candidates of one section: the joints jStart ... jEnd of the section below the jar.
struct Candidates {
    std::int64_t jStart = 0;
    std::int64_t jEnd = -1;
    std::int64_t firstJoint = -1;  // the lowest that passes, or -1
    std::int64_t lastJoint = -1;   // the highest of the passing run above it
};

// Adds one candidate's tests to the search's limits: each limit's count and least break, and the
// candidate nearest to passing.
void RecordMiss(SearchLimits& limits, const SearchLimits::Nearest& candidate) {
    SearchLimits::Nearest miss = candidate;
    for (auto [all, one] : {std::pair{&limits.overpull, &miss.overpull},
                            std::pair{&limits.weightBelow, &miss.weightBelow},
                            std::pair{&limits.compression, &miss.compression}}) {
        if (one->broken > 0) {
            all->Record(one->value, one->limit);
            miss.shortfall += one->value - one->limit;
        } else if (one->tested > 0) {
            ++all->tested;
        }
    }
    if (limits.nearest.sectionIndex < 0 || miss.shortfall < limits.nearest.shortfall) {
        limits.nearest = miss;
    }
}

// Tests the candidates from the lowest up and stops after the first run of passing ones. Their
// positions are made only for the ones that pass.
void TestCandidates(PlacementResult& result, const SearchFigures& f,
                    const CStringSums::Section& sums, const JarLoads& loads, double pumpOpenForce,
                    Candidates& c, SectionFlags& flags, int sec) {
    bool noClose = false;
    bool noFireDown = false;
    for (std::int64_t j = c.jStart; j <= c.jEnd; ++j) {
        const auto jointsBelow = static_cast<std::int32_t>(j);
        const double dryBelow = sums.DryWeightBelow(jointsBelow);
        const double dragBelow = sums.DragBelow(jointsBelow);
        bool pass = true;
        const double above =
            AboveJar(f.dryWeight, dryBelow, f.buoyancy, f.holeDrag, dragBelow, true);
        const double below = BelowJar(dryBelow, f.buoyancy, dragBelow);
        SearchLimits::Nearest miss;
        miss.sectionIndex = sec;
        miss.jointsBelow = jointsBelow;
        if (!result.tensionPlacement) {
            const double compression = CompressionAbove(f.neutralDryBelow, dryBelow, f.buoyancy);
            miss.compression.Record(compression - pumpOpenForce, loads.down);
            if (compression - pumpOpenForce > loads.down) {
                pass = false;
                flags.compressive = true;
            }
        }
        miss.overpull.Record(above + loads.up - pumpOpenForce, f.maxOverpull);
        miss.weightBelow.Record(below + pumpOpenForce, loads.up);
        RecordMiss(result.limits, miss);
        if (f.maxOverpull < above + loads.up - pumpOpenForce) {
            pass = false;
            flags.overpull = true;
        }
        if (f.tk9) {
            const double setDown =
                AboveJar(f.dryWeight, dryBelow, f.buoyancy, f.holeDrag, dragBelow, false);
            if (setDown < pumpOpenForce + JAR_CLOSE_WEIGHT_LB) {
                noClose = true;
            }
            if (setDown < pumpOpenForce + loads.down) {
                noFireDown = true;
            }
        }
        if (below + pumpOpenForce > loads.up) {
            flags.below = true;
            pass = false;
        }
        if (pass) {
            if (c.firstJoint < 0) {
                c.firstJoint = j;
            }
            c.lastJoint = j;
        } else if (c.firstJoint >= 0) {
            break;
        }
    }
    result.warnNoClose = noClose;
    result.warnNoFireDown = noFireDown;
}

// "ZAL has determined that the ... should be placed in the ..." for one unit system.
void AppendPlacementSummary(std::string& summary, const std::string& jarName, std::int32_t quantity,
                            const std::string& sectionName, const std::string& counts) {
    summary += "\r\nZAL has determined that the\r\n";
    summary += jarName;
    summary += "\r\nshould be placed in the\r\n";
    zal::AppendFormat(summary, "%i - %s", quantity, sectionName);
    summary += "\r\nCounting from the bottom\r\n";
    summary += counts;
    summary += "\r\n\r\n";
}

// The logged reasons a section gave no placement, and why the compression stage ends there.
void LogRejection(PlacementResult& result, const SectionFlags& flags, const Candidates& c,
                  bool atNeutralSection, bool compressionEndsWithoutJar) {
    Log(result, kNoPlacementHeader);
    if (flags.compressive) {
        Log(result, kCompressiveReason);
    }
    if (flags.below) {
        Log(result, kBelowReason);
    }
    if (flags.overpull) {
        Log(result, kOverpullReason);
    }
    if (result.warnNoClose) {
        Log(result, kNoCloseWarning);
    }
    if (result.warnNoFireDown) {
        Log(result, kNoFireDownWarning);
    }
    if (result.chosenJar != nullptr) {
        if (c.jStart > c.jEnd) {
            Log(result, atNeutralSection ? kEndOfCompression : kNoRoom);
        } else if (atNeutralSection) {
            Log(result, kEndOfCompression);
        }
    } else if (compressionEndsWithoutJar) {
        Log(result, kEndOfCompression);
        result.tensionPlacement = true;
    }
}

// One search over the sections from the start point up: its inputs, its fixed figures, the
// log lines it repeats, and the result it writes.
class CPlacementSearch {
  public:
    CPlacementSearch(const CDrillString& string, const CDrillingParams& params,
                     const CJarCatalogue& catalogue, const PlacementRequest& request,
                     const CStringSums& sums, PlacementResult& result)
        : string_(string),
          params_(params),
          catalogue_(catalogue),
          request_(request),
          sums_(sums),
          result_(result) {
        figures_.buoyancy = params.BuoyancyFactor();
        figures_.dryWeight = sums.DryWeight();
        figures_.neutralDryBelow = sums.DryWeightBelow(result.neutralPoint);
        figures_.holeDrag = params.GetHoleDrag();
        figures_.maxOverpull = params.GetMaxOverpull();
        figures_.tk9 = request.jarType == JarType::Tk9;
    }

    // Searches the sections from the point up; true when one gave a placement.
    bool Search(SearchPoint point) {
        while (point.sec >= 0) {
            if (SearchSection(point)) {
                return true;
            }
        }
        return false;
    }

  private:
    bool SearchSection(SearchPoint& point);
    Candidates PlaceCandidates(SearchPoint& point) const;
    void RecordPlacement(const SearchPoint& point, const Candidates& c, const JarRecord& jar,
                         const std::string& nameImperial, const std::string& nameMetric);
    int NextSection(SearchPoint& point) const;

    const CDrillString& string_;
    const CDrillingParams& params_;
    const CJarCatalogue& catalogue_;
    const PlacementRequest& request_;
    const CStringSums& sums_;
    PlacementResult& result_;
    SearchFigures figures_;
    CDiameterLines searching_{"Searching for %.2f%c Jar.\r\n", "Searching for %.1fmm Jar.\r\n"};
    CDiameterLines missing_{"Couldn't Find %.2f%c Jar\r\n\r\n", "Couldn't Find %.1fmm Jar\r\n\r\n"};
    CDiameterLines found_{"%.2f%c Jar Found\r\n\r\n", "%.1fmm Jar Found\r\n\r\n"};
};

// The section's jar, its candidates and their tests; on a placement its range and summary,
// else the reasons logged and the point moved on.
bool CPlacementSearch::SearchSection(SearchPoint& point) {
    const int sec = point.sec;
    const int neutralSection = result_.neutralPoint.sectionIndex;
    // Each name is built once and serves the log and, for a placement, the summary.
    const std::string nameImperial = string_.GetSectionName(sec, Imperial);
    const std::string nameMetric = string_.GetSectionName(sec, Metric);
    AppendSectionLine(result_.logImperial, nameImperial);
    AppendSectionLine(result_.logMetric, nameMetric);
    const double d = string_.GetSectionOD(sec, DiameterChoice::Connection);
    const double dm = d * IN_TO_MM;  // GetSectionODmm, without a second look-up
    searching_.Append(result_.logImperial, result_.logMetric, d, dm);
    SectionFlags flags;
    result_.warnNoClose = false;
    result_.warnNoFireDown = false;
    result_.chosenJar = catalogue_.LookupJar(d, request_.jarType);

    Candidates c;
    if (result_.chosenJar == nullptr) {
        missing_.Append(result_.logImperial, result_.logMetric, d, dm);
    } else {
        const JarRecord& jar = *result_.chosenJar;
        found_.Append(result_.logImperial, result_.logMetric, jar.outsideDiameter,
                      jar.outsideDiameterMetric);
        const double pumpOpenForce = params_.GetDiffPressure() * jar.pumpOpenArea;
        const JarLoads loads = ChooseLockLoads(result_, jar, figures_.tk9, request_);
        c = PlaceCandidates(point);
        TestCandidates(result_, figures_, sums_.ForSection(sec), loads, pumpOpenForce, c, flags,
                       sec);
        if (c.firstJoint >= 0) {
            RecordPlacement(point, c, jar, nameImperial, nameMetric);
            return true;
        }
    }

    // Without a jar the neutral point's section has no candidates, so the compression stage
    // ends there rather than going on above the neutral point.
    const bool compressionEndsWithoutJar = result_.chosenJar == nullptr && sec == neutralSection &&
                                           !result_.tensionPlacement && !point.fromNeutral;
    const int next = NextSection(point);
    LogRejection(result_, flags, c, point.atNeutralSection, compressionEndsWithoutJar);
    point.sec = next;
    return false;
}

// The candidates' joint range in the current section. A jar always has at least one joint of
// its section below it and one above; the compression stage ends just below the neutral point.
Candidates CPlacementSearch::PlaceCandidates(SearchPoint& point) const {
    const int sec = point.sec;
    const StringPosition& neutral = result_.neutralPoint;
    const bool aboveNeutral =
        point.atNeutralSection || (point.fromNeutral && sec == neutral.sectionIndex);
    const std::int64_t minimum =
        aboveNeutral ? static_cast<std::int64_t>(neutral.jointsBelow) + 1 : 1;
    if (point.cur.jointsBelow < minimum) {
        point.cur.jointsBelow = zal::ClampToInt32(minimum);
        point.cur.feetFromBit = sums_.RoundedFeetFromBit(
            sec + 1, static_cast<double>(PIPE_JOINT_FEET) * point.cur.jointsBelow);
    }
    Candidates c;
    c.jStart = point.cur.jointsBelow;
    if (sec == neutral.sectionIndex && !point.atNeutralSection && !point.fromNeutral) {
        c.jEnd = static_cast<std::int64_t>(neutral.jointsBelow) - 1;
        point.atNeutralSection = true;
    } else {
        c.jEnd = static_cast<std::int64_t>(string_.GetSectionQuantity(sec)) - 1;
        point.atNeutralSection = false;
    }
    return c;
}

// The jar range from the first and last passing joint, and the summary in each unit system.
void CPlacementSearch::RecordPlacement(const SearchPoint& point, const Candidates& c,
                                       const JarRecord& jar, const std::string& nameImperial,
                                       const std::string& nameMetric) {
    // Each joint up the section is a joint length higher, in whole feet.
    const auto candidate = [&](std::int64_t j) {
        return StringPosition{
            zal::ClampToInt32(static_cast<std::int64_t>(point.cur.feetFromBit) +
                              static_cast<std::int64_t>(PIPE_JOINT_FEET) * (j - c.jStart)),
            static_cast<std::int32_t>(j), point.cur.sectionKind, point.cur.sectionIndex};
    };
    result_.jarRangeBottom = candidate(c.firstJoint);
    result_.jarRangeTop = candidate(c.lastJoint);
    const std::string label = string_.GetSectionLabel(point.sec);
    std::string counts;
    AppendJointCount(counts, result_.jarRangeBottom.jointsBelow, label);
    counts += " below to\r\n";
    AppendJointCount(counts, result_.jarRangeTop.jointsBelow, label);
    counts += " below the Jar";
    const std::int32_t quantity = string_.GetSectionQuantity(point.sec);
    AppendPlacementSummary(result_.summaryImperial, jar.displayName, quantity, nameImperial,
                           counts);
    AppendPlacementSummary(result_.summaryMetric, jar.metricName, quantity, nameMetric, counts);
    Log(result_, "Placement found in current Section\r\n");
    if (result_.tensionPlacement) {
        Summarise(result_, "Warning: This is a\r\nTension Placement\r\n");
        Log(result_, "Warning: This is a\r\nTension Placement\r\n");
        Summarise(result_,
                  "This will work fine, however, Halcyn\r\nrecommends compression "
                  "placements\r\n\r\n");
    }
}

// After the compression stage's part of the neutral section, the same section again above the
// neutral point in the tension stage; otherwise the section above, from its bottom.
int CPlacementSearch::NextSection(SearchPoint& point) const {
    if (point.atNeutralSection) {
        result_.tensionPlacement = true;
        point.cur = result_.neutralPoint;
        return point.sec;
    }
    const int next = point.sec - 1;
    if (next >= 0) {
        point.cur = {sums_.RoundedFeetFromBit(point.sec, 0.0), 0, string_.GetSectionKind(next),
                     next};
    }
    return next;
}

}  // namespace

double CPlacementEngine::WeightAboveJar(const CPreparedString& prepared,
                                        const CDrillingParams& params, const StringPosition& p,
                                        bool pulling) const {
    const CDrillString& string = prepared.String();
    return AboveJar(string.GetDryWeight(), DryWeightBelow(string, p), params.BuoyancyFactor(),
                    params.GetHoleDrag(), prepared.DragBelow(p), pulling);
}

double CPlacementEngine::WeightBelowJar(const CPreparedString& prepared,
                                        const CDrillingParams& params,
                                        const StringPosition& p) const {
    return BelowJar(DryWeightBelow(prepared.String(), p), params.BuoyancyFactor(),
                    prepared.DragBelow(p));
}

double CPlacementEngine::CompressionAboveJar(const CPreparedString& prepared,
                                             const CDrillingParams& params,
                                             const StringPosition& p) const {
    const CDrillString& string = prepared.String();
    return CompressionAbove(DryWeightBelow(string, result_.neutralPoint), DryWeightBelow(string, p),
                            params.BuoyancyFactor());
}

const PlacementResult& CPlacementEngine::Run(const CPreparedString& prepared,
                                             const CDrillingParams& params,
                                             const CJarCatalogue& catalogue,
                                             const PlacementRequest& request) {
    const CDrillString& string = prepared.String();
    // The texts keep their capacity from run to run.
    result_.summaryImperial.clear();
    result_.summaryMetric.clear();
    result_.logImperial.clear();
    result_.logMetric.clear();
    result_.placementFound = false;
    result_.tensionPlacement = false;
    result_.lockUpLoad = request.lockUpLoad;
    result_.lockDownLoad = request.lockDownLoad;
    result_.limits = SearchLimits{};
    StartTexts(result_, string.GetSectionCount());
    FindReferencePoints(result_, prepared, params, request.forceTension);
    if (result_.neutralPoint.sectionIndex == -1) {
        Summarise(result_, "Unable to calculate Neutral Point\r\n");
        return result_;
    }
    SummariseNeutralPoint(result_, string);
    const SearchPoint start = ChooseStart(result_, request.forceTension);
    if (start.sec >= 0) {
        sums_.Build(prepared);
        CPlacementSearch search(string, params, catalogue, request, sums_, result_);
        if (search.Search(start)) {
            result_.placementFound = true;
            return result_;
        }
    }
    Summarise(result_, kNoPlacementFound);
    Log(result_, kNoPlacementFound);
    return result_;
}

bool CPlacementEngine::RunPlacement(const CPreparedString& prepared, const CDrillingParams& params,
                                    const CJarCatalogue& catalogue, StringPosition& jarRangeTop,
                                    StringPosition& jarRangeBottom, JarType jarType,
                                    bool useSpecificSettings, double& lockUpLoad,
                                    double& lockDownLoad) {
    const PlacementRequest request{jarType, useSpecificSettings, lockUpLoad, lockDownLoad,
                                   forceTension_};
    const PlacementResult& result = Run(prepared, params, catalogue, request);
    lockUpLoad = result.lockUpLoad;
    lockDownLoad = result.lockDownLoad;
    if (result.placementFound) {
        jarRangeTop = result.jarRangeTop;
        jarRangeBottom = result.jarRangeBottom;
    }
    return result.placementFound;
}
