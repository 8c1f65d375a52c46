// The kitten's save file across starts: what a new kitten writes, what comes back, what is refused, and that a
// save stopped or failing at any step loses nothing that had been saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include <algorithm>

#include "PetFixture.h"
#include "app/SaveDigest.h"
#include "engine/core/Log.h"
#include "engine/storage/Value.h"
#include "pet/PetSave.h"

namespace {

class PetFile : public PetTest {
protected:
    engine::Value file() { return engine::parsePlist(contents("pet.plist")).value_or(engine::Value()); }
    std::string digest() { return engine::store::getString("petStatsStringHash"); }
};

TEST_F(PetFile, ANewKittenIsSavedUnnamedWithItsFirstStatsVouchedFor) {
    start();
    engine::Value f = file();
    ASSERT_TRUE(f.isMap());
    EXPECT_EQ(f["pet_current_states"], engine::Value(engine::ValueArray{0}));
    EXPECT_FLOAT_EQ(float(f["pet_total_sleep_hours_in_day"].asReal()), 5.6f);
    EXPECT_EQ(f["pet_current_states_last_unix_time_computing"].asString(), "0");
    EXPECT_EQ(f["pet_current_states_last_playful_time_computing"].asString(), "0");
    EXPECT_EQ(f["pet_current_title"].asString(), "Kitten");
    EXPECT_EQ(f["pet_level"].asInt(), 1);
    EXPECT_TRUE(cat->getIsInitState());
    // The digest is SHA-256 of the device identifier (none here) and 1, 0, 100, 25 and 100 run together.
    if (have("sha256sum")) {
        EXPECT_EQ(digest() + "  -\n", run("printf '%s' 1010025100 | sha256sum"));
    }
    if (have("plistutil")) {
        std::string xml = run("plistutil -f xml -i '" + path("pet.plist") + "' -o -");
        EXPECT_NE(xml.find("<string>Kitten</string>"), std::string::npos) << xml;
    }
}

TEST_F(PetFile, AnUnnamedKittenIsStillNewAfterARestart) {
    start();
    restart();
    // The colour dialog opens for a kitten in Init: it must not stay frozen and nameless.
    EXPECT_TRUE(cat->getIsInitState());
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateInit));
    cat->setName("Mochi");
    cat->removeStateWithTag(kPetStateInit);
    EXPECT_FALSE(cat->getIsInitState());
    ASSERT_TRUE(save());
    restart();
    EXPECT_FALSE(cat->getIsInitState());
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHappy));
}

TEST_F(PetFile, EverythingSavedComesBackAsItWas) {
    start();
    const std::string name = "<&\">100% \xF0\x9F\x98\xBA";  // as long as a name may be
    cat->setName(name);
    cat->removeStateWithTag(kPetStateInit);
    cat->setLevel(3);
    cat->setXP(45.6f);
    cat->setPlayful(99.9f);
    cat->setHunger(95);  // Hungry
    cat->addStateWithTag(kPetStateDirty);
    cat->setHealthPoints(7);
    cat->setCurrentTitle("Sleeper");
    cat->setLastUnixTimeComputing(4102444800LL);  // 2100: past 2038
    cat->setLastPlayfulTimeComputing(4102444801LL);
    cat->setColors(141, 0, 212, 0);
    ASSERT_TRUE(save());

    restart();
    EXPECT_EQ(cat->getName(), name);
    EXPECT_EQ(cat->getLevel(), 3);
    EXPECT_FLOAT_EQ(cat->getXP(), 45.6f);
    EXPECT_FLOAT_EQ(cat->getPlayful(), 99.9f);
    EXPECT_EQ(cat->getHunger(), 95);
    EXPECT_EQ(cat->getHealthPoints(), 7);
    EXPECT_EQ(cat->getCurrentTitle(), "Sleeper");
    EXPECT_EQ(cat->getLastUnixTimeComputing(), 4102444800LL);
    EXPECT_EQ(cat->getLastPlayfulTimeComputing(), 4102444801LL);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHungry));
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateDirty));
    EXPECT_EQ(cat->getShownState()->getTag(), kPetStateHungry);
    EXPECT_EQ(file()["fur_color"], engine::Value(engine::ValueArray{141.0, 0.0}));
    // An independent reader finds the same name, markup characters and emoji included.
    if (have("plistutil")) {
        std::string xml = run("plistutil -f xml -i '" + path("pet.plist") + "' -o -");
        auto read = engine::parsePlist(xml);
        ASSERT_TRUE(read) << xml;
        EXPECT_EQ((*read)["pet_name"].asString(), name);
        EXPECT_EQ((*read)["pet_current_states"], engine::Value(engine::ValueArray{3, 2}));
    }
}

