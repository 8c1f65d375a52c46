#pragma once
// What the shop's list cells have in common: their labels, separator and button menus, the back button of the
// category lists, the purchase and moving sounds, and the purchase that lands whole or not at all.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
class Sprite;
class TableCell;
}  // namespace engine
class GameManager;

namespace shopcells {

constexpr const char* kFont = "fonts/ProximaNova-Black.ttf";
constexpr const char* kBuy = "shop/buy btn.png";
constexpr const char* kBuyGrey = "shop/buy btn_gray.png";
constexpr const char* kEquip = "shop/equip btn.png";
constexpr const char* kEquipOff = "shop/equip btn off.png";
constexpr const char* kLine = "shop/line.png";
constexpr const char* kBack = "achievements/btn_back_brown.png";
constexpr int kButtonPriority = 2;
constexpr int kItemMenuZ = 460, kBackMenuZ = 461;

// A cell's text: black-stroked, at the given anchor and place in the cell's units. A box lays it out in lines.
engine::Label* label(const std::string& text, engine::Vec2 anchor, engine::Vec2 at, float size = 26,
                     engine::Size box = {});
// The line under a cell.
engine::Sprite* separator();
// A menu at the cell's origin holding a cell's buttons, served at the home screen's priority.
engine::Menu* buttonMenu(const std::vector<engine::MenuItem*>& items);
// The back button over the first cell of a category list, in a menu of its own, sized and placed for the window.
engine::Menu* backButton(std::function<void()> back);
// The cell whose button menu holds the button, or null.
engine::TableCell* cellOf(engine::Node* button);

// Each plays only while sound effects are on.
void playBuying();
void playMoving();

// Takes the cost from the coins and makes the change to the goods, both going to the store in one write, so that
// the game stopping in between can neither take the coins and give nothing nor give the goods for free.
void payAndTake(int cost, const std::function<void(GameManager&)>& take);

}  // namespace shopcells
