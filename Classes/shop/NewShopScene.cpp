/*
 * Lays the shop over the home screen and swaps its pages in place. init makes the five tables once
 * and holds them in pages; changeTable puts one of them on the layer with its footer, and the
 * arrows pick a number and call it again. The decorations and clothes tables share a single
 * category grid, whose choices come back through buttonCategoryOnClick and go on to the table
 * concerned. While the layer is entered, the coin counter follows the coin notification.
 */
#include "shop/NewShopScene.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/MainScreen.h"
#include "pet/Pet.h"
#include "pet/PetNotifications.h"
#include "shop/ShopPages.h"
#include "shop/ShopTableView.h"
#include "ui/MenuItemSpriteWithThirdState.h"

using namespace engine;

namespace {
constexpr const char* kFont = "fonts/ProximaNova-Black.ttf";
constexpr Color kBlack{0, 0, 0, 255};
// The shop's buttons share the home screen's priority; added later, they are served before it.
constexpr int kButtonPriority = 2;

// One picture serves both states, but each state needs a sprite of its own.
MenuItemSpriteWithThirdState* button(const char* picture, MenuItem::Callback callback) {
    return MenuItemSpriteWithThirdState::create(Sprite::create(picture), Sprite::create(picture), std::move(callback));
}
}  // namespace

// Children go first and the held pages next, because a texture counts as unused only once nothing
// refers to it; purging earlier would leave the shop's pictures in memory.
NewShopScene::~NewShopScene() {
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    // The pages not shown are held here alone; with them go the last of the shop's pictures.
    for (auto& page : pages) page = nullptr;
    textures::purgeUnused();
}

// With no home screen at all the shop behaves as if at home. The answer goes to shoppages, which
// chooses the start page and the neighbours by it.
bool NewShopScene::atHome() const {
    MainScreen* home = MainScreen::getInstance();
    return !home || home->isHomeLocation();
}

// Turns a page number into an index: page 2 is pages[0] and page 6 is pages[4]. Other numbers give
// null.
ShopTableView* NewShopScene::page(int number) const {
    if (number < shoppages::kFirst || number > shoppages::kLast) return nullptr;
    return pages[number - shoppages::kFirst].get();
}

bool NewShopScene::init() {
    if (!Layer::init()) return false;
    const float W = winSize.width, H = winSize.height;

    background = Sprite::create(isTallScreen() ? "shop/back_pad_ip5.png" : "shop/back_pad.png");
    background->setAnchor({0.5f, 0.5f});
    background->setPosition({W / 2, H / 2});
    const Size picture = background->contentSize();
    // Stretches the picture slightly past the window on both axes: one 640 wide on a window 320
    // wide gets 1.03 * 320 / 640 = 0.515. A picture without a size is left unscaled, which avoids
    // dividing by zero.
    if (picture.width > 0 && picture.height > 0)
        background->setScale(1.03f * W / picture.width, 1.025f * H / picture.height);
    addChild(background, -1);

    categoryView = ShopCategoryView::create();
    categoryView->setAnchor({0, 0});
    const bool tablet = W == 768 || W == 1536;
    // The grid adds its own position when it tests a touch, so this shift moves the touch areas
    // along with the icons.
    categoryView->setPosition(tablet ? Vec2{H > 1024 ? 52.f : 26.f, 0} : Vec2{0, 0});
    categoryView->setDelegate(this);
    categoryView->setVisible(false);
    addChild(categoryView, kGridZ, kGridTag);

    for (int number = shoppages::kFirst; number <= shoppages::kLast; ++number) {
        ShopTableView* table = ShopTableView::create();
        if (number == shoppages::kDecorationsPage || number == shoppages::kClothesPage)
            table->setShopCategoryView(categoryView);
        table->setTableType(number);
        table->setPosition({0, 0});
        table->setTag(kPageTagBase + number);
        // The reference kept here is what keeps a table alive while it is not on the layer.
        pages[number - shoppages::kFirst] = table;
    }

    // The grid and the tables must exist by now, since changeTable uses both. It also takes
    // page(currentPage) without a null test, so currentPage has to stay within the numbers page()
    // knows.
    currentPage = shoppages::startPage(store::getInt(kLastPageKey, 0), atHome());
    changeTable();
    addHud();
    return true;
}

void NewShopScene::addHud() {
    const float W = winSize.width, H = winSize.height;
    // The smaller of the two ratios wins, so the buttons fit both ways: 320 by 480 gives 0.5, and
    // 640 by 1136 gives 1 from its width.
    const float s = std::min(W / 320, H / 480) / 2;

    auto* right = button("shop/right arrow.png", [this](MenuItem* item) { goRightHandle(item); });
    right->setScale(s);
    right->setPosition({0.9f * W, 0.07f * H});
    auto* left = button("shop/left arrow.png", [this](MenuItem* item) { goLeftHandle(item); });
    left->setScale(s);
    left->setPosition({0.1f * W, 0.07f * H});
    Menu* arrows = Menu::create({right, left});
    // With the menu at the origin the arrows' positions are plain window positions. The close
    // button's menu is not moved, so its negative height is relative to where that menu stands.
    arrows->setPosition({0, 0});
    arrows->setTouchPriority(kButtonPriority);
    addChild(arrows, kMenuZ);

    auto* close = button("shop/close_btn.png", [this](MenuItem* item) { closeShopActionHandle(item); });
    close->setScale(s);
    close->setPosition({0.25f * W, -0.432f * H});
    Menu* closeMenu = Menu::create({close});
    closeMenu->setTouchPriority(kButtonPriority);
    addChild(closeMenu, kMenuZ, kCloseMenuTag);

    const std::pair<const char*, float> header[] = {
        {"shop/basket.png", 0.13f}, {"shop/shop text.png", 0.31f}, {"shop/coin at top.png", 0.89f}};
    for (const auto& [picture, x] : header) {
        auto* sprite = Sprite::create(picture);
        sprite->setScale(s);
        sprite->setPosition({x * W, 0.92f * H});
        addChild(sprite, kHeaderZ, kHeaderTag);
    }

    // The cast drops the fraction: 12.9 coins show as 12. updateMoney formats the amount the same
    // way.
    coinCounter = Label::create(std::to_string(long(GameManager::getInstance()->money)), kFont, 28);
    coinCounter->enableStroke(kBlack, 1);
    coinCounter->setScale(s);
    coinCounter->setPosition({0.75f * W, 0.92f * H});
    addChild(coinCounter, 0);
}

