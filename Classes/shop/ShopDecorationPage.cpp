// The decorations page: a furniture category's things with their prices, one button that buys, places or takes
// off each of them, and for a bought wall item the button that shows its side and moves it to the next one. The
// page only changes the current room's sets; the home screen draws the room from them when the shop closes.
#include <string>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"
#include "shop/ShopCells.h"
#include "shop/ShopTableView.h"
#include "shop/WallSides.h"

using namespace engine;
using namespace shopcells;

namespace {

// A borrowed pointer that can be null, so the methods here test it before looking anything up.
ShopItems* catalogue() {
    return GameManager::getInstance()->shopItems.get();
}

// Long names and names with a hyphen break into two lines, at a smaller size.
float nameSize(const std::string& name) {
    // The condition covers both tests before the size is chosen: 20 characters without a hyphen
    // still get 26, while 21 characters, or a hyphen at any length, get 23.
    return name.find('-') != std::string::npos || name.size() > 20 ? 23 : 26;
}

using SideHandler = void (ShopTableView::*)(Node*);
// Turns a side button's move into the method its tap runs. The return after the switch serves only
// a value outside the listed moves, so a new move needs its own case here or it would act as
// Right.
SideHandler handlerOf(wallsides::Move move) {
    using wallsides::Move;
    switch (move) {
    case Move::Right: return &ShopTableView::buttonRightDecoTapped;
    case Move::Left: return &ShopTableView::buttonLeftDecoTapped;
    case Move::BothWalls: return &ShopTableView::buttonBothWallsDecoTapped;
    case Move::RightFront: return &ShopTableView::buttonRightFrontDecoTapped;
    case Move::LeftFront: return &ShopTableView::buttonLeftFrontDecoTapped;
    case Move::RightBack: return &ShopTableView::buttonRightBackDecoTapped;
    case Move::LeftBack: return &ShopTableView::buttonLeftBackDecoTapped;
    }
    return &ShopTableView::buttonRightDecoTapped;
}

}  // namespace

// These numbers go to the furniture achievement after a purchase. Lamps and ceiling styles share
// 0, and every name not listed falls into 3.
int ShopTableView::getFurnitureTypeForCategory(const std::string& name) {
    if (name == "Ceiling Lamps" || name == "Ceiling Styles") return 0;
    if (name == "Carpets") return 1;
    if (name == "Wallpapers") return 2;
    if (name == "Painting") return 4;
    return 3;
}

void ShopTableView::setDecorationTable(const std::string& category) {
    tableType = 2;
    sectionStarts = {0};
    cellCount = 0;
    // A category's things may be spread over several lists, so all of them are searched and
    // matched by the item's own category name.
    for (const auto& list : GameManager::getInstance()->furnitureCategoryItems)
        for (const ShopItem& item : list)
            if (item.category == category) ++cellCount;
    decorationList = getItemsWithTableType(ShopCategoryView::kFurniture, category);
    // The cells of the category shown before are gone; their indices would name other things' cells here.
    decorationCellIndex.clear();
}

void ShopTableView::rebuildCell(int index) {
    if (TableView* list = getList()) list->rebuildCell(index);
}

