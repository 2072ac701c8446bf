#include "analysis/PlacementEngine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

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

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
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

}  // namespace

void CPlacementEngine::Log(std::string_view text) {
    logImperial += text;
    logMetric += text;
}

void CPlacementEngine::Log(std::string_view imperial, std::string_view metric) {
    logImperial += imperial;
    logMetric += metric;
}

void CPlacementEngine::Summarise(std::string_view text) {
    summaryImperial += text;
    summaryMetric += text;
}

double CPlacementEngine::WeightAboveJar(const CDrillString& string, const CDrillingParams& params,
                                        const StringPosition& p, bool pulling) const {
    return AboveJar(string.GetDryWeight(), string.DryWeightBelow(p), params.BuoyancyFactor(),
                    params.GetHoleDrag(), string.DragBelow(p), pulling);
}

double CPlacementEngine::WeightBelowJar(const CDrillString& string, const CDrillingParams& params,
                                        const StringPosition& p) const {
    return BelowJar(string.DryWeightBelow(p), params.BuoyancyFactor(), string.DragBelow(p));
}

double CPlacementEngine::CompressionAboveJar(const CDrillString& string,
                                             const CDrillingParams& params,
                                             const StringPosition& p) const {
    return CompressionAbove(string.DryWeightBelow(neutralPoint), string.DryWeightBelow(p),
                            params.BuoyancyFactor());
}