void NewShopScene::changeTable() {
    const float W = winSize.width, H = winSize.height;
    categoryView->setVisible(false);
    // The tag still names the page on show, so this must run before currentPageTag is replaced.
    // Zero means that no page has been shown yet. The table taken off survives through pages and
    // can be added again later.
    if (currentPageTag) removeChildByTag(currentPageTag, true);
    removeChildByTag(kFooterPictureTag, true);
    removeChildByTag(kFooterTitleTag, true);

    store::setInt(kLastPageKey, currentPage);
    currentPageTag = kPageTagBase + currentPage;
    ShopTableView* shown = page(currentPage);
    addChild(shown, 0, currentPageTag);
    // Told only after the table is on the layer, and only for the two pages that use the grid,
    // which was hidden at the top of this method.
    if (currentPage == shoppages::kDecorationsPage || currentPage == shoppages::kClothesPage) shown->onAppeared();

    const shoppages::PageLook& look = shoppages::look(currentPage);
    auto* picture = Sprite::create(look.footerPicture);
    picture->setPosition({0.22f * W, 0.07f * H});
    picture->setScale(currentPage == shoppages::kClothesPage ? 0.7f * SCALE_X : SCALE_X);
    addChild(picture, 0, kFooterPictureTag);

    auto* title = Label::create(look.title, kFont, 40);
    title->enableStroke(kBlack, 1);
    title->setPosition({0.48f * W, 0.07f * H});
    title->setScale(SCALE_X);
    addChild(title, 0, kFooterTitleTag);
}

void NewShopScene::goRightHandle(Object*) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    currentPage = shoppages::nextPage(currentPage, atHome());
    changeTable();
}

void NewShopScene::goLeftHandle(Object*) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    currentPage = shoppages::previousPage(currentPage, atHome());
    changeTable();
}

void NewShopScene::closeShopActionHandle(Object*) {
    log("coins value%f", double(coins));
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    if (GameApplication* app = GameApplication::sharedInstance()) app->refreshNotificationButtonOnClear = true;
    Action* shrink = sequence({easeIn(scaleTo(0.2f, 0), 2), removeSelf(true)});
    // The home screen refreshes its furniture and learns of the closing before the shrinking
    // starts, so the shop is still there for another 0.2 seconds after shopClosed. Under any other
    // parent the shop just shrinks and removes itself.
    if (auto* home = dynamic_cast<MainScreen*>(parent())) {
        home->addFurniture();
        home->shopClosed();
    }
    run(shrink);
}

void NewShopScene::updateMoney() {
    // The counter is null until addHud has run.
    if (coinCounter) coinCounter->setString(std::to_string(long(GameManager::getInstance()->money)));
}

// Covers the tables that are off the layer too, so they are up to date when an arrow brings them
// back.
void NewShopScene::updateAllTables() {
    for (auto& table : pages)
        if (table) table->updateAllCells();
}

// The first argument passed on is 1 for furniture and 2 for clothes; other grid types are ignored.
void NewShopScene::buttonCategoryOnClick(int type, int index, const std::string& name) {
    if (type == ShopCategoryView::kFurniture)
        page(shoppages::kDecorationsPage)->buttonCategoryOnClick(1, index, name);
    else if (type == ShopCategoryView::kClothes)
        page(shoppages::kClothesPage)->buttonCategoryOnClick(2, index, name);
}

// Only the category grid is served here. False means that the grid is hidden or that no icon lies
// under the touch.
bool NewShopScene::touchBegan(Touch* touch) {
    if (!touch || !categoryView || !categoryView->visible()) return false;
    return categoryView->handleTouchEvent(touch->location());
}

void NewShopScene::onEnter() {
    Layer::onEnter();
    // A purchase that earns an achievement is paid its reward after the purchase: the header follows every
    // change of the coins, not only the purchases.
    notifications::observe(this, petnotes::kCoinsChanged, [this](Object*) { updateMoney(); });
    if (GameApplication* app = GameApplication::sharedInstance()) app->startMusicOnMainScreenEnter = false;
}

void NewShopScene::onExit() {
    // The observer captured this layer, so it is dropped here, as the counterpart of onEnter.
    notifications::forget(this, petnotes::kCoinsChanged);
    // The rooms and what was bought are written before the page shown leaves, which writes them again.
    GameManager::getInstance()->saveAllSets();
    Layer::onExit();
}
