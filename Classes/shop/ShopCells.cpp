/*
 * Builds the small pieces the shop's list cells are assembled from and carries out a purchase as a
 * single store write. Buttons go into a menu that is added straight to the cell, and cellOf relies
 * on exactly that nesting to get from a tapped button back to its cell.
 */
#include "shop/ShopCells.h"

#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "pet/Pet.h"
#include "shop/ShopTableView.h"

using namespace engine;

namespace shopcells {

namespace {
constexpr const char* kBuyingSound = "Buying.m4a";
constexpr const char* kMovingSound = "Moving Furniture.m4a";
}  // namespace

Label* label(const std::string& text, Vec2 anchor, Vec2 at, float size, Size box) {
    // The width alone decides: the default empty box gives a plain label, while {200, 0} gives
    // left-aligned text laid out 200 wide.
    Label* made = box.width > 0 ? Label::create(text, kFont, size, box, TextAlign::Left, VerticalAlign::Center)
                                : Label::create(text, kFont, size);
    made->enableStroke({0, 0, 0, 255}, 1);
    made->setAnchor(anchor);
    made->setPosition(at);
    return made;
}

Sprite* separator() {
    Sprite* line = Sprite::create(kLine);
    line->setPosition({winSize.width * ShopTableView::cellLinePositionX(), 0});
    return line;
}

Menu* buttonMenu(const std::vector<MenuItem*>& items) {
    Menu* menu = Menu::create(items);
    menu->setPosition({0, 0});
    menu->setTouchPriority(kButtonPriority);
    return menu;
}

Menu* backButton(std::function<void()> back) {
    const float W = winSize.width, H = winSize.height;
    auto* item = ImageItem::create(kBack, kBack, [back = std::move(back)](MenuItem*) { back(); });
    // At 768 by 1024 the second branch gives width 2 * 768 * 0.0234375 = 36, and at 1536 by 2048
    // the first gives the same 36.
    const bool wide = W == 768 || W == 1536;
    float width = W * 0.109375f / SCALE_X;
    Vec2 at{W * 0.894f / SCALE_X, 158};
    if (wide && H > 1024) {
        width = W * 0.0234375f;
        at = {W * 0.405f, 167};
    } else if (wide) {
        width = 2 * W * 0.0234375f;
        at = {W * 0.81f, 167};
    }
    const float own = item->contentSize().width;
    if (own > 0) item->setScale(width / own);
    item->setPosition(at);
    return buttonMenu({item});
}

TableCell* cellOf(Node* button) {
    Node* menu = button ? button->parent() : nullptr;
    return dynamic_cast<TableCell*>(menu ? menu->parent() : nullptr);
}

void playBuying() {
    if (Settings::sharedSettings()->isSFXOn()) audio::playEffect(kBuyingSound);
}

void playMoving() {
    if (Settings::sharedSettings()->isSFXOn()) audio::playEffect(kMovingSound);
}

// Does not check the balance itself, so the caller must have compared the coins with the cost.
void payAndTake(int cost, const std::function<void(GameManager&)>& take) {
    GameManager* game = GameManager::getInstance();
    // Must come before the coins are stored, or they could reach the store without the goods.
    store::holdFlushes();
    storeCoins(float(game->money - cost));
    take(*game);
    if (!store::releaseFlushes()) log("The purchase could not be written yet; it goes with the next save");
}

}  // namespace shopcells