bool CPlacementEngine::RunPlacement(const CDrillString& string, const CDrillingParams& params,
                                    const CJarCatalogue& catalogue, StringPosition& jarRangeTop,
                                    StringPosition& jarRangeBottom, std::int32_t jarType,
                                    std::int32_t useSpecificSettings, double& lockUpLoad,
                                    double& lockDownLoad) {
    summaryImperial.clear();
    summaryMetric.clear();
    logImperial.clear();
    logMetric.clear();
    // Every section may be searched, the neutral point's twice.
    const std::size_t logBytes =
        kLogBytesFixed +
        kLogBytesPerSection * (static_cast<std::size_t>(string.GetSectionCount()) + 1);
    logImperial.reserve(logBytes);
    logMetric.reserve(logBytes);
    summaryImperial.reserve(kSummaryBytes);
    summaryMetric.reserve(kSummaryBytes);

    if (forceTension) {
        Log("User has selected a Tension Placement\r\n");
    }
    Log("Search for Neutral Point\r\n");
    neutralPoint = string.FindNeutralPoint(params);
    Log(neutralPoint.sectionIndex == -1 ? "Neutral Point not found\r\n\r\n"
                                        : "Neutral Point found successfully\r\n\r\n");
    Log("Search for Top of Jewellery\r\n");
    topOfJewellery = string.FindTopOfJewellery();
    Log(topOfJewellery.sectionIndex == -1
            ? "Lowest Point not found\r\n\r\n"
            : "Lowest Point found successfully (Top of Jewellery)\r\n\r\n");
    tensionPlacement = false;

    if (neutralPoint.sectionIndex == -1) {
        Summarise("Unable to calculate Neutral Point\r\n");
        return false;
    }
    const int neutralSection = neutralPoint.sectionIndex;

    summaryImperial += "\r\n";
    summaryImperial += "Neutral Point measured as \r\n";
    zal::AppendFormat(summaryImperial, "%i feet from the bit. ", neutralPoint.feetFromBit);
    summaryImperial += "\r\n";
    zal::AppendFormat(summaryImperial, "In the %s \r\n",
                      string.GetSectionName(neutralSection, Imperial));
    // Whole inches first, in integer arithmetic, then metres truncated.
    const std::int64_t neutralInches =
        static_cast<std::int64_t>(neutralPoint.feetFromBit) * INCHES_PER_FOOT;
    summaryMetric += "\r\n";
    summaryMetric += "Neutral Point measured as \r\n";
    zal::AppendFormat(summaryMetric, "%i meters from the bit. ",
                      zal::TruncateToInt32(static_cast<double>(neutralInches) * IN_TO_M));
    summaryMetric += "\r\n";
    zal::AppendFormat(summaryMetric, "In the %s \r\n",
                      string.GetSectionName(neutralSection, Metric));

    if (topOfJewellery.sectionIndex < neutralSection ||
        (topOfJewellery.sectionIndex == neutralSection &&
         topOfJewellery.jointsBelow >= neutralPoint.jointsBelow)) {
        tensionPlacement = true;
        Log("Neutral Point above Lowest Point (Tension Placement)\r\n");
    }
    bool fromNeutral = false;
    StringPosition cur;
    if (forceTension && !tensionPlacement) {
        tensionPlacement = true;
        fromNeutral = true;
        cur = neutralPoint;
        Log("Start our search from the Neutral Point\r\n\r\n");
    } else {
        cur = topOfJewellery;
        Log("Start our search from the Lowest Point (Top of Jewellery)\r\n\r\n");
    }

    if (cur.sectionIndex >= 0) {
        sums_.Build(string);
        const double buoyancy = params.BuoyancyFactor();
        const double dryWeight = sums_.DryWeight();
        const double neutralDryBelow = sums_.DryWeightBelow(neutralPoint);
        const double holeDrag = params.GetHoleDrag();
        const double maxOverpull = params.GetMaxOverpull();
        const bool tk9 = jarType == kJarTypeTk9;

        CDiameterLines searching("Searching for %.2f%c Jar.\r\n", "Searching for %.1fmm Jar.\r\n");
        CDiameterLines missing("Couldn't Find %.2f%c Jar\r\n\r\n",
                               "Couldn't Find %.1fmm Jar\r\n\r\n");
        CDiameterLines found("%.2f%c Jar Found\r\n\r\n", "%.1fmm Jar Found\r\n\r\n");

        int sec = cur.sectionIndex;
        bool atNeutralSection = false;
        while (sec >= 0) {
            // Each name is built once and serves the log and, for a placement, the summary.
            const std::string nameImperial = string.GetSectionName(sec, Imperial);
            const std::string nameMetric = string.GetSectionName(sec, Metric);
            AppendSectionLine(logImperial, nameImperial);
            AppendSectionLine(logMetric, nameMetric);
            const double d = string.GetSectionOD(sec, true);
            const double dm = d * IN_TO_MM;  // GetSectionODmm, without a second look-up
            searching.Append(logImperial, logMetric, d, dm);
            SectionFlags flags;
            warnNoClose = false;
            warnNoFireDown = false;
            chosenJar = catalogue.LookupJar(d, jarType);

            std::int64_t jStart = 0;
            std::int64_t jEnd = -1;
            if (chosenJar == nullptr) {
                missing.Append(logImperial, logMetric, d, dm);
            } else {
                const JarRecord& jar = *chosenJar;
                found.Append(logImperial, logMetric, jar.outsideDiameter,
                             jar.outsideDiameterMetric);
                const double pumpOpenForce = params.GetDiffPressure() * jar.pumpOpenArea;

                double up = 0;
                double down = 0;
                if (useSpecificSettings == 1) {
                    up = lockUpLoad;
                    // A TK5 jar's compression limit is its lock up load.
                    down = tk9 ? lockDownLoad : lockUpLoad;
                } else {
                    up = LOCK_LOAD_FACTOR * (jar.upLoad1 + jar.upLoad2);
                    if (tk9) {
                        down = LOCK_LOAD_FACTOR * (jar.downLoad1 + jar.downLoad2);
                        lockUpLoad = up;
                        lockDownLoad = down;
                    } else {
                        down = up;
                        lockUpLoad = up;
                        lockDownLoad = 0;
                    }
                }

                // A jar always has at least one joint of its section below it and one above.
                const bool aboveNeutral =
                    atNeutralSection || (fromNeutral && sec == neutralSection);
                const std::int64_t minimum =
                    aboveNeutral ? static_cast<std::int64_t>(neutralPoint.jointsBelow) + 1 : 1;
                if (cur.jointsBelow < minimum) {
                    cur.jointsBelow = ClampToInt32(minimum);
                    cur.feetFromBit = sums_.RoundedFeetFromBit(
                        sec + 1, static_cast<double>(PIPE_JOINT_FEET) * cur.jointsBelow);
                }
                jStart = cur.jointsBelow;
                if (sec == neutralSection && !atNeutralSection && !fromNeutral) {
                    // The compression stage ends just below the neutral point.
                    jEnd = static_cast<std::int64_t>(neutralPoint.jointsBelow) - 1;
                    atNeutralSection = true;
                } else {
                    jEnd = static_cast<std::int64_t>(string.GetSectionQuantity(sec)) - 1;
                    atNeutralSection = false;
                }

                const CStringSums::Section sums = sums_.ForSection(sec);
                bool noClose = false;
                bool noFireDown = false;
                // The candidates are the joints jStart ... jEnd of the section below the jar;
                // their positions are made only for the ones that pass.
                std::int64_t firstJoint = -1;
                std::int64_t lastJoint = -1;
                for (std::int64_t j = jStart; j <= jEnd; ++j) {
                    const auto jointsBelow = static_cast<std::int32_t>(j);
                    const double dryBelow = sums.DryWeightBelow(jointsBelow);
                    const double dragBelow = sums.DragBelow(jointsBelow);
                    bool pass = true;
                    const double above =
                        AboveJar(dryWeight, dryBelow, buoyancy, holeDrag, dragBelow, true);
                    const double below = BelowJar(dryBelow, buoyancy, dragBelow);
                    if (!tensionPlacement) {
                        const double compression =
                            CompressionAbove(neutralDryBelow, dryBelow, buoyancy);
                        if (compression - pumpOpenForce > down) {
                            pass = false;
                            flags.compressive = true;
                        }
                    }
                    if (maxOverpull < above + up - pumpOpenForce) {
                        pass = false;
                        flags.overpull = true;
                    }
                    if (tk9) {
                        const double setDown =
                            AboveJar(dryWeight, dryBelow, buoyancy, holeDrag, dragBelow, false);
                        if (setDown < pumpOpenForce + JAR_CLOSE_WEIGHT_LB) {
                            noClose = true;
                        }
                        if (setDown < pumpOpenForce + down) {
                            noFireDown = true;
                        }
                    }
                    if (below + pumpOpenForce > up) {
                        flags.below = true;
                        pass = false;
                    }
                    if (pass) {
                        if (firstJoint < 0) {
                            firstJoint = j;
                        }
                        lastJoint = j;
                    } else if (firstJoint >= 0) {
                        break;
                    }
                }
                warnNoClose = noClose;
                warnNoFireDown = noFireDown;

                if (firstJoint >= 0) {
                    // Each joint up the section is a joint length higher, in whole feet.
                    const auto candidate = [&](std::int64_t j) {
                        return StringPosition{
                            ClampToInt32(static_cast<std::int64_t>(cur.feetFromBit) +
                                         static_cast<std::int64_t>(PIPE_JOINT_FEET) * (j - jStart)),
                            static_cast<std::int32_t>(j), cur.sectionKind, cur.sectionIndex};
                    };
                    const StringPosition first = candidate(firstJoint);
                    const StringPosition last = candidate(lastJoint);
                    jarRangeBottom = first;
                    jarRangeTop = last;
                    const std::string label = string.GetSectionLabel(sec);
                    std::string counts;
                    AppendJointCount(counts, first.jointsBelow, label);
                    counts += " below to\r\n";
                    AppendJointCount(counts, last.jointsBelow, label);
                    counts += " below the Jar";
                    const std::int32_t quantity = string.GetSectionQuantity(sec);
                    summaryImperial += "\r\nZAL has determined that the\r\n";
                    summaryImperial += jar.displayName;
                    summaryImperial += "\r\nshould be placed in the\r\n";
                    zal::AppendFormat(summaryImperial, "%i - %s", quantity, nameImperial);
                    summaryImperial += "\r\nCounting from the bottom\r\n";
                    summaryImperial += counts;
                    summaryImperial += "\r\n\r\n";
                    summaryMetric += "\r\nZAL has determined that the\r\n";
                    summaryMetric += jar.metricName;
                    summaryMetric += "\r\nshould be placed in the\r\n";
                    zal::AppendFormat(summaryMetric, "%i - %s", quantity, nameMetric);
                    summaryMetric += "\r\nCounting from the bottom\r\n";
                    summaryMetric += counts;
                    summaryMetric += "\r\n\r\n";
                    Log("Placement found in current Section\r\n");
                    if (tensionPlacement) {
                        Summarise("Warning: This is a\r\nTension Placement\r\n");
                        Log("Warning: This is a\r\nTension Placement\r\n");
                        Summarise(
                            "This will work fine, however, Halcyn\r\nrecommends compression "
                            "placements\r\n\r\n");
                    }
                    return true;
                }
            }

            // Without a jar the neutral point's section has no candidates, so the compression
            // stage ends there rather than going on above the neutral point.
            const bool compressionEndsWithoutJar =
                chosenJar == nullptr && sec == neutralSection && !tensionPlacement && !fromNeutral;
            int next = sec;
            if (atNeutralSection) {
                tensionPlacement = true;
                cur = neutralPoint;  // the same section again, above the neutral point
            } else {
                next = sec - 1;
                if (next >= 0) {
                    cur = {sums_.RoundedFeetFromBit(sec, 0.0), 0, string.GetSectionKind(next),
                           next};
                }
            }

            Log(kNoPlacementHeader);
            if (flags.compressive) {
                Log(kCompressiveReason);
            }
            if (flags.below) {
                Log(kBelowReason);
            }
            if (flags.overpull) {
                Log(kOverpullReason);
            }
            if (warnNoClose) {
                Log(kNoCloseWarning);
            }
            if (warnNoFireDown) {
                Log(kNoFireDownWarning);
            }
            if (chosenJar != nullptr) {
                if (jStart > jEnd) {
                    Log(atNeutralSection ? kEndOfCompression : kNoRoom);
                } else if (atNeutralSection) {
                    Log(kEndOfCompression);
                }
            } else if (compressionEndsWithoutJar) {
                Log(kEndOfCompression);
                tensionPlacement = true;
            }
            sec = next;
        }
    }

    Summarise(kNoPlacementFound);
    Log(kNoPlacementFound);
    return false;
}
