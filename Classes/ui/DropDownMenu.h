#pragma once
// A menu whose items lie stacked, unseen, on its origin until it is pulled up: then each slides out to its slot
// in a column, a row or a grid while it fades in, and slides back when the menu is pulled down.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"

class DropDownMenu : public engine::Menu {
public:
    // Columns of 0 or less make a single row when the menu is not vertical.
    static DropDownMenu* create(bool vertical, float padding, float duration, int columns,
                                std::vector<engine::MenuItem*> items);
    static DropDownMenu* create(bool vertical, float padding, float duration, std::vector<engine::MenuItem*> items) {
        return create(vertical, padding, duration, 0, std::move(items));
    }

    void pullUp();
    void pullDown();
    void pullDownImmediately();
    bool isVertical() const { return vertical; }
    bool isActive() const { return active; }

private:
    void initWithItems(const std::vector<engine::MenuItem*>& items);
    void runEach(const std::vector<engine::Ref<engine::Action>>& actions);

    bool vertical = true;
    float padding = 0;
    float duration = 0;
    std::vector<engine::Ref<engine::Action>> pullUpActions;
    std::vector<engine::Ref<engine::Action>> pullDownActions;
    std::vector<engine::Ref<engine::Action>> collapseActions;
    bool active = false;
    int columns = 0;
};

// Where item i of a drop-down menu slides to, given the first item's size. Grid rows after the first are
// shifted half an item right and up, on a row pitch of the item's width.
engine::Vec2 dropDownSlot(int i, bool vertical, int columns, float padding, engine::Size item);
