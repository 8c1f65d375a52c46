// The shop over the home screen: which page it opens on, where the arrows lead at home and away, the coins in
// its header, the category grid under a finger, and how it closes.
#include "app/GameManager.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/HomeFixture.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/Places.h"
#include "shop/NewShopScene.h"
#include "shop/ShopPages.h"
#include "shop/ShopTableView.h"

using namespace shoppages;

namespace {

TEST(ShopPages, TheStartPageIsTheLastOneShownWhereTheCatMaySeeIt) {
    struct Case {
        int stored;
        bool atHome;
        int expected;
    };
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
    NewShopScene* open() {
        home->shopDropDownActionHandle(nullptr);
        tick(0.3f);
        return dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop));
    }
    void goOut() {
        engine::Ref<engine::MenuItem> item = engine::MenuItem::create();
        item->setTag(kPlaceMenuTagBase + kPlaceGarden);
        home->placeActionHandler(item);
        tick(0.6f);
        ASSERT_FALSE(home->isHomeLocation());
    }
    static std::string footerTitle(NewShopScene* shop) {
        auto* title = dynamic_cast<engine::Label*>(shop->childByTag(NewShopScene::kFooterTitleTag));
        return title ? title->string() : "";
    }
    static int shownPage(NewShopScene* shop) {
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

    shop->goLeftHandle(nullptr);
    EXPECT_EQ(shownPage(shop), kRoomsPage);
    EXPECT_EQ(footerTitle(shop), "Rooms");
    EXPECT_FALSE(shop->getCategoryView()->visible());
    EXPECT_EQ(engine::store::getInt(NewShopScene::kLastPageKey), kRoomsPage);
}

TEST_F(ShopLayer, AShopLeftOnTheRoomsPageReopensAwayOnFoodAndClothesStayClothes) {
    engine::store::setInt(NewShopScene::kLastPageKey, kRoomsPage);
    goOut();
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shownPage(shop), kFoodPage);
    shop->goLeftHandle(nullptr);
    EXPECT_EQ(shownPage(shop), kClothesPage);
    EXPECT_TRUE(shop->getCategoryView()->visible());
    shop->goRightHandle(nullptr);
    EXPECT_EQ(shownPage(shop), kFoodPage);
}

TEST_F(ShopLayer, TheHeaderShowsTheMoneyAsPlainDigitsAndFollowsIt) {
    GameManager::getInstance()->money = 1234567;
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCoinCounter()->string(), "1234567");
    GameManager::getInstance()->money = 42;
    shop->updateMoney();
    EXPECT_EQ(shop->getCoinCounter()->string(), "42");
}

TEST_F(ShopLayer, ATouchOnTheGridPicksACategoryOnlyWhileTheGridShows) {
    NewShopScene* shop = open();
    ASSERT_NE(shop, nullptr);
    ShopCategoryView* grid = shop->getCategoryView();
    const std::string second = grid->getNames().at(1);
    engine::Sprite* icon = grid->getIcons().at(1);
    engine::Touch touch(1, grid->toWorldSpace(icon->position()));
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
    EXPECT_FALSE(home->getIsShopOpen());
    EXPECT_NE(home->childByTag(mainscreen::kTagShop), nullptr);
    tick(0.3f);
    EXPECT_EQ(home->childByTag(mainscreen::kTagShop), nullptr);
}

}  // namespace
