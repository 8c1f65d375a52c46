#pragma once
// A grid of up to 20 captioned icons, one for each category, from which the player picks one. The shop shows
// its furniture and clothes categories in it, the achievements screen its categories and their subcategories.
// It takes no touches of its own: its owner hands it where each touch begins.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

// Told of a picked icon: the grid's table type, the slot and the name shown in it.
class ShopCategoryDelegate {
public:
    virtual void buttonCategoryOnClick(int tableType, int index, const std::string& name) = 0;

protected:
    ~ShopCategoryDelegate() = default;
};

class ShopCategoryView : public engine::Layer {
public:
    static constexpr int kSlots = 20;
    static constexpr int kIconTag = 100, kBackingTag = 200, kCaptionTag = 300;
    // What the names are: furniture or clothes categories, achievement categories, or kAchievementSubcategories
    // plus a category's index for its subcategories.
    static constexpr int kFurniture = 1, kClothes = 2, kAchievementCategories = 11, kAchievementSubcategories = 30;

    static ShopCategoryView* create() { return create(4); }
    static ShopCategoryView* create(int columns);
    bool init() override { return engine::Layer::init(); }
    virtual bool generalInit(int columns);
    virtual void updateWithItems(std::vector<std::string> names);

    static std::string getIconAtPos(int type, int position);
    void setTableType(int type) { tableType = type; }
    int getTableType() const { return tableType; }
    void setDelegate(ShopCategoryDelegate* receiver) { delegate = receiver; }
    // A touch location in window points; true when it picked a shown icon.
    bool handleTouchEvent(engine::Vec2 point);
    void menuButtonHandle(engine::Node* sender);

    const std::vector<std::string>& getNames() const { return names; }
    const std::vector<engine::Sprite*>& getIcons() const { return icons; }
    engine::NodeInfo info() const override { return {"ShopCategoryView"}; }

private:
    int columns = 4;
    int tableType = 0;
    std::vector<std::string> names;
    std::vector<engine::Sprite*> icons;  // children of the grid
    ShopCategoryDelegate* delegate = nullptr;
};
