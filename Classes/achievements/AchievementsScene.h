/*
 * Declares the achievements screen and the row its list is made of. The screen is one layer that
 * also serves as data source and delegate of its table and as delegate of its category grid, so
 * every tap and every request for a row comes back to the same object and works on the same few
 * members. Rows keep a copy of their achievement, which lets a tapped row open the popup without
 * going back to the list.
 */
#pragma once
// The screen where the player browses every achievement: the categories, one category's subcategories, and the
// list of one subcategory with each achievement's progress. A reached one opens its popup again.
#include <string>
#include <vector>

#include "achievements/AchievementItem.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TableView.h"
#include "shop/ShopCategoryView.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

// One row of the list: the badge, grey until reached, its title, description and progress.
class AchievementsCell : public engine::TableCell {
public:
    // setup finds a recycled row's children by these tags, so they must differ within a row.
    static constexpr int kPictureTag = 100, kTitleTag = 101, kDescriptionTag = 102, kProgressTag = 103;
    static constexpr int kBandTag = 104;

    static AchievementsCell* create() { return engine::create<AchievementsCell>(); }
    // required is the goal, or -1 for none; current is expected to be capped at the goal already.
    virtual void setup(AchievementItem item, int required, int current);
    AchievementItem getAchievement() const { return achievement; }
    bool isAchievementAchieved() const { return achieved; }

    // "current/required", with thousands above 9999 written as "k".
    static std::string progressText(int required, int current);
    engine::NodeInfo info() const override { return {"AchievementsCell", {}, achievement.title}; }

private:
    AchievementItem achievement;
    // Set by setup on each use of the row; cellTouched ignores rows where it is false.
    bool achieved = false;
};

class AchievementsScene : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public ShopCategoryDelegate {
public:
    static constexpr int kBackgroundTag = 100, kCloseMenuTag = 101, kTableTag = 102, kBackMenuTag = 103;
    // kBackAreaTag belongs to an item inside the back menu, not to a child of the layer.
    static constexpr int kBackAreaTag = 104, kTitleTag = 105, kPopupTag = 1200, kGridTag = 2000;
    static constexpr const char* kTitle = "Achievements";

    static engine::Scene* scene();
    static AchievementsScene* createScene();
    bool init() override;
    void onExit() override;

    void buttonCategoryOnClick(int tableType, int index, const std::string& name) override;
    void onSubcategoryClicked(const std::string& name);
    void showAllCategories();
    void updateTitle(const std::string& text);
    void backActionHandle();
    void closeActionHandle();

    bool touchBegan(engine::Touch* touch) override;
    // The device's back key leaves the whole screen from any level; only the arrow goes up one
    // level at a time.
    void backKeyPressed() override { closeActionHandle(); }

    int numberOfCells(engine::TableView* table) override;
    engine::Size cellSize(engine::TableView* table, int index) override;
    virtual engine::Size cellSizeForIndex(int index);
    engine::TableCell* cellAt(engine::TableView* table, int index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    // These three getters return null before init has created the views and again after onExit.
    ShopCategoryView* getCategoryView() const { return categoryView; }
    engine::TableView* getTableView() const { return tableView; }
    engine::Menu* getBackMenu() const { return backMenu; }
    const std::string& getCurrentCategory() const { return currentCategory; }
    const std::string& getCurrentSubcategory() const { return currentSubcategory; }
    engine::NodeInfo info() const override { return {"AchievementsScene"}; }

private:
    void addBackground();
    void addAchievementsLabel();
    void addBackButton();
    void addCloseButton();
    void addTableView();
    void addCategoryView();
    bool popupShown() const { return childByTag(kPopupTag) != nullptr; }

    ShopCategoryView* categoryView = nullptr;  // children of the layer
    // Stays set after going back from a single-subcategory list; the next category tap overwrites
    // it.
    std::string currentCategory;
    // Empty unless a list is showing, which is how backActionHandle tells the levels apart.
    std::string currentSubcategory;
    // Row index n of the table is element n here, so each change needs a reload.
    std::vector<AchievementItem> achievementItems;
    engine::TableView* tableView = nullptr;
    engine::Menu* backMenu = nullptr;
    // True when the list was opened straight from the categories, with no subcategory grid
    // between.
    bool singleSubcategory = false;
};
