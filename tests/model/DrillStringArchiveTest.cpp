/*
 * Pins the binary form of a drill string and the way damaged data is met on loading. One
 * ArchiveString call serves both directions: it writes to an archive opened for storing and reads
 * from one opened over an input stream. The data is a section count, then for each section its
 * kind, quantity and label, the record its kind selects, and its connection. Some tests drive the
 * Serialize of single records instead, which have to be read in the order they were stored. A
 * failed load of a string must leave the sections it already had in place.
 */
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/ItemKind.h"
#include "model/ModelFixtures.h"

using fixtures::Bit;
using fixtures::Connection;
using fixtures::Gauge;
using fixtures::Motor;
using fixtures::Pipe;
using fixtures::Shock;
using fixtures::Stored;

namespace {

constexpr std::string_view kCurrentTag = "ZAL V1.3 V001";

// "0a 1b ..." to bytes.
std::string Hex(std::string_view hex) {
    std::string bytes;
    // Holds the first digit of a pair until the second arrives; -1 means none is waiting. Other
    // characters are skipped, even between the two digits of a pair, and a last digit without a
    // partner is dropped.
    int high = -1;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v = c - 'A' + 10;
        }
        if (v < 0) {
            continue;
        }
        if (high < 0) {
            high = v;
        } else {
            // The digits 1 and a give 1 * 16 + 10 = 26, the byte 0x1a.
            bytes += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return bytes;
}

// Walks the bytes as unsigned char, because a negative char would shift to an index outside the
// digit table. 0xB0 becomes "b0" and a blank, and since Hex skips blanks, it turns the result back
// into the same bytes.
std::string ToHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

// Drill pipe, drill collar, stabilizer and bit.
void BuildSmallString(CDrillString& string) {
    const CConnection nc46 = Connection("NC46", 6.0, 6.5);
    string.AddSection(Pipe("5 DP", 5.0, 19.5, DrillPipe), Connection("NC50", 6.25, 6.75), 2,
                      DrillPipe, "Drill Pipe");
    string.AddSection(Pipe("6.5 DC", 6.5, 91.0, DrillCollar), nc46, 3, DrillCollar, "Drill Collar");
    string.AddSection(Gauge({"8.5 Stab", "8.5", "2.25", "60", "1200"}), nc46, 1, Stabilizer,
                      "Stabilizer");
    string.AddSection(Bit({"8.5 PDC", "8.5", "12", "250"}), Connection("4 1/2 REG", 5.5, 6.25), 1,
                      DrillingBit, "Bit");
}

// The stored form of BuildSmallString, written out by hand from the record forms: ints and
// doubles little-endian, texts as a length byte and the bytes. After an intended change of the
// encoding, regenerate it by printing ToHex of the stored bytes (the failure message of
// StoresTheDocumentedBytes shows them) and check every field against the record forms again.
std::string GoldenSmallString() {
    // The lowest byte comes first, so sign and exponent stand at the end: 5.0 is 1.25 * 4, in
    // hexadecimal 0x4014000000000000.
    const std::string d5_0 = Hex("00 00 00 00 00 00 14 40");
    const std::string d19_5 = Hex("00 00 00 00 00 80 33 40");
    const std::string d6_5 = Hex("00 00 00 00 00 00 1a 40");
    const std::string d6_25 = Hex("00 00 00 00 00 00 19 40");
    const std::string d6_75 = Hex("00 00 00 00 00 00 1b 40");
    const std::string d91_0 = Hex("00 00 00 00 00 c0 56 40");
    const std::string d6_0 = Hex("00 00 00 00 00 00 18 40");
    const std::string d5_5 = Hex("00 00 00 00 00 00 16 40");
    const std::string d5_875 = Hex("00 00 00 00 00 80 17 40");
    return Hex("04 00 00 00") +  // four sections
                                 // drill pipe: kind 1, 2 joints, label; name, OD, lb/ft, connection
                                 // OD (NC50's 6.5)
           Hex("01 00 00 00") + Hex("02 00 00 00") + Hex("0a") + "Drill Pipe" + Hex("04") + "5 DP" +
           d5_0 + d19_5 + d6_5 +
           // its connection: name, min OD, max OD
           Hex("04") + "NC50" + d6_25 + d6_75 +
           // drill collar: kind 3, 3 joints; connection OD is the collar's own 6.5
           Hex("03 00 00 00") + Hex("03 00 00 00") + Hex("0c") + "Drill Collar" + Hex("06") +
           "6.5 DC" + d6_5 + d91_0 + d6_5 + Hex("04") + "NC46" + d6_0 + d6_5 +
           // stabilizer: kind 4, 1 piece; variant 1, the refreshed fields, NC46's 6.25
           Hex("04 00 00 00") + Hex("01 00 00 00") + Hex("0a") + "Stabilizer" + Hex("01 00 00 00") +
           Hex("08") + "8.5 Stab" + Hex("08") + "8.500000" + Hex("08") + "2.250000" + Hex("09") +
           "60.000000" + Hex("0b") + "1200.000000" + d6_25 + Hex("04") + "NC46" + d6_0 + d6_5 +
           // bit: kind 50, 1 piece; variant 1, the table texts, the mean 5.875
           Hex("32 00 00 00") + Hex("01 00 00 00") + Hex("03") + "Bit" + Hex("01 00 00 00") +
           Hex("07") + "8.5 PDC" + Hex("03") + "8.5" + Hex("02") + "12" + Hex("03") + "250" +
           d5_875 + Hex("09") + "4 1/2 REG" + d5_5 + d6_25;
}

// The string is taken by non-const reference because ArchiveString also loads. The expectation
// does not stop the helper, so after a failed store the caller still gets the bytes written so far
// and can print them.
std::string StoreString(CDrillString& string, std::string_view tag = kCurrentTag) {
    return Stored([&](Archive& ar) { EXPECT_TRUE(string.ArchiveString(ar, tag)); });
}

// Gives back the result instead of checking it, since several tests expect the load to fail. The
// tag is passed in beside the bytes and is not part of them.
bool LoadString(CDrillString& string, const std::string& bytes,
                std::string_view tag = kCurrentTag) {
    std::istringstream in(bytes, std::ios::binary);
    Archive ar(in);
    return string.ArchiveString(ar, tag);
}

}  // namespace

