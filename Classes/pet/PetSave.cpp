/*
 * Turns a pet record into save entries and takes a loaded value tree apart again, one checked
 * field at a time. The small readers return an empty optional for a value they refuse, and the
 * stricter ones build on the looser: within() on real(), and real() and whole() on number().
 * entries() and read() are tied only by the key names, so a change to a value's form on one side
 * must be matched on the other.
 */
#include "pet/PetSave.h"

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "pet/PetRules.h"

namespace petsave {
namespace {

// Truncation toward zero, as the digest has always been made; the loader only lets sane values this far.
std::string truncated(double v) {
    return std::to_string(static_cast<long long>(v));
}

// Numeric text counts as a number because entries() writes the two time marks as strings. Blank
// text is refused before any conversion, and a NaN or infinite result counts as no number.
std::optional<double> number(const engine::Value& v) {
    if (!v.isNumber() && !v.isString()) return std::nullopt;
    if (v.isString() && v.asString().find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    double d = v.asReal(NAN);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<float> real(const engine::Value& v) {
    auto d = number(v);
    // The bound lies just under the largest float, so the narrowing below cannot overflow: 1e39 is
    // finite as a double but is refused here.
    if (!d || std::fabs(*d) > 3.4e38) return std::nullopt;
    return float(*d);
}

std::optional<float> within(const engine::Value& v, float low, float high) {
    auto f = real(v);
    if (!f || *f < low || *f > high) return std::nullopt;
    return f;
}

// The double serves only as a test. The result is taken from the value itself, because a double
// holds every integer exactly only up to 2^53.
std::optional<std::int64_t> whole(const engine::Value& v) {
    auto d = number(v);
    if (!d) return std::nullopt;
    return v.asInt();
}

std::optional<std::string> text(const engine::Value& v) {
    if (!v.isString()) return std::nullopt;
    return v.asString();
}

// A name edited into the file is cut to what the naming dialog takes, at a character's end: any text is drawn
// in a label on every screen, and a name is not a place for a book.
std::optional<std::string> name(const engine::Value& v) {
    auto name = text(v);
    // A missing name also leaves here, still empty, and a name of exactly kMaxNameBytes is not
    // cut.
    if (!name || name->size() <= petrules::kMaxNameBytes) return name;
    std::string cut(engine::utf8::truncated(*name, petrules::kMaxNameBytes));
    engine::log("pet_name of %zu bytes is longer than a name may be: cut to %s", name->size(), cut.c_str());
    return cut;
}

// No stat the game writes leaves these bounds; experience is kept below where truncation could overflow.
constexpr float kMaxSavedXp = 1e9f;

}  // namespace

Entries entries(const Record& r) {
    engine::ValueArray states;
    for (int tag : r.states) states.emplace_back(tag);
    Entries e = {
        {key::kName, r.name},
        {key::kLevel, r.stats.level},
        {key::kPlayful, r.stats.playful},
        {key::kHunger, r.stats.hunger},
        {key::kHealth, r.stats.health},
        {key::kXp, r.stats.xp},
        {key::kCoins, r.coins},
        {key::kHp, r.minor.hp},
        {key::kDexterity, r.minor.dexterity},
        {key::kAgility, r.minor.agility},
        {key::kStrength, r.minor.strength},
        {key::kBp, r.minor.bp},
        {key::kAggressiveness, r.minor.aggressiveness},
        {key::kStates, std::move(states)},
        {key::kStatsMark, std::to_string(r.statsMark)},
        {key::kPlayfulMark, std::to_string(r.playfulMark)},
        {key::kSleepHours, r.sleepHours},
        {key::kTitle, r.title},
    };
    if (r.furColor) e.emplace_back(key::kFurColor, engine::ValueArray{r.furColor->first, r.furColor->second});
    if (r.eyesColor) e.emplace_back(key::kEyesColor, engine::ValueArray{r.eyesColor->first, r.eyesColor->second});
    return e;
}

// There are no separators, so order and truncation are all that shape the text: level 3,
// experience 12.7, playfulness 100, hunger 25 and health 99.9 give "3121002599".
std::string statsText(const Stats& s) {
    return truncated(s.level) + truncated(s.xp) + truncated(s.playful) + truncated(s.hunger) + truncated(s.health);
}

Loaded read(const engine::Value& root) {
    Loaded l;
    l.name = name(root[key::kName]);
    l.title = text(root[key::kTitle]);

    auto level = whole(root[key::kLevel]);
    auto playful = within(root[key::kPlayful], 0, 100);
    auto hunger = within(root[key::kHunger], 0, 100);
    auto health = within(root[key::kHealth], 1, 100);
    auto xp = within(root[key::kXp], 0, kMaxSavedXp);
    // One refused field drops all five: a health of 0 or a level of 101 is enough. The level is
    // tested as a 64-bit number before it is narrowed to int.
    if (level && *level >= 0 && *level <= 100 && playful && hunger && health && xp)
        l.stats = Stats{int(*level), *xp, *playful, *hunger, *health};

    l.minor.hp = real(root[key::kHp]);
    l.minor.dexterity = real(root[key::kDexterity]);
    l.minor.agility = real(root[key::kAgility]);
    l.minor.strength = real(root[key::kStrength]);
    l.minor.bp = real(root[key::kBp]);
    l.minor.aggressiveness = real(root[key::kAggressiveness]);

    // Keeps the first of each tag without disturbing the order: 3, 3, 9, 1 loads as 3, 1.
    std::set<int> seen;
    for (const engine::Value& v : root[key::kStates].asArray()) {
        auto tag = whole(v);
        if (!tag || *tag < 0 || *tag > 8) continue;
        if (seen.insert(int(*tag)).second) l.states.push_back(int(*tag));
    }

    l.statsMark = whole(root[key::kStatsMark]);
    l.playfulMark = whole(root[key::kPlayfulMark]);
    l.sleepHours = real(root[key::kSleepHours]);
    return l;
}

}  // namespace petsave
