/*
 * Drives a scrolling list with simulated touches and checks which cells it builds, where they
 * stand and who hears of a tap. Shelf is both data source and delegate: the table asks it for
 * sizes and cells, and it records purchases, touched cells and how many cell objects it had to
 * make. Lists places the table in the scene and turns cell positions into window points for the
 * touches. Row heights are read from Shelf, so a test changes them before make() or calls reload()
 * afterwards.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"

namespace engine::testing {
namespace {

constexpr int kButtonTag = 7;

// A shop-like list: every cell carries a buy button in a menu at the screen's priority.
class Shelf : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfCells(TableView*) override { return int(heights.size()); }
    Size cellSize(TableView*, int index) override { return {300, heights[index]}; }
    // Fills a recycled cell if the table has one to spare, and makes and counts a new one
    // otherwise. A recycled cell still holds the menu built for its former row, whose callback
    // captured that row's index, so the children are cleared before the new button goes in.
    TableCell* cellAt(TableView* table, int index) override {
        TableCell* cell = table->reusableCell();
        if (!cell) {
            cell = TableCell::create();
            ++made;
        }
        cell->removeAllChildren();
        auto* button = MenuItem::create([this, table, index](MenuItem*) {
            bought.push_back(index);
            // This asks for a refill from inside the callback of a button that belongs to the very
            // cell being refilled.
            if (rebuildOnBuy) table->rebuildCell(index);
        });
        button->setContentSize({60, 30});
        button->setPosition({250, 25});
        auto* menu = Menu::create({button});
        menu->setPosition({0, 0});
        menu->setTouchPriority(2);
        menu->setTag(kButtonTag);
        cell->addChild(menu);
        return cell;
    }
    void cellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->index()); }

    // The parentheses matter: they make twenty rows of height 50, 1000 in all, where braces would
    // make two rows of heights 20 and 50.
    std::vector<float> heights = std::vector<float>(20, 50);
    std::vector<int> bought, touched;
    int made = 0;
    bool rebuildOnBuy = false;
};

class Lists : public WidgetTest {
protected:
    // A 300 x 200 window onto the list, its lower-left corner at (100, 100).
    void make() {
        table = TableView::create(&shelf, {300, 200});
        table->setDelegate(&shelf);
        table->setPosition({100, 100});
        scene->addChild(table);
        tick();
    }
    // The window point of a cell's buy button, while the cell is on screen.
    Vec2 buttonOf(int index) const { return table->shownCell(index)->toWorldSpace({250, 25}); }
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int i = 0; i < table->numberOfCells(); ++i)
            if (table->shownCell(i)) shown.push_back(i);
        return shown;
    }

    Shelf shelf;
    TableView* table = nullptr;  // the scene holds it
};

TEST_F(Lists, ShowTheFirstCellAtTheTopAndBuildOnlyWhatShows) {
    make();
    // A 200-high window holds exactly four rows of 50.
    EXPECT_EQ(shownCells(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(shelf.made, 4);
    EXPECT_FLOAT_EQ(table->shownCell(0)->toWorldSpace({0, 50}).y, 300) << "cell 0's top edge is the list's";
}

TEST_F(Lists, FilledFromTheBottomPutTheFirstCellLowestAndOpenAtTheTop) {
    make();
    table->setFillOrder(FillOrder::BottomUp);
    EXPECT_EQ(shownCells(), (std::vector<int>{16, 17, 18, 19}));
    EXPECT_FLOAT_EQ(table->shownCell(19)->toWorldSpace({0, 50}).y, 300);
    // With offset zero the content's lower edge meets the window's, at y 100.
    table->setOffset({0, 0});  // scrolled down to the list's bottom
    ASSERT_NE(table->shownCell(0), nullptr);
    EXPECT_FLOAT_EQ(table->shownCell(0)->toWorldSpace({0, 0}).y, 100) << "row 0 at the very bottom";
}

TEST_F(Lists, ShorterThanTheirWindowRestAgainstItsTop) {
    shelf.heights = {50, 50};
    make();
    EXPECT_FLOAT_EQ(table->shownCell(0)->toWorldSpace({0, 50}).y, 300);
    // Two rows fill 100 of the 200 points. The drag pulls them 100 down, and the second that
    // follows gives them time to return.
    drag({200, 250}, {200, 150});
    seconds(1);
    EXPECT_FLOAT_EQ(table->shownCell(0)->toWorldSpace({0, 50}).y, 300) << "springs back to the top";
}

TEST_F(Lists, ReuseTheCellsThatScrollOutOfSight) {
    make();
    drag({200, 120}, {200, 290});
    seconds(2);
    std::vector<int> shown = shownCells();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), 0) << "the list moved";
    // A 200-high window can cut across five rows of 50 at once, so six leaves room for one spare;
    // more would mean cells are not being reused.
    EXPECT_LE(shelf.made, 6);
    // Each cell stands at its own index's place, whichever cell object shows it.
    for (int i : shown) EXPECT_FLOAT_EQ(table->shownCell(i)->position().y, 1000 - 50 * (i + 1));
}

TEST_F(Lists, ATapPressesACellsButtonAndADragThatScrollsPressesNone) {
    make();
    tap(buttonOf(1));
    EXPECT_EQ(shelf.bought, (std::vector<int>{1}));

    Vec2 offset = table->offset();
    // The list moves with the finger, so the button may still lie under it on release. Only the
    // scrolling tells this from a tap.
    drag(buttonOf(1), buttonOf(1) + Vec2{0, 40});
    EXPECT_EQ(shelf.bought, (std::vector<int>{1})) << "the drag bought nothing";
    EXPECT_NE(table->offset(), offset) << "the drag scrolled";
}

TEST_F(Lists, ATapThatStopsAFlungListPressesNothing) {
    make();
    drag({200, 120}, {200, 280}, 4);  // a quick flick
    tick();
    // The list is still moving, so the button's place is taken right before the press, from
    // whichever of the two cells is on screen.
    Vec2 onButton = buttonOf(table->shownCell(5) ? 5 : 6);
    press(onButton);
    tick();
    lift(onButton);
    Vec2 stopped = table->offset();
    seconds(0.5f);
    EXPECT_EQ(table->offset(), stopped) << "the tap stopped it";
    EXPECT_TRUE(shelf.bought.empty());
    EXPECT_TRUE(shelf.touched.empty());
}

TEST_F(Lists, ReportATouchedCellOnlyWhenTheTouchDidNotScroll) {
    make();
    // x 150 is 50 into the cell, well left of the button at 250, so the touch goes to the cell and
    // not to the menu.
    tap({150, 230});  // cell 1: 200 to 250
    drag({150, 230}, {150, 290});
    EXPECT_EQ(shelf.touched, (std::vector<int>{1}));
}

TEST_F(Lists, AButtonMayRebuildItsOwnCell) {
    shelf.rebuildOnBuy = true;
    make();
    TableCell* before = table->shownCell(2);
    tap(buttonOf(2));
    tick();
    EXPECT_EQ(shelf.bought, (std::vector<int>{2}));
    EXPECT_EQ(table->shownCell(2), before) << "the cell was filled again in place";
    tap(buttonOf(2));
    EXPECT_EQ(shelf.bought, (std::vector<int>{2, 2})) << "and its new button works";
}

TEST_F(Lists, ReloadedWithFewerCellsShowOnlyThoseLeft) {
    make();
    shelf.heights = {80};
    table->reload();
    EXPECT_EQ(shownCells(), (std::vector<int>{0}));
    // Index 3 was on screen before the reload and now lies past the end; asking for it gives null.
    EXPECT_EQ(table->shownCell(3), nullptr);
}

}  // namespace
}  // namespace engine::testing
