/*
 * Holds the streaming JSON writer to the output of nlohmann::json, which serves as the reference.
 * Numbers are compared one at a time as text and then parsed back. Nesting is checked by writing
 * one document through a string stream and comparing it whole with the library's indented dump of
 * the same values.
 */
#include "cli/JsonStream.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The longest shortest-form double, such as -1.7976931348623157e+308, has 24 characters, so 32 are
// enough.
std::string NumberText(double value) {
    char buffer[32];
    return {buffer, JsonNumberChars(value, buffer)};
}

// Every number reads back as the double written, with ".0" after a whole one, and the
// digits the library's dump prints, so that the streamed outputs print what they printed.
TEST(JsonStream, NumbersReadBackAsTheDoubleWritten) {
    // Includes both sides of the library's switches to exponent form (0.0001 and 0.00001), a sum
    // needing 17 digits, and the smallest and largest positive finite doubles.
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            13.1,
                            0.1 + 0.2,
                            1e15,
                            1e16,
                            123456789012345.0,
                            1234567890123456.0,
                            0.0001,
                            0.00001,
                            1.5e-7,
                            -2.5e300,
                            5e-324,
                            1.7976931348623157e308,
                            9959.04,
                            45.0,
                            100000.0,
                            1e21,
                            1e100,
                            64721.379906636546};
    for (const double value : cases) {
        const std::string text = NumberText(value);
        EXPECT_EQ(text, nlohmann::json(value).dump()) << value;
        // from_chars leaves back untouched on failure, so starting from 0 would hide a failed
        // parse of the zeros.
        double back = 1;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
    EXPECT_EQ(NumberText(1500.0), "1500.0");
    // 0.0 == -0.0, so only the text can show that the sign is kept.
    EXPECT_EQ(NumberText(-0.0), "-0.0");
    EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonStream, NestingReadsAsTheJsonLibraryDumpsItWithTwoSpaces) {
    std::ostringstream out;
    CJsonStream json(out);
    json.BeginObject();
    json.Key("flag");
    json.Bool(true);
    json.Key("none");
    json.BeginArray();
    json.EndArray();
    json.Key("rows");
    json.BeginArray();
    json.BeginArray();
    json.Number(1.5);
    json.Integer(-7);
    json.EndArray();
    json.BeginObject();
    json.EndObject();
    json.BeginObject();
    json.Key("at");
    json.Null();
    json.Key("off");
    json.Bool(false);
    json.EndObject();
    json.EndArray();
    json.EndObject();

    nlohmann::ordered_json expected;
    expected["flag"] = true;
    expected["none"] = nlohmann::ordered_json::array();
    // The library reads a list of pairs that each begin with a string as an object, and other
    // lists as arrays.
    expected["rows"] = {
        {1.5, -7}, nlohmann::ordered_json::object(), {{"at", nullptr}, {"off", false}}};
    // The writer ends the document with a newline, which dump does not add.
    EXPECT_EQ(out.str(), expected.dump(2) + "\n");
}

}  // namespace
