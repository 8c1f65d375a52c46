#pragma once
// What the cells of the shop's lists share: their labels, the back button of the decoration and clothes lists,
// the purchase sounds, and paying for a purchase so that the coins and the goods land together.
#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class TableCell;
}  // namespace engine
class GameManager;
class ShopTableView;

namespace shopcells {

constexpr const char* kFont = "fonts/ProximaNova-Black.ttf";
constexpr const char* kBuy = "shop/buy btn.png";
constexpr const char* kBuyGrey = "shop/buy btn_gray.png";
constexpr const char* kEquip = "shop/equip btn.png";
constexpr const char* kEquipOff = "shop/equip btn off.png";
constexpr const char* kLine = "shop/line.png";
constexpr const char* kBackButton = "achievements/btn_back_brown.png";
constexpr const char* kBuyingSound = "Buying.m4a";
constexpr const char* kMovingSound = "Moving Furniture.m4a";
// A cell's menus share the home screen's touch priority; added later, they are served before it.
constexpr int kButtonPriority = 2;
constexpr int kBackMenuZ = 461;

// A cell label: the list's font at 26 points (or the size given), stroked in black.
engine::Label* label(const std::string& text, engine::Vec2 anchor, engine::Vec2 at, float size = 26);
// An item's name, wrapped in a box this many cell units wide, left-aligned and centred on the name column.
engine::Label* nameLabel(const std::string& name, float boxWidth, float size = 26);

// The back button of cell 0 in the decoration and clothes lists, which shows the category grid again.
void addBackButton(ShopTableView* page, engine::TableCell* cell);

// Plays a sound effect when effects are switched on.
void playEffect(const char* file);

// Takes the cost from the player's coins and makes the change to the goods, both reaching the store in a
// single write: the game stopping between the two can neither take the coins and give nothing nor give the
// goods for free. The change saves what it touched.
void payAndTake(int cost, const std::function<void(GameManager&)>& take);

}  // namespace shopcells