// A round trip alone would still pass if storing and loading changed in the same way. Comparing
// with bytes written by hand catches that, and keeps existing data readable.
TEST(DrillStringArchive, StoresTheDocumentedBytes) {
    CDrillString string;
    BuildSmallString(string);
    const std::string stored = StoreString(string);
    EXPECT_EQ(stored, GoldenSmallString()) << "stored: " << ToHex(stored);
}

TEST(DrillStringArchive, LoadsAndStoresAgainByteForByte) {
    CDrillString string;
    ASSERT_TRUE(LoadString(string, GoldenSmallString()));
    ASSERT_EQ(string.GetSectionCount(), 4);
    EXPECT_EQ(string.GetSectionKind(3), DrillingBit);
    EXPECT_EQ(string.GetSectionQuantity(1), 3);
    EXPECT_EQ(string.GetSectionLabel(1), "Drill Collar");
    // The name is put together from the record's name and its kind, not from the stored label.
    EXPECT_EQ(string.GetSectionName(2, Imperial), "8.5 Stab Stabilizer");
    EXPECT_EQ(string.GetSectionConnectionName(3), "4 1/2 REG");
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), 6.5);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(2, DiameterChoice::Connection), 6.25);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(3, DiameterChoice::Connection), 5.875);
    EXPECT_NEAR(string.GetSectionInsideDiameter(0), 4.29, 0.005);  // rebuilt by SetPipe
    // Two pipe joints are 60 ft and three collars 90 ft, at 30 ft each. The stabilizer and the bit
    // add their piece weights, so the sum is 1170 + 8190 + 1200 + 250 = 10810.
    EXPECT_DOUBLE_EQ(string.GetDryWeight(), 60 * 19.5 + 90 * 91.0 + 1200 + 250);
    ASSERT_NE(string.GetSectionConnection(3), nullptr);
    EXPECT_DOUBLE_EQ(string.GetSectionConnection(3)->ConnectionOD(), 5.875);
    EXPECT_EQ(StoreString(string), GoldenSmallString());
}

