// The shop over the home screen: which page it opens on, where the arrows lead at home and away, the coins in
// its header, the category grid under a finger, and how it closes.
#include "app/GameManager.h"
#include "app/ShopItems.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/HomeFixture.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/Places.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"
#include "shop/ShopPages.h"
#include "shop/ShopTableView.h"

using namespace shoppages;

namespace {

// Checks the shop from its page order up to paid purchases. The page order and section sums are
// tested as plain functions, the list's geometry on pages created alone, and the rest on a shop
// opened over the home screen, with ticks to let its animations run. The opening page comes from a
// stored key, so tests that want a certain page write it first. Purchases call the page's handlers
// and then compare the coins, goods, labels and buttons, and some read the store again from disk.
TEST(ShopPages, TheStartPageIsTheLastOneShownWhereTheCatMaySeeIt) {
    struct Case {
        int stored;
        bool atHome;
        int expected;
    };
    // A stored 0, 9 or -3 is no page and falls back to decorations at home and to food away. Rooms
    // and decorations are for home only, so away they also become food, while clothes are kept.
    const Case cases[] = {
        {0, true, kDecorationsPage},          {0, false, kFoodPage},
        {9, true, kDecorationsPage},          {-3, false, kFoodPage},
        {kRoomsPage, true, kRoomsPage},       {kRoomsPage, false, kFoodPage},
        {kDecorationsPage, false, kFoodPage}, {kClothesPage, false, kClothesPage},
        {kMedicinePage, true, kMedicinePage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startPage(c.stored, c.atHome), c.expected) << c.stored << (c.atHome ? " at home" : " away");
}

TEST(ShopPages, TheArrowsWrapRoundAndPassOverTheHomePagesAway) {
    EXPECT_EQ(nextPage(kRoomsPage, true), kDecorationsPage);
    EXPECT_EQ(previousPage(kDecorationsPage, true), kRoomsPage);
    EXPECT_EQ(nextPage(kFoodPage, true), kMedicinePage);
    // Away, one step from clothes passes over both home pages and lands on food; the step back
    // from food mirrors it.
    EXPECT_EQ(nextPage(kClothesPage, false), kFoodPage);
    EXPECT_EQ(previousPage(kFoodPage, false), kClothesPage);
    EXPECT_EQ(nextPage(kFoodPage, false), kMedicinePage);
}

class ShopLayer : public HomeTest {
protected:
    MainScreen* home = nullptr;
    void SetUp() override {
        HomeTest::SetUp();
        home = goHome();
        ASSERT_NE(home, nullptr);
    }
    // Opening is left to each test, so that the stored page, the money or the place can be set
    // first. The result is null if no shop layer is found, which callers assert on.
    NewShopScene* open() {
        home->shopDropDownActionHandle(nullptr);
        tick(0.3f);
        return dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop));
    }
    void goOut() {
        engine::Ref<engine::MenuItem> item = engine::MenuItem::create();
        // The handler learns the place from the item's tag, so a bare item with the garden's tag
        // stands in for the place menu.
        item->setTag(kPlaceMenuTagBase + kPlaceGarden);
        home->placeActionHandler(item);
        tick(0.6f);
        ASSERT_FALSE(home->isHomeLocation());
    }
    static std::string footerTitle(NewShopScene* shop) {
        auto* title = dynamic_cast<engine::Label*>(shop->childByTag(NewShopScene::kFooterTitleTag));
        // A missing title gives an empty string, which fails the comparison instead of crashing.
        return title ? title->string() : "";
    }
    static int shownPage(NewShopScene* shop) {
        // Finds the page by its tagged node among the layer's children, lowest number first; 0
        // means that none is attached.
        for (int page = kFirst; page <= kLast; ++page)
            if (shop->childByTag(NewShopScene::kPageTagBase + page)) return page;
        return 0;
    }
};

TEST_F(ShopLayer, TheFirstOpeningAtHomeShowsTheDecorationsGridAndRemembersThePage) {
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shownPage(shop), kDecorationsPage);
    EXPECT_EQ(footerTitle(shop), "Decorations");
    EXPECT_TRUE(shop->getCategoryView()->visible());
    EXPECT_FALSE(shop->getCategoryView()->getNames().empty());

    // Left from decorations wraps round to rooms, a page without categories, so the grid has to
    // hide.
    shop->goLeftHandle(nullptr);
    EXPECT_EQ(shownPage(shop), kRoomsPage);
    EXPECT_EQ(footerTitle(shop), "Rooms");
    EXPECT_FALSE(shop->getCategoryView()->visible());
    // Turning the page is enough to store it; the shop is still open here.
    EXPECT_EQ(engine::store::getInt(NewShopScene::kLastPageKey), kRoomsPage);
}

