/*
 * Checks the save format in memory, with no file written. The function entries turns a Record into
 * ordered keys and values, fileOf packs them into a map, and read turns such a map into a Loaded.
 * A value that read refuses is left unset while the others still load, except that the five main
 * stats are taken together or not at all.
 */
#include "pet/PetSave.h"

#include <gtest/gtest.h>

namespace petsave {
namespace {

engine::Value fileOf(const Record& r) {
    engine::ValueMap map;
    for (auto& [k, v] : entries(r)) map.emplace(k, v);
    return map;
}

TEST(PetSave, TheFileListsEveryKeyInItsOrder) {
    Record r;
    r.furColor = {{141, 0}};
    r.eyesColor = {{0, -80}};
    std::vector<std::string> keys;
    // The order is taken from entries itself, because the map that fileOf builds need not keep it.
    for (auto& [k, v] : entries(r)) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"pet_name",
                                              "pet_level",
                                              "pet_playful",
                                              "pet_hungry",
                                              "pet_health",
                                              "pet_xp",
                                              "pet_coins",
                                              "pet_hp",
                                              "pet_dexterity",
                                              "pet_agility",
                                              "pet_strength",
                                              "pet_bp",
                                              "pet_aggressiveness",
                                              "pet_current_states",
                                              "pet_current_states_last_unix_time_computing",
                                              "pet_current_states_last_playful_time_computing",
                                              "pet_total_sleep_hours_in_day",
                                              "pet_current_title",
                                              "fur_color",
                                              "eyes_color"}));
}

TEST(PetSave, ASavedRecordReadsBackWithTimesPast2038) {
    Record r;
    r.name = "Mo <&>\"%s\xF0\x9F\x98\xBA";  // 13 bytes, as long as a name may be
    // The order here is level, xp, playfulness, hunger, health, which is not the order of the keys
    // in the file.
    r.stats = {3, 45.6f, 99.9f, 25, 100};
    r.minor = {1000, 1, 2, 3, 4, 5};
    r.states = {1, 3};
    // Both marks are above 2147483647, so a signed 32-bit integer anywhere on the way would spoil
    // them.
    r.statsMark = 4102444800LL;
    r.playfulMark = 4102444801LL;
    r.sleepHours = 5.6f;
    r.title = "Sleeper";
    Loaded l = read(fileOf(r));
    EXPECT_EQ(l.name, r.name);
    EXPECT_EQ(l.title, "Sleeper");
    ASSERT_TRUE(l.stats);
    EXPECT_EQ(l.stats->level, 3);
    EXPECT_FLOAT_EQ(l.stats->xp, 45.6f);
    EXPECT_EQ(l.states, (std::vector<int>{1, 3}));
    EXPECT_EQ(l.statsMark, 4102444800LL);
    EXPECT_EQ(l.playfulMark, 4102444801LL);
    EXPECT_EQ(l.minor.hp, 1000);
    EXPECT_EQ(l.minor.aggressiveness, 5);
    EXPECT_EQ(l.sleepHours, 5.6f);
}

TEST(PetSave, TheDigestCoversTheFiveStatsTruncated) {
    // The parts are 3, 45, 99, 25 and 100 with nothing between them; rounding would give 46 and
    // 100 for the second and third.
    EXPECT_EQ(statsText({3, 45.6f, 99.9f, 25, 100}), "3459925100");
    EXPECT_EQ(statsText({1, 0, 100, 25, 100}), "1010025100");
    EXPECT_EQ(statsText({1, 119.99f, 100, 25, 100}), statsText({1, 119.5f, 100, 25, 100}));
}

TEST(PetSave, ValuesNothingInTheGameWritesAreLeftOut) {
    // The reader gives every scalar as text.
    engine::ValueMap m = {
        {"pet_level", "4"},        {"pet_playful", "nan"},
        {"pet_hungry", "25"},      {"pet_health", "1e999"},
        {"pet_xp", "12"},          {"pet_hp", "abc"},
        {"pet_dexterity", "7"},    {"pet_current_states", engine::ValueArray{"1", "99", "-1", "1", "x", "4"}},
        {"pet_current_title", 12}, {"pet_current_states_last_unix_time_computing", ""},
    };
    Loaded l = read(m);
    EXPECT_FALSE(l.stats);  // one stat is not a number: none of the five is taken
    // The minor stats stand alone: a bad hp does not take dexterity with it.
    EXPECT_FALSE(l.minor.hp);
    EXPECT_EQ(l.minor.dexterity, 7);
    // 99 and -1 are no known states, x is no number and the second 1 is a repeat; what remains
    // keeps its order.
    EXPECT_EQ(l.states, (std::vector<int>{1, 4}));
    EXPECT_FALSE(l.title);
    EXPECT_FALSE(l.name);
    EXPECT_FALSE(l.statsMark);

    for (auto [k, v] : {std::pair{"pet_level", "101"},
                        {"pet_level", "99999999999999999999"},
                        {"pet_hungry", "-1"},
                        {"pet_health", "0"},
                        {"pet_xp", "1e30"}}) {
        SCOPED_TRACE(k);
        engine::ValueMap ok = {
            {"pet_level", "4"}, {"pet_playful", "50"}, {"pet_hungry", "25"}, {"pet_health", "80"}, {"pet_xp", "12"}};
        // The full set must pass first, so that the refusal below can only come from the one value
        // replaced.
        ASSERT_TRUE(read(ok).stats);
        ok[k] = v;
        // Stats out of range are refused here, not clamped: health 0 lies under the floor of 1,
        // and level 101 over the top level of 100.
        EXPECT_FALSE(read(ok).stats);
    }
}

TEST(PetSave, AFileThatIsNotADictionaryOffersNothing) {
    // A value that is no map reads like an empty one, with nothing set.
    Loaded l = read(engine::Value("just text"));
    EXPECT_FALSE(l.stats);
    EXPECT_TRUE(l.states.empty());
    EXPECT_FALSE(l.name);
}

}  // namespace
}  // namespace petsave