TEST(DrillStringArchive, RoundTripsEveryKindAndTextsByteForByte) {
    const std::string highBytes = "Stab\xB0\xE9\xFF";
    // 300 characters are more than a single length byte can count, so this label needs a longer
    // length form than the other texts here.
    const std::string longLabel(300, 'L');
    const CConnection nc50 = Connection("NC50", 6.25, 6.75);
    CDrillString string;
    string.AddSection(Pipe("5 HW", 5.0, 49.3, HeavyWeight), nc50, 10, HeavyWeight, longLabel);
    string.AddSection(Pipe("6.75 NMDC", 6.75, 100.0, MonelCollar), nc50, 1, MonelCollar, "NMDC");
    // These four kinds share the gauge record, so the stored kind is what tells them apart after
    // loading. The name and label carry bytes above 0x7F, which must come through unchanged.
    for (std::int32_t kind : {TaperBladeReamer, RollerReamer, KeyseatWiper, BitBull}) {
        string.AddSection(Gauge({highBytes, "8.5", "2.25", "48", "900"}), nc50, 1, kind, highBytes);
    }
    string.AddSection(Shock({"Shock", "6.5", "2.75", "12", "1800"}), nc50, 1, ShockTool, "Shock");
    string.AddSection(Motor({"Motor", "6.75", "3.5", "288", "3000"}), nc50, 1, MudMotor, "Motor");
    string.AddSection(Motor({"Buddy", "6.75", "3.5", "30", "3000"}), nc50, 1, MotorBuddy, "Buddy");
    string.AddSection(Motor({"Sub", "7", "3", "4", "500"}), nc50, 1, UserItem, "User");
    string.AddSection(Bit({"Bit", "8.5", "12", "250"}), nc50, 1, DrillingBit, "Bit");

    const std::string first = StoreString(string);
    CDrillString loaded;
    ASSERT_TRUE(LoadString(loaded, first));
    // Stops here on a mismatch, because the loop below uses the same index on both strings.
    ASSERT_EQ(loaded.GetSectionCount(), string.GetSectionCount());
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        EXPECT_EQ(loaded.GetSectionKind(i), string.GetSectionKind(i));
        EXPECT_EQ(loaded.GetSectionLabel(i), string.GetSectionLabel(i));
        EXPECT_EQ(loaded.GetSectionName(i, Metric), string.GetSectionName(i, Metric));
        // Exact equality is right for these values: doubles are stored with all their bits, and
        // derived ones are computed again from equal inputs.
        EXPECT_EQ(loaded.GetSectionOD(i, DiameterChoice::Connection),
                  string.GetSectionOD(i, DiameterChoice::Connection))
            << i;
        EXPECT_EQ(loaded.GetSectionLength(i), string.GetSectionLength(i)) << i;
        EXPECT_EQ(loaded.GetSectionWeightPerFoot(i), string.GetSectionWeightPerFoot(i)) << i;
    }
    EXPECT_EQ(loaded.GetSectionLabel(0), longLabel);
    EXPECT_EQ(loaded.GetSectionName(2, Imperial), highBytes + " Taper Blade Reamer");
    // Comparing the stored bytes also covers what the getters above do not reach, such as the text
    // fields of the records.
    EXPECT_EQ(StoreString(loaded), first);
}

TEST(DrillStringArchive, OlderVersionTagsReadMotors) {
    CDrillString string;
    string.AddSection(Motor({"Motor", "6.75", "3.5", "288", "3000"}), Connection("c", 6, 7), 1,
                      MudMotor, "Motor");
    // Stored with the current tag and then read under older ones, so the motor record must have
    // the same layout for the tags accepted here.
    const std::string bytes = StoreString(string);
    for (std::string_view tag : {"ZAL V1.1", "ZAL V1.2 V001"}) {
        CDrillString loaded;
        EXPECT_TRUE(LoadString(loaded, bytes, tag)) << tag;
        EXPECT_EQ(loaded.GetSectionCount(), 1);
    }
    CDrillString refused;
    // A tag the motor record does not know makes the whole load fail, and no section is added.
    EXPECT_FALSE(LoadString(refused, bytes, "ZAL 2000 V1.0"));
    EXPECT_EQ(refused.GetSectionCount(), 0);
}

// Cuts the data after each possible byte, from nothing at all to one byte short. Even a cut right
// after a complete section has to fail, because the count promises four.
TEST(DrillStringArchive, EveryTruncationFailsAndLeavesTheStringAsItWas) {
    const std::string golden = GoldenSmallString();
    for (std::size_t length = 0; length < golden.size(); ++length) {
        CDrillString string;
        // The quantity 7 marks the old section. The first stored section is the same pipe with
        // quantity 2, so a partly applied load would show in the quantity even if the count were
        // still one.
        string.AddSection(Pipe("5 DP", 5.0, 19.5, DrillPipe), Connection("NC50", 6.25, 6.75), 7,
                          DrillPipe, "Drill Pipe");
        EXPECT_FALSE(LoadString(string, golden.substr(0, length))) << length;
        ASSERT_EQ(string.GetSectionCount(), 1) << length;
        EXPECT_EQ(string.GetSectionQuantity(0), 7);
    }
}

