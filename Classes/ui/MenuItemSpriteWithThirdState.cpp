/*
 * Sets the lasting flag and the shown look together, using the base press handling.
 */
#include "ui/MenuItemSpriteWithThirdState.h"

void MenuItemSpriteWithThirdState::pushed() {
    pushedState = true;
    SpriteItem::setPressed(true);
}

void MenuItemSpriteWithThirdState::unpushed() {
    pushedState = false;
    SpriteItem::setPressed(false);
}
