/*
 * Drives the home screen's bottom menu by triggering its buttons and checks which menus, rows and
 * choosers stand open afterwards. Nodes are found from the home screen by a path of tags, cast to
 * the widget wanted, triggered, and given a moment of game time before anything is asked of them.
 * Open menus answer to isActive and their buttons to isPushed, and the tests hold the two
 * together. The last test uses another fixture and measures the place chooser's layout at several
 * window sizes.
 */
#include "HomeFixture.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/Goods.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "ui/DropDownMenu.h"
#include "ui/MenuItemSpriteWithThirdState.h"
#include "ui/MinimizableMenu.h"

using namespace mainscreen;

class BottomMenu : public HomeTest {
public:
    void SetUp() override {
        HomeTest::SetUp();
        // A named kitten, so that no colour dialog lies over the screen.
        adopt();
        cat->setName("Mochi");
        // Built after the naming, because the colour dialog is already there when the screen of an
        // unnamed kitten comes up.
        home = goHome();
    }
    engine::Node* at(std::initializer_list<int> path) const { return home->nodeAtTagPath(path); }
    // A node of another class comes out as null just as a missing one does, so a wrong path shows
    // up as a null button.
    MenuItemSpriteWithThirdState* button(std::initializer_list<int> path) const {
        return dynamic_cast<MenuItemSpriteWithThirdState*>(at(path));
    }
    DropDownMenu* menu(std::initializer_list<int> path) const { return dynamic_cast<DropDownMenu*>(at(path)); }
    // Finds the menu by its class among the button's direct children instead of by a tag, and
    // takes the first. The screen and its actions button must exist already, since the children
    // are read straight away.
    DropDownMenu* actionsMenu() const {
        for (engine::Node* child : at({kTagMainMenu, kTagActionsButton})->children())
            if (auto* found = dynamic_cast<DropDownMenu*>(child)) return found;
        return nullptr;
    }
    // Taps a button of the bottom menu or an item that opens a sub-menu, as the player would.
    void press(std::initializer_list<int> path) {
        MenuItemSpriteWithThirdState* item = button(path);
        // A failed assertion leaves only this helper: the failure is recorded, and the calling
        // test goes on with its next line.
        ASSERT_NE(item, nullptr);
        item->trigger();
        // Lets time run after the tap, so that the checks see the settled state and not the
        // instant of the press.
        tick(0.3f);
    }

    // Not owned here. SetUp fills it for each test, as gtest builds a fresh fixture object every
    // time.
    MainScreen* home = nullptr;
};

TEST_F(BottomMenu, OneMenuAndOneOfItsRowsAreOpenAtATime) {
    DropDownMenu* food = menu({kTagMainMenu, kTagFoodButton, kTagDropDown});
    DropDownMenu* canned = menu({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem, kTagDropDown});
    DropDownMenu* snacks = menu({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagSnacksItem, kTagDropDown});
    // All four are found before the first press, so closed menus already hang in the tree and only
    // isActive tells open from shut. The pointers serve until the end of the test, which therefore
    // also relies on the nodes outliving each closing.
    ASSERT_TRUE(food && canned && snacks && actionsMenu());

    press({kTagMainMenu, kTagFoodButton});
    press({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem});
    EXPECT_TRUE(food->isActive() && canned->isActive());
    EXPECT_TRUE(button({kTagMainMenu, kTagFoodButton})->isPushed());

    // A sibling row takes the place of the open one; the food menu stays.
    press({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagSnacksItem});
    EXPECT_FALSE(canned->isActive());
    EXPECT_FALSE(button({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem})->isPushed());
    EXPECT_TRUE(snacks->isActive() && food->isActive());

    // Another bottom button closes the food menu and its row and opens its own.
    press({kTagMainMenu, kTagActionsButton});
    // One expectation for both: it fails if either the row or the food menu is still open.
    EXPECT_FALSE(snacks->isActive() || food->isActive());
    EXPECT_FALSE(button({kTagMainMenu, kTagFoodButton})->isPushed());
    EXPECT_TRUE(actionsMenu()->isActive());

    // The open button closes its own menu again.
    press({kTagMainMenu, kTagActionsButton});
    EXPECT_FALSE(actionsMenu()->isActive());
    EXPECT_FALSE(home->areMenusOpen());

    // The place chooser gives way to a menu, and a menu to the chooser.
    press({kTagMainMenu, kTagPlaceButton});
    EXPECT_FALSE(home->isPlaceWindowClosed());
    press({kTagMainMenu, kTagFoodButton});
    EXPECT_TRUE(home->isPlaceWindowClosed());
    EXPECT_FALSE(button({kTagMainMenu, kTagPlaceButton})->isPushed());
    EXPECT_TRUE(food->isActive());
    press({kTagMainMenu, kTagPlaceButton});
    EXPECT_FALSE(food->isActive());
    EXPECT_FALSE(home->isPlaceWindowClosed());
}