TEST_F(ShopLayer, AShopLeftOnTheRoomsPageReopensAwayOnFoodAndClothesStayClothes) {
    engine::store::setInt(NewShopScene::kLastPageKey, kRoomsPage);
    goOut();
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shownPage(shop), kFoodPage);
    // Left from food goes to clothes, since the home pages are passed over, and the grid comes
    // back with it. Right then returns to food.
    shop->goLeftHandle(nullptr);
    EXPECT_EQ(shownPage(shop), kClothesPage);
    EXPECT_TRUE(shop->getCategoryView()->visible());
    shop->goRightHandle(nullptr);
    EXPECT_EQ(shownPage(shop), kFoodPage);
}

TEST_F(ShopLayer, TheHeaderShowsTheMoneyAsPlainDigitsAndFollowsIt) {
    // Set before the shop opens, so the first text of the counter is already this amount, with no
    // separators between the digits.
    GameManager::getInstance()->money = 1234567;
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCoinCounter()->string(), "1234567");
    GameManager::getInstance()->money = 42;
    // The money field was written directly, so the header is asked to read it again.
    shop->updateMoney();
    EXPECT_EQ(shop->getCoinCounter()->string(), "42");
}

TEST_F(ShopLayer, ATouchOnTheGridPicksACategoryOnlyWhileTheGridShows) {
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    ShopCategoryView* grid = shop->getCategoryView();
    // The second category is used, so a page that merely fell back to the first one would fail.
    const std::string second = grid->getNames().at(1);
    engine::Sprite* icon = grid->getIcons().at(1);
    // A touch is given in world coordinates, while the icon's position is relative to the grid.
    engine::Touch touch(1, grid->toWorldSpace(icon->position()));
    // The touch goes to the home screen, which has to hand it on to the shop above it.
    EXPECT_TRUE(home->touchBegan(&touch));
    EXPECT_EQ(shop->page(kDecorationsPage)->getCurrentCategory(), second);
    EXPECT_FALSE(grid->visible());

    // The grid is hidden now: the same place reaches no category, and the home screen still takes the touch.
    engine::Touch again(2, touch.location());
    EXPECT_FALSE(shop->touchBegan(&again));
    EXPECT_TRUE(home->touchBegan(&again));
}

TEST_F(ShopLayer, ClosingGivesTheHomeScreenBackAtOnceAndTheLayerGoesAfterItsShrink) {
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    shop->closeShopActionHandle(nullptr);
    // The flag falls at once although the layer is still a child; it is removed only when the
    // closing animation has run.
    EXPECT_FALSE(home->getIsShopOpen());
    EXPECT_NE(home->childByTag(mainscreen::kTagShop), nullptr);
    tick(0.3f);
    EXPECT_EQ(home->childByTag(mainscreen::kTagShop), nullptr);
}

class ShopPictures : public PicturedHomeTest {};

TEST_F(ShopPictures, AClosedShopKeepsNoneOfItsPictures) {
    MainScreen* home = goHome();
    tick(0.5f);
    // Two visits are made because the first also leaves lasting textures behind; only the second
    // must come back to its starting figure.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // The first visit also loads what stays for the whole run, such as the pages of its fonts.
        engine::textures::purgeUnused();
        // Measured anew on each visit, after the purge, so the second figure already includes what
        // the first visit left loaded.
        const std::size_t atHome = engine::textures::bytes();
        home->shopDropDownActionHandle(nullptr);
        tick(0.3f);
        auto* shop = dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop));
        ASSERT_NE(shop, nullptr);
        // Its pads cover the window.
        EXPECT_GT(engine::textures::bytes(), atHome + 4'000'000);
        shop->closeShopActionHandle(nullptr);
        tick(0.5f);
        ASSERT_EQ(home->childByTag(mainscreen::kTagShop), nullptr);
        if (visit == 1) {
            // The test does not purge again before this, so closing the shop must itself have let
            // its pictures go.
            EXPECT_LE(engine::textures::bytes(), atHome);
        }
    }
}

}  // namespace

