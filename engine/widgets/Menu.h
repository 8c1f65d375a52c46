#pragma once
// A layer of menu items. It is window-sized and starts at the window's centre, passes its opacity to its
// items, and takes touches ahead of the game's layers (priority -128), swallowing those that begin on an item.
// An item fires when a touch that began on it ends on it.
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static Menu* create() { return engine::create<Menu>(std::vector<MenuItem*>{}); }
    static Menu* create(std::vector<MenuItem*> items) { return engine::create<Menu>(std::move(items)); }
    bool init() override { return init(std::vector<MenuItem*>{}); }
    virtual bool init(std::vector<MenuItem*> items);
    ~Menu() override;

    // A disabled menu ignores touches; its items keep their own state.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // Lines the items up side by side (or one above the other), centred on the menu's origin, each item's
    // scaled size apart plus the padding.
    void arrangeInRow(float padding = 5);
    void arrangeInColumn(float padding = 5);

    // The item under a window point, topmost first: visible and enabled items only.
    MenuItem* itemAt(Vec2 world) const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void onExit() override;
    NodeInfo info() const override { return {"Menu"}; }

private:
    void finishTouch(bool fire, Touch* touch);

    bool enabled_ = true;
    Ref<MenuItem> held_;
    int touchId_ = -1;
};

}  // namespace engine
