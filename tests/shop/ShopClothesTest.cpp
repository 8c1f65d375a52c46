// The clothes page: a category's cells, buying (whole or not at all), putting on one item of a kind at a time,
// taking off, and the header after a purchase that earns an achievement.
#include <algorithm>
#include <memory>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/ShopItems.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/HomeFixture.h"
#include "mainscreen/MainScreenTags.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"
#include "shop/ShopPages.h"
#include "shop/ShopTableView.h"

namespace {

// Drives the clothes page through a real home screen: the fixture opens the shop on that page, a
// category is chosen to build the list, and cell buttons are triggered the way a finger would.
// Results are read back from the GameManager's sets, the button pictures and the recorded effect
// sounds. A category has to be chosen before a cell or button is asked for, because the helpers go
// straight through the page's list. Checks on saving reload the store and discard the manager, so
// that what they read comes from disk.
class ShopClothes : public HomeTest {
protected:
    MainScreen* home = nullptr;
    NewShopScene* shop = nullptr;
    ShopTableView* page = nullptr;
    // Fetched once in SetUp. After GameManager::discardInstance() it must not be used, so the last
    // checks of a test call getInstance() again.
    GameManager* game = nullptr;

    void SetUp() override {
        HomeTest::SetUp();
        engine::audio::setOutput(engine::audio::Output::Silent);
        // Only effects are recorded, so other kinds of sound cannot upset the counts. The callback
        // holds this fixture, which is why TearDown removes it first.
        engine::audio::setListener([this](engine::audio::Kind kind, const std::string& file, bool) {
            if (kind == engine::audio::Kind::Effect) played.push_back(file);
        });
        if (withApplication) {
            // The application's own cat, so that rewards take the game's road through the pet.
            app = std::make_unique<GameApplication>();
            // The inherited cat is pointed at the application's pet before the home screen is
            // made, so the coins a test sets go to that same pet.
            app->loadCatAndResources();
            cat = dynamic_cast<ZumiCat*>(app->getPet());
            ASSERT_NE(cat, nullptr);
        }
        home = goHome();
        ASSERT_NE(home, nullptr);
        // The shop opens on the stored page, so the key has to be written before the drop-down
        // handler runs.
        engine::store::setInt(NewShopScene::kLastPageKey, shoppages::kClothesPage);
        home->shopDropDownActionHandle(nullptr);
        tick(0.3f);
        shop = dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop));
        ASSERT_NE(shop, nullptr);
        page = shop->page(shoppages::kClothesPage);
        game = GameManager::getInstance();
    }
    void TearDown() override {
        engine::audio::setListener(nullptr);
        HomeTest::TearDown();
        // Released after the base teardown, so the application outlives everything that teardown
        // touches.
        app.reset();
    }
    void choose(const std::string& category) {
        // Calls the shop's own category handler, so the page builds its list as it does in play.
        shop->buttonCategoryOnClick(ShopCategoryView::kClothes, 0, category);
        ASSERT_NE(page->getList(), nullptr);
    }
    engine::TableCell* cell(int index) { return page->getList()->shownCell(index); }
    engine::ImageItem* button(int index) {
        // Each step passes null on: a cell that is not shown, a missing menu or a button of
        // another type all end as nullptr.
        engine::TableCell* shown = cell(index);
        engine::Node* menu = shown ? shown->childByTag(ShopTableView::kBuyMenuTag) : nullptr;
        return menu ? dynamic_cast<engine::ImageItem*>(menu->childByTag(ShopTableView::kBuyButtonTag)) : nullptr;
    }
    static std::string look(engine::ImageItem* item) {
        // No item, or a look that is not a sprite, gives an empty name, so a comparison fails
        // instead of crashing.
        auto* sprite = item ? dynamic_cast<engine::Sprite*>(item->normalLook()) : nullptr;
        return sprite ? sprite->info().picture : "";
    }
    // Taps the button of a cell as a finger would: its handler, through the menu item.
    void tap(int index) {
        engine::ImageItem* item = button(index);
        ASSERT_NE(item, nullptr) << index;
        item->trigger();
    }
    // The index counts within the chosen category, and at() throws if it is past the end.
    int idAt(int index) const { return page->getClothesList().at(std::size_t(index)).id; }
    int priceAt(int index) const { return page->getClothesList().at(std::size_t(index)).price; }
    bool playedOnce(const std::string& file) {
        // The list is emptied whatever the answer, so the next check hears only later sounds. Two
        // plays of one file count 2 and give false.
        const bool once = std::count(played.begin(), played.end(), file) == 1;
        played.clear();
        return once;
    }

    bool withApplication = false;
    std::unique_ptr<GameApplication> app;
    std::vector<std::string> played;
};

