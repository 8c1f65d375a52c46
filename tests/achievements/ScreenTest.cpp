// The achievements screen as a player browses it: categories, subcategories, the list and back again, each
// row's progress, and the popup of a reached row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "achievements/AchievementPopup.h"
#include "achievements/AchievementsScene.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "support/Sharpness.h"
#include "ui/UiFixture.h"

using namespace engine;

namespace {

// Each test starts with a screen already open at the top level. Tests that need another window or
// picture set build a new one through open().
class AchievementsScreen : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        open();
    }
    // A fresh screen in the current window.
    void open() {
        // The singletons go first, so the new screen is built on a fresh model and manager and not
        // on what an earlier screen left in them. The tick runs one frame so that the list can lay
        // out its rows.
        AchievementModel::discardInstance();
        AchievementManager::discardInstance();
        screen = AchievementsScene::createScene();
        scene->addChild(screen);
        tick();
    }
    void TearDown() override {
        // The fixture's reference to the screen is released before the singletons and the window
        // it was built on.
        screen = nullptr;
        AchievementModel::discardInstance();
        AchievementManager::discardInstance();
        UiTest::TearDown();
    }
    std::string title() const {
        return dynamic_cast<Label*>(screen->childByTag(AchievementsScene::kTitleTag))->string();
    }
    // The icon of a slot of the grid, touched where the player sees it.
    void touchSlot(int slot) {
        Sprite* icon = screen->getCategoryView()->getIcons()[std::size_t(slot)];
        // A fatal assertion in a helper leaves only the helper, so the test goes on without the
        // touch.
        ASSERT_TRUE(icon->visible());
        Touch touch(1, icon->position());
        EXPECT_TRUE(screen->touchBegan(&touch));
    }
    int slotOf(const std::vector<std::string>& names, const std::string& name) {
        // The name must be in the list. For a missing one the result is names.size(), one past the
        // last slot.
        auto at = std::find(names.begin(), names.end(), name);
        return int(at - names.begin());
    }
    AchievementsCell* row(int index) {
        // The result can be null for a row that is not on display, so callers test it before use.
        return dynamic_cast<AchievementsCell*>(screen->getTableView()->shownCell(index));
    }

    // Keeps the screen alive on its own, also after it is removed from its parent.
    Ref<AchievementsScene> screen;
};

TEST_F(AchievementsScreen, TheThreeLevelsAndBackAgain) {
    const auto& categories = AchievementManager::sharedInstance()->categories;
    EXPECT_EQ(screen->getCategoryView()->getNames(), categories);
    EXPECT_FALSE(screen->getBackMenu()->visible());

    // A category of several subcategories shows them under its name.
    touchSlot(slotOf(categories, "Food"));
    EXPECT_EQ(title(), "Food");
    EXPECT_TRUE(screen->getBackMenu()->visible());
    EXPECT_THAT(screen->getCategoryView()->getNames(), testing::Contains("Dry food"));
    // The same grid now holds the subcategories, so the slot is looked up in its current names and
    // not in the categories.
    touchSlot(slotOf(screen->getCategoryView()->getNames(), "Dry food"));
    EXPECT_EQ(title(), "Dry food");
    EXPECT_FALSE(screen->getCategoryView()->visible());
    EXPECT_EQ(screen->getTableView()->numberOfCells(), 5);

    screen->backActionHandle();
    EXPECT_EQ(title(), "Food");
    EXPECT_TRUE(screen->getCategoryView()->visible());
    screen->backActionHandle();
    EXPECT_EQ(title(), "Achievements");
    EXPECT_EQ(screen->getCategoryView()->getNames(), categories);

    // A category of one subcategory opens its list at once; back goes straight to the top.
    touchSlot(slotOf(categories, "Secret"));
    EXPECT_EQ(title(), "Alarm clock");
    EXPECT_EQ(screen->getTableView()->numberOfCells(), 6);
    // One step back is enough here, because the subcategory level was skipped on the way in.
    // Stopping at it would show a grid with a single entry.
    screen->backActionHandle();
    EXPECT_EQ(title(), "Achievements");
    EXPECT_FALSE(screen->getBackMenu()->visible());
}

