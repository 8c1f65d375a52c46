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

// A meal mends a poorly cat a few points at a time up to half health, and leaves a healthier one alone.
constexpr float kMealHealsBelow = 50, kMealHealth = 10;
float healthAfterMeal(float health);
// A meal that leaves the cat still a little hungry pays a tenth of its price in experience, in whole points.
constexpr int kMealPriceShare = 10;
inline int mealExperience(int price) {
    return price / kMealPriceShare;
}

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
// The experience the dose pays, from the health before and after it and the medicine's price: while the cat is
// still below full health, this percentage of the price; or a fixed sum when it was below full health before.
constexpr float kMedicineXpPercentOfPrice = 30;
constexpr int kFixedMedicineXp = 200;
int medicineExperience(const Medicine& medicine, float before, float after, int price);

// A comb or a wash, whichever: the health it gives, the playfulness it costs, and the coin it pays back once its
// price is paid.
constexpr float kGroomHealth = 30, kGroomPlayfulCost = 1, kGroomCoinBack = 1;

}  // namespace care
