// The menus and buttons the screens share, laid out and touched as a player would.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "ui/ContinuousButton.h"
#include "ui/DropDownMenu.h"
#include "ui/MenuExtension.h"
#include "ui/MenuItemSpriteWithThirdState.h"
#include "ui/MinimizableMenu.h"
#include "ui/ScrollViewEx.h"

using namespace engine;

namespace {

// The default callback is empty, so layout tests can leave it out. The item has a size but no
// picture: layout and touch are all that is looked at here.
MenuItem* itemOf(Size size, MenuItem::Callback callback = {}) {
    auto* item = MenuItem::create(std::move(callback));
    item->setContentSize(size);
    return item;
}

std::vector<MenuItem*> itemsOf(int n, Size size) {
    std::vector<MenuItem*> items;
    for (int i = 0; i < n; ++i) items.push_back(itemOf(size));
    return items;
}

// A button's look as a bare node. Its size is enough, since these tests count touches and states
// and draw nothing.
Node* look(Size size) {
    auto* node = Node::create();
    node->setContentSize(size);
    return node;
}

class Menus : public UiTest {};

TEST_F(Menus, RowsFillLeftToRightAndGoDownFromTheStart) {
    auto* menu = MenuExtension::create(itemsOf(5, {40, 40}));
    // The pitch is the item's side plus the gap, 40 + 5 = 45, so the second column stands at 10 +
    // 45 = 55 and the rows at 100, 55 and 10. The fifth item is alone in the last row and keeps to
    // the left.
    menu->alignByRows(2, {10, 100}, 5);
    const std::vector<Vec2> expected{{10, 100}, {55, 100}, {10, 55}, {55, 55}, {10, 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(menu->children()[i]->position(), expected[i]) << i;
        EXPECT_EQ(menu->children()[i]->anchor(), (Vec2{0, 0}));
    }
}

TEST_F(Menus, ColumnsSpreadEachRowOverTheWidthAroundTheOrigin) {
    auto* menu = MenuForScrollViewEx::create(itemsOf(3, {30, 30}));
    menu->setContentSize({300, 200});
    // A row of n items cuts the width into n + 1 parts. Two items in 300 stand at 100 and 200,
    // which is -50 and 50 from the middle; one stands at 150, which is 0. Rows are 30 + 10 = 40
    // apart and centred as a block, hence 20 and -20.
    menu->alignItemsInColumnsWithArray({2, 1}, 10);
    EXPECT_EQ(menu->children()[0]->position(), (Vec2{-50, 20}));
    EXPECT_EQ(menu->children()[1]->position(), (Vec2{50, 20}));
    EXPECT_EQ(menu->children()[2]->position(), (Vec2{0, -20}));
}

TEST_F(Menus, AScrollMenuRefusesTouchesOutsideItsWindowOnlyWhenItHasOne) {
    int taps = 0;
    auto* item = itemOf({100, 100}, [&](MenuItem*) { ++taps; });
    auto* menu = MenuForScrollViewEx::create({item});
    menu->setPosition({0, 0});
    item->setAnchor({0, 0});
    item->setPosition({0, 0});
    scene->addChild(menu);
    tick();
    tap({50, 50});
    EXPECT_EQ(taps, 1);
    // The window runs from x = 60 to 260 and the item from 0 to 100. A tap at 50 is on the item
    // but outside the window, so the count stays; one at 80 is inside both.
    menu->setValidTouchRectInWorldSpace({{60, 0}, {200, 200}});
    tap({50, 50});
    EXPECT_EQ(taps, 1);
    tap({80, 50});
    EXPECT_EQ(taps, 2);
}

TEST_F(Menus, AShortDragInAScrollViewTapsTheItemUnderTheFinger) {
    // 640 x 960 is a high-density window: the tap slop is 20 points.
    const float slop = ScrollViewEx::kTapSlop * float(highDensityFactor());
    // With a slop of 20 the finger moves 18 points in the first round, which still counts as a
    // tap, and 22 in the second, which does not.
    for (auto [moved, taps] : {std::pair{slop - 2, 1}, std::pair{slop + 2, 0}}) {
        int tapped = 0;
        auto* item = itemOf({300, 300}, [&](MenuItem*) { ++tapped; });
        item->setAnchor({0, 0});
        item->setPosition({0, 0});
        auto* menu = MenuForScrollViewEx::create({item});
        menu->setPosition({0, 0});
        auto* container = Node::create();
        container->setContentSize({400, 2000});
        container->addChild(menu);
        auto* view = ScrollViewEx::create({400, 400}, container);
        view->setDirection(ScrollDirection::Vertical);
        view->setMenuContent(menu);
        scene->addChild(view);
        tick();
        // The container is taller than the view, so where the menu lies in the window depends on
        // the scroll position. The middle of the item is therefore converted from the menu's own
        // space.
        const Vec2 from = menu->toWorldSpace({150, 150});
        touches::began(1, from);
        touches::moved(1, from + Vec2{0, moved});
        tick();
        touches::ended(1, from + Vec2{0, moved});
        EXPECT_EQ(tapped, taps) << moved;
        // Each round builds its own view. The old one has to go first, or two items would lie
        // under the finger in the next round.
        view->removeFromParent();
        tick();
    }
}

TEST_F(Menus, AHeldButtonRepeatsAfterSevenTenthsThenEveryFourTenths) {
    // A hold of 0.5 s ends before the first repeat and counts once. One of 1.2 s also gets the
    // repeats at 0.7 s and 1.1 s, which makes three; the next would come at 1.5 s.
    for (auto [held, fired] : {std::pair{0.5f, 1}, std::pair{1.2f, 3}}) {
        int calls = 0;
        auto* button =
            ContinuousButton::create(look({80, 80}), look({80, 80}), look({80, 80}), [&](MenuItem*) { ++calls; });
        button->setAnchor({0, 0});
        button->setPosition({0, 0});
        auto* menu = Menu::create({button});
        menu->setPosition({0, 0});
        scene->addChild(menu);
        tick();
        touches::began(1, {40, 40});
        seconds(held);
        touches::ended(1, {40, 40});
        EXPECT_EQ(calls, fired) << held;
        // A repeat left running would fire within this second, as the longest gap between two
        // calls is 0.7 s.
        seconds(1);
        EXPECT_EQ(calls, fired) << "stops on release";
        // The callback refers to this round's counter, so the button must stop taking touches
        // before the counter goes out of scope.
        menu->removeFromParent();
    }
}

TEST_F(Menus, APushedItemStaysDownUntilUnpushedEvenWhenDisabled) {
    auto* item = MenuItemSpriteWithThirdState::create(look({50, 50}), look({50, 50}), look({50, 50}));
    item->setEnabled(false);
    item->pushed();
    EXPECT_TRUE(item->isPushed());
    item->setEnabled(true);
    // Pushed a second time, now enabled. The single unpush below must undo both, so pushes are not
    // counted.
    item->pushed();
    EXPECT_TRUE(item->pressed());
    item->unpushed();
    EXPECT_FALSE(item->isPushed());
    EXPECT_FALSE(item->pressed());
}

TEST_F(Menus, DropDownItemsSlideToTheirSlots) {
    // One layout and the place where each item must end up; the number of slots is also the number
    // of items made.
    struct Case {
        bool vertical;
        int columns;
        Size item;
        std::vector<Vec2> slots;
    };
    // With a gap of 10, items 40 wide or high are 50 apart. The fourth item of the grid starts its
    // second row: x is 40 / 2 = 20, and y is 30 / 2 + 50 = 65.
    const Case cases[] = {
        {true, 0, {40, 40}, {{0, 0}, {0, 50}, {0, 100}}},
        {false, 0, {40, 30}, {{0, 0}, {50, 0}, {100, 0}}},
        // Later grid rows: half a width right and half a height up, on a pitch of the width.
        {false, 3, {40, 30}, {{0, 0}, {50, 0}, {100, 0}, {20, 65}}},
    };
    for (const Case& c : cases) {
        auto* menu = DropDownMenu::create(c.vertical, 10, 0.2f, c.columns, itemsOf(int(c.slots.size()), c.item));
        scene->addChild(menu);
        // A new menu starts closed and disabled, until it is pulled up.
        EXPECT_FALSE(menu->isActive());
        EXPECT_FALSE(menu->enabled());
        menu->pullUp();
        EXPECT_TRUE(menu->isActive());
        seconds(0.1f);
        EXPECT_EQ(menu->children()[0]->position(), (Vec2{0, 0})) << "the first item only fades";
        // Pulled up again mid-slide, every item starts from the origin again.
        menu->pullUp();
        tick();
        // Adding x and y gives one distance for columns, rows and the grid alike. One frame after
        // the restart an item must be less than about halfway: under 51 for the slot {100, 0},
        // under 43.5 for {20, 65}.
        for (std::size_t i = 1; i < c.slots.size(); ++i)
            EXPECT_LT(menu->children()[i]->position().x + menu->children()[i]->position().y,
                      1 + (c.slots[i].x + c.slots[i].y) / 2);
        seconds(0.3f);
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            EXPECT_EQ(menu->children()[i]->position(), c.slots[i]) << i;
            EXPECT_EQ(menu->children()[i]->opacity(), 255);
        }
        menu->pullDown();
        seconds(0.3f);
        // Closing is the reverse: every item returns to the origin and fades out, and by then the
        // menu is inactive again.
        for (Node* child : menu->children()) {
            EXPECT_EQ(child->position(), (Vec2{0, 0}));
            EXPECT_EQ(child->opacity(), 0);
        }
        EXPECT_FALSE(menu->isActive());
        menu->removeFromParent();
    }
}

// Lays out a minimizable menu inside a parent, which it needs both for its placing and for being
// shown.
class PlaceChooser : public UiTest {
protected:
    // A parent the size of the window, as the main screen's layer is.
    MinimizableMenu* chooser(int items, Vec2 at, Size size) {
        auto* menu = MinimizableMenu::create(itemsOf(items, {100, 100}), 10);
        auto* holder = Node::create();
        holder->setContentSize(winSize);
        scene->addChild(holder);
        menu->setContentSize(size);
        menu->setPosition(at);
        holder->addChild(menu);
        // Layout comes last, because it works from the size, the position and the parent set
        // above.
        menu->needsLayout();
        return menu;
    }
};

TEST_F(PlaceChooser, SevenItemsFourToARowMakeTwoRowsAndTheMenuHidesLaidOut) {
    auto* menu = chooser(7, {20, 20}, {440, 600});
    // Seven items at four to a row need two rows, so the menu shrinks from the 440 x 600 it was
    // given to 420 x 220. Its background pad keeps the size given.
    EXPECT_FLOAT_EQ(menu->contentSize().height, 2 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(menu->contentSize().width, 4 * 100 + 2 * 10);
    EXPECT_EQ(menu->getBackgroundPad()->contentSize(), (Size{440, 600}));
    EXPECT_TRUE(menu->isMinimized());
    EXPECT_EQ(menu->scale(), 0);
    EXPECT_EQ(menu->anchor(), (Vec2{0, 0}));
}

TEST_F(PlaceChooser, InTheRightHalfItGrowsLeftAndStaysInsideItsParent) {
    // x = 600 is right of the middle of a window 640 wide, so the menu is anchored at its right
    // edge and has 600 points to grow into. A row of items 100 high standing at 900 would end at
    // 1000, above the window's 960.
    auto* menu = chooser(3, {600, 900}, {440, 600});
    EXPECT_EQ(menu->anchor(), (Vec2{1, 0}));
    EXPECT_LE(menu->contentSize().width, 600);
    EXPECT_LE(menu->position().y + menu->contentSize().height, winSize.height);
}

TEST_F(PlaceChooser, ShowingAndHidingTwiceChangesNothingAndNeedsAParent) {
    auto* menu = chooser(3, {20, 20}, {440, 600});
    menu->maximize();
    EXPECT_FALSE(menu->isMinimized());
    // Kept to compare by address: a second call during the growth must leave this same action
    // running, not start another.
    Action* growing = menu->actionByTag(MinimizableMenu::kMaximizeActionTag);
    seconds(0.1f);
    menu->maximize();
    EXPECT_EQ(menu->actionByTag(MinimizableMenu::kMaximizeActionTag), growing);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(menu->scale(), 1);
    menu->minimize();
    seconds(0.3f);
    EXPECT_EQ(menu->scale(), 0);
    EXPECT_TRUE(menu->isMinimized());

    // Without a parent, maximizing does nothing at all: the menu stays minimized and no action is
    // started.
    auto* loose = MinimizableMenu::create(itemsOf(2, {100, 100}), 10);
    loose->maximize();
    EXPECT_TRUE(loose->isMinimized());
    EXPECT_EQ(loose->runningActions(), 0u);
}

}  // namespace