class ShopClothesPaid : public ShopClothes {
protected:
    // The flag is set in the constructor because SetUp, which reads it, runs after construction.
    ShopClothesPaid() { withApplication = true; }
};

TEST_F(ShopClothes, ACategoryListsItsItemsAndOnlyTheFirstCellCarriesTheHeadings) {
    choose("Tail");
    const int count = page->getCellCount();
    EXPECT_EQ(count, 9);
    EXPECT_EQ(page->getTableType(), 5);
    for (int i = 0; i < count; ++i) {
        if (!cell(i)) continue;  // below the list's window
        EXPECT_EQ(cell(i)->tag(), idAt(i));
        EXPECT_EQ(cell(i)->childByTag(ShopTableView::kPriceTitleTag) != nullptr, i == 0) << i;
        EXPECT_EQ(cell(i)->childByTag(ShopTableView::kTitleTag) != nullptr, i == 0) << i;
    }
    auto* title = dynamic_cast<engine::Label*>(cell(0)->childByTag(ShopTableView::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "Tail");
    // The first cell is 60 higher than a plain one, 200 against 140, which leaves room for the
    // headings.
    EXPECT_EQ(page->cellSize(page->getList(), 0).height, 200);
    EXPECT_EQ(page->cellSize(page->getList(), 1).height, 140);
}

TEST_F(ShopClothes, TheAchievementKindFollowsTheCategoryName) {
    // The names must match exactly: "Head" is kind 0, while "Hats" is no category and gives -1.
    const std::pair<const char*, int> kinds[] = {{"Head", 0}, {"Glasses", 1}, {"Neck", 2},  {"Tail", 3},
                                                 {"Body", 4}, {"Feet", 5},    {"Hats", -1}, {"", -1}};
    for (const auto& [name, kind] : kinds) EXPECT_EQ(ShopTableView::getClothesTypeForCategory(name), kind) << name;
}

TEST_F(ShopClothesPaid, ExactCoinsBuyTheItemWhichIsThenOfferedToPutOnAndTheHeaderShowsTheReward) {
    choose("Head");
    // The first hat earns an achievement whose reward is paid after the purchase.
    cat->setCoins(float(priceAt(0)));
    // The coins changed without the page's doing, so the cells are refreshed before their buttons
    // are read.
    page->updateAllCells();
    EXPECT_EQ(look(button(0)), "shop/buy btn.png");
    EXPECT_FALSE(button(1)->enabled());
    tap(0);
    EXPECT_TRUE(playedOnce("Buying.m4a"));
    EXPECT_TRUE(game->boughtItems.count(idAt(0)));
    // Buying does not put the item on; it only changes the button to the one for putting on.
    EXPECT_FALSE(game->equippedClothes.count(idAt(0)));
    EXPECT_EQ(look(button(0)), "shop/equip btn off.png");
    // The exact price was paid, which leaves 0, so anything above that is the achievement's
    // reward. The header must therefore be refreshed after the reward, not just after the
    // purchase.
    EXPECT_GT(game->money, 0);
    EXPECT_EQ(shop->getCoinCounter()->string(), std::to_string(game->money));

    // Bought once only: a second purchase of what is owned takes nothing.
    const int left = game->money;
    // The handler is called directly because the cell now offers to put the item on; the handler
    // itself has to refuse a second sale.
    page->buttonBuyClothesTapped(button(0));
    EXPECT_EQ(game->money, left);
    // Too few coins buy nothing, and the purchase sound plays all the same.
    cat->setCoins(0);
    page->buttonBuyClothesTapped(button(1));
    EXPECT_FALSE(game->boughtItems.count(idAt(1)));
    // Drops the sounds of the two refused purchases above, so that exactly one is counted below.
    played.clear();
    page->buttonBuyClothesTapped(button(1));
    EXPECT_TRUE(playedOnce("Buying.m4a"));

    engine::store::reload();
    GameManager::discardInstance();
    EXPECT_TRUE(GameManager::getInstance()->boughtItems.count(idAt(0)));
}

TEST_F(ShopClothes, APurchaseLandsInOneWriteOrNotAtAll) {
    choose("Feet");
    cat->setCoins(1000);
    page->updateAllCells();
    // A callback that returns true makes the write fail, here for every path. The 1000 coins were
    // set before this, so they are the old state expected on disk.
    engine::files::setWriteFault([](const std::string&) { return true; });
    tap(0);
    engine::files::setWriteFault(nullptr);
    engine::store::reload();
    GameManager::discardInstance();
    // Both halves are checked: the old coins are back and the item is not owned.
    EXPECT_EQ(GameManager::getInstance()->money, 1000);
    EXPECT_FALSE(GameManager::getInstance()->boughtItems.count(idAt(0)));
}

TEST_F(ShopClothes, PuttingOnSwapsTheWornItemOfItsKindAndKeepsTheOthers) {
    choose("Head");
    const int first = idAt(0), second = idAt(2);
    int otherKind = -1;
    // The hundreds of an id give its kind: 203 and 205 would share kind 2, and 310 would be kind
    // 3. The loop has no break, so the last item of another kind is taken.
    for (const ShopItem& item : game->shopItems->list(kAllClothes))
        if (item.id / 100 != first / 100) otherKind = item.id;
    ASSERT_GE(otherKind, 0);
    // Ownership and wear are put straight into the sets, skipping the purchase, so the cells need
    // a refresh before their pictures are compared.
    game->boughtItems.insert({first, second, otherKind});
    game->equippedClothes.insert({first, otherKind});
    page->updateAllCells();
    EXPECT_EQ(look(button(0)), "shop/equip btn.png");
    EXPECT_EQ(look(button(2)), "shop/equip btn off.png");

    tap(2);
    EXPECT_TRUE(playedOnce("Moving Furniture.m4a"));
    // Only the item of the same kind gives way: {first, otherKind} becomes {second, otherKind}.
    EXPECT_EQ(game->equippedClothes, (std::set<int>{second, otherKind}));
    EXPECT_EQ(look(button(0)), "shop/equip btn off.png");
    EXPECT_EQ(look(button(2)), "shop/equip btn.png");
    // The home screen under the shop shows the dressed cat, and the stored choice of view stays.
    ASSERT_NE(home->getDressedCatSprite(), nullptr);
    EXPECT_TRUE(home->getDressedCatSprite()->visible());
    EXPECT_FALSE(engine::store::getBool("MainScreenDressedCatShown", false));

    tap(2);  // taking off, silently
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(game->equippedClothes, (std::set<int>{otherKind}));
    EXPECT_EQ(look(button(2)), "shop/equip btn off.png");

    engine::store::reload();
    GameManager::discardInstance();
    EXPECT_EQ(GameManager::getInstance()->equippedClothes, (std::set<int>{otherKind}));
}

TEST_F(ShopClothes, AnotherCategoryStartsAFreshListAndItsCellsOnly) {
    choose("Tail");
    choose("Neck");
    EXPECT_EQ(page->getCellCount(), int(page->getClothesList().size()));
    // Marked as owned, so that the tap puts the item on instead of buying it.
    game->boughtItems.insert(idAt(1));
    page->updateAllCells();
    tap(1);
    EXPECT_TRUE(game->equippedClothes.count(idAt(1)));
    for (int i = 0; i < page->getCellCount(); ++i)
        if (cell(i)) {
            // A cell left over from the Tail list would still carry a Tail id as its tag.
            EXPECT_EQ(cell(i)->tag(), idAt(i)) << i;
        }
}

}  // namespace
