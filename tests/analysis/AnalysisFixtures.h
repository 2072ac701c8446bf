#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextFormat.h"
#include "data/JarCatalogue.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/PipeItem.h"
#include "model/StringPosition.h"

// Readable positions in failure messages.
inline void PrintTo(const StringPosition& p, std::ostream* os) {
    *os << "{" << p.feetFromBit << ", " << p.jointsBelow << ", " << p.sectionKind << ", "
        << p.sectionIndex << "}";
}

// Small strings, parameters and catalogues built from table records made here, top section
// first as the build page adds them.
namespace fixtures {

// A connection whose standard OD (the mean of min and max, down to 1/8 in) is the given one.
inline CConnection Connection(double standardOD) {
    CConnection connection;
    EXPECT_TRUE(connection.SetConnection("NC 46", standardOD - 0.25, standardOD + 0.25));
    return connection;
}

// Pipe joints of 30 ft. Collars take their own OD as connection diameter, pipe the
// connection's standard OD.
inline void AddPipe(CDrillString& string, std::int32_t kind, std::int32_t quantity,
                    double outsideDiameter, double weightPerFoot, double connectionOD = 6.5) {
    CPipeItem table;
    table.SetPipe(zal::FormatFixed(outsideDiameter, 2), outsideDiameter, 0, weightPerFoot, kind);
    EXPECT_TRUE(
        string.AddSection(table, Connection(connectionOD), quantity, kind, KindCaption(kind)));
}

inline void AddCollars(CDrillString& string, std::int32_t quantity, double weightPerFoot = 100,
                       double outsideDiameter = 6.5) {
    AddPipe(string, DrillCollar, quantity, outsideDiameter, weightPerFoot);
}

// Blade tools: pieces of lengthInches and weight lb each.
inline void AddGauge(CDrillString& string, std::int32_t kind, std::int32_t quantity,
                     double lengthInches, double weight, double gaugeDiameter = 8.5,
                     double connectionOD = 6.5) {
    CGaugeItem table;
    table.SetFromFields(
        {"Blade " + zal::FormatFixed(lengthInches, 0), zal::FormatFixed(gaugeDiameter, 6),
         "2.000000", zal::FormatFixed(lengthInches, 6), zal::FormatFixed(weight, 6)},
        connectionOD);
    EXPECT_TRUE(
        string.AddSection(table, Connection(connectionOD), quantity, kind, KindCaption(kind)));
}

inline void AddBit(CDrillString& string, double lengthInches = 12, double weight = 0,
                   double holeSize = 8.5, double connectionOD = 4.75) {
    CBitItem table;
    table.SetFromFields({"Bit 8 1/2", zal::FormatFixed(holeSize, 6),
                         zal::FormatFixed(lengthInches, 6), zal::FormatFixed(weight, 6)},
                        connectionOD);
    EXPECT_TRUE(string.AddSection(table, Connection(connectionOD), 1, DrillingBit,
                                  KindCaption(DrillingBit)));
}

struct Drilling {
    double weightOnBit = 15000;
    double holeDrag = 0;
    double maxOverpull = 100000;
    double mudWeight = 0;  // buoyancy factor 1
    double diffPressure = 0;
    std::int32_t holeType = Vertical;
};

inline CDrillingParams Params(const Drilling& d) {
    CDrillingParams params;
    params.SetDrillingProperties(d.holeDrag, d.maxOverpull, d.mudWeight, d.diffPressure,
                                 d.weightOnBit);
    params.holeType = d.holeType;
    return params;
}

inline std::string Number(double value) {
    return zal::FormatFixed(value, 6);
}

// A TK9 jar: name, OD, length, up 1, up 2, down 1, down 2, pump open area, aux load.
inline void AddTk9(CJarCatalogue& catalogue, double outsideDiameter, double up1, double up2,
                   double down1, double down2, double pumpOpenArea = 0) {
    EXPECT_TRUE(catalogue.AddTk9Record({"TK9 " + zal::FormatFixed(outsideDiameter, 2) + " in",
                                        Number(outsideDiameter), "30", Number(up1), Number(up2),
                                        Number(down1), Number(down2), Number(pumpOpenArea), "0"}));
}

// A TK5 jar: name, OD, length, up 1, up 2, pump open area, aux load.
inline void AddTk5(CJarCatalogue& catalogue, double outsideDiameter, double up1, double up2,
                   double pumpOpenArea = 0) {
    EXPECT_TRUE(catalogue.AddTk5Record({"TK5 " + zal::FormatFixed(outsideDiameter, 2) + " in",
                                        Number(outsideDiameter), "30", Number(up1), Number(up2),
                                        Number(pumpOpenArea), "0"}));
}

}  // namespace fixtures