TEST_F(AchievementsScreen, RowsShowProgressAndAReachedOneOpensItsPopup) {
    AchievementModel* model = AchievementModel::sharedInstance();
    // 5400 seconds are an hour and a half: enough for the one-hour step 8002, not for the
    // five-hour step 8003.
    model->submitSleepAchievement(5400);
    model->submitWatchAchievement(5);
    screen->buttonCategoryOnClick(ShopCategoryView::kAchievementCategories,
                                  slotOf(AchievementManager::sharedInstance()->categories, "Moves"), "Moves");
    screen->onSubcategoryClicked("Sleep");
    tick();
    // The list fills from the bottom: the first step of the file is the top row.
    auto progressOf = [&](int id) -> std::pair<std::string, bool> {
        // Rows are found by achievement id, so the check does not depend on where the list places
        // them. A row that is not on display gives "not shown", which makes a failure easy to
        // read.
        for (int i = 0; i < screen->getTableView()->numberOfCells(); ++i)
            if (AchievementsCell* cell = row(i); cell && cell->getAchievement().id == id)
                return {dynamic_cast<Label*>(cell->childByTag(AchievementsCell::kProgressTag))->string(),
                        cell->isAchievementAchieved()};
        return {"not shown", false};
    };
    // Sleep rows count whole hours: 5400 / 3600 is cut to 1, which gives 1/1 and 1/5.
    EXPECT_EQ(progressOf(8002), std::make_pair(std::string("1/1"), true));
    EXPECT_EQ(progressOf(8003), std::make_pair(std::string("1/5"), false));

    AchievementsCell* reached = nullptr;
    for (int i = 0; i < screen->getTableView()->numberOfCells(); ++i)
        if (AchievementsCell* cell = row(i); cell && cell->getAchievement().id == 8002) reached = cell;
    ASSERT_NE(reached, nullptr);
    screen->cellTouched(screen->getTableView(), reached);
    auto* popup = dynamic_cast<AchievementPopup*>(screen->childByTag(AchievementsScene::kPopupTag));
    ASSERT_NE(popup, nullptr);
    auto* headline = dynamic_cast<Label*>(popup->getBackground()->childByTag(AchievementPopup::kHeadlineTag));
    // A popup opened from the list has another headline than one that announces a new grant, and
    // it plays no sound effect.
    EXPECT_EQ(headline->string(), "Completed");
    EXPECT_TRUE(effects.empty());
    // While it is shown, back does nothing.
    screen->backActionHandle();
    EXPECT_EQ(title(), "Sleep");

    screen->buttonCategoryOnClick(ShopCategoryView::kAchievementCategories,
                                  slotOf(AchievementManager::sharedInstance()->categories, "Secret"), "Secret");
}

TEST_F(AchievementsScreen, OnASmallWindowNoPictureIsDrawnLargerThanItWasMade) {
    // A window 640 points wide takes the light pictures, and the lists show each medal at 220 points of its 120.
    support::LightSet light;
    // The setup opened a screen before the light set was chosen. It is taken out and built again
    // so that its pictures come from the light set.
    screen->removeFromParent();
    open();
    support::LightPictures pictures;
    pictures.look(scene);
    const AchievementManager* manager = AchievementManager::sharedInstance();
    for (std::size_t c = 0; c < manager->categories.size(); ++c) {
        screen->buttonCategoryOnClick(ShopCategoryView::kAchievementCategories, int(c), manager->categories[c]);
        tick();
        pictures.look(scene);
        // Every list of every category is opened and looked at, because the pictures gather over
        // the whole walk and are judged together at the end.
        for (const std::string& subcategory : manager->subcategories[c]) {
            screen->onSubcategoryClicked(subcategory);
            tick();
            pictures.look(scene);
        }
        // A list lies one or two levels down, depending on how many subcategories its category
        // has, so back is pressed until the top is reached. The limit of 3 turns a stuck screen
        // into a failed assertion instead of an endless loop.
        for (int i = 0; i < 3 && title() != "Achievements"; ++i) screen->backActionHandle();
        ASSERT_EQ(title(), "Achievements");
    }
    EXPECT_THAT(pictures.magnified(), testing::IsEmpty());
}

