#pragma once
// A menu item with a lasting pushed look, for buttons that stay down while what they opened is open.
#include "engine/widgets/MenuItem.h"

class MenuItemSpriteWithThirdState : public engine::SpriteItem {
public:
    static MenuItemSpriteWithThirdState* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                                Callback callback = {}) {
        return engine::create<MenuItemSpriteWithThirdState>(normal, selected, disabled, std::move(callback));
    }
    static MenuItemSpriteWithThirdState* create(engine::Node* normal, engine::Node* selected, Callback callback = {}) {
        return engine::create<MenuItemSpriteWithThirdState>(normal, selected, nullptr, std::move(callback));
    }

    virtual bool isPushed() const { return pushedState; }
    // Shows the selected look until unpushed; a tap on the item still ends with the normal look.
    virtual void pushed();
    virtual void unpushed();

private:
    bool pushedState = false;
};
