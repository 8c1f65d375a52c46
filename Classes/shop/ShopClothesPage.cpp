// The clothes page: one category of clothes at a time, each with one button that buys it, puts it on or takes
// it off. Clothes of one kind (id / 100) are worn one at a time; the home screen shows the cat wearing them.
#include <iterator>
#include <string>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/MainScreen.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"
#include "shop/ShopCells.h"
#include "shop/ShopTableView.h"

using namespace engine;

namespace {
constexpr float kPictureWidth = 80, kNameBoxWidth = 200;
}  // namespace

// The result is the name's position in kKinds, so "Neck" gives 2. An unknown name gives -1, on
// which buttonBuyClothesTapped submits no achievement; reordering the names would change the
// numbers it submits.
int ShopTableView::getClothesTypeForCategory(const std::string& name) {
    static const char* const kKinds[] = {"Head", "Glasses", "Neck", "Tail", "Body", "Feet"};
    for (int kind = 0; kind < int(std::size(kKinds)); ++kind)
        if (name == kKinds[kind]) return kind;
    return -1;
}

void ShopTableView::setClothesTable(const std::string& category) {
    tableType = 5;
    sectionStarts = {0};
    clothesList = getItemsWithTableType(ShopCategoryView::kClothes, category);
    // Has to follow the list's size, because rebuildClothesCell checks a row against it before
    // asking the table to redraw.
    cellCount = int(clothesList.size());
    // The cells recorded for another category are gone with its list.
    clothesCellIndex.clear();
}

TableCell* ShopTableView::clothesCellForTable(const ShopItem& item, TableCell* cell, int index) {
    const float W = winSize.width;
    GameManager* game = GameManager::getInstance();
    // The cell may have shown another item before, so everything in it goes first; otherwise the
    // old picture, labels and button would stay under the new ones.
    cell->removeAllChildren(true);
    // The tag is how the item travels to the tap handlers: they reach the cell through cellOf and
    // read the id from here.
    cell->setTag(item.id);
    cell->setScale(pageScale / 2);

    if (index == 0) {
        cell->addChild(shopcells::label("Price", {0, 0.5f}, {W * cellPriceTitlePositionX(), 155}), 0, kPriceTitleTag);
        cell->addChild(shopcells::label(item.category, {0, 0}, {W * cellItemTitlePositionX() + 20, 140}), 0, kTitleTag);
        cell->addChild(shopcells::backButton([this] { buttonCloseTapped(nullptr); }), shopcells::kBackMenuZ);
    }
    // Lets buttonEquipClothesTapped find the row of a piece that has to be redrawn because another
    // one was put on.
    clothesCellIndex[item.id] = index;

    Sprite* picture = Sprite::create(item.shopImage);
    picture->setAnchor({0, 0});
    const float own = picture->contentSize().width;
    // Scales by width only, so the picture keeps its proportions: one 160 wide gets 80 / 160 =
    // 0.5. A picture without width is left as it is, which avoids dividing by zero.
    if (own > 0) picture->setScale(kPictureWidth / own);
    picture->setPosition({W * cellImagePositionX() + 10, 15});
    cell->addChild(picture, 0, kPictureTag);

    // The button follows the item: buy it, put it on, or take it off.
    const bool bought = game->boughtItems.count(item.id) > 0;
    const bool worn = bought && game->equippedClothes.count(item.id) > 0;
    const bool affordable = game->money >= item.price;
    const char* normal = worn         ? shopcells::kEquip
                         : bought     ? shopcells::kEquipOff
                         : affordable ? shopcells::kBuy
                                      : shopcells::kBuyGrey;
    // For owned clothes the pressed picture is the look of the opposite state, a preview of what
    // the tap will do. Clothes not yet bought use the same picture for both.
    const char* pressed = worn ? shopcells::kEquipOff : bought ? shopcells::kEquip : normal;
    // The state is captured as it was when the cell was built, so any change to the bought or worn
    // sets needs the cell rebuilt, or the button would go on running the old action.
    auto* button = ImageItem::create(normal, pressed, [this, bought, worn](MenuItem* sender) {
        if (worn)
            buttonEquipOffClothesTapped(sender);
        else if (bought)
            buttonEquipClothesTapped(sender);
        else
            buttonBuyClothesTapped(sender);
    });
    // Coins matter only for buying; an owned piece stays usable even when the player could no
    // longer afford it.
    button->setEnabled(bought || affordable);
    button->setPosition({W * cellButtonPositionX(), 70});
    button->setTag(kBuyButtonTag);
    cell->addChild(shopcells::buttonMenu({button}), shopcells::kItemMenuZ, kBuyMenuTag);

    cell->addChild(shopcells::label(std::to_string(item.price), {0, 0}, {W * cellPriceTitlePositionX(), 55}), 0,
                   kPriceTag);
    cell->addChild(shopcells::label(item.name, {0, 0.5f}, {W * cellNamePositionX(), 67}, 26, {kNameBoxWidth, 0}), 0,
                   kNameTag);
    cell->addChild(shopcells::separator(), 0, kLineTag);
    return cell;
}

