/*
 * Pins the byte format of Archive from both sides: values are stored into a string and compared
 * with literal bytes, and literal or stored bytes are loaded back. Stored runs a lambda against a
 * writing archive, and Bytes spells out expected or broken input. The loading tests put an Archive
 * over an input stream and take values in exactly the order they were stored, as the format
 * carries no type marks. The remaining tests cover truncated input, a huge length prefix and a
 * stream that refuses writes, where the failure has to show in Failed and Close.
 */
#include "base/Archive.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each int is narrowed to one byte, so 0xFF becomes that byte even where char is signed. Zeros are
// appended like any other value, whereas a string built from a plain literal would end at the
// first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

// Close has to come before out.str(): the archive works through a buffer, and its destructor runs
// only after the returned string has been made, too late for bytes still held back.
template <class StoreFn>
std::string Stored(StoreFn store) {
    std::ostringstream out;
    Archive ar(out);
    store(ar);
    EXPECT_TRUE(ar.Close());
    return out.str();
}

}  // namespace

// The double 1.0 has the bit pattern 0x3FF0000000000000, so its six zero bytes come first and
// 0xF0, 0x3F last. A text is its length followed by the characters, with no terminator; an empty
// one is the single byte 0.
TEST(Archive, EncodesValuesLittleEndian) {
    EXPECT_EQ(Stored([](Archive& ar) { ar.StoreInt(-1); }), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Stored([](Archive& ar) { ar.StoreInt(0x01020304); }), Bytes({4, 3, 2, 1}));
    EXPECT_EQ(Stored([](Archive& ar) { ar.StoreDouble(1.0); }),
              Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(Stored([](Archive& ar) { ar.StoreText(""); }), Bytes({0}));
    EXPECT_EQ(Stored([](Archive& ar) { ar.StoreText("NC50"); }), Bytes({4}) + "NC50");
}

// The cases sit on the edges of the three forms: one byte up to 254, 0xFF plus two bytes up to
// 0xFFFD, and 0xFF 0xFFFF plus four bytes from there on. 0xFFFE cannot be a two-byte length
// because that value marks 16-bit text. As an example, 70000 is 0x00011170 and is stored low byte
// first as 70 11 01 00.
TEST(Archive, ChoosesTheLengthPrefixByLength) {
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {254, Bytes({254})},
        {255, Bytes({0xFF, 255, 0})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::string stored = Stored([&](Archive& ar) { ar.StoreText(text); });
        EXPECT_EQ(stored.substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(stored.size(), c.prefix.size() + c.length);

        std::istringstream in(stored);
        Archive ar(in);
        std::string back;
        ASSERT_TRUE(ar.LoadText(back)) << c.length;
        EXPECT_EQ(back, text);
    }
}

// The length counts characters, not bytes: 3 is followed by six bytes, each pair low byte first.
// 0xE9 fits in 8 bits and is kept, while 0x043A does not and becomes a question mark. Loading two
// texts in a row shows that the first load stops exactly at its end.
TEST(Archive, ReadsSixteenBitTexts) {
    // 0xFF 0xFFFE announces UTF-16; its length follows in the ordinary form.
    std::istringstream in(Bytes({0xFF, 0xFE, 0xFF, 3, 'N', 0, 'C', 0, 0xE9, 0}) +
                          Bytes({0xFF, 0xFE, 0xFF, 2, 0x3A, 0x04, 'x', 0}));
    Archive ar(in);
    std::string first;
    std::string second;
    ASSERT_TRUE(ar.LoadText(first));
    ASSERT_TRUE(ar.LoadText(second));
    EXPECT_EQ(first, Bytes({'N', 'C', 0xE9}));
    EXPECT_EQ(second, "?x");  // a character outside 8 bits cannot be held
}

TEST(Archive, RoundTripsEveryValueType) {
    const std::string bytes = Stored([](Archive& ar) {
        ar.StoreInt(-123456);
        ar.StoreUInt32(4000000000u);
        ar.StoreDouble(-0.30479999999999996);
        // The explicit length 4 keeps the embedded zero and what follows it; without it the string
        // would end after the first letter.
        ar.StoreText(std::string("a\0b\xff", 4));
    });
    std::istringstream in(bytes);
    Archive ar(in);
    std::int32_t i = 0;
    std::uint32_t u = 0;
    double d = 0;
    std::string t;
    ASSERT_TRUE(ar.LoadInt(i) && ar.LoadUInt32(u) && ar.LoadDouble(d) && ar.LoadText(t));
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(d, -0.30479999999999996);
    EXPECT_EQ(t, std::string("a\0b\xff", 4));
    EXPECT_TRUE(ar.Close());
}

// The text spans more than three buffers and is no whole multiple of one, and the int before it
// shifts its start by four bytes. The double behind it loads correctly only if the read position
// is still exact after the long text.
TEST(Archive, CrossesTheBufferBoundary) {
    const std::string big(Archive::kBufferSize * 3 + 17, 'q');
    const std::string bytes = Stored([&](Archive& ar) {
        ar.StoreInt(7);
        ar.StoreText(big);
        ar.StoreDouble(2.5);
    });
    std::istringstream in(bytes);
    Archive ar(in);
    std::int32_t i = 0;
    std::string t;
    double d = 0;
    ASSERT_TRUE(ar.LoadInt(i) && ar.LoadText(t) && ar.LoadDouble(d));
    EXPECT_EQ(t, big);
    EXPECT_EQ(d, 2.5);
}

TEST(Archive, ReadingPastTheEndFailsAndStaysFailed) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"int cut short", Bytes({1, 2, 3})},
        {"double cut short", Bytes({0, 0, 0, 0, 0, 0, 0xF0})},
        {"text shorter than its prefix", Bytes({5, 'a', 'b'})},
        {"two-byte prefix cut short", Bytes({0xFF, 0x10})},
        {"four-byte prefix cut short", Bytes({0xFF, 0xFF, 0xFF, 1, 0})},
        {"sixteen-bit text cut short", Bytes({0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'})},
        {"two sixteen-bit markers", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0})},
        {"nothing at all", ""},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        Archive ar(in);
        // These preset values show that a failed load leaves its output argument untouched.
        std::int32_t i = 99;
        double d = 99;
        std::string t = "kept";
        bool ok = true;
        // The start of the case's description picks the loader: "int" and "double" select theirs
        // and everything else loads a text, so rewording a description can change what is tested.
        if (std::string(c.what).find("int") == 0) {
            ok = ar.LoadInt(i);
        } else if (std::string(c.what).find("double") == 0) {
            ok = ar.LoadDouble(d);
        } else {
            ok = ar.LoadText(t);
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(ar.Failed()) << c.what;
        EXPECT_EQ(i, 99);
        EXPECT_EQ(d, 99);
        EXPECT_EQ(t, "kept") << c.what;
        // Sticky: a later load fails although bytes may remain.
        std::int32_t later = 0;
        EXPECT_FALSE(ar.LoadInt(later)) << c.what;
        EXPECT_FALSE(ar.Close()) << c.what;
    }
}

TEST(Archive, RefusesAHugeLengthPrefixWithoutAllocating) {
    // 0xFF 0xFFFF then a length of 4 GB - 1, in a stream of 100 bytes.
    std::string bytes = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // After the seven prefix bytes only 93 remain, far fewer than the length announced.
    bytes.resize(100, 'z');
    std::istringstream in(bytes);
    Archive ar(in);
    std::string t;
    EXPECT_FALSE(ar.LoadText(t));
    EXPECT_TRUE(t.empty());
}

TEST(Archive, AFailedWriteIsReported) {
    std::ostringstream out;
    // The stream is already bad before the archive sees it. The result of StoreText is not looked
    // at; the failure is collected from Close and Failed.
    out.setstate(std::ios::badbit);
    Archive ar(out);
    ar.StoreText("something");
    EXPECT_FALSE(ar.Close());
    EXPECT_TRUE(ar.Failed());
}
