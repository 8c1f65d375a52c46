#pragma once
// What "pet.plist" holds, as plain data: the entries in the order the file lists them, the loader that takes
// what a file offers (and nothing it could not have written), and the text that the stats digest covers.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Value.h"

namespace petsave {

constexpr const char* kFileName = "pet.plist";
constexpr const char* kDigestKey = "petStatsStringHash";

namespace key {
constexpr const char* kName = "pet_name";
constexpr const char* kLevel = "pet_level";
constexpr const char* kPlayful = "pet_playful";
constexpr const char* kHunger = "pet_hungry";
constexpr const char* kHealth = "pet_health";
constexpr const char* kXp = "pet_xp";
constexpr const char* kCoins = "pet_coins";
constexpr const char* kHp = "pet_hp";
constexpr const char* kDexterity = "pet_dexterity";
constexpr const char* kAgility = "pet_agility";
constexpr const char* kStrength = "pet_strength";
constexpr const char* kBp = "pet_bp";
constexpr const char* kAggressiveness = "pet_aggressiveness";
constexpr const char* kStates = "pet_current_states";
constexpr const char* kStatsMark = "pet_current_states_last_unix_time_computing";
constexpr const char* kPlayfulMark = "pet_current_states_last_playful_time_computing";
constexpr const char* kSleepHours = "pet_total_sleep_hours_in_day";
constexpr const char* kTitle = "pet_current_title";
constexpr const char* kFurColor = "fur_color";
constexpr const char* kEyesColor = "eyes_color";
}  // namespace key

// The five stats that the digest vouches for.
struct Stats {
    int level = 1;
    float xp = 0, playful = 100, hunger = 25, health = 100;
};

// The six minor stats, kept and saved only.
struct Minor {
    float hp = 100, dexterity = 0, agility = 0, strength = 0, bp = 0, aggressiveness = 0;
};

struct Record {
    std::string name;
    Stats stats;
    float coins = 0;
    Minor minor;
    std::vector<int> states;  // in the order the pet entered them
    std::int64_t statsMark = 0, playfulMark = 0;
    float sleepHours = 0;
    std::string title = "Kitten";
    // The cat's colour pairs [hue, delta brightness], written after the rest and never read back.
    std::optional<std::pair<float, float>> furColor, eyesColor;
};

using Entries = std::vector<std::pair<std::string, engine::Value>>;
// The file's entries in the file's order.
Entries entries(const Record& record);

// The digest text: level, experience, playfulness, hunger and health truncated to integers, run together.
std::string statsText(const Stats& stats);

// What a file offers. Everything is optional: a value that is missing, of the wrong kind, not a number or
// out of any range the game writes is left out, so the pet keeps what it has.
struct Loaded {
    std::optional<std::string> name, title;
    std::optional<Stats> stats;  // all five present and sane, else none
    struct {
        std::optional<float> hp, dexterity, agility, strength, bp, aggressiveness;
    } minor;
    std::vector<int> states;  // tags 0 to 8 only, each once
    std::optional<std::int64_t> statsMark, playfulMark;
    std::optional<float> sleepHours;
};
Loaded read(const engine::Value& root);

}  // namespace petsave
