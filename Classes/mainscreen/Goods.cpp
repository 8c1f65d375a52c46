#include "mainscreen/Goods.h"

namespace goods {

namespace {

using care::Effect;
using care::Food;
using care::FoodCounter;
using care::Heal;
using care::Medicine;
using care::Pay;

constexpr const char* kCrunch = "KittenEating1.mp3";
constexpr const char* kLap = "Kitty_milk eating.m4a";

// A meal (Food): the hunger it takes away, the sound of eating it, its counter, and its kind and variant for the
// achievements; every meal also mends a poorly cat a little (care::healthAfterMeal). A dose (Medicine): what it
// does to health and playfulness, and by how much, when it reaches the heal achievement, what experience it
// pays, and whether it counts as first aid; every dose first cures the sickness.
constexpr Good kGoods[] = {
    {kFishCan, 20002, Row::Canned, {"fish can.png", "fish can1.png"}, Food{25, kCrunch, FoodCounter::Can, 4, 0}},
    {kChicken, 20003, Row::Canned, {"chicken.png", "chicken1.png"}, Food{25, kCrunch, FoodCounter::Can, 4, 1}},
    {kCheese, 20010, Row::Snacks, {"cheese.png", "cheese1.png"}, Food{35, kCrunch, FoodCounter::Snack, 3, 0}},
    {kCatnip, 20005, Row::Snacks, {"catnip.png", "catnip1.png"}, Food{35, kCrunch, FoodCounter::Snack, 3, 1}},
    {kDryFood, 20006, Row::DryFood, {"dryfood.png", "dryfood1.png"}, Food{35, kLap, FoodCounter::Dry, 2, 0}},
    {kMilk, 20008, Row::Drink, {"milk.png", "milk1.png"}, Food{10, kLap, FoodCounter::Drink, 1, 0}},
    {kWater, 20009, Row::Drink, {"water.png", "water1.png"}, Food{10, kLap, FoodCounter::Drink, 1, 1}},

    {kPlaster,
     20018,
     Row::Medicine,
     {"medicine20003.png", "medicine20006.png"},
     Medicine{Effect::AddHealth, 10, Heal::WhenNowFull, Pay::PriceShareWhileBelowFull, true}},
    {kSyrup,
     20019,
     Row::Medicine,
     {"medicine20004.png", "medicine20007.png"},
     Medicine{Effect::AddHealth, 50, Heal::WhenNowFull, Pay::PriceShareWhileBelowFull, true}},
    {kMagicPotion,
     20020,
     Row::Medicine,
     {"medicine20005.png", "medicine20008.png"},
     Medicine{Effect::FullHealthAndPlay, 0, Heal::WhenWasBelowFull, Pay::FixedWhenWasBelowFull, true}},
    {kPowerBooster,
     20118,
     Row::Medicine,
     {"medicine_buttons/power booster.png", "medicine_buttons/power booster bw.png", true},
     Medicine{Effect::FullPlay, 0, Heal::Never, Pay::Never, false}},
    {kVitaDrink,
     20119,
     Row::Medicine,
     {"medicine_buttons/vita drink.png", "medicine_buttons/vita drink bw.png", true},
     Medicine{Effect::FullHealth, 0, Heal::WhenWasBelowFull, Pay::Never, false}},
    {kFirstAidKit,
     20120,
     Row::Medicine,
     {"medicine_buttons/first aid kit.png", "medicine_buttons/first aid kit bw.png", true},
     Medicine{Effect::AddHealth, 20, Heal::WhenNowFull, Pay::Never, false}},
};

}  // namespace

const Tool kComb{20016, "comb", 100, 5, care::kFirstGroom};
const Tool kWash{20017, "wash", 150, 10, care::kFirstWash};

std::span<const Good> all() {
    return kGoods;
}

const Good* withId(int id) {
    for (const Good& good : kGoods)
        if (good.id == id) return &good;
    return nullptr;
}

const Good* withTag(int tag) {
    for (const Good& good : kGoods)
        if (good.tag == tag) return &good;
    return nullptr;
}

const Tool& toolWithTag(int tag) {
    return tag == kWash.tag ? kWash : kComb;
}

}  // namespace goods
