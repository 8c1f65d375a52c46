/*
 * Holds the title ladders of the care counters and works out what a meal or a dose earns in
 * health, titles and experience. Callers pass in the counts and the health before and after;
 * nothing is stored here, so the functions can be called in any order. For a dose, the medicine's
 * own fields choose the rule.
 */
#include "mainscreen/CareRules.h"

#include <algorithm>

#include "pet/PetRules.h"

namespace care {

// The first string is the key the count is saved under and the first rung repeats it as a title;
// the title can change freely, but another key would read another count.
const Counter kFirstFood{"First food", {{1, "First food"}, {250, "Eater"}, {1000, "Gourmet"}}};
const Counter kFirstCan{"First can",
                        {{1, "First can"}, {5, "Can eater"}, {10, "Multi-can"}, {50, "Can master"}, {100, "Can guru"}}};
const Counter kFirstSnack{
    "First snack",
    {{1, "First snack"}, {5, "Snack eater"}, {10, "Multi-snack"}, {50, "Snack master"}, {100, "Snack guru"}}};
const Counter kFirstDry{"First dry",
                        {{1, "First dry"}, {5, "Dry eater"}, {10, "Multi-dry"}, {50, "Dry master"}, {100, "Dry guru"}}};
const Counter kFirstDrink{
    "First drink",
    {{1, "First drink"}, {5, "Drinker"}, {10, "Multi-drink"}, {50, "Drink master"}, {100, "Drink guru"}}};
const Counter kFirstPet{
    "First pet", {{1, "First pet"}, {10, "Petter"}, {100, "Multipet"}, {1000, "Pet master"}, {10000, "Pet guru"}}};
const Counter kFirstGroom{
    "First groom",
    {{1, "First groom"}, {10, "Groomer"}, {100, "Multi-groom"}, {1000, "Groom master"}, {10000, "Groom guru"}}};
const Counter kFirstWash{
    "First wash",
    {{1, "First wash"}, {10, "Washer"}, {100, "Multi-wash"}, {1000, "Wash master"}, {10000, "Wash guru"}}};
const Counter kFirstAid{
    "First aid",
    {{1, "First aid"}, {5, "Healer"}, {10, "Multi-heal"}, {50, "Shaman"}, {100, "Doctor"}, {1000, "Aesculap"}}};
const Counter kFirstForay{
    "First foray", {{1, "First foray"}, {10, "Tourist"}, {50, "Traveller"}, {100, "Fugitive"}, {1000, "Globetrotter"}}};
const Counter kFirstComeback{
    "First comeback",
    {{1, "First comeback"}, {5, "Homeboy"}, {10, "Come and go"}, {50, "Homestay"}, {100, "Hikikomori"}}};
const Counter kNoob{"Noob", {{1, "Noob"}, {5, "Player"}, {10, "Gamer"}, {50, "Global player"}, {100, "Gosu"}}};

const char* titleAt(const Counter& counter, int count) {
    // Exact match: for the can counter 5 gives "Can eater" and 6 gives null, so a count that
    // jumped from 4 to 6 would miss that title.
    for (const Rung& rung : counter.ladder)
        if (rung.count == count) return rung.title;
    return nullptr;
}

const char* combinedFoodTitle(int c) {
    static constexpr Rung ladder[] = {
        {100, "Food guru"}, {50, "Food master"}, {10, "Glutton"}, {5, "Multi-eater"}, {1, "Buffet"}};
    // Highest rung first, so the first one reached wins: 60 gives "Food master". In rising order
    // every count from 1 up would stop at "Buffet".
    for (const Rung& rung : ladder)
        if (c >= rung.count) return rung.title;
    return nullptr;
}

const Counter& counter(FoodCounter which) {
    switch (which) {
    case FoodCounter::Can: return kFirstCan;
    case FoodCounter::Snack: return kFirstSnack;
    case FoodCounter::Dry: return kFirstDry;
    case FoodCounter::Drink: break;
    }
    return kFirstDrink;
}

float healthAfterMeal(float health) {
    // The cap keeps a meal from lifting health past the limit: 20 becomes 30, 45 becomes 50 rather
    // than 55, and 70 stays 70.
    return health < kMealHealsBelow ? std::min(health + kMealHealth, kMealHealsBelow) : health;
}

bool healReached(const Medicine& m, float before, float after) {
    switch (m.heal) {
    // The cat must have been below full and the dose must have filled it. The test is for
    // equality, so `after` has to be capped at the maximum before it is passed in.
    case Heal::WhenNowFull: return before < petrules::kMaxStat && after == petrules::kMaxStat;
    case Heal::WhenWasBelowFull: return before < petrules::kMaxStat;
    case Heal::Never: break;
    }
    return false;
}

int medicineExperience(const Medicine& m, float before, float after, int price) {
    switch (m.pay) {
    case Pay::PriceShareWhileBelowFull:
        // Judged after the dose, so one that fills the cat pays nothing. Otherwise a price of 55
        // gives 0.55 * 30 = 16.5, cut to 16.
        return after < petrules::kMaxStat ? int(float(price) / 100.0f * kMedicineXpPercentOfPrice) : 0;
    // Judged before the dose, so one that fills the cat still pays.
    case Pay::FixedWhenWasBelowFull: return before < petrules::kMaxStat ? kFixedMedicineXp : 0;
    case Pay::Never: break;
    }
    return 0;
}

}  // namespace care
