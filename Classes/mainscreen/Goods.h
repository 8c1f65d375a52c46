#pragma once
// Every food and medicine the kitten can be given, one row each: its catalogue id, its button in the bottom
// menu and what a unit does. The grooming tools beside them are paid in coins at each use and never owned.
// The shop sells whatever the catalogue holds; these rows are what a bought unit is for at home.
#include <span>
#include <variant>

#include "mainscreen/CareRules.h"

namespace goods {

// Catalogue ids (shop_prod.xml): the name of a good everywhere, and the value the keeper's boughtFood and
// boughtMedicine hold once for each unit owned.
enum Id : int {
    kPlaster = 131,
    kFirstAidKit = 132,
    kSyrup = 133,
    kVitaDrink = 134,
    kPowerBooster = 135,
    kMagicPotion = 136,
    kWater = 137,
    kMilk = 138,
    kChicken = 139,
    kFishCan = 140,
    kCheese = 141,
    kCatnip = 142,
    kDryFood = 143,
};

// Where a good's button sits: in one of the food drop-down's rows (dry food is that drop-down's own item) or in
// the medicine grid of the pet drop-down.
enum class Row { Canned, Snacks, DryFood, Drink, Medicine };

// Normal and pressed pictures; the pressed one also shows a good the player has none of. Sheet frames, unless
// they are loose files, which the menu centres on their item.
struct Pictures {
    const char* normal;
    const char* pressed;
    bool file = false;
};

struct Good {
    Id id;
    int tag;  // its button's node tag
    Row row;
    Pictures pictures;
    std::variant<care::Food, care::Medicine> does;

    bool isFood() const { return std::holds_alternative<care::Food>(does); }
    const care::Food* meal() const { return std::get_if<care::Food>(&does); }
    const care::Medicine* dose() const { return std::get_if<care::Medicine>(&does); }
};

// Every good, in the order of their buttons within each row.
std::span<const Good> all();
// The row of a good, or null.
const Good* withId(int id);
// The good whose button has this tag, or null.
const Good* withTag(int tag);

// A grooming tool: its button in the pet drop-down's groom row, the coins a use costs, the experience it pays
// and the counter it adds to.
struct Tool {
    int tag;
    const char* picture;  // "name.png", pressed "name1.png"
    int cost, experience;
    const care::Counter& counter;
};
extern const Tool kComb, kWash;
// The tool whose button has this tag; anything else is the comb.
const Tool& toolWithTag(int tag);

}  // namespace goods
