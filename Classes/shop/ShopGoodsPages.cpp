// The rooms, food and medicine pages: plain priced lists whose buy buttons spend coins on one more room, or
// one more unit of food or medicine for the home screen's menus.
#include <string>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/MainScreen.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCells.h"
#include "shop/ShopTableView.h"
#include "ui/ContinuousButton.h"

using namespace engine;
using namespace shopcells;

namespace {

constexpr const char* kCountFont = "fonts/BrownShade-export.fnt";

// Nothing owned gives an empty text, so the cell shows no number at all rather than a 0.
std::string countText(int count) {
    return count > 0 ? std::to_string(count) : "";
}

}  // namespace

// Empties the cell and builds it anew each time, unlike goodsCell, which keeps most of its parts.
// The row has no item behind it: price and limit come from constants.
TableCell* ShopTableView::roomCellForTable(TableCell* cell, int index) {
    const float W = winSize.width;
    GameManager* game = GameManager::getInstance();
    cell->removeAllChildren(true);
    cell->setScale(pageScale / 2);

    Sprite* picture = Sprite::create("shop/room icon.png");
    picture->setAnchor({0, 0});
    picture->setPosition({W * cellImagePositionX(), 15});
    cell->addChild(picture, 0, kPictureTag);

    // Only the picture tells that the coins fall short. The button is not disabled here;
    // buttonBuyRoomTapped turns the tap down itself.
    const char* look = game->money >= kRoomPrice ? kBuy : kBuyGrey;
    auto* buy = SpriteItem::create(Sprite::create(look), Sprite::create(look),
                                   [this](MenuItem* item) { buttonBuyRoomTapped(item); });
    buy->setPosition({W * cellButtonPositionX(), 70});
    cell->addChild(buttonMenu({buy}), kItemMenuZ);

    cell->addChild(label("Room", {0, 0}, {W * cellNamePositionX() + 5, 55}));
    if (index == 0) {
        cell->addChild(label("Rooms", {0, 0.5f}, {W * cellItemTitlePositionX() + 5, 155}));
        cell->addChild(label("Price", {0, 0.5f}, {W * cellPriceTitlePositionX(), 155}));
    }
    cell->addChild(label(std::to_string(kRoomPrice), {0, 0}, {W * cellPriceTitlePositionX(), 55}));
    cell->addChild(separator());

    const Size p = picture->contentSize();
    // Anchored at its right edge, so a count going from 9 to 10 grows to the left and stays on the
    // picture.
    Label* count = label("", {1, 0}, {});
    count->setPosition({picture->position().x + 0.9f * p.width * picture->scaleX() - count->contentSize().width,
                        picture->position().y + 0.07f * p.height * picture->scaleY()});
    count->setString(countText(game->numberOfRooms));
    cell->addChild(count, kCountTag, kCountTag);
    return cell;
}

TableCell* ShopTableView::foodCellForTable(const ShopItem& item, TableCell* cell, int index) {
    return goodsCell(item, cell, index, true);
}

TableCell* ShopTableView::medicCellForTable(const ShopItem& item, TableCell* cell, int index) {
    return goodsCell(item, cell, index, false);
}