void ShopTableView::rebuildClothesCell(int index) {
    if (TableView* list = getList(); list && index >= 0 && index < cellCount) list->rebuildCell(index);
}

void ShopTableView::buttonBuyClothesTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = shopcells::cellOf(sender);
    log("buttonBuyClothesTapped %d", cell ? cell->index() : -1);
    GameManager* game = GameManager::getInstance();
    if (!cell || !game->shopItems) return;
    const ShopItem item = game->shopItems->getClothesItemWithId(cell->tag());
    // What is owned already is not paid for twice.
    if (item.id >= 0 && game->money >= item.price && !game->boughtItems.count(item.id)) {
        // The save runs inside the callback so that it falls within the held flushes, together
        // with the coins.
        shopcells::payAndTake(item.price, [&](GameManager& owner) {
            owner.boughtItems.insert(item.id);
            owner.saveBoughtClothes();
        });
        if (auto* shop = dynamic_cast<NewShopScene*>(parent())) shop->updateMoney();
        // Has to follow the payment, since the rebuilt cell reads the bought set to turn the buy
        // button into the one that puts the piece on.
        rebuildClothesCell(cell->index());
        refreshButtonBuyVisibility();
        const int kind = getClothesTypeForCategory(currentCategory);
        if (MainScreen* home = MainScreen::getInstance(); home && kind >= 0) home->submitClothesAchievement(kind);
    }
    shopcells::playBuying();
    game->saveBoughtClothes();
}

void ShopTableView::buttonEquipClothesTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = shopcells::cellOf(sender);
    if (!cell) return;
    const int id = cell->tag(), index = cell->index();
    GameManager* game = GameManager::getInstance();
    // Each id returned is a piece whose row may now show the wrong button. Ids without a recorded
    // row are passed over, and a recorded row is used only if the list still holds that id there.
    for (int other : game->updateClothesWithObjectID(id)) {
        auto recorded = clothesCellIndex.find(other);
        if (recorded == clothesCellIndex.end()) continue;
        const int at = recorded->second;
        if (at < int(clothesList.size()) && clothesList[std::size_t(at)].id == other) rebuildClothesCell(at);
    }
    log("buttonEquipClothesTapped");
    // The tapped row comes after the change to the worn set, so that its new button offers to take
    // the piece off.
    rebuildClothesCell(index);
    shopcells::playMoving();
    game->saveEquippedClothes();
    if (MainScreen* home = MainScreen::getInstance()) home->changeToDressView();
}

void ShopTableView::buttonEquipOffClothesTapped(Node* sender) {
    if (!checkButtonVisibility(sender)) return;
    TableCell* cell = shopcells::cellOf(sender);
    if (!cell) return;
    GameManager* game = GameManager::getInstance();
    // Erasing comes before the rebuild, which reads this set to choose the button. Only the tapped
    // row changes, as taking a piece off affects no other.
    game->equippedClothes.erase(cell->tag());
    log("buttonEquipOffClothesTapped");
    rebuildClothesCell(cell->index());
    game->saveEquippedClothes();
    if (MainScreen* home = MainScreen::getInstance()) home->changeToDressView();
}
