#pragma once
// A grid of menu items on a dark, see-through pad that scales in from nothing and back out: the place chooser.
// The owner gives it a size, a position and a parent, then calls needsLayout, which fits it and hides it.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/widgets/NineSlice.h"
#include "ui/MenuExtension.h"

class MinimizableMenu : public engine::Node {
public:
    static constexpr int kMinimizeActionTag = 9011;
    static constexpr int kMaximizeActionTag = 9012;
    static constexpr float kScaleTime = 0.25f;

    static MinimizableMenu* create(std::vector<engine::MenuItem*> items, float padding) {
        return engine::create<MinimizableMenu>(std::move(items), padding);
    }
    bool init() override { return init({}, 0); }
    virtual bool init(std::vector<engine::MenuItem*> items, float padding);
    ~MinimizableMenu() override;

    virtual const std::vector<engine::Ref<engine::MenuItem>>& getMenuItems() const { return menuItems; }
    // The menu takes the new items; lay it out again with needsLayout.
    virtual void setMenuItems(std::vector<engine::MenuItem*> items);
    virtual bool isMinimized() const { return minimized; }
    virtual void needsLayout();
    void setContentSize(engine::Size size) override;

    void minimize();
    void maximize();
    void cleanUnusedTextures();

    MenuExtension* getItemMenu() const { return itemMenu; }
    engine::NineSliceSprite* getBackgroundPad() const { return backgroundPad; }

private:
    void layout(int depth);

    bool minimized = true;
    float padding = 0;
    engine::NineSliceSprite* backgroundPad = nullptr;  // children of this node
    MenuExtension* itemMenu = nullptr;
    engine::Ref<engine::Action> minimizeAction, maximizeAction;
    std::vector<engine::Ref<engine::MenuItem>> menuItems;
};
