/*
 * Builds one shop page: a pad picture, a scrolling list of goods and, where a category grid is
 * set, the switch between grid and list. For food, medicine and rooms, setTableType has a set-up
 * method fill tableType, sectionStarts and cellCount, then calls makeList, whose table calls back
 * into numberOfCells, cellSize and cellAt and so reads those fields. Decorations and clothes wait
 * for buttonCategoryOnClick. pageType holds the page asked for and tableType what the list shows,
 * so the two can differ until a category is picked.
 */
#include "shop/ShopTableView.h"

#include <algorithm>
#include <optional>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"

using namespace engine;

namespace {
// Null means no catalogue is loaded or the kind has no list here, so callers must test it. The
// pointer leads into the game's own list and is not a copy.
const std::vector<ShopItem>* catalogueOf(int kind) {
    GameManager* game = GameManager::getInstance();
    if (!game->shopItems) return nullptr;
    if (kind == ShopCategoryView::kFurniture) return &game->shopItems->list(kAllFurniture);
    if (kind == ShopCategoryView::kClothes) return &game->shopItems->list(kAllClothes);
    return nullptr;
}
}  // namespace

bool ShopTableView::init() {
    if (!Layer::init()) return false;
    const float W = winSize.width, H = winSize.height;
    // The smaller ratio makes the 320 by 480 design fit both ways: a 320 by 568 window gives
    // min(1, 1.18) = 1. Row heights use this factor too.
    pageScale = std::min(W / 320, H / 480);
    auto* pad = Sprite::create(isTallScreen() ? "shop/pad ip5.png" : "shop/pad.png");
    pad->setAnchor({0.5f, 0.5f});
    pad->setPosition({W / 2, H / 2});
    pad->setScale(pageScale / 2);
    addChild(pad, 0);
    return true;
}

void ShopTableView::setTableType(int type) {
    // Stored before the switch because onAppeared picks the category kind from it, also for the
    // pages that return early below.
    pageType = type;
    switch (type) {
    case 3: setFoodTable(); break;
    case 4: setMedicTable(); break;
    case 6: setRoomTable(); break;
    default: return;  // decorations and clothes make their list when a category is picked
    }
    makeList();
}

std::vector<int> ShopTableView::sectionStartsFor(const std::vector<int>& sectionSizes) {
    // Sizes 3 and 2 give {0, 3, 5}: cells 0 and 3 open a section, and the last entry is the total,
    // which setFoodTable takes as its cell count. An empty section repeats its start.
    std::vector<int> starts{0};
    for (int size : sectionSizes) starts.push_back(starts.back() + size);
    return starts;
}

void ShopTableView::setRoomTable() {
    tableType = 6;
    sectionStarts = {0};
    cellCount = 1;
}

void ShopTableView::setFoodTable() {
    tableType = 3;
    std::vector<int> sizes;
    for (const auto& category : GameManager::getInstance()->foodCategoryItems) sizes.push_back(int(category.size()));
    sectionStarts = sectionStartsFor(sizes);
    cellCount = sectionStarts.back();
}

void ShopTableView::setMedicTable() {
    tableType = 4;
    sectionStarts = {0};
    GameManager* game = GameManager::getInstance();
    cellCount = game->shopItems ? int(game->shopItems->list(kMedicine).size()) : 0;
}

bool ShopTableView::isTitleCell(int index) const {
    return std::find(sectionStarts.begin(), sectionStarts.end(), index) != sectionStarts.end();
}

TableView* ShopTableView::getList() const {
    return dynamic_cast<TableView*>(childByTag(kListTag));
}

void ShopTableView::makeList() {
    const float W = winSize.width, H = winSize.height;
    const bool wide = W == 768 || W == 1536;
    // Both figures are multiplied by unit below: reduction is the height taken from the window,
    // bottom the gap under the list. On a phone that is not tall, 305 - 145 leaves 160 units above
    // it.
    const float reduction = wide ? (H > 1024 ? 640.f : 320.f) : (isTallScreen() ? 364.f : 305.f);
    const float bottom = wide ? (H > 1024 ? 308.f : 155.f) : (isTallScreen() ? 179.f : 145.f);
    // The high-density tablet's figures are already in its own points (twice the small tablet's); stretched
    // once more by the screen-fit factor the list would cover only the middle third of the pad.
    const float unit = wide && H > 1024 ? H / 2048 : SCALE_Y;
    // The old list has to go first, or getList could find it by the shared tag in place of the new
    // one.
    removeChildByTag(kListTag, true);
    listSize = {W, H - reduction * unit};
    TableView* list = TableView::create(this, listSize);
    list->setDelegate(this);
    list->setFillOrder(FillOrder::TopDown);
    list->setPosition({0, bottom * unit});
    addChild(list, 2000, kListTag);
    list->reload();
}

int ShopTableView::numberOfCells(TableView*) {
    return cellCount;
}

Size ShopTableView::cellSize(TableView*, int index) {
    float units = 140;
    // Heights are halved design units: at pageScale 1 a plain row is 70 points, a section's first
    // row 90, and the first row of decorations or clothes 100. Later clothes rows are always
    // plain.
    if ((tableType == 2 || tableType == 5) && index == 0)
        units = 200;
    else if (tableType != 5 && isTitleCell(index))
        units = 180;
    return {winSize.width, pageScale * units / 2};
}

