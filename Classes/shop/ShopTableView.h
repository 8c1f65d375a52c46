#pragma once
// One page of the shop: its pad and, on the decorations and clothes pages, the category grid it hands the
// player before any list of goods.
#include <string>
#include <vector>

#include "app/ShopItem.h"
#include "engine/scene/Scene.h"

class ShopCategoryView;

class ShopTableView : public engine::Layer {
public:
    static constexpr int kListTag = 1301;

    static ShopTableView* create() { return engine::create<ShopTableView>(); }
    bool init() override;
    // 2 decorations, 3 food, 4 medicine, 5 clothes, 6 rooms.
    virtual void setTableType(int type);
    int getPageType() const { return pageType; }

    // The shop's grid, not owned; only the decorations and clothes pages have one.
    void setShopCategoryView(ShopCategoryView* grid) { categoryView = grid; }
    // Each time the page is shown: back to the grid, with this page's categories.
    void onAppeared();
    // A category picked in the grid: 1 furniture, 2 clothes.
    void buttonCategoryOnClick(int kind, int index, const std::string& name);
    void buttonCloseTapped(engine::Object* sender);

    // After a purchase every page shows what the player owns and can afford now.
    void refreshButtonBuyVisibility();
    void updateAllCells();

    // Category names in the order of their first entry in the catalogue; kind 1 furniture, 2 clothes.
    static std::vector<std::string> getItemNamesWithTableType(int kind);
    std::vector<ShopItem> getItemsWithTableType(int kind, const std::string& name);
    const std::string& getCurrentCategory() const { return currentCategory; }

    engine::NodeInfo info() const override { return {"ShopTableView"}; }

private:
    int pageType = 0;
    float pageScale = 1;
    std::string currentCategory;
    ShopCategoryView* categoryView = nullptr;
};