TEST(AchievementsProgress, ThousandsShortenAboveTenThousand) {
    struct Case {
        int required, current;
        // Shortening starts at 10000 itself and cuts instead of rounding, so 10999 becomes 10k. A
        // requirement of -1, the answer for an id without steps, is shown as 1.
        const char* text;
    } cases[] = {{1, 0, "0/1"},
                 {1000, 999, "999/1000"},
                 {10000, 10000, "10k/10k"},
                 {25000, 25000, "25k/25k"},
                 {25000, 10999, "10k/25k"},
                 {-1, 0, "0/1"}};
    for (const Case& c : cases) EXPECT_EQ(AchievementsCell::progressText(c.required, c.current), c.text);
}

}  // namespace

TEST_F(AchievementsScreen, OnEveryScreenTheGridStandsInTheMiddleClearOfTheBottomBar) {
    for (Size window : {Size{640, 1136}, Size{768, 1024}, Size{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        TearDown();
        setUpWindow(window);
        open();
        ShopCategoryView* grid = screen->getCategoryView();
        const std::vector<Sprite*>& icons = grid->getIcons();
        // The first and third icons stand at equal distances from the middle of their row. Their
        // positions are relative to the grid, so the grid's own x is added to get the place in the
        // window.
        const float middle = (icons[0]->position().x + icons[2]->position().x) / 2 + grid->position().x;
        EXPECT_NEAR(middle / window.width, 0.5f, 0.02f);
        // The last row's caption ("Secret") keeps above the bar that holds the close button.
        const auto& names = grid->getNames();
        // Captions are tagged by slot, counting up from kCaptionTag, so the last name's index
        // gives the last caption.
        auto* caption = grid->childByTag(ShopCategoryView::kCaptionTag + int(names.size()) - 1);
        ASSERT_NE(caption, nullptr);
        // The caption's position is its centre; half its height below that is its lower edge. On a
        // window 1136 high it must stay above 0.122 × 1136 + 4, about 142.6.
        const float bottom = grid->toWorldSpace(caption->position()).y - caption->contentSize().height / 2;
        EXPECT_GT(bottom, 0.122f * window.height + 4);
    }
}

TEST_F(AchievementsScreen, ARowsWordsTakeTheSameShareOfItOnASmallAndALargePhone) {
    // Collects three values for each window, in the order title, description, progress: entries 0
    // to 2 belong to the small phone and 3 to 5 to the large one.
    std::vector<float> shares;
    for (Size window : {Size{640, 1136}, Size{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        TearDown();
        setUpWindow(window);
        open();
        screen->buttonCategoryOnClick(ShopCategoryView::kAchievementCategories,
                                      slotOf(AchievementManager::sharedInstance()->categories, "Moves"), "Moves");
        screen->onSubcategoryClicked("Sleep");
        tick();
        AchievementsCell* cell = nullptr;
        // Stops at the first row on display; which one it is does not matter, since only font
        // sizes are read from it.
        for (int i = 0; i < screen->getTableView()->numberOfCells() && !cell; ++i) cell = row(i);
        ASSERT_NE(cell, nullptr);
        const float height = screen->cellSizeForIndex(0).height;
        for (int tag : {AchievementsCell::kTitleTag, AchievementsCell::kDescriptionTag, AchievementsCell::kProgressTag})
            shares.push_back(dynamic_cast<Label*>(cell->childByTag(tag))->fontSize() / height);
    }
    // Compares each text with the same text on the other phone. The tolerance is 2 percent of the
    // share itself, so small and large fonts are held equally strictly.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(shares[i + 3], shares[i], 0.02f * shares[i]) << i;
}