TEST(DrillStringArchive, RefusesKindsWithoutRecordAndDamagedCounts) {
    // Skips the four count bytes and takes the first section: kind 4, quantity 4, label 1 + 10,
    // name 1 + 4, three doubles 24, connection name 1 + 4 and two doubles 16, together 69 bytes. A
    // change to the record form or to these texts moves these numbers.
    const std::string oneDrillPipe = GoldenSmallString().substr(4, 4 + 4 + 11 + 5 + 24 + 5 + 16);
    // The bytes ff ff ff ff read as -1 and ff ff ff 7f as 2147483647, far more sections than 69
    // bytes can hold. In the last case a valid section comes before the bad kind and must not be
    // kept, and the zeros behind it keep the data from simply ending there.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"kind 13", Hex("01 00 00 00 0d 00 00 00 01 00 00 00 00") + Hex("00") + Hex("00")},
        {"connection code", Hex("01 00 00 00 28 00 00 00 01 00 00 00 00") + Hex("00")},
        {"negative count", Hex("ff ff ff ff") + oneDrillPipe},
        {"count beyond the data", Hex("ff ff ff 7f") + oneDrillPipe},
        {"unknown kind after a good one", Hex("02 00 00 00") + oneDrillPipe +
                                              Hex("0d 00 00 00 01 00 00 00 00") +
                                              std::string(64, '\0')},
    };
    for (const auto& c : cases) {
        CDrillString string;
        EXPECT_FALSE(LoadString(string, c.bytes)) << c.what;
        EXPECT_EQ(string.GetSectionCount(), 0) << c.what;
    }
    // The fragment itself is a complete section.
    CDrillString string;
    // Shows that the refusals above come from the damage added and not from a fragment cut at the
    // wrong place.
    EXPECT_TRUE(LoadString(string, Hex("01 00 00 00") + oneDrillPipe));
    EXPECT_EQ(string.GetSectionQuantity(0), 2);
}

TEST(DrillStringArchive, MotorWithAnUnknownVersionTagReadsNothing) {
    CMotorItem motor = Motor({"Motor", "6.75", "3.5", "288", "3000"});
    const std::string bytes = Stored([&](Archive& ar) {
        motor.Serialize(ar, {MudMotor, kCurrentTag});
    });

    std::istringstream in(bytes, std::ios::binary);
    Archive ar(in);
    CMotorItem loaded;
    // A refused tag is reported by the return value alone. The archive is not marked as failed, so
    // a caller that looks just at Failed would miss it.
    EXPECT_FALSE(loaded.Serialize(ar, {MudMotor, "ZAL 2000 V1.0"}));
    EXPECT_EQ(loaded.GetName(), "");
    EXPECT_FALSE(ar.Failed());
    // Nothing was consumed: the same archive still reads the record from its first byte.
    EXPECT_TRUE(loaded.Serialize(ar, {MudMotor, "ZAL V1.1"}));
    EXPECT_EQ(loaded.GetName(), "Motor");
    EXPECT_DOUBLE_EQ(loaded.GetConnectionOD(), 6.75);
    EXPECT_TRUE(ar.Close());
}