namespace {

TEST(ShopList, EmptySectionsShareTheirStartAndTheLastSumIsTheCount) {
    // Each entry is the sum of the sections before it: 0, 2, 2+3=5, 5+0=5, 5+4=9. The empty third
    // section starts at 5, as the fourth does, and there is one entry more than there are
    // sections.
    EXPECT_EQ(ShopTableView::sectionStartsFor({2, 3, 0, 4}), (std::vector<int>{0, 2, 5, 5, 9}));
    EXPECT_EQ(ShopTableView::sectionStartsFor({}), (std::vector<int>{0}));
}

class ShopPageList : public HomeTest {};

TEST_F(ShopPageList, TheFoodListSitsOverTheFooterAndTitleCellsAreTaller) {
    engine::Ref<ShopTableView> food = ShopTableView::create();
    // Setting the type is what gives the page its list, so it comes before getList().
    food->setTableType(kFoodPage);
    engine::TableView* list = food->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(food->getListSize(), (engine::Size{640, 772}));
    EXPECT_EQ(list->position(), (engine::Vec2{0, 179}));

    const auto& categories = GameManager::getInstance()->foodCategoryItems;
    ASSERT_GE(categories.size(), 2u);
    // Cells run on through all categories, so the size of the first is the index where the second
    // begins: with 4 items, cells 0 to 3 belong to the first and cell 4 opens the next.
    const int second = int(categories[0].size());
    // With more than one item in the first category, cell 1 is sure to be a plain cell without a
    // title.
    ASSERT_GT(second, 1);
    EXPECT_EQ(food->getCellCount(), list->numberOfCells());
    // The page scale is 2 on a 640-wide window: a cell of 140 units is 140 points high.
    EXPECT_EQ(food->cellSize(list, 0).height, 180);
    EXPECT_EQ(food->cellSize(list, 1).height, 140);
    // Every category's first cell carries a title, not just the top one of the list, and is 40
    // higher for it.
    EXPECT_EQ(food->cellSize(list, second).height, 180);
}

TEST_F(ShopPageList, TheListFillsTheSpaceBetweenHeaderAndFooterOnEveryScreen) {
    // The pad spans the window between the shop's awning and its footer, about three quarters of its height.
    for (engine::Size window : {engine::Size{640, 1136}, engine::Size{640, 960}, engine::Size{768, 1024},
                                engine::Size{1080, 1920}, engine::Size{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        // The window is set before the page is created, because the page takes its measures from
        // these globals.
        InitGlobal(window);
        engine::Ref<ShopTableView> food = ShopTableView::create();
        food->setTableType(kFoodPage);
        engine::TableView* list = food->getList();
        ASSERT_NE(list, nullptr);
        // The list's position is its lower edge. On a window 1136 high, a list from 179 to 951
        // gives shares of about 0.16 and 0.84 and a height of 0.68, all within the limits.
        const float H = window.height, bottom = list->position().y, top = bottom + food->getListSize().height;
        EXPECT_GT(bottom, 0.12f * H);
        EXPECT_LT(top, 0.87f * H);
        EXPECT_GT(top - bottom, 0.62f * H);
    }
}

TEST_F(ShopPageList, CellsAreLaidOutOnThePhoneDesignAndTheTabletsOwnColumns) {
    // The functions return shares, not points: 51.2 / 640 is 0.08, and 537.6 / 640 is 0.84.
    EXPECT_FLOAT_EQ(640 * ShopTableView::cellImagePositionX(), 51.2f);
    EXPECT_FLOAT_EQ(640 * ShopTableView::cellButtonPositionX(), 537.6f);
    // The same function answers differently once the window changes; each tablet size has a column
    // of its own instead of the phone's 0.84.
    InitGlobal(engine::Size{768, 1024});
    EXPECT_FLOAT_EQ(ShopTableView::cellButtonPositionX(), 0.75f);
    InitGlobal(engine::Size{1536, 2048});
    EXPECT_FLOAT_EQ(ShopTableView::cellButtonPositionX(), 0.38f);
}

TEST_F(ShopPageList, AButtonScrolledAboveTheListFailsTheVisibilityTest) {
    engine::Ref<ShopTableView> medicine = ShopTableView::create();
    medicine->setTableType(kMedicinePage);
    engine::Ref<engine::Node> inside = engine::Node::create();
    inside->setContentSize({100, 40});
    inside->setPosition({300, 500});
    // Added to the page itself, so its position is measured in the same space as the list's.
    medicine->addChild(inside);
    EXPECT_TRUE(medicine->checkButtonVisibility(inside));
    // The list ends at 179 + 772 = 951, so a button at 956 lies wholly above it.
    inside->setPosition({300, 179 + 772 + 5});
    EXPECT_FALSE(medicine->checkButtonVisibility(inside));
}

}  // namespace

namespace {

class ShopPurchase : public HomeTest {
protected:
    MainScreen* home = nullptr;
    NewShopScene* shop = nullptr;
    ShopTableView* food = nullptr;
    void SetUp() override {
        HomeTest::SetUp();
        home = goHome();
        ASSERT_NE(home, nullptr);
        // The food page is stored before opening, so its buy buttons are there without any
        // category being picked.
        engine::store::setInt(NewShopScene::kLastPageKey, kFoodPage);
        home->shopDropDownActionHandle(nullptr);
        tick(0.3f);
        shop = dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop));
        ASSERT_NE(shop, nullptr);
        food = shop->page(kFoodPage);
    }
    // Gives null for a cell that is not shown, so loops over all cells can skip it.
    engine::MenuItem* buyButton(int index) {
        engine::TableCell* cell = food->getList()->shownCell(index);
        auto* menu = cell ? cell->childByTag(ShopTableView::kBuyMenuTag) : nullptr;
        return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(ShopTableView::kBuyButtonTag)) : nullptr;
    }
    // The manager is fetched on every call, so this still works after discardInstance(). The tests
    // rely on the first food of the list being sold in cell 0.
    int firstFoodId() const { return GameManager::getInstance()->shopItems->list(kAllFood).front().id; }
    int firstFoodPrice() const { return GameManager::getInstance()->shopItems->list(kAllFood).front().price; }
};

