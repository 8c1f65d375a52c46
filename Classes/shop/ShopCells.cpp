#include "shop/ShopCells.h"

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "pet/Pet.h"
#include "shop/ShopTableView.h"

using namespace engine;

namespace shopcells {

Label* label(const std::string& text, Vec2 anchor, Vec2 at, float size) {
    Label* made = Label::create(text, kFont, size);
    made->enableStroke({0, 0, 0, 255}, 1);
    made->setAnchor(anchor);
    made->setPosition(at);
    return made;
}

Label* nameLabel(const std::string& name, float boxWidth, float size) {
    Label* made = Label::create(name, kFont, size, {boxWidth, 0}, TextAlign::Left, VerticalAlign::Center);
    made->enableStroke({0, 0, 0, 255}, 1);
    made->setAnchor({0, 0.5f});
    made->setPosition({winSize.width * ShopTableView::cellNamePositionX(), 67});
    return made;
}

void addBackButton(ShopTableView* page, TableCell* cell) {
    const float W = winSize.width, H = winSize.height;
    auto* back =
        ImageItem::create(kBackButton, kBackButton, [page](MenuItem* sender) { page->buttonCloseTapped(sender); });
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
    const float own = back->contentSize().width;
    if (own > 0) back->setScale(width / own);
    back->setPosition(at);
    Menu* menu = Menu::create({back});
    menu->setPosition({0, 0});
    menu->setTouchPriority(kButtonPriority);
    cell->addChild(menu, kBackMenuZ);
}

void playEffect(const char* file) {
    if (Settings::sharedSettings()->isSFXOn()) audio::playEffect(file);
}

void payAndTake(int cost, const std::function<void(GameManager&)>& take) {
    GameManager* game = GameManager::getInstance();
    store::holdFlushes();
    const int left = game->money - cost;
    if (Pet* pet = GameApplication::sharedInstance() ? GameApplication::sharedInstance()->getPet() : nullptr)
        pet->setCoins(float(left));
    else {
        game->money = left;
        coins = float(left);
        game->saveMoneyToFile();
    }
    take(*game);
    if (!store::releaseFlushes()) log("The purchase could not be written yet; it goes with the next save");
}

}  // namespace shopcells
