#pragma once
// The care counters with their title ladders, and the shapes and arithmetic of what a meal, a dose and a
// grooming do to the kitten: plain tables and functions, with no screen. Which good does what is in Goods.h.
#include <initializer_list>
#include <vector>

namespace care {

// A counter in the key-value store, and the titles handed over at exactly these counts.
struct Rung {
    int count;
    const char* title;
};
struct Counter {
    const char* key;
    std::initializer_list<Rung> ladder;
};

extern const Counter kFirstFood, kFirstCan, kFirstSnack, kFirstDry, kFirstDrink, kFirstPet, kFirstGroom, kFirstWash,
    kFirstAid;
// Trips out to a place and back home.
extern const Counter kFirstForay, kFirstComeback;
// Each move of the playfulness bar.
extern const Counter kNoob;

// The title at exactly this count, or null.
const char* titleAt(const Counter& counter, int count);
// The combined ladder over the fewest meals of any kind; it fires again on every later meal.
const char* combinedFoodTitle(int fewestOfAnyKind);

enum class FoodCounter { Can, Snack, Dry, Drink };
const Counter& counter(FoodCounter which);

struct Food {
    float hungerDecrease;
    const char* sound;
    FoodCounter counter;
    int kind, variant;  // for the achievement model
};

// A meal mends a poorly cat up to half health, and leaves a healthier one alone.
float healthAfterMeal(float health);

enum class Effect { AddHealth, FullHealthAndPlay, FullPlay, FullHealth };
enum class Heal { WhenNowFull, WhenWasBelowFull, Never };
enum class Pay { PriceShareWhileBelowFull, FixedWhenWasBelowFull, Never };
struct Medicine {
    Effect effect;
    float amount;
    Heal heal;
    Pay pay;
    bool countsAsFirstAid;
};
// Whether the dose reached the heal achievement, from the health before and after it.
bool healReached(const Medicine& medicine, float before, float after);
// The experience the dose pays, from the health before and after it and the medicine's price.
int medicineExperience(const Medicine& medicine, float before, float after, int price);

}  // namespace care
