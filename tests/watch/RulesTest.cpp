/*
 * Checks the alarm's rules on plain values and the way its options survive the key-value store.
 * The first tests call functions with numbers and compare the results, so they need no
 * preparation. The StoredOptions tests write raw keys or whole option groups, then read them back
 * through loadOptions, which has to turn bad or absent values into defaults. They share the
 * process-wide store, so the fixture gives it a fresh directory and reloads it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "watch/AlarmRules.h"

namespace {

using watch::Options;

// With apm 0 the hour is already one of 24; with 1 or 2 it counts from 0 within the half day, and
// 2 adds twelve. So apm 2 with 7:30 rings at 19:30, and apm 2 with 0:00 rings at noon.
TEST(AlarmRules, AnAlarmRingsInTheFirstThreeSecondsOfItsMinuteAtTheHourOfTheDayItNames) {
    struct Case {
        int apm, hour, minute;
        int nowHour, nowMinute, nowSecond;
        bool rings;
    } cases[] = {
        {2, 7, 30, 19, 30, 0, true},  {2, 7, 30, 19, 30, 2, true},   {2, 7, 30, 19, 30, 3, false},
        {2, 7, 30, 7, 30, 0, false},  {1, 7, 30, 7, 30, 1, true},    {1, 7, 30, 19, 30, 1, false},
        {0, 19, 30, 19, 30, 0, true}, {0, 19, 30, 19, 31, 0, false}, {2, 0, 0, 12, 0, 0, true},
        {1, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Options o;
        o.apm = c.apm, o.alarmHour = c.hour, o.alarmMinute = c.minute;
        EXPECT_EQ(watch::ringsAt(o, c.nowHour, c.nowMinute, c.nowSecond), c.rings)
            << c.hour << ":" << c.minute << " APM " << c.apm << " at " << c.nowHour << ":" << c.nowMinute << ":"
            << c.nowSecond;
    }
    Options none;
    EXPECT_FALSE(watch::ringsAt(none, 23, 59, 0)) << "-1:-1 is no alarm";
}

// The wait is counted in whole rounds of the track, as many as fit into 120 seconds. Forty rounds
// fit only if a round lasts at most 3 seconds, fifteen only if it lasts at most 8.
TEST(AlarmRules, ASnoozeWaitsTwoMinutesWhateverTheTrack) {
    for (std::size_t t = 0; t < watch::Tracks.size(); ++t) {
        const float waited = float(watch::snoozeRounds(int(t))) * watch::ringPeriod(int(t));
        EXPECT_LE(waited, 120) << watch::Tracks[t].file;
        EXPECT_GT(waited, 120 - watch::ringPeriod(int(t))) << watch::Tracks[t].file;
    }
    EXPECT_EQ(watch::snoozeRounds(0), 40);
    EXPECT_EQ(watch::snoozeRounds(4), 15);
}

// In twelve-hour mode 12 becomes 0 with the pm lamp and 23 becomes 11. In 24-hour mode the hour
// passes unchanged and both lamps stay out.
TEST(AlarmRules, TheTwelveHourDisplayShowsMidnightAndNoonAsNoughtWithTheirLamp) {
    struct Case {
        int hour;
        bool twentyFour;
        watch::ShownHour shown;
    } cases[] = {
        {12, false, {0, false, true}},  {0, false, {0, true, false}},   {23, false, {11, false, true}},
        {11, false, {11, true, false}}, {12, true, {12, false, false}}, {23, true, {23, false, false}},
    };
    for (const Case& c : cases) {
        const watch::ShownHour s = watch::shownHour(c.hour, c.twentyFour);
        EXPECT_EQ(s.hour, c.shown.hour) << c.hour;
        EXPECT_EQ(s.am, c.shown.am) << c.hour;
        EXPECT_EQ(s.pm, c.shown.pm) << c.hour;
    }
}

TEST(AlarmRules, UnlitLampsAreAShadeOfTheTint) {
    const engine::Color red = watch::lampShade(watch::clockColors[8]);
    EXPECT_EQ(red, (engine::Color{225, 30, 30, 255}));
    EXPECT_EQ(watch::lampShade(watch::clockColors[10]), (engine::Color{30, 30, 30, 255}));
}

// Place 7 gives a picture whose name carries no light. STREQ compares the text, where comparing
// the returned pointers would only compare addresses.
TEST(AlarmRules, TheMaskPictureFollowsThePlaceAndTheLight) {
    EXPECT_STREQ(watch::maskFile(1, 2), "top_bottom_mask/garden/big/garden_day.png");
    EXPECT_STREQ(watch::maskFile(4, 1), "top_bottom_mask/road/big/road_dawn.png");
    EXPECT_STREQ(watch::maskFile(7, 3), "top_bottom_mask/black/black.png");
}

// The directory must be set before the reload, so that the store reads from there. TearDown
// reloads while the directory member still exists.
class StoredOptions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::setWritableDir(dir.path());
        engine::store::reload();
    }
    void TearDown() override { engine::store::reload(); }
    testing_support::TempDir dir;
};

TEST_F(StoredOptions, AbsentKeysReadAsTheirDefaults) {
    const Options o = watch::loadOptions();
    EXPECT_EQ(o, Options{});
    EXPECT_FALSE(o.hasAlarm());
}

TEST_F(StoredOptions, AValueNoPanelCouldHaveWrittenReadsAsItsDefault) {
    struct Case {
        const char* key;
        int value;
    } cases[] = {{"Color", 11}, {"Color", -2}, {"Track", 7}, {"Track", -1}, {"Background", 8}, {"Background", -3}};
    for (const Case& c : cases) {
        engine::store::reload();
        engine::store::setInt(c.key, c.value);
        EXPECT_EQ(watch::loadOptions(), Options{}) << c.key << " " << c.value;
        // Erasing the key leaves the next case with one bad value only, so a failure points at the
        // key it prints.
        engine::store::erase(c.key);
    }
    // The three keys are judged together: one bad part drops the whole alarm. Hour 12 with apm 1
    // is out of range because half-day hours run from 0 to 11.
    struct Time {
        int apm, hour, minute;
        bool kept;
    } times[] = {{0, 23, 59, true}, {1, 11, 0, true},  {1, 12, 0, false}, {2, 19, 30, false},
                 {0, 24, 0, false}, {0, 7, 60, false}, {3, 7, 30, false}, {0, -1, 30, false}};
    for (const Time& t : times) {
        engine::store::setInt("APM", t.apm);
        engine::store::setInt("AlarmHour", t.hour);
        engine::store::setInt("AlarmMinute", t.minute);
        const Options o = watch::loadOptions();
        EXPECT_EQ(o.hasAlarm(), t.kept) << t.apm << " " << t.hour << ":" << t.minute;
        if (!t.kept) {
            EXPECT_EQ(o.alarmHour, -1);
            EXPECT_EQ(o.apm, 0);
        }
    }
}

TEST_F(StoredOptions, RemovingTheAlarmKeepsSnoozeAndVibration) {
    Options o;
    o.snooze = 1, o.vibration = 1, o.repeat = 1, o.apm = 2, o.alarmHour = 7, o.alarmMinute = 30;
    watch::storeAlarmGroup(o);
    watch::storeRemovedAlarm();
    // Reloading makes the read below depend on what was stored, not on values still held in
    // memory.
    engine::store::reload();
    const Options read = watch::loadOptions();
    EXPECT_FALSE(read.hasAlarm());
    EXPECT_EQ(read.repeat, 0);
    EXPECT_EQ(read.apm, 0);
    EXPECT_EQ(read.snooze, 1);
    EXPECT_EQ(read.vibration, 1);
}

}  // namespace
