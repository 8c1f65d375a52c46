#pragma once
// A scroll view that takes every touch ahead of the menus and hands a short tap through to the menu inside it.
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

class ScrollViewEx : public engine::ScrollView {
public:
    // Ahead of the menus, so that a drag that starts on an item still scrolls.
    static constexpr int kTouchPriority = engine::touches::kMenuPriority - 1;
    // A finger that moved less than this many points (times the high-density factor) tapped.
    static constexpr float kTapSlop = 10;

    static ScrollViewEx* create(engine::Size viewSize = {}, engine::Node* container = nullptr) {
        return engine::create<ScrollViewEx>(viewSize, container);
    }
    // The menu that taps go to; not held.
    void setMenuContent(engine::Menu* menu) { menuContent = menu; }

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    void registerTouches() override;

private:
    engine::Vec2 touchStart;
    engine::Menu* menuContent = nullptr;
};
