#pragma once
// One page of the shop: its pad and, on the decorations and clothes pages, the category grid it hands the
// player before any list of goods.
#include <map>
#include <string>
#include <vector>

#include "app/ShopItem.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TableView.h"

class ShopCategoryView;
namespace wallsides {
enum class Move;
}

// A row of a page's list; what it shows is carried by its children's tags.
class ShopTableViewCell : public engine::TableCell {
public:
    static ShopTableViewCell* create() { return engine::create<ShopTableViewCell>(); }
    engine::NodeInfo info() const override { return {"ShopTableViewCell"}; }
};

class ShopTableView : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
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

    // The section starts of a list whose sections hold these many cells: 0 and then each running sum.
    static std::vector<int> sectionStartsFor(const std::vector<int>& sectionSizes);
    void setRoomTable();
    void setFoodTable();
    void setMedicTable();
    bool isTitleCell(int index) const;
    int getCellCount() const { return cellCount; }
    int getTableType() const { return tableType; }
    engine::TableView* getList() const;
    engine::Size getListSize() const { return listSize; }
    // Whether a tapped button still lies in the visible part of the list, and not scrolled out under the finger.
    bool checkButtonVisibility(engine::Node* node) const;
    void reloadTableView();

    // Where a cell's children stand, as fractions of the window width.
    static float cellImagePositionX();
    static float cellButtonPositionX();
    static float cellNamePositionX();
    static float cellItemTitlePositionX();
    static float cellLinePositionX();
    static float cellPriceTitlePositionX();

    int numberOfCells(engine::TableView* table) override;
    engine::Size cellSize(engine::TableView* table, int index) override;
    engine::TableCell* cellAt(engine::TableView* table, int index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    // The rooms, food and medicine pages: their cells and their buy buttons.
    static constexpr int kRoomPrice = 20000;
    static constexpr int kPictureTag = 456, kPriceTag = 457, kNameTag = 458, kBuyMenuTag = 460, kCountTag = 462,
                         kLineTag = 463, kTitleTag = 465, kPriceTitleTag = 466, kBuyButtonTag = 523;
    engine::TableCell* roomCellForTable(engine::TableCell* cell, int index);
    engine::TableCell* foodCellForTable(const ShopItem& item, engine::TableCell* cell, int index);
    engine::TableCell* medicCellForTable(const ShopItem& item, engine::TableCell* cell, int index);
    void buttonBuyRoomTapped(engine::Node* sender);
    void buttonBuyFoodTapped(engine::Node* sender);
    void buttonBuyMedicTapped(engine::Node* sender);
    void refreshButtonBuyVisibilityForCell(engine::TableView* list, int index);
    void updateItemNumberForCell(engine::TableCell* cell, const ShopItem& item, bool food);

    // The clothes page: one category's clothes, each with a button to buy it, put it on or take it off.
    // The kind of a clothes category as the achievements count it; -1 for a name that is none of the six.
    static int getClothesTypeForCategory(const std::string& name);
    void setClothesTable(const std::string& category);
    engine::TableCell* clothesCellForTable(const ShopItem& item, engine::TableCell* cell, int index);
    void buttonBuyClothesTapped(engine::Node* sender);
    void buttonEquipClothesTapped(engine::Node* sender);
    void buttonEquipOffClothesTapped(engine::Node* sender);
    const std::vector<ShopItem>& getClothesList() const { return clothesList; }
    // The decorations page: a furniture category's cells, buying, placing, and the side of a wall item.
    void setDecorationTable(const std::string& category);
    engine::TableCell* decorationCellForTable(const ShopItem& item, engine::TableCell* cell, int index);
    void buttonBuyDecoTapped(engine::Node* sender);
    void buttonEquipDecoTapped(engine::Node* sender);
    void buttonEquipOffDecoTapped(engine::Node* sender);
    void buttonRightDecoTapped(engine::Node* sender);
    void buttonLeftDecoTapped(engine::Node* sender);
    void buttonBothWallsDecoTapped(engine::Node* sender);
    void buttonRightFrontDecoTapped(engine::Node* sender);
    void buttonLeftFrontDecoTapped(engine::Node* sender);
    void buttonRightBackDecoTapped(engine::Node* sender);
    void buttonLeftBackDecoTapped(engine::Node* sender);
    // The furniture kind the achievements count a purchase of this category as.
    static int getFurnitureTypeForCategory(const std::string& name);
    const std::vector<ShopItem>& getDecorationList() const { return decorationList; }

    void onExit() override;
    engine::NodeInfo info() const override { return {"ShopTableView"}; }

private:
    void makeList();
    engine::TableCell* goodsCell(const ShopItem& item, engine::TableCell* cell, int index, bool food);
    void buyGoods(engine::Node* sender, bool food);
    // Builds a clothes cell again, when the index lies in the list shown.
    void rebuildClothesCell(int index);
    void moveDecoToSide(engine::Node* sender, wallsides::Move move);
    void rebuildCell(int index);

    std::vector<int> sectionStarts;
    int cellCount = 0;
    int tableType = 0;  // what the list shows now; 0 until a list is set up
    engine::Size listSize;
    int pageType = 0;
    float pageScale = 1;
    std::string currentCategory;
    ShopCategoryView* categoryView = nullptr;
    std::vector<ShopItem> clothesList;
    // Clothes id to the index of the cell last built for it, in the category shown now.
    std::map<int, int> clothesCellIndex;
    std::vector<ShopItem> decorationList;
    // Furniture id to the index of the cell last built for it, in the category shown.
    std::map<int, int> decorationCellIndex;
};
