#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AppTest.h"
#include "app/DictionarySerializable.h"
#include "engine/storage/Value.h"
#include "engine/text/Utf8.h"

namespace {

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"><plist version=\"1.0\"><dict>";
const std::string kTail = "</dict></plist>";

std::string body(const DictionarySerializable& d) {
    std::string xml = d.toXml();
    EXPECT_EQ(xml.substr(0, kHead.size()), kHead);
    EXPECT_EQ(xml.substr(xml.size() - kTail.size()), kTail);
    return xml.substr(kHead.size(), xml.size() - kHead.size() - kTail.size());
}

TEST(PlistWriter, WritesOneLineWithTheEntriesInTheOrderAdded) {
    engine::Ref<DictionarySerializable> d = DictionarySerializable::create();
    EXPECT_EQ(d->toXml(), kHead + kTail);
    d->setObject("b", true);
    d->setObject("a", -3);
    d->setObject("b", false);  // a key set again keeps its place
    EXPECT_EQ(body(*d), "<key>b</key><false/><key>a</key><integer>-3</integer>");
    EXPECT_EQ(d->toXml().find('\n'), std::string::npos);
    // An empty list, written out in full, reads back as an empty list.
    d->setObject("ids", engine::ValueArray{});
    auto read = engine::parsePlist(d->toXml());
    ASSERT_TRUE(read);
    EXPECT_TRUE((*read)["ids"].isArray());
    EXPECT_TRUE((*read)["ids"].asArray().empty());
}

TEST(PlistWriter, ValueElements) {
    struct Case {
        engine::Value value;
        const char* text;
    };
    const Case cases[] = {
        {0.5f, "<real>0.5</real>"},
        {37.25f, "<real>37.25</real>"},
        {100.0f, "<real>100</real>"},
        // Enough digits to read back as the same float: a stat just under a whole number stays under it.
        {119.99f, "<real>119.99</real>"},
        {99.99999f, "<real>99.99999</real>"},
        {9999999.0f, "<real>9999999</real>"},
        {engine::ValueArray{0.1f, 2.0f}, "<array><real>0.1</real><real>2</real></array>"},
        {engine::ValueArray{}, "<array></array>"},
        {engine::ValueArray{1, engine::ValueArray{}, engine::ValueMap{{"x", 1}}, engine::Value(), 2},
         "<array><integer>1</integer><array></array></array>"},
        {std::string("Mochi"), "<string>Mochi</string>"},
        {engine::ValueMap{{"x", 1}}, ""},
        {engine::Value(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DictionarySerializable::archiveObject(c.value), c.text) << c.text;
    engine::Ref<DictionarySerializable> d = DictionarySerializable::create();
    d->setObject("when", Date(0));
    EXPECT_EQ(d->objectForKey("when").asString().size(), 20u);
}

// The pet's digest is made from its stats truncated to whole numbers, so a stat read back must be the very
// float that was saved: one a hair under a whole number may not come back as that whole number.
TEST(PlistWriter, RealsReadBackAsTheSameFloat) {
    std::vector<float> values = {0.1f, 1e-7f, 3.4e38f, -0.0f, 9999999.0f, 16777217.0f, 123456.789f};
    for (float whole : {1.0f, 20.0f, 100.0f, 120.0f, 9999999.0f}) {
        values.push_back(std::nextafter(whole, 0.0f));
        values.push_back(std::nextafter(whole, 1e9f));
    }
    for (float v : values) {
        engine::Ref<DictionarySerializable> d = DictionarySerializable::create();
        d->setObject("pet_xp", v);
        auto read = engine::parsePlist(d->toXml());
        ASSERT_TRUE(read);
        EXPECT_EQ(float((*read)["pet_xp"].asReal()), v) << DictionarySerializable::archiveObject(v);
        if (std::fabs(v) < 1e9f) {
            EXPECT_EQ(int((*read)["pet_xp"].asReal()), int(v)) << v;
        }
    }
}

// Whether every character of the text is one that an XML 1.0 document can hold, in valid UTF-8.
bool onlyXmlCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        engine::utf8::Decoded d = engine::utf8::next(text, i);
        if (!d.valid || !engine::utf8::xmlCanHold(d.code)) return false;
        i += d.length;
    }
    return true;
}

// Names are typed by the player, or edited into the file: whatever they hold, the file reads back whole, in our
// reader and in another. What XML can hold comes back exactly; anything else comes back as U+FFFD.
TEST_F(AppTest, TypedTextComesBackAsTyped) {
    const std::string kFffd = "\xEF\xBF\xBD";
    struct Case {
        std::string name, readBack;
    };
    const Case cases[] = {
        {"Mo<chi> & \"Tom\" 'n' 100%", "Mo<chi> & \"Tom\" 'n' 100%"},
        {"%s%n%d", "%s%n%d"},
        {"Zümi 猫 🐱", "Zümi 猫 🐱"},
        {"]]></string><key>x", "]]></string><key>x"},
        {"tab\tline\nreturn\r\x7f", "tab\tline\nreturn\r\x7f"},
        // A NUL once cut the file short, so that the next start played a new kitten.
        {std::string("Mo\0chi", 6), "Mo" + kFffd + "chi"},
        {"\x01\x1f\x0b", kFffd + kFffd + kFffd},
        {"cut \xC3 surrogate \xED\xA0\x80 \xEF\xBF\xBF",
         "cut " + kFffd + " surrogate " + kFffd + kFffd + kFffd + " " + kFffd},
    };
    for (const auto& [name, readBack] : cases) {
        engine::Ref<DictionarySerializable> d = DictionarySerializable::create();
        d->setObject("pet_name", name);
        d->setObject("pet_level", 3);
        ASSERT_TRUE(d->writeToFile(path("pet.plist")));
        const std::string written = contents("pet.plist");
        EXPECT_TRUE(onlyXmlCharacters(written)) << readBack;
        EXPECT_EQ(written.find('\n'), std::string::npos) << readBack;
        auto read = engine::parsePlist(written);
        ASSERT_TRUE(read);
        EXPECT_EQ((*read)["pet_name"].asString(), readBack);
        EXPECT_EQ((*read)["pet_level"].asInt(), 3);
        if (have("plistutil")) {
            // Converted to the binary form and back by an independent reader, the text is unchanged.
            run("plistutil -i '" + path("pet.plist") + "' -f bin -o '" + path("pet.bin") + "'");
            run("plistutil -i '" + path("pet.bin") + "' -f xml -o '" + path("again.plist") + "'");
            auto again = engine::parsePlist(contents("again.plist"));
            ASSERT_TRUE(again) << readBack;
            // Its own XML writer leaves a carriage return raw, which any reader then takes for a line break.
            std::string expected = readBack;
            std::replace(expected.begin(), expected.end(), '\r', '\n');
            EXPECT_EQ((*again)["pet_name"].asString(), expected);
        }
    }
}

TEST_F(AppTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    engine::Ref<DictionarySerializable> d = DictionarySerializable::create();
    d->setObject("v", 1);
    ASSERT_TRUE(d->writeToFile(path("s.plist")));
    std::string before = contents("s.plist");
    d->setObject("v", 2);
    engine::files::setWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(d->writeToFile(path("s.plist")));
    EXPECT_EQ(contents("s.plist"), before);
    EXPECT_FALSE(d->writeToFile(path("missing/dir/s.plist")));
}

}  // namespace