TEST_F(ShopPurchase, ABuyPaysOnceCountsTheUnitAndBothLandInOneWrite) {
    GameManager* game = GameManager::getInstance();
    game->money = 100;
    int writes = 0;
    // The coins and the goods live in the key-value store; other files may be written beside it.
    engine::files::setWriteFault([&](const std::string& path) {
        // The fault callback serves as a counter here: it sees the path of each write and returns
        // false to let it through.
        if (path.ends_with("store.plist")) ++writes;
        return false;
    });
    food->buttonBuyFoodTapped(buyButton(0));
    // One write for both means there is no moment at which the coins are gone and the food is not
    // yet saved.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(game->money, 100 - firstFoodPrice());
    EXPECT_EQ(game->boughtFood.count(firstFoodId()), 1u);
    EXPECT_EQ(shop->getCoinCounter()->string(), std::to_string(100 - firstFoodPrice()));

    engine::store::reload();
    GameManager::discardInstance();
    EXPECT_EQ(GameManager::getInstance()->boughtFood.count(firstFoodId()), 1u);
}

TEST_F(ShopPurchase, AFailedWriteLeavesTheOldCoinsAndGoodsOnDiskTogether) {
    GameManager* game = GameManager::getInstance();
    game->money = 100;
    // The 100 coins are saved while writing still works, so the disk holds a known old state to
    // fall back on.
    game->saveMoneyToFile();
    engine::files::setWriteFault([](const std::string&) { return true; });
    food->buttonBuyFoodTapped(buyButton(0));
    // Writing is allowed again before the store is reloaded, so the fault covers the purchase
    // alone.
    engine::files::setWriteFault(nullptr);

    engine::store::reload();
    GameManager::discardInstance();
    EXPECT_EQ(GameManager::getInstance()->money, 100);
    EXPECT_EQ(GameManager::getInstance()->boughtFood.count(firstFoodId()), 0u);
}

TEST_F(ShopPurchase, TheLastAffordableUnitGreysTheButtonsItCannotPayFor) {
    GameManager* game = GameManager::getInstance();
    // Exactly the price is the smallest sum that still buys, so the button has to be enabled.
    game->money = firstFoodPrice();
    food->updateAllCells();
    ASSERT_TRUE(buyButton(0)->enabled());
    food->buttonBuyFoodTapped(buyButton(0));
    EXPECT_EQ(game->money, 0);
    for (int i = 0; i < food->getCellCount(); ++i)
        if (engine::MenuItem* button = buyButton(i)) {
            // The page must grey its buttons as part of the purchase; the test does not refresh
            // the cells after it.
            EXPECT_FALSE(button->enabled()) << i;
        }
}

}  // namespace

