#include "analysis/PlacementEngine.h"

#include <algorithm>
#include <limits>

#include "analysis/Truncation.h"
#include "app/TextFormat.h"
#include "app/Units.h"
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
std::string JointCount(std::int32_t count, const std::string& label) {
    return zal::Format(count == 1 ? "%i %s" : "%i %ss", count, label);
}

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
    summaryImperial += zal::Format("%i feet from the bit. ", neutralPoint.feetFromBit);
    summaryImperial += "\r\n";
    summaryImperial +=
        zal::Format("In the %s \r\n", string.GetSectionName(neutralSection, Imperial));
    // Whole inches first, in integer arithmetic, then metres truncated.
    const std::int64_t neutralInches =
        static_cast<std::int64_t>(neutralPoint.feetFromBit) * INCHES_PER_FOOT;
    summaryMetric += "\r\n";
    summaryMetric += "Neutral Point measured as \r\n";
    summaryMetric +=
        zal::Format("%i meters from the bit. ",
                    zal::TruncateToInt32(static_cast<double>(neutralInches) * IN_TO_M));
    summaryMetric += "\r\n";
    summaryMetric += zal::Format("In the %s \r\n", string.GetSectionName(neutralSection, Metric));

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

        int sec = cur.sectionIndex;
        bool atNeutralSection = false;
        while (sec >= 0) {
            logImperial += zal::Format("Section: %s\r\n\r\n", string.GetSectionName(sec, Imperial));
            logMetric += zal::Format("Section: %s\r\n\r\n", string.GetSectionName(sec, Metric));
            const double d = string.GetSectionOD(sec, true);
            const double dm = string.GetSectionODmm(sec, true);
            logImperial += zal::Format("Searching for %.2f%c Jar.\r\n", d, INCH_MARK);
            logMetric += zal::Format("Searching for %.1fmm Jar.\r\n", dm);
            SectionFlags flags;
            warnNoClose = false;
            warnNoFireDown = false;
            chosenJar = catalogue.LookupJar(d, jarType);

            std::int64_t jStart = 0;
            std::int64_t jEnd = -1;
            if (chosenJar == nullptr) {
                logImperial += zal::Format("Couldn't Find %.2f%c Jar\r\n\r\n", d, INCH_MARK);
                logMetric += zal::Format("Couldn't Find %.1fmm Jar\r\n\r\n", dm);
            } else {
                const JarRecord& jar = *chosenJar;
                logImperial +=
                    zal::Format("%.2f%c Jar Found\r\n\r\n", jar.outsideDiameter, INCH_MARK);
                logMetric += zal::Format("%.1fmm Jar Found\r\n\r\n", jar.outsideDiameterMetric);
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
                bool haveFirst = false;
                StringPosition first;
                StringPosition last;
                for (std::int64_t j = jStart; j <= jEnd; ++j) {
                    const StringPosition p = cur;
                    cur.feetFromBit =
                        ClampToInt32(static_cast<std::int64_t>(cur.feetFromBit) + PIPE_JOINT_FEET);
                    cur.jointsBelow += 1;

                    const double dryBelow = sums.DryWeightBelow(p.jointsBelow);
                    const double dragBelow = sums.DragBelow(p.jointsBelow);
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
                        if (!haveFirst) {
                            first = p;
                            haveFirst = true;
                        }
                        last = p;
                    } else if (haveFirst) {
                        break;
                    }
                }
                warnNoClose = noClose;
                warnNoFireDown = noFireDown;

                if (haveFirst) {
                    jarRangeBottom = first;
                    jarRangeTop = last;
                    const std::string label = string.GetSectionLabel(sec);
                    const std::string counts = zal::Format("%s below to\r\n%s below the Jar",
                                                           JointCount(first.jointsBelow, label),
                                                           JointCount(last.jointsBelow, label));
                    const std::int32_t quantity = string.GetSectionQuantity(sec);
                    summaryImperial += "\r\nZAL has determined that the\r\n";
                    summaryImperial += jar.displayName;
                    summaryImperial += "\r\nshould be placed in the\r\n";
                    summaryImperial +=
                        zal::Format("%i - %s", quantity, string.GetSectionName(sec, Imperial));
                    summaryImperial += "\r\nCounting from the bottom\r\n";
                    summaryImperial += counts;
                    summaryImperial += "\r\n\r\n";
                    summaryMetric += "\r\nZAL has determined that the\r\n";
                    summaryMetric += jar.metricName;
                    summaryMetric += "\r\nshould be placed in the\r\n";
                    summaryMetric +=
                        zal::Format("%i - %s", quantity, string.GetSectionName(sec, Metric));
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
                Log("Too much Compressive Weight Above the Jar.\r\n");
                Log("This may cause accidental firing down.\r\n\r\n");
            }
            if (flags.below) {
                Log("Too much Weight Below the Jar.\r\n");
                Log("This may cause accidental firing\r\nwhen making up connections\r\nor when "
                    "tripping.\r\n\r\n");
            }
            if (flags.overpull) {
                Log("Too much Weight Above Jar for Overpull.\r\n");
                Log("This will prevent you from firing the Jar.\r\n\r\n");
            }
            if (warnNoClose) {
                Log("May not be enough Weight above the Jar to close the Jar.\r\n");
                Log("This will prevent you from re-firing the Jar.\r\n\r\n");
            }
            if (warnNoFireDown) {
                Log("May not be enough Weight above the Jar to Fire Down.\r\n\r\n");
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
