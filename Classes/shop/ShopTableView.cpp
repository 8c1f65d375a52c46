#include "shop/ShopTableView.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/render/Sprite.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"

using namespace engine;

namespace {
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
    pageScale = std::min(W / 320, H / 480);
    auto* pad = Sprite::create(isTallScreen() ? "shop/pad ip5.png" : "shop/pad.png");
    pad->setAnchor({0.5f, 0.5f});
    pad->setPosition({W / 2, H / 2});
    pad->setScale(pageScale / 2);
    addChild(pad, 0);
    return true;
}

void ShopTableView::setTableType(int type) {
    pageType = type;
}

void ShopTableView::onAppeared() {
    if (!categoryView) return;
    categoryView->setVisible(true);
    removeChildByTag(kListTag, true);
    const int kind = pageType == 2 ? ShopCategoryView::kFurniture : ShopCategoryView::kClothes;
    categoryView->setTableType(kind);
    categoryView->updateWithItems(getItemNamesWithTableType(kind));
}

void ShopTableView::buttonCategoryOnClick(int kind, int, const std::string& name) {
    getItemsWithTableType(kind, name);
    if (categoryView) categoryView->setVisible(false);
}

void ShopTableView::buttonCloseTapped(Object*) {
    if (!categoryView) return;
    categoryView->setVisible(true);
    removeChildByTag(kListTag, true);
}

void ShopTableView::refreshButtonBuyVisibility() {
    if (auto* shop = dynamic_cast<NewShopScene*>(parent())) shop->updateAllTables();
}

void ShopTableView::updateAllCells() {}

std::vector<std::string> ShopTableView::getItemNamesWithTableType(int kind) {
    std::vector<std::string> names;
    if (const auto* items = catalogueOf(kind))
        for (const ShopItem& item : *items)
            if (std::find(names.begin(), names.end(), item.category) == names.end()) names.push_back(item.category);
    return names;
}

std::vector<ShopItem> ShopTableView::getItemsWithTableType(int kind, const std::string& name) {
    currentCategory = name;
    std::vector<ShopItem> found;
    if (const auto* items = catalogueOf(kind))
        std::copy_if(items->begin(), items->end(), std::back_inserter(found),
                     [&](const ShopItem& item) { return item.category == name; });
    return found;
}