namespace {

TEST_F(ShopPurchase, HoldingABuyButtonBuysOneUnitAtATimeUntilTheCoinsRunOut) {
    GameManager* game = GameManager::getInstance();
    // Enough for three units: the coins go from three prices to two, one and none.
    game->money = 3 * firstFoodPrice();
    food->updateAllCells();
    engine::MenuItem* button = buyButton(0);
    ASSERT_TRUE(button->enabled());
    button->setPressed(true);
    // Holding repeats the purchase as time passes. Two seconds are more than three units need, so
    // it is the empty purse that ends the buying.
    tick(2.0f);
    button->setPressed(false);
    // Exactly three also shows that letting go of the button buys nothing more.
    EXPECT_EQ(game->boughtFood.count(firstFoodId()), 3u);
    EXPECT_EQ(game->money, 0);
    EXPECT_FALSE(button->enabled());
}

TEST_F(ShopPurchase, ARoomCostsTwentyThousandAndBecomesTheRoomShown) {
    GameManager* game = GameManager::getInstance();
    // Three steps to the right lead from food to rooms.
    shop->goRightHandle(nullptr);
    shop->goRightHandle(nullptr);
    shop->goRightHandle(nullptr);
    ASSERT_EQ(shop->getCurrentPage(), kRoomsPage);
    ShopTableView* rooms = shop->page(kRoomsPage);
    auto roomButton = [&] {
        // The room cell's one menu holds its buy button.
        engine::Node* menu = nullptr;
        // The menu is looked up by its type among the cell's children, and its first child is
        // taken as the button.
        for (engine::Node* child : rooms->getList()->shownCell(0)->children())
            if (dynamic_cast<engine::Menu*>(child)) menu = child;
        return menu ? menu->children().front() : nullptr;
    };

    // One coin short. The handler is called directly, so it has to refuse by itself and leave both
    // the rooms and the coins as they were.
    game->money = 19999;
    rooms->updateAllCells();
    rooms->buttonBuyRoomTapped(roomButton());
    EXPECT_EQ(game->numberOfRooms, 1);
    EXPECT_EQ(game->money, 19999);

    // The exact price is enough: 20000 - 20000 leaves 0.
    game->money = 20000;
    rooms->updateAllCells();
    rooms->buttonBuyRoomTapped(roomButton());
    EXPECT_EQ(game->money, 0);
    EXPECT_EQ(game->numberOfRooms, 2);
    // Rooms are numbered from 0, so the second of two rooms is number 1.
    EXPECT_EQ(game->currentRoom, 1);
    auto* count = dynamic_cast<engine::Label*>(rooms->getList()->shownCell(0)->childByTag(ShopTableView::kCountTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), "2");
}

}  // namespace

TEST_F(ShopPageList, TheGridsCaptionsTakeTheSameShareOfASmallAndALargePhone) {
    std::vector<float> shares;
    for (engine::Size window : {engine::Size{640, 1136}, engine::Size{720, 1280}, engine::Size{1080, 1920}}) {
        // Set before the grid is created, since the caption's size follows the window.
        InitGlobal(window);
        for (int columns : {3, 4}) {
            engine::Ref<ShopCategoryView> grid = ShopCategoryView::create(columns);
            ASSERT_NE(grid, nullptr);
            auto* caption = dynamic_cast<engine::Label*>(grid->childByTag(ShopCategoryView::kCaptionTag));
            ASSERT_NE(caption, nullptr);
            // Stored as a share of the width, window by window, with 3 columns before 4.
            shares.push_back(caption->fontSize() / window.width);
        }
    }
    // Even places hold 3 columns and odd places 4, so i % 2 picks the 640-wide window's value for
    // the same columns. Place 3, the 720-wide window with 4 columns, is compared with place 1 and
    // may differ by one percent.
    for (std::size_t i = 2; i < shares.size(); ++i) EXPECT_NEAR(shares[i], shares[i % 2], 0.01f * shares[i % 2]) << i;
}