TEST(DrillStringArchive, RecordsRebuildTheirValuesOnLoad) {
    // A pipe whose stored connection OD is not positive keeps 0; a gauge variant outside 1...5
    // is kept as read; a shock tool whose texts are refused keeps zeros but its texts, and the load
    // itself succeeds; a connection keeps name and diameters but not its fields.
    const std::string bytes = Stored([](Archive& ar) {
        // Writes four records back to back: pipe, gauge, shock tool, connection. Nothing marks
        // where one ends, so the reads below must follow the same order and each must take exactly
        // its own bytes.
        ar.StoreText("5 DP");
        ar.StoreDouble(5.0);
        ar.StoreDouble(19.5);
        ar.StoreDouble(-1.0);
        ar.StoreInt(9);
        for (const char* field : {"s", "8.5", "2", "60", "1200"}) {
            ar.StoreText(field);
        }
        ar.StoreDouble(6.5);
        // Unlike the gauge, a shock tool record has no variant in front and no connection diameter
        // behind its five texts.
        for (const char* field : {"", "6.5", "2", "12", "1800"}) {
            ar.StoreText(field);
        }
        ar.StoreText("NC50");
        ar.StoreDouble(6.25);
        ar.StoreDouble(6.75);
    });
    std::istringstream in(bytes, std::ios::binary);
    Archive ar(in);

    CPipeItem pipe;
    ASSERT_TRUE(pipe.Serialize(ar, {HeavyWeight, kCurrentTag}));
    // The kind is not among the record's bytes; it comes from the context handed to Serialize.
    EXPECT_EQ(pipe.GetKind(), HeavyWeight);
    EXPECT_EQ(pipe.GetConnectionOD(), 0.0);
    // The kind takes part in this value: the same 5.0 in and 19.5 lb/ft as DrillPipe gives about
    // 4.29.
    EXPECT_NEAR(pipe.GetInsideDiameter(), 4.3300, 1e-4);

    // Starts with variant 2 so that the 9 found afterwards can only come from the data.
    CGaugeItem gauge(2);
    ASSERT_TRUE(gauge.Serialize(ar, {Stabilizer, kCurrentTag}));
    EXPECT_EQ(gauge.GetVariant(), 9);
    EXPECT_DOUBLE_EQ(gauge.GetGaugeDiameter(), 8.5);
    EXPECT_DOUBLE_EQ(gauge.GetConnectionOD(), 6.5);

    CShockToolItem tool;
    ASSERT_TRUE(tool.Serialize(ar, {ShockTool, kCurrentTag}));
    EXPECT_EQ(tool.GetOutsideDiameter(), 0.0);
    EXPECT_EQ(tool.GetFields()[1], "6.5");

    CConnection connection;
    ASSERT_TRUE(connection.ArchiveConnection(ar));
    EXPECT_EQ(connection.GetName(), "NC50");
    EXPECT_DOUBLE_EQ(connection.ConnectionOD(), 6.5);
    EXPECT_EQ(connection.GetFields()[1], "");
    EXPECT_TRUE(ar.Close());

    CBitItem bit;
    // With no data at all the record reports failure and its name stays empty.
    std::istringstream empty(std::string(), std::ios::binary);
    Archive none(empty);
    EXPECT_FALSE(bit.Serialize(none, {DrillingBit, kCurrentTag}));
    EXPECT_EQ(bit.GetName(), "");
}

TEST(DrillStringArchive, VariantsOutsideTheirRangeAreWrittenBackAsRead) {
    // Builds the layout the gauge and the bit share: variant, texts, connection diameter. They
    // differ in the number of texts, five for the gauge and four for the bit.
    const auto record = [](std::int32_t variant, std::vector<const char*> fields) {
        return Stored([&](Archive& ar) {
            ar.StoreInt(variant);
            for (const char* field : fields) {
                ar.StoreText(field);
            }
            ar.StoreDouble(6.5);
        });
    };
    const std::vector<const char*> gaugeFields = {"s", "8.5", "2", "60", "1200"};
    const std::vector<const char*> bitFields = {"b", "8.5", "12", "90"};
    // 0 and 6 lie just outside the gauge range of 1 to 5; the negative and the largest 32-bit
    // value show that the number is not clamped or narrowed.
    for (const std::int32_t variant : {-7, 0, 6, 9, 2147483647}) {
        const std::string gaugeBytes = record(variant, gaugeFields);
        const std::string bitBytes = record(variant, bitFields);
        // The bit follows directly on the gauge, so it reads correctly only if the gauge took
        // neither more nor less than its own record.
        std::istringstream in(gaugeBytes + bitBytes, std::ios::binary);
        Archive ar(in);
        CGaugeItem gauge(1);
        CBitItem bit(1);
        ASSERT_TRUE(gauge.Serialize(ar, {Stabilizer, kCurrentTag}));
        ASSERT_TRUE(bit.Serialize(ar, {DrillingBit, kCurrentTag}));
        EXPECT_EQ(gauge.GetVariant(), variant);
        EXPECT_EQ(bit.GetVariant(), variant);
        // Storing a loaded record keeps its texts as they were read: "8.5" is not rewritten as
        // "8.500000", which does happen when a gauge is added to a string.
        EXPECT_EQ(Stored([&](Archive& out) {
                      gauge.Serialize(out, {Stabilizer, kCurrentTag});
                  }),
                  gaugeBytes)
            << variant;
        EXPECT_EQ(Stored([&](Archive& out) {
                      bit.Serialize(out, {DrillingBit, kCurrentTag});
                  }),
                  bitBytes)
            << variant;
    }
}