TEST_F(PetFile, AnEditedLevelIsRefusedAndTheFirstStatsKept) {
    start();
    cat->removeStateWithTag(kPetStateInit);
    cat->setLevel(4);
    cat->setHealthPoints(9);
    ASSERT_TRUE(save());
    std::string text = contents("pet.plist");
    auto at = text.find("<integer>4</integer>");
    ASSERT_NE(at, std::string::npos);
    put("pet.plist", text.replace(at, 20, "<integer>40</integer>"));
    restart();
    EXPECT_EQ(cat->getLevel(), 1);
    EXPECT_EQ(cat->getHealthPoints(), 9);  // what the digest does not cover still loads
    // The next save writes the kept values with a digest that matches them.
    ASSERT_TRUE(save());
    restart();
    EXPECT_EQ(cat->getLevel(), 1);
    EXPECT_EQ(cat->getHealthPoints(), 9);
}

TEST_F(PetFile, AStatJustUnderAWholeNumberPassesItsOwnDigest) {
    start();
    cat->removeStateWithTag(kPetStateInit);
    cat->setLevel(5);
    cat->setXP(119.99999f);
    cat->setPlayful(49.999996f);
    ASSERT_TRUE(save());
    restart();
    EXPECT_EQ(cat->getLevel(), 5);
    EXPECT_NEAR(cat->getXP(), 120, 1e-3);
    EXPECT_NEAR(cat->getPlayful(), 50, 1e-3);
}

TEST_F(PetFile, AMissingTitleOrMissingTimesKeepTheirDefaults) {
    start();
    cat->removeStateWithTag(kPetStateInit);
    ASSERT_TRUE(save());
    std::string text = contents("pet.plist");
    for (const char* key : {"pet_current_title", "pet_current_states_last_unix_time_computing",
                            "pet_current_states_last_playful_time_computing"}) {
        std::string open = std::string("<key>") + key + "</key><string>";
        auto at = text.find(open);
        ASSERT_NE(at, std::string::npos) << key;
        text.erase(at, text.find("</string>", at) + 9 - at);
    }
    put("pet.plist", text);
    engine::clock::advance(500);
    restart();
    EXPECT_EQ(cat->getCurrentTitle(), "Kitten");
    EXPECT_EQ(cat->getLastUnixTimeComputing(), engine::clock::now());
    EXPECT_EQ(cat->getLastPlayfulTimeComputing(), engine::clock::now());
}