TableCell* ShopTableView::decorationCellForTable(const ShopItem& given, TableCell* cell, int index) {
    const float W = winSize.width;
    GameManager* game = GameManager::getInstance();
    cell->removeAllChildren(true);
    cell->setScale(pageScale / 2);

    ShopItem item = given;
    // An item with id 0 means that none was given, and the cell's tag from an earlier build names
    // the thing instead. A real id is stored in the tag, where the tap handlers read it back.
    if (item.id != 0)
        cell->setTag(item.id);
    else if (catalogue())
        item = catalogue()->getItemWithId(cell->tag());
    if (item.id <= 0) return cell;  // nothing the catalogue knows: an empty row

    if (index == 0) {
        cell->addChild(label(item.category, {0, 0}, {W * cellItemTitlePositionX() + 5, 140}));
        cell->addChild(backButton([this] { buttonCloseTapped(nullptr); }), kBackMenuZ);
    }
    // Lets buttonEquipDecoTapped find the rows of other things whose state changes when one is
    // placed.
    decorationCellIndex[item.id] = index;

    Sprite* picture = Sprite::create(item.shopImage);
    picture->setAnchor({0, 0});
    picture->setPosition({W * cellImagePositionX(), 15});
    cell->addChild(picture, 0, kPictureTag);

    std::vector<MenuItem*> buttons;
    const float buttonX = W * cellButtonPositionX();
    if (!game->boughtItems.count(item.id)) {
        const bool affordable = game->money >= item.price;
        // One picture serves both button states, because a thing that is too dear is shown grey
        // and its button disabled just below.
        const char* look = affordable ? kBuy : kBuyGrey;
        auto* buy = ImageItem::create(look, look, [this](MenuItem* sender) { buttonBuyDecoTapped(sender); });
        buy->setEnabled(affordable);
        buy->setPosition({buttonX, 70});
        buttons.push_back(buy);
    } else {
        // Taken by reference, so that writeSide further down changes the room itself and not a
        // copy.
        RoomLayout& room = game->currentRoomLayout();
        const bool placed = room[layout::kEquipItems].count(item.id) > 0;
        // The normal picture shows the present state and the pressed one the state after the tap.
        // The callback matches the state at building time, so placing or taking off has to be
        // followed by a rebuild.
        auto* equip =
            placed
                ? ImageItem::create(kEquip, kEquipOff, [this](MenuItem* sender) { buttonEquipOffDecoTapped(sender); })
                : ImageItem::create(kEquipOff, kEquip, [this](MenuItem* sender) { buttonEquipDecoTapped(sender); });
        buttons.push_back(equip);
        if (!wallsides::isWallItem(item)) {
            equip->setPosition({buttonX, 70});
        } else {
            // Moved down from 70 to 50 to leave room for the side button at 105 in the same
            // column.
            equip->setPosition({buttonX, 50});
            const auto shown = wallsides::shownButton(item);
            // All the group's side buttons are made at the same spot and at most one is visible,
            // the one whose move matches the item's present side. With no match they all stay
            // hidden.
            for (const wallsides::SideButton& side : wallsides::buttonsOf(wallsides::groupOf(item))) {
                const SideHandler handler = handlerOf(side.move);
                auto* button = ImageItem::create(side.picture, side.picture,
                                                 [this, handler](MenuItem* sender) { (this->*handler)(sender); });
                button->setTag(side.tag);
                button->setPosition({buttonX, 105});
                button->setVisible(shown && shown->move == side.move);
                buttons.push_back(button);
            }
            // The side on show is the side the room keeps, placed or not, and it is kept at once.
            wallsides::writeSide(room, item);
            // moveDecoToSide has no save of its own and relies on its rebuild ending here, so
            // removing this would lose a changed side.
            game->saveAllSets();
        }
    }
    cell->addChild(buttonMenu(buttons), kItemMenuZ, kBuyMenuTag);

    cell->addChild(label(std::to_string(item.price), {0, 0}, {W * cellPriceTitlePositionX(), 55}), 0, kPriceTag);
    cell->addChild(label(item.name, {0, 0.5f}, {W * cellNamePositionX(), 67}, nameSize(item.name), {200, 0}), 0,
                   kNameTag);
    if (index == 0) {
        // The first row is made 200 high because its headings and back button sit above the item,
        // at heights from 140 up.
        cell->setContentSize({cell->contentSize().width, 200});
        cell->addChild(label("Price", {0, 0.5f}, {W * cellPriceTitlePositionX(), 155}), 0, kPriceTitleTag);
    }
    cell->addChild(separator(), 0, kLineTag);
    return cell;
}