TEST_F(BottomMenu, TheCombAndTheWashAskForTheirPriceWhenThePetMenuOpens) {
    struct Case {
        float coins;
        bool comb, wash;
    };
    // The wash changes between 149 and 150 coins. The comb is still disabled at 99 and enabled at
    // 149.
    for (const Case& c : {Case{99, false, false}, Case{149, true, false}, Case{150, true, true}}) {
        // Set before the press, since the opening of the menu is the moment at which the coins are
        // compared.
        cat->setCoins(c.coins);
        press({kTagMainMenu, kTagPetButton});
        // The groom item's tag stands twice in the path: the row below it carries the same tag,
        // where the food rows carry kTagDropDown.
        auto* comb = dynamic_cast<engine::MenuItem*>(
            at({kTagMainMenu, kTagPetButton, kTagDropDown, kTagGroomItem, kTagGroomItem, goods::kComb.tag}));
        auto* wash = dynamic_cast<engine::MenuItem*>(
            at({kTagMainMenu, kTagPetButton, kTagDropDown, kTagGroomItem, kTagGroomItem, goods::kWash.tag}));
        ASSERT_TRUE(comb && wash);
        EXPECT_EQ(comb->enabled(), c.comb) << c.coins;
        EXPECT_EQ(wash->enabled(), c.wash) << c.coins;
        // Closes the menu again. Otherwise the next round's press would shut it and its new coins
        // would never be looked at.
        press({kTagMainMenu, kTagPetButton});
    }
}

TEST_F(BottomMenu, TheGamesWaitWhileTheKittenSleeps) {
    cat->addStateWithTag(kPetStateSleeping);
    press({kTagMainMenu, kTagActionsButton});
    auto* games = dynamic_cast<engine::MenuItem*>(actionsMenu()->childByTag(kTagGamesItem));
    ASSERT_NE(games, nullptr);
    games->trigger();
    tick(0.3f);
    // The refusal must still tidy up: no chooser appears, yet the menu closes and its button comes
    // up.
    EXPECT_EQ(home->childByTag(kTagGameChooser), nullptr);
    EXPECT_FALSE(actionsMenu()->isActive());
    EXPECT_FALSE(button({kTagMainMenu, kTagActionsButton})->isPushed());
}

TEST_F(BottomMenu, ADialogClosesTheMenusItWouldCover) {
    // Their items take taps ahead of any dialog: left open under one, they would answer through it.
    press({kTagMainMenu, kTagFoodButton});
    press({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem});
    // Called directly, without a dialog, so the closing is tested by itself, with a row open
    // inside the menu.
    home->closeMenusUnderDialog();
    EXPECT_FALSE(menu({kTagMainMenu, kTagFoodButton, kTagDropDown})->isActive());
    EXPECT_FALSE(menu({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem, kTagDropDown})->isActive());
    EXPECT_FALSE(button({kTagMainMenu, kTagFoodButton})->isPushed());
    press({kTagMainMenu, kTagPlaceButton});
    home->closeMenusUnderDialog();
    EXPECT_TRUE(home->isPlaceWindowClosed());
    EXPECT_FALSE(button({kTagMainMenu, kTagPlaceButton})->isPushed());
    EXPECT_FALSE(home->areMenusOpen());

    // The shop, too, lies over them.
    press({kTagMainMenu, kTagFoodButton});
    // Taken as a plain MenuItem and triggered by hand, because press accepts only buttons with a
    // third state.
    auto* shop = dynamic_cast<engine::MenuItem*>(at({kTagMainMenu, kTagShopButton}));
    ASSERT_NE(shop, nullptr);
    shop->trigger();
    tick(0.3f);
    EXPECT_FALSE(menu({kTagMainMenu, kTagFoodButton, kTagDropDown})->isActive());
}

TEST_F(PicturedHomeTest, ThePlaceChooserSetsThreePlacesToARowWithinItsPadOnEveryScreen) {
    cat->setName("Mochi");
    // The last two sizes share one shape at different scales; the first is narrower for its
    // height.
    for (engine::Size window : {engine::Size{640, 1136}, engine::Size{768, 1024}, engine::Size{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        resize(window);
        MainScreen* home = goHome();
        MinimizableMenu* chooser = nullptr;
        for (engine::Node* child : home->children())
            if (auto* m = dynamic_cast<MinimizableMenu*>(child)) chooser = m;
        ASSERT_NE(chooser, nullptr);
        // The chooser is opened and given half a second before it is measured.
        chooser->maximize();
        tick(0.5f);
        const engine::Rect pad = onScreen(chooser->getBackgroundPad());
        const float topRow = onScreen(chooser->getMenuItems().front().get()).midY();
        int onTopRow = 0;
        for (const auto& item : chooser->getMenuItems()) {
            const engine::Rect r = onScreen(item.get());
            // An empty rectangle could lie within the pad and prove nothing.
            ASSERT_GT(r.size.width, 0);
            // Two opposite corners inside an upright rectangle put the whole item inside.
            EXPECT_TRUE(pad.contains(r.origin) && pad.contains({r.maxX(), r.maxY()})) << item->tag();
            // Middles less than one unit apart count as the same row, which absorbs rounding from
            // the scaling.
            if (std::abs(r.midY() - topRow) < 1) ++onTopRow;
        }
        // Three to a row, as on the phone: a fourth would stand past the pad's edge.
        EXPECT_EQ(onTopRow, 3);
    }
}