// Works on new and reused cells alike. Headings and picture depend on the row and are replaced
// every time, while the count, button, price, name and line are found by tag, made only if absent,
// and then given the new item's values.
TableCell* ShopTableView::goodsCell(const ShopItem& item, TableCell* cell, int index, bool food) {
    const float W = winSize.width;
    GameManager* game = GameManager::getInstance();
    // A reused cell may have been a heading row before, so its headings go even when this row will
    // have none.
    cell->removeChildByTag(kTitleTag, true);
    while (cell->childByTag(kPriceTitleTag)) cell->removeChildByTag(kPriceTitleTag, true);
    cell->removeChildByTag(kPictureTag, true);
    // Must be set before updateItemNumberForCell runs, which counts medicine by the cell's tag,
    // and the buy handlers look the item up by it too.
    cell->setTag(item.id);
    cell->setScale(pageScale / 2);

    if (food) {
        if (index == 0)
            cell->addChild(label("Price", {0, 0.5f}, {W * cellPriceTitlePositionX(), 155}), 0, kPriceTitleTag);
        // Food of several categories shares one list, so a category heading can appear on later
        // rows as well, while the price heading stands on the first row only.
        if (isTitleCell(index))
            cell->addChild(label(item.category, {0, 0}, {W * cellItemTitlePositionX() + 5, 140}), 0, kTitleTag);
    } else if (index == 0) {
        cell->addChild(label("Medicine", {0, 0.5f}, {W * cellItemTitlePositionX() + 5, 155}), 0, kTitleTag);
        cell->addChild(label("Price", {0, 0.5f}, {W * cellPriceTitlePositionX(), 155}), 0, kPriceTitleTag);
    }

    Sprite* picture = Sprite::create(item.shopImage);
    picture->setAnchor({0, 0});
    picture->setPosition({W * cellImagePositionX(), 15});
    cell->addChild(picture, 0, kPictureTag);

    auto* count = dynamic_cast<BitmapLabel*>(cell->childByTag(kCountTag));
    if (!count) {
        count = BitmapLabel::create("", kCountFont, 0, TextAlign::Right);
        count->setAnchor({1, 0});
        const Size p = picture->contentSize();
        count->setPosition({picture->position().x + 0.92f * p.width * picture->scaleX() - count->contentSize().width,
                            picture->position().y + 0.05f * p.height * picture->scaleY()});
        cell->addChild(count, kCountTag, kCountTag);
    }
    updateItemNumberForCell(cell, item, food);

    auto* menu = dynamic_cast<Menu*>(cell->childByTag(kBuyMenuTag));
    if (!menu) {
        // The handler is kept for the cell's whole life and remembers only whether it sells food.
        // The item is read from the tag at each tap, so reuse for another item works, but a cell
        // made for food must not be reused for medicine.
        auto* buy = ContinuousButton::create(Sprite::create(kBuy), Sprite::create(kBuyGrey), Sprite::create(kBuyGrey),
                                             [this, food](MenuItem* sender) {
                                                 if (food)
                                                     buttonBuyFoodTapped(sender);
                                                 else
                                                     buttonBuyMedicTapped(sender);
                                             });
        buy->setPosition({W * cellButtonPositionX(), 70});
        buy->setTag(kBuyButtonTag);
        menu = buttonMenu({buy});
        cell->addChild(menu, kItemMenuZ, kBuyMenuTag);
    }
    // Set on every build, because a reused button still has the state that fitted its former item
    // and the coins of that time.
    if (auto* buy = dynamic_cast<ContinuousButton*>(menu->childByTag(kBuyButtonTag)))
        buy->setEnabled(game->money >= item.price);

    auto* price = dynamic_cast<Label*>(cell->childByTag(kPriceTag));
    if (!price) {
        price = label("", {0, 0}, {W * cellPriceTitlePositionX(), 55});
        cell->addChild(price, 0, kPriceTag);
    }
    price->setString(std::to_string(item.price));

    auto* name = dynamic_cast<Label*>(cell->childByTag(kNameTag));
    if (!name) {
        name = Label::create("", kFont, 26, {150, 0}, TextAlign::Left, VerticalAlign::Center);
        name->enableStroke({0, 0, 0, 255}, 1);
        name->setAnchor({0, 0.5f});
        name->setPosition({W * cellNamePositionX(), 67});
        cell->addChild(name, 0, kNameTag);
    }
    name->setString(item.name);

    if (!cell->childByTag(kLineTag)) cell->addChild(separator(), 0, kLineTag);
    return cell;
}

// Brings one row's buy button in line with the coins without rebuilding the row. Rows that are not
// shown have no cell and are skipped; goodsCell sets their button when it builds them.
void ShopTableView::refreshButtonBuyVisibilityForCell(TableView* list, int index) {
    TableCell* cell = list ? list->shownCell(index) : nullptr;
    GameManager* game = GameManager::getInstance();
    if (!cell || !game->shopItems) return;
    // The tag does not say which kind it belongs to, so food is asked first and medicine only when
    // food answers with a negative id.
    ShopItem item = game->shopItems->getFoodItemWithId(cell->tag());
    if (item.id < 0) item = game->shopItems->getMedicItemWithId(cell->tag());
    if (item.id <= 0) return;
    auto* menu = dynamic_cast<Menu*>(cell->childByTag(kBuyMenuTag));
    auto* buy = menu ? dynamic_cast<ContinuousButton*>(menu->childByTag(kBuyButtonTag)) : nullptr;
    if (buy) buy->setEnabled(game->money >= item.price);
}

