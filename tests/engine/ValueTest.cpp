/*
 * Checks that property lists survive writing and parsing, that malformed or hostile text is
 * refused without a crash, and how a Value converts between scalar types. parsePlist gives a
 * result that tests false when it refuses, so the tests check it before looking inside. One sample
 * tree serves both the round trip and, written out, as the text that gets damaged.
 */
#include "engine/storage/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Picks values that a careless writer would lose: 1 << 40 does not fit in 32 bits, 0.1 has no
// exact binary form, the name holds markup characters and a four-byte emoji, and the blob starts
// with a zero byte, hence its explicit length of 4. Empty containers must come back too.
Value sample() {
    ValueMap inner{{"x", 1}, {"y", 2.5}};
    return ValueMap{
        {"flag", true},
        {"off", false},
        {"count", -3},
        {"big", std::int64_t(1) << 40},
        {"ratio", 0.1},
        {"name", "Tom & <Jerry> \"quoted\" 🐱"},
        {"when", Value::Date{1780315200}},
        {"blob", Value::Data{std::string("\0\1\2\xff", 4)}},
        {"list", ValueArray{1, "two", ValueArray{}, inner}},
        {"empty", ValueMap{}},
    };
}

// Compares the trees rather than the text, so the writer may change its layout freely.
TEST(Plist, WhatIsWrittenReadsBackTheSame) {
    Value original = sample();
    auto parsed = parsePlist(writePlist(original));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, original);
}

TEST(Plist, ReadsTheOneLineFilesOfTheGameWithTheirDocumentType) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC \"-//X//DTD PLIST 1.0//EN\" "
        "\"about:blank\"><plist version=\"1.0\"><dict><key>a</key><true/><key>b</key><integer>-3</integer>"
        "<key>c</key><real>1.23457e+06</real><key>d</key><string>2026-06-01T12:00:00Z</string>"
        "<key>e</key><array><real>0.1</real><real>2</real></array></dict></plist>";
    auto parsed = parsePlist(text);
    ASSERT_TRUE(parsed);
    // The exponent form 1.23457e+06 reads as 1234570, text that looks like a date stays a string
    // inside a string tag, and a key that is absent gives a null value.
    const Value& v = *parsed;
    EXPECT_TRUE(v["a"].asBool());
    EXPECT_EQ(v["b"].asInt(), -3);
    EXPECT_DOUBLE_EQ(v["c"].asReal(), 1234570);
    EXPECT_EQ(v["d"].asString(), "2026-06-01T12:00:00Z");
    ASSERT_EQ(v["e"].asArray().size(), 2u);
    EXPECT_FLOAT_EQ(float(v["e"].asArray()[1].asReal()), 2);
    EXPECT_TRUE(v["missing"].isNull());
}

// Readers of the game convert scalars from text, as a property-list reader hands them out.
TEST(Plist, ScalarsConvertAsAPropertyListReaderWould) {
    struct Case {
        Value value;
        bool b;
        std::int64_t i;
        double r;
        std::string s;
    };
    // The conversions are independent of each other: "0.500000" is 0.5 as a real but false as a
    // bool, and "true" is true as a bool but 0 as an integer, while a real bool gives 1. 2.5 is
    // cut to 2.
    const Case cases[] = {
        {Value("true"), true, 0, 0, "true"},
        {Value("YES"), true, 0, 0, "YES"},
        {Value("0.500000"), false, 0, 0.5, "0.500000"},
        {Value("12"), true, 12, 12, "12"},
        {Value(true), true, 1, 1, "true"},
        {Value(7), true, 7, 7, "7"},
        {Value(2.5), true, 2, 2.5, "2.5"},
        {Value("cat"), false, 0, 0, "cat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.value.asBool(), c.b);
        EXPECT_EQ(c.value.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.value.asReal(), c.r);
        EXPECT_EQ(c.value.asString(), c.s);
    }
    // The argument is returned when there is nothing to convert; without it "cat" gives 0, as in
    // the table.
    EXPECT_EQ(Value("cat").asInt(-1), -1);
    EXPECT_TRUE(Value(ValueArray{}).asString("none") == "none");
}

// Refusal covers the whole text: the cut-off case has already given a complete key and value, yet
// no partial dictionary comes back.
TEST(Plist, RejectsWhatIsNotAPropertyList) {
    const char* bad[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key></dict></plist>",                     // a key without a value
        "<plist><dict><true/></dict></plist>",                          // a value without a key
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",  // two keys in a row
        "<plist><dict><key>a</key><integer>1</integer>",                // cut off
        "<plist><frobnicate/></plist>",
        "<plist></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><date>yesterday</date></plist>",
        "\xff\xfe\x00<\x00p",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parsePlist(text));
    }
}

// The tags balance, so depth is the only reason to refuse. Ten levels must still parse, which puts
// the limit somewhere between 10 and 200000.
TEST(Plist, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep = "<plist>";
    for (int i = 0; i < 200000; ++i) deep += "<array>";
    for (int i = 0; i < 200000; ++i) deep += "</array>";
    deep += "</plist>";
    EXPECT_FALSE(parsePlist(deep));

    std::string shallow = "<plist>";
    for (int i = 0; i < 10; ++i) shallow += "<array>";
    for (int i = 0; i < 10; ++i) shallow += "</array>";
    shallow += "</plist>";
    EXPECT_TRUE(parsePlist(shallow));
}

// Damage of every kind to a real file: each read either gives a value or nothing, and never crashes.
TEST(Plist, ADamagedFileNeverCrashesTheReader) {
    const std::string original = writePlist(sample());
    std::uint64_t state = 42;
    // The fixed seed makes every run damage the text alike, so a failure can be repeated. The
    // shift keeps the upper 31 bits, as the low bits of such a generator repeat after short
    // periods.
    auto next = [&] { return (state = state * 6364136223846793005ull + 1442695040888963407ull) >> 33; };
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = original;
        for (int edits = 1 + int(next() % 8); edits > 0; --edits) {
            std::size_t at = next() % damaged.size();
            switch (next() % 3) {
            case 0: damaged[at] = char(next()); break;
            case 1: damaged.erase(at, 1 + next() % 16); break;
            // Copies up to 32 bytes from elsewhere in the text, which can double or misplace whole
            // tags.
            case 2: damaged.insert(at, damaged.substr(next() % damaged.size(), 1 + next() % 32)); break;
            }
            // The next edit takes a remainder by the size, which must not be zero.
            if (damaged.empty()) damaged = "<";
        }
        auto parsed = parsePlist(damaged);
        // Damaged text may still parse into an odd tree, so the writer has to cope with it as
        // well.
        if (parsed) (void)writePlist(*parsed);
    }
}

// Expanded, b would be five times ten letters, 50 characters. Refusing the text passes, and so
// does leaving the three characters of the reference as they are.
TEST(Plist, EntitiesAreNotExpanded) {
    std::string text =
        "<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
        "<plist><string>&b;</string></plist>";
    auto parsed = parsePlist(text);
    if (parsed) {
        EXPECT_LT(parsed->asString().size(), 10u);
    }
}

}  // namespace
}  // namespace engine
