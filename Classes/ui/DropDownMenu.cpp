/*
 * Builds three action lists, one entry per menu item, when the menu is created, and replays them
 * as it opens and closes. dropDownSlot turns an item's index into its open position, and
 * initWithItems bakes those positions into the actions, so the layout values must be set before it
 * runs. pullUp, pullDown and pullDownImmediately each hand their own list to runEach.
 */
#include "ui/DropDownMenu.h"

using namespace engine;

Vec2 dropDownSlot(int i, bool vertical, int columns, float padding, Size item) {
    const float w = item.width, h = item.height;
    if (vertical) return {0, float(i) * (padding + h)};
    if (columns >= 1) {
        const bool later = i >= columns;
        // With 3 columns, padding 10 and a 40 by 30 item, item 4 is in column 1 of row 1: x = 50 +
        // 20 = 70, y = 50 + 15 = 65.
        return {float(i % columns) * (padding + w) + (later ? w / 2 : 0),
                float(i / columns) * (padding + w) + (later ? h / 2 : 0)};
    }
    return {float(i) * (padding + w), 0};
}

DropDownMenu* DropDownMenu::create(bool vertical, float padding, float duration, int columns,
                                   std::vector<MenuItem*> items) {
    auto* menu = new DropDownMenu();
    if (!menu->Menu::init(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    menu->padding = padding;
    menu->duration = duration;
    menu->vertical = vertical;
    menu->columns = columns;
    menu->initWithItems(items);
    return menu;
}

void DropDownMenu::initWithItems(const std::vector<MenuItem*>& items) {
    pullUpActions.clear();
    pullDownActions.clear();
    collapseActions.clear();
    active = false;
    setOpacity(0);
    setEnabled(false);
    const Size first = items.empty() || !items.front() ? Size{} : items.front()->contentSize();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 slot = dropDownSlot(int(i), vertical, columns, padding, first);
        // The first item stays on the origin and only fades.
        const float slide = i == 0 ? 0 : duration;
        pullUpActions.emplace_back(spawn({sequence({place({0, 0}), moveTo(slide, slot)}), fadeIn(duration)}));
        pullDownActions.emplace_back(spawn({moveTo(duration, {0, 0}), fadeOut(duration)}));
        collapseActions.emplace_back(spawn({place({0, 0}), fadeOut(0)}));
    }
}

void DropDownMenu::runEach(const std::vector<Ref<Action>>& actions) {
    std::size_t i = 0;
    for (Node* child : children()) {
        if (dynamic_cast<MenuItem*>(child) && i < actions.size()) {
            // Reversing in mid-slide must not leave two moves pulling at the item.
            child->stopAllActions();
            child->run(actions[i]);
        }
        // Counts other children too, since actions are matched by position among all children.
        ++i;
    }
}

void DropDownMenu::pullUp() {
    setEnabled(true);
    setOpacity(255);
    active = true;
    runEach(pullUpActions);
}

void DropDownMenu::pullDown() {
    setEnabled(false);
    active = false;
    runEach(pullDownActions);
}

void DropDownMenu::pullDownImmediately() {
    setEnabled(false);
    active = false;
    runEach(collapseActions);
}
