#pragma once
// Menus that the screens share: one that lays its items out row by row, one that lives in a scroll view and
// takes only the touches inside the view's window, and one drawn only in the middle band of the window.
#include <vector>

#include "engine/widgets/Menu.h"

class MenuExtension : public engine::Menu {
public:
    static MenuExtension* create() { return engine::create<MenuExtension>(std::vector<engine::MenuItem*>{}); }
    static MenuExtension* create(std::vector<engine::MenuItem*> items) {
        return engine::create<MenuExtension>(std::move(items));
    }
    // Items fill rows left to right from `start`, rows going downwards; each item steps by its own size.
    virtual void alignByRows(int perRow, engine::Vec2 start, float padding);
};

class MenuForScrollViewEx : public engine::Menu {
public:
    static MenuForScrollViewEx* create(std::vector<engine::MenuItem*> items = {}) {
        return engine::create<MenuForScrollViewEx>(std::move(items));
    }
    // rows[i] items in row i, spread evenly over the menu's width; the block of rows is centred on its origin.
    void alignItemsInColumnsWithArray(const std::vector<int>& rows, float padding);
    // Touches outside this window rectangle are refused; an empty one accepts all.
    void setValidTouchRectInWorldSpace(engine::Rect rect) { validTouchRect = rect; }
    engine::Rect getValidTouchRect() const { return validTouchRect; }

    bool touchBegan(engine::Touch* touch) override;

private:
    engine::Rect validTouchRect;
};

// Drawn only between a tenth of the window's width from either side.
class ClippingMenu : public engine::Menu {
public:
    static ClippingMenu* createWithArray(std::vector<engine::MenuItem*> items) {
        return engine::create<ClippingMenu>(std::move(items));
    }
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld, bool parentDirty) override;
};
