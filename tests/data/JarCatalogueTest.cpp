/*
 * Checks the jar catalogue's lookup, its binary loading and storing, and its refusal of bad input,
 * for the two families TK9 and TK5. The helpers build catalogue bytes by hand from plain records,
 * so a mistake made alike in loading and storing cannot cancel itself out. Those bytes go through
 * Load into a fresh catalogue whose records are compared with fixed values, while Store turns a
 * catalogue back into bytes for an exact comparison. Records can also be added as text fields,
 * which is how the lookup cases are set up.
 */
#include "data/JarCatalogue.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "base/Units.h"

namespace {

// One record as the file holds it, all eight numbers in file order.
struct FileJar {
    std::string name;
    double outsideDiameter;
    double jarLength;
    double upLoad1;
    double upLoad2;
    double downLoad1;
    double downLoad2;
    double pumpOpenArea;
    double auxLoad;
};

// The catalogue bytes written by hand, independently of the archive: little-endian counts and
// doubles, one-byte text lengths.
void PutU32(std::string& bytes, std::uint32_t value) {
    // Lowest byte first by shifting, so the result does not depend on the byte order of the host:
    // 1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void PutDouble(std::string& bytes, double value) {
    // The bit pattern is copied, not the value converted, so no digit is lost. 6.5 is
    // 0x401A000000000000 and is written as six zero bytes, then 1A and 40.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

std::string CatalogueBytes(const std::vector<FileJar>& tk9, const std::vector<FileJar>& tk5) {
    std::string bytes;
    // TK9 must come first: nothing in the bytes names a family, only the order and the two counts
    // tell them apart.
    for (const auto* family : {&tk9, &tk5}) {
        PutU32(bytes, static_cast<std::uint32_t>(family->size()));
        for (const FileJar& jar : *family) {
            // One length byte holds only for names shorter than 255 characters, as 0xFF introduces
            // a longer length form, which the last test uses.
            bytes += static_cast<char>(jar.name.size());
            bytes += jar.name;
            // Both families write all eight numbers, so a TK5 record has room for down loads too.
            for (double v : {jar.outsideDiameter, jar.jarLength, jar.upLoad1, jar.upLoad2,
                             jar.downLoad1, jar.downLoad2, jar.pumpOpenArea, jar.auxLoad}) {
                PutDouble(bytes, v);
            }
        }
    }
    return bytes;
}

bool Load(CJarCatalogue& catalogue, const std::string& bytes) {
    std::istringstream in(bytes);
    Archive ar(in);
    return catalogue.LoadCatalogue(ar);
}

std::string Store(const CJarCatalogue& catalogue) {
    std::ostringstream out;
    Archive ar(out);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The text is taken only after Close has reported success.
    EXPECT_TRUE(catalogue.StoreCatalogue(ar));
    EXPECT_TRUE(ar.Close());
    return out.str();
}

std::vector<std::string> Tk9Fields(const std::string& name, double od) {
    // Nine fields, the number a TK9 record needs. The diameter goes in as text with six decimals,
    // 6.25 as "6.250000".
    return {name, std::to_string(od), "30", "50000", "60000", "20000", "30000", "12", "150000"};
}

std::vector<std::string> Tk5Fields(const std::string& name, double od) {
    // Seven fields: the same as for TK9 but without the two down loads.
    return {name, std::to_string(od), "30", "25000", "35000", "12", "150000"};
}

std::string Name(double od) {
    // A stream drops trailing zeros where std::to_string would keep them, so 7.0 gives "7" and
    // matches the expected "9/7".
    std::ostringstream text;
    text << od;
    return text.str();
}

const FileJar kSample9 = {"6 1/2\" TK9", 6.5, 31, 55000, 70000, 25000, 35000, 12.5, 160000};
// The down loads 1234 and 5678 are deliberately not zero, so a loader that kept them for TK5 would
// be noticed.
const FileJar kSample5 = {"8\" TK5", 8, 33, 40000, 50000, 1234, 5678, 22, 300000};

}  // namespace

TEST(JarCatalogue, LookupPrefersTheClosestFitThenTheLatestRecord) {
    const struct {
        // The diameters are added in this order, which decides what "the later record" means in a
        // case.
        std::vector<double> tk9;
        std::vector<double> tk5;
        double d;
        JarType jarType;
        std::string expected;  // "" for none
    } cases[] = {
        {{6.25, 6.5, 6.75}, {}, 6.5, JarType::Tk9, "9/6.5"},
        {{6.4, 6.6}, {}, 6.5, JarType::Tk9, "9/6.6"},  // both within 5 %: the later wins
        {{6.6, 6.4}, {}, 6.5, JarType::Tk9, "9/6.4"},
        {{6.55, 6.9}, {}, 6.5, JarType::Tk9, "9/6.55"},  // 1 % beats a later record at 10 %
        // The edges of the widening bands, each record in file order.
        {{6.6, 6.7}, {}, 6.5, JarType::Tk9, "9/6.7"},   // both in the 5 % band: the later
        {{6.2, 6.9}, {}, 6.5, JarType::Tk9, "9/6.2"},   // only 6.2 within 5 %
        {{6.5, 6.52}, {}, 6.5, JarType::Tk9, "9/6.5"},  // exact beats a later one at 0.3 %
        {{6.85}, {}, 8.0, JarType::Tk9, "9/6.85"},      // 8.0 x 0.85 = 6.8 < 6.85
        {{6.5}, {}, 8.0, JarType::Tk9, ""},             // 6.5 < 8.0 x 0.85
        {{7.0}, {}, 8.0, JarType::Tk9, "9/7"},          // within 15 %
        {{6.5}, {6.5}, 6.5, JarType::Tk5, "5/6.5"},
        {{6.5}, {6.5}, 6.5, static_cast<JarType>(0), "5/6.5"},  // any code but TK9 looks up TK5
        {{6.5}, {6.5}, 6.5, static_cast<JarType>(9), "5/6.5"},
        {{6.5}, {}, 6.5, JarType::Tk5, ""},
        {{}, {}, 6.5, JarType::Tk9, ""},
    };
    for (const auto& c : cases) {
        CJarCatalogue catalogue;
        // The prefix "9/" or "5/" puts the family into the name, so a hit of the right size in the
        // wrong family still fails.
        for (double od : c.tk9) {
            ASSERT_TRUE(catalogue.AddTk9Record(Tk9Fields("9/" + Name(od), od)));
        }
        for (double od : c.tk5) {
            ASSERT_TRUE(catalogue.AddTk5Record(Tk5Fields("5/" + Name(od), od)));
        }
        const JarRecord* jar = catalogue.LookupJar(c.d, c.jarType);
        EXPECT_EQ(jar == nullptr ? std::string() : jar->displayName, c.expected)
            << c.d << " type " << static_cast<int>(c.jarType);
    }
}

TEST(JarCatalogue, LoadsBothFamiliesInFileOrderWithMetricCopies) {
    CJarCatalogue catalogue;
    const FileJar second9 = {"second", 7, 31.5, 1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(Load(catalogue, CatalogueBytes({kSample9, second9}, {kSample5})));
    ASSERT_EQ(catalogue.GetTk9Count(), 2);
    ASSERT_EQ(catalogue.GetTk5Count(), 1);
    EXPECT_EQ(catalogue.GetTk9Jars()[1]->displayName, "second");

    const JarRecord& tk9 = *catalogue.GetTk9Jars()[0];
    EXPECT_EQ(tk9.displayName, "6 1/2\" TK9");
    // Exact comparison works here because each sample number has at most one decimal, so rounding
    // to six decimals leaves it unchanged.
    EXPECT_EQ(tk9.outsideDiameter, 6.5);
    EXPECT_EQ(tk9.jarLength, 31);
    EXPECT_EQ(tk9.upLoad1, 55000);
    EXPECT_EQ(tk9.upLoad2, 70000);
    EXPECT_EQ(tk9.downLoad1, 25000);
    EXPECT_EQ(tk9.downLoad2, 35000);
    EXPECT_EQ(tk9.pumpOpenArea, 12.5);
    EXPECT_EQ(tk9.auxLoad, 160000);
    // The metric name is made of the family and the diameter in millimetres, 6.5 x 25.4 = 165.1,
    // and not taken from the display name.
    EXPECT_EQ(tk9.metricName, "TK9 165.1mm");
    const double tolerance = 1e-9;
    // Lengths are multiplied by 0.3048 (31 gives 9.4488), areas by 645.16 (12.5 gives 8064.5) and
    // loads by about 0.4451. The tolerance only allows for floating-point error in these products.
    EXPECT_NEAR(tk9.outsideDiameterMetric, 165.1, tolerance);
    EXPECT_NEAR(tk9.jarLengthMetric, 9.4488, tolerance);
    EXPECT_NEAR(tk9.upLoad1Metric, 24480.49001814882, tolerance);
    EXPECT_NEAR(tk9.downLoad2Metric, 15578.493647912886, tolerance);
    EXPECT_NEAR(tk9.pumpOpenAreaMetric, 8064.5, tolerance);
    EXPECT_NEAR(tk9.auxLoadMetric, 71215.97096188748, tolerance);

    // Down loads in the file are read past for TK5 and never kept.
    const JarRecord& tk5 = *catalogue.GetTk5Jars()[0];
    EXPECT_EQ(tk5.metricName, "TK5 203.2mm");
    EXPECT_EQ(tk5.downLoad1, 0);
    EXPECT_EQ(tk5.downLoad2, 0);
    EXPECT_EQ(tk5.downLoad1Metric, 0);
    EXPECT_EQ(tk5.downLoad2Metric, 0);
    EXPECT_EQ(tk5.upLoad2, 50000);
    EXPECT_EQ(tk5.pumpOpenArea, 22);
    EXPECT_EQ(tk5.auxLoad, 300000);
}

TEST(JarCatalogue, LoadedValuesAreRoundedToSixDecimalsHalfAwayFromZero) {
    const struct {
        double stored;
        double held;
    } cases[] = {
        {6.1234567, 6.123457},   {6.1234564, 6.123456},
        {0.0078125, 0.007813},  // 1/128: an exact tie
        {-0.0078125, -0.007813}, {2.5e-7, 0.0},
        {0.0000005, 0.0},  // just below the tie in binary
        {1e300, 1e300},
    };
    for (const auto& c : cases) {
        FileJar jar = kSample9;
        // The value is tried in the first and the last number of a TK9 record and in one of TK5,
        // so rounding has to apply across the record and in both families. For 0.0078125 the sixth
        // decimal stands at 7812.5, which goes up to 7813.
        jar.outsideDiameter = c.stored;
        jar.auxLoad = c.stored;
        FileJar jar5 = kSample5;
        jar5.pumpOpenArea = c.stored;
        CJarCatalogue catalogue;
        ASSERT_TRUE(Load(catalogue, CatalogueBytes({jar}, {jar5})));
        EXPECT_EQ(catalogue.GetTk9Jars()[0]->outsideDiameter, c.held) << c.stored;
        EXPECT_EQ(catalogue.GetTk9Jars()[0]->auxLoad, c.held) << c.stored;
        EXPECT_EQ(catalogue.GetTk5Jars()[0]->pumpOpenArea, c.held) << c.stored;
    }
}

TEST(JarCatalogue, StoresTheFileFormatByteForByte) {
    CJarCatalogue catalogue;
    ASSERT_TRUE(catalogue.AddTk9Record(
        {"6 1/2\" TK9", "6.5", "31", "55000", "70000", "25000", "35000", "12.5", "160000"}));
    ASSERT_TRUE(catalogue.AddTk5Record({"8\" TK5", "8", "33", "40000", "50000", "22", "300000"}));
    FileJar tk5 = kSample5;
    // Text fields for TK5 carry no down loads, so the store has to fill their two places with
    // zeros to keep the record length.
    tk5.downLoad1 = 0;
    tk5.downLoad2 = 0;
    const std::string expected = CatalogueBytes({kSample9}, {tk5});
    EXPECT_EQ(Store(catalogue), expected);

    CJarCatalogue reloaded;
    ASSERT_TRUE(Load(reloaded, expected));
    EXPECT_EQ(Store(reloaded), expected);
}

TEST(JarCatalogue, AddRecordRefusesAWrongNumberOfFields) {
    CJarCatalogue catalogue;
    // Seven fields offered to TK9, nine to TK5, then none at all. A refused record must not be
    // counted either.
    EXPECT_FALSE(catalogue.AddTk9Record(Tk5Fields("short", 6.5)));
    EXPECT_FALSE(catalogue.AddTk5Record(Tk9Fields("long", 6.5)));
    EXPECT_FALSE(catalogue.AddTk9Record({}));
    EXPECT_EQ(catalogue.GetTk9Count(), 0);
    EXPECT_EQ(catalogue.GetTk5Count(), 0);
}

TEST(JarCatalogue, AFileThatEndsEarlyLoadsNothing) {
    const std::string bytes = CatalogueBytes({kSample9, kSample9}, {kSample5});
    // Tries each length short of the full 229 bytes. A cut at 154 bytes leaves the TK9 family
    // complete, yet the load must still fail because the TK5 count is absent.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        CJarCatalogue catalogue;
        // A record already present shows that a failed load neither clears nor partly replaces the
        // catalogue.
        ASSERT_TRUE(catalogue.AddTk9Record(Tk9Fields("kept", 7)));
        EXPECT_FALSE(Load(catalogue, bytes.substr(0, size))) << size;
        ASSERT_EQ(catalogue.GetTk9Count(), 1) << size;
        EXPECT_EQ(catalogue.GetTk9Jars()[0]->displayName, "kept");
        EXPECT_EQ(catalogue.GetTk5Count(), 0) << size;
    }
}

TEST(JarCatalogue, FreeStrokesFollowTheFamiliesAndACutOneLoadsNothing) {
    CJarCatalogue catalogue;
    ASSERT_TRUE(catalogue.AddTk9Record(Tk9Fields("stroked", 6.5), 8, 7.25));
    ASSERT_TRUE(catalogue.AddTk5Record({"8\" TK5", "8", "33", "40000", "50000", "22", "300000"}));
    const std::string bytes = Store(catalogue);
    // The same two jars without strokes give the plain file, which the longer one must begin with
    // unchanged.
    CJarCatalogue withoutStrokes;
    ASSERT_TRUE(withoutStrokes.AddTk9Record(Tk9Fields("stroked", 6.5)));
    ASSERT_TRUE(
        withoutStrokes.AddTk5Record({"8\" TK5", "8", "33", "40000", "50000", "22", "300000"}));
    const std::string original = Store(withoutStrokes);
    // The strokes follow the original bytes: the tag, then up and down for every jar.
    ASSERT_EQ(bytes.substr(0, original.size()), original);
    // 19 bytes for the tag, then two strokes of 8 bytes for each of the two jars: 51 bytes more
    // than the plain file.
    EXPECT_EQ(bytes.size(), original.size() + 1 + 18 + 4 * 8);

    CJarCatalogue reloaded;
    ASSERT_TRUE(Load(reloaded, bytes));
    EXPECT_EQ(reloaded.GetTk9Jars()[0]->freeStrokeUp, 8.0);
    EXPECT_EQ(reloaded.GetTk9Jars()[0]->freeStrokeDown, 7.25);
    EXPECT_EQ(reloaded.GetTk5Jars()[0]->freeStrokeUp, 0.0);
    EXPECT_EQ(Store(reloaded), bytes);
    // Starts with the tag complete and no stroke behind it, and ends one byte short of the last
    // stroke. The families are whole in each cut, but must be given up as well.
    for (std::size_t size = original.size() + 1 + 18; size < bytes.size(); ++size) {
        CJarCatalogue cut;
        EXPECT_FALSE(Load(cut, bytes.substr(0, size))) << size;
        EXPECT_EQ(cut.GetTk9Count(), 0) << size;
    }
}

TEST(JarCatalogue, HugeCountsAndLengthsInASmallFileAreRefused) {
    std::string hugeName;
    // One record is announced, then its name length escalates: 0xFF points to a two-byte length,
    // and 0xFFFF there to a four-byte one.
    PutU32(hugeName, 1);
    hugeName += '\xFF';
    hugeName += "\xFF\xFF";
    PutU32(hugeName, 0xFFFFFFFF);  // a 4 GB name
    std::string hugeCount;
    PutU32(hugeCount, 0xFFFFFFFF);
    for (std::string bytes : {hugeName, hugeCount}) {
        // The padding leaves some bytes to read, but far fewer than the 4 GB or the four billion
        // records announced.
        bytes.resize(100, 'x');
        CJarCatalogue catalogue;
        EXPECT_FALSE(Load(catalogue, bytes));
        EXPECT_EQ(catalogue.GetTk9Count(), 0);
    }
}