void ShopTableView::buttonBuyDecoTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = cellOf(sender);
    log("buttonBuyDecoTapped %d", cell ? cell->index() : -1);
    GameManager* game = GameManager::getInstance();
    if (!cell || !catalogue()) return;
    const int index = cell->index();
    // A copy, so the price paid and the id recorded stay the same through all the steps of the
    // purchase.
    const ShopItem item = catalogue()->getItemWithId(cell->tag());
    if (item.id > 0 && game->money >= item.price) {
        // Saving the bought set within the callback puts it in the same held write as the coins;
        // done after it, the two could be stored apart.
        payAndTake(item.price, [&](GameManager& owner) {
            owner.boughtItems.insert(item.id);
            owner.saveBoughtClothes();
        });
        auto* shop = dynamic_cast<NewShopScene*>(parent());
        if (shop) shop->updateMoney();
        // Runs once the id is in the bought set, so the row comes back with the button for placing
        // in place of the one for buying.
        rebuildCell(index);
        refreshButtonBuyVisibility();
        if (MainScreen* home = MainScreen::getInstance())
            home->submitFurnitureAchievement(getFurnitureTypeForCategory(currentCategory));
        // An achievement reached by the purchase has paid its reward by now.
        if (shop) shop->updateMoney();
    }
    playBuying();
    game->saveBoughtClothes();
}

void ShopTableView::buttonEquipDecoTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = cellOf(sender);
    if (!cell) return;
    const int id = cell->tag(), index = cell->index();
    GameManager* game = GameManager::getInstance();
    // The id goes into the room's set before the other things are worked out and before any row is
    // redrawn, since the rows read that set to pick their button.
    game->currentRoomLayout()[layout::kEquipItems].insert(id);
    for (int other : game->updateEquipWithObjectID(id)) {
        auto found = decorationCellIndex.find(other);
        rebuildCell(found == decorationCellIndex.end() ? 0 : found->second);
    }
    log("buttonEquipDecoTapped");
    rebuildCell(index);
    playMoving();
    game->saveAllSets();
}

void ShopTableView::buttonEquipOffDecoTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = cellOf(sender);
    if (!cell) return;
    GameManager* game = GameManager::getInstance();
    game->currentRoomLayout()[layout::kEquipItems].erase(cell->tag());
    log("buttonEquipOffDecoTapped");
    rebuildCell(cell->index());
    // Kept at once, so that a thing taken off the ceiling or the floor is not back after the game is stopped.
    game->saveAllSets();
}

// Shared by the side buttons: takes the thing out of the room, moves its slot on and redraws its
// row. The player has to place it again afterwards, as nothing here puts it back.
void ShopTableView::moveDecoToSide(Node* sender, wallsides::Move move) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = cellOf(sender);
    if (!cell || !catalogue()) return;
    const int id = cell->tag();
    GameManager::getInstance()->currentRoomLayout()[layout::kEquipItems].erase(id);
    // A reference on purpose: the new slot must land in the catalogue's own entry, so that later
    // lookups by id see the new side.
    ShopItem& entry = catalogue()->getItemWithId(id);
    if (entry.id <= 0) return;
    // Worked out from the slot the entry still holds, so it has to be read before the next line
    // overwrites it.
    const int slot = wallsides::slotAfter(move, entry);
    entry.slotIndex = slot;
    // The page's list holds items of its own apart from the catalogue. Without this the row would
    // be redrawn from the old slot and show the side just left.
    for (ShopItem& shown : decorationList)
        if (shown.id == id) shown.slotIndex = slot;
    rebuildCell(cell->index());
}

// This and the six handlers after it differ only in the move they pass on. They are separate
// methods so that handlerOf can hand each side button a plain method pointer.
void ShopTableView::buttonRightDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::Right);
}
void ShopTableView::buttonLeftDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::Left);
}
void ShopTableView::buttonBothWallsDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::BothWalls);
}
void ShopTableView::buttonRightFrontDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::RightFront);
}
void ShopTableView::buttonLeftFrontDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::LeftFront);
}
void ShopTableView::buttonRightBackDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::RightBack);
}
void ShopTableView::buttonLeftBackDecoTapped(Node* sender) {
    moveDecoToSide(sender, wallsides::Move::LeftBack);
}