TableCell* ShopTableView::cellAt(TableView* table, int index) {
    TableCell* cell = table->reusableCell();
    if (!cell) cell = ShopTableViewCell::create();
    GameManager* game = GameManager::getInstance();
    // The index counts through the whole list, across sections. The result is a copy, or nothing
    // when the catalogue is missing or the index is out of range; the cell is then returned
    // without a builder having filled it.
    auto entry = [&](int list) -> std::optional<ShopItem> {
        if (!game->shopItems || index < 0 || index >= int(game->shopItems->list(list).size())) return std::nullopt;
        return game->shopItems->list(list)[std::size_t(index)];
    };
    switch (tableType) {
    case 3:
        if (auto item = entry(kAllFood)) return foodCellForTable(*item, cell, index);
        break;
    case 4:
        if (auto item = entry(kMedicine)) return medicCellForTable(*item, cell, index);
        break;
    case 5:
        if (index >= 0 && index < int(clothesList.size())) return clothesCellForTable(clothesList[index], cell, index);
        break;
    case 2:
        if (index >= 0 && index < int(decorationList.size()))
            return decorationCellForTable(decorationList[std::size_t(index)], cell, index);
        break;
    case 6: return roomCellForTable(cell, index);
    default: break;
    }
    return cell;
}

void ShopTableView::cellTouched(TableView*, TableCell* cell) {
    log("cell touched at index: %i", cell ? cell->index() : -1);
}

bool ShopTableView::checkButtonVisibility(Node* node) const {
    const TableView* list = getList();
    if (!node || !list) return false;
    // One point on the node's left edge stands for the whole button, so a partly hidden button
    // counts as visible while that point lies inside the list's frame.
    const Vec2 point = node->toWorldSpace({0, node->contentSize().height * 0.5f * node->scaleY()});
    const Vec2 origin = list->parent() ? list->parent()->toWorldSpace(list->position()) : list->position();
    return Rect{origin, listSize}.contains(point);
}

void ShopTableView::reloadTableView() {
    TableView* list = getList();
    if (!list) return;
    for (int i = 0; i < cellCount; ++i) {
        // Food and medicine cells only switch their buy button, so that one held down keeps repeating.
        if (tableType == 3 || tableType == 4)
            refreshButtonBuyVisibilityForCell(list, i);
        else
            list->rebuildCell(i);
    }
}

void ShopTableView::onExit() {
    // Leaving the screen writes the rooms and what was bought, whichever page was shown.
    GameManager::getInstance()->saveAllSets();
    Layer::onExit();
}

namespace {
bool wideWindow() {
    return winSize.width == 768 || winSize.width == 1536;
}
// A column: its place on the 640-unit phone design, and on tablets of high and of plain density.
float column(float phone, float tallTablet, float tablet) {
    if (!wideWindow()) return phone / SCALE_X;
    return winSize.height > 1024 ? tallTablet : tablet;
}
}  // namespace

float ShopTableView::cellImagePositionX() {
    return column(0.08f, 0.053f, 0.103f);
}
float ShopTableView::cellButtonPositionX() {
    return column(0.84f, 0.38f, 0.75f);
}
float ShopTableView::cellNamePositionX() {
    return column(0.265f, 0.13f, 0.26f);
}
float ShopTableView::cellItemTitlePositionX() {
    return column(0.06f, 0.05f, 0.1f);
}
float ShopTableView::cellLinePositionX() {
    return column(0.5f, 0.235f, 0.475f);
}
float ShopTableView::cellPriceTitlePositionX() {
    return column(0.62f, 0.275f, 0.55f);
}

void ShopTableView::onAppeared() {
    // Pages without a grid keep the list they have; the others drop theirs, so each showing begins
    // with the categories.
    if (!categoryView) return;
    categoryView->setVisible(true);
    removeChildByTag(kListTag, true);
    const int kind = pageType == 2 ? ShopCategoryView::kFurniture : ShopCategoryView::kClothes;
    categoryView->setTableType(kind);
    categoryView->updateWithItems(getItemNamesWithTableType(kind));
}

void ShopTableView::buttonCategoryOnClick(int kind, int, const std::string& name) {
    // The category is set up before makeList runs, because the new table reads its cell count and
    // rows from this object's fields.
    if (kind == ShopCategoryView::kClothes)
        setClothesTable(name);
    else if (kind == ShopCategoryView::kFurniture)
        setDecorationTable(name);
    else
        getItemsWithTableType(kind, name);
    if (categoryView) categoryView->setVisible(false);
    // The cells of a category come with its builders; the list is made fresh for each category.
    makeList();
}

void ShopTableView::buttonCloseTapped(Object*) {
    if (!categoryView) return;
    categoryView->setVisible(true);
    removeChildByTag(kListTag, true);
}

void ShopTableView::refreshButtonBuyVisibility() {
    if (auto* shop = dynamic_cast<NewShopScene*>(parent())) shop->updateAllTables();
}

void ShopTableView::updateAllCells() {
    reloadTableView();
}

std::vector<std::string> ShopTableView::getItemNamesWithTableType(int kind) {
    std::vector<std::string> names;
    if (const auto* items = catalogueOf(kind))
        for (const ShopItem& item : *items)
            if (std::find(names.begin(), names.end(), item.category) == names.end()) names.push_back(item.category);
    return names;
}

std::vector<ShopItem> ShopTableView::getItemsWithTableType(int kind, const std::string& name) {
    // The name is remembered even when nothing matches; the items returned are copies.
    currentCategory = name;
    std::vector<ShopItem> found;
    if (const auto* items = catalogueOf(kind))
        std::copy_if(items->begin(), items->end(), std::back_inserter(found),
                     [&](const ShopItem& item) { return item.category == name; });
    return found;
}