TEST_F(PetFile, DamagedOrStrangeFilesGiveDefaultsWithoutLosingTheRest) {
    start();
    cat->removeStateWithTag(kPetStateInit);
    cat->setLevel(6);
    ASSERT_TRUE(save());
    const std::string good = contents("pet.plist");

    // Cut short anywhere: no crash, the kitten keeps its first values, and the file is kept aside.
    for (std::size_t cut : {std::size_t(0), std::size_t(10), good.size() / 2, good.size() - 3}) {
        SCOPED_TRACE(cut);
        put("pet.plist", good.substr(0, cut));
        restart();
        EXPECT_EQ(cat->getLevel(), 1);
        EXPECT_EQ(contents("pet.plist.damaged"), good.substr(0, cut));
    }

    // A pipe in its place is not waited on, and is kept aside too.
    std::remove(path("pet.plist").c_str());
    ASSERT_EQ(::mkfifo(path("pet.plist").c_str(), 0644), 0);
    restart();
    EXPECT_EQ(cat->getLevel(), 1);
    struct stat info;
    ASSERT_EQ(::lstat(path("pet.plist.damaged").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // Values nothing in the game writes: an unknown state, numbers that are no numbers, a huge list.
    std::string odd = good;
    auto states = odd.find("<key>pet_current_states</key><array>");
    ASSERT_NE(states, std::string::npos);
    std::string many;
    for (int i = 0; i < 100000; ++i) many += "<integer>9</integer>";
    odd.insert(states + 36, "<integer>42</integer><integer>-7</integer>" + many);
    auto hp = odd.find("<key>pet_hp</key><real>");
    odd.replace(hp + 23, odd.find("</real>", hp) - hp - 23, "nan");
    put("pet.plist", odd);
    restart();
    EXPECT_EQ(cat->getLevel(), 6);
    EXPECT_EQ(cat->getHealthPoints(), 100);
    EXPECT_EQ(cat->getCurrentStates().size(), 1u);  // Happy alone

    // A name far longer than the naming dialog takes, which once made the start take minutes: cut to the
    // dialog's 13 bytes at a character's end, logged, and the rest of the file loaded.
    std::string longName = good;
    auto nameAt = longName.find("<key>pet_name</key><string>");
    ASSERT_NE(nameAt, std::string::npos);
    std::string book = "Mochi\xC3\xA9";  // é
    while (book.size() < 50000) book += "\xF0\x9F\x98\xBA";
    longName.replace(nameAt + 27, longName.find("</string>", nameAt) - nameAt - 27, book);
    put("pet.plist", longName);
    static std::vector<std::string> lines;
    engine::setLogSink([](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    restart();
    engine::setLogSink(nullptr);
    EXPECT_EQ(cat->getName(), "Mochi\xC3\xA9\xF0\x9F\x98\xBA");
    EXPECT_EQ(cat->getLevel(), 6);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("pet_name") != std::string::npos; }),
              1);

    // A list holding no known state at all: the kitten is Happy, as an awake kitten with no needs is.
    std::string unknown = good;
    auto list = unknown.find("<key>pet_current_states</key><array>");
    unknown.replace(list + 36, unknown.find("</array>", list) - list - 36, "<integer>42</integer>");
    put("pet.plist", unknown);
    restart();
    EXPECT_EQ(cat->getLevel(), 6);
    ASSERT_EQ(cat->getCurrentStates().size(), 1u);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHappy));
}

// Each write of a save is stopped (the process killed before it) or fails (a full disk): the next start finds
// the kitten as it was saved before, or as it is now, never a kitten reset to level 1.
class PetSaveSteps : public PetFile {
protected:
    static constexpr int kWrites = 3;  // the staged digest, the file, the digest made current
    void faultFrom(int n) {
        engine::files::setWriteFault([n, count = 0](const std::string&) mutable { return count++ >= n; });
    }
    void faultAt(int n) {
        engine::files::setWriteFault([n, count = 0](const std::string&) mutable { return count++ == n; });
    }
    void savedAt(int level) {
        cat->setLevel(level);
        cat->setXP(float(level));
        cat->setHealthPoints(float(level));
    }
    // The level that the next start finds, when everything it found agrees.
    int levelAfterRestart() {
        engine::files::setWriteFault(nullptr);
        restart();
        EXPECT_EQ(cat->getXP(), float(cat->getLevel()));
        EXPECT_EQ(cat->getHealthPoints(), float(cat->getLevel()));
        return cat->getLevel();
    }
};

TEST_F(PetSaveSteps, AKillAtAnyStepLeavesTheOldKittenOrTheNew) {
    for (int n = 0; n <= kWrites; ++n) {
        SCOPED_TRACE(testing::Message() << "killed before write " << n);
        engine::files::setWriteFault(nullptr);
        start();
        cat->removeStateWithTag(kPetStateInit);
        savedAt(7);
        ASSERT_TRUE(save());
        savedAt(8);
        faultFrom(n);
        save();
        int found = levelAfterRestart();
        EXPECT_TRUE(found == 7 || found == 8) << found;
        if (n == kWrites) {
            EXPECT_EQ(found, 8);
        }
        // The start that found it is killed while saving too.
        savedAt(9);
        faultFrom(1);
        save();
        int later = levelAfterRestart();
        EXPECT_TRUE(later == found || later == 9) << found << " then " << later;
    }
}

TEST_F(PetSaveSteps, EachFailedWriteIsReportedAndLosesNothing) {
    for (int n = 0; n < kWrites; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n << " fails");
        engine::files::setWriteFault(nullptr);
        start();
        cat->removeStateWithTag(kPetStateInit);
        savedAt(7);
        ASSERT_TRUE(save());
        savedAt(8);
        faultAt(n);
        bool landed = save();
        EXPECT_EQ(levelAfterRestart(), landed ? 8 : 7);
    }
}

}  // namespace