void ShopTableView::updateItemNumberForCell(TableCell* cell, const ShopItem& item, bool food) {
    if (!cell) return;
    GameManager* game = GameManager::getInstance();
    // Each unit bought is its own entry under the same id, so three purchases of one food count as
    // 3.
    const int count = food ? int(game->boughtFood.count(item.id)) : int(game->boughtMedicine.count(cell->tag()));
    if (auto* label = dynamic_cast<BitmapLabel*>(cell->childByTag(kCountTag))) label->setString(countText(count));
}

void ShopTableView::buttonBuyRoomTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = cellOf(sender);
    log("buttonBuyRoomTapped %d", cell ? cell->index() : -1);
    GameManager* game = GameManager::getInstance();
    // Turned down before anything is paid, both for too few coins and when the player already has
    // the greatest number of rooms.
    if (game->money < kRoomPrice || game->numberOfRooms >= GameManager::kMaxRooms) return;
    payAndTake(kRoomPrice, [](GameManager& owner) {
        // Fills up missing layouts first, so that the new one lands at the index equal to the old
        // room count. With 3 rooms and 1 stored layout, the list grows to 3, the new layout
        // becomes index 3, the current room is 3 and the count 4.
        if (owner.roomLayouts.size() < std::size_t(owner.numberOfRooms))
            owner.roomLayouts.resize(std::size_t(owner.numberOfRooms));
        owner.roomLayouts.emplace_back();
        // Has to come before the count goes up: the old count is the new room's index, as rooms
        // are numbered from 0.
        owner.currentRoom = owner.numberOfRooms;
        ++owner.numberOfRooms;
        owner.saveAllSets();
    });
    if (auto* shop = dynamic_cast<NewShopScene*>(parent())) shop->updateMoney();
    playBuying();
    refreshButtonBuyVisibility();
}

void ShopTableView::buttonBuyFoodTapped(Node* sender) {
    buyGoods(sender, true);
}

void ShopTableView::buttonBuyMedicTapped(Node* sender) {
    buyGoods(sender, false);
}

void ShopTableView::buyGoods(Node* sender, bool food) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = cellOf(sender);
    log(food ? "buttonBuyFoodTapped %d" : "buttonBuyMedicTapped %d", cell ? cell->index() : -1);
    GameManager* game = GameManager::getInstance();
    if (!cell || !game->shopItems) return;
    const ShopItem item =
        food ? game->shopItems->getFoodItemWithId(cell->tag()) : game->shopItems->getMedicItemWithId(cell->tag());
    if (item.id > 0 && game->money >= item.price) {
        // Goods and their save belong in the callback, so that coins and the new unit reach the
        // store in one write.
        payAndTake(item.price, [&](GameManager& owner) {
            if (food) {
                owner.boughtFood.insert(item.id);
                owner.saveBoughtFood();
            } else {
                owner.boughtMedicine.insert(item.id);
                owner.saveBoughtMedicine();
            }
        });
        if (auto* shop = dynamic_cast<NewShopScene*>(parent())) shop->updateMoney();
        // Only the number changes in place. The cell and the button being tapped stay as they are,
        // since food and medicine can be bought again and again from the same row.
        updateItemNumberForCell(cell, item, food);
        // The home screen's menus show what is owned, so the one for the bought kind is brought up
        // to date at once, if that screen exists.
        if (MainScreen* home = MainScreen::getInstance()) {
            if (food)
                home->updateFoodMenu();
            else
                home->updateMedicineMenu();
        }
        // The coins have gone down, so things that were within reach a moment ago may now be too
        // dear.
        refreshButtonBuyVisibility();
    }
    playBuying();
}
