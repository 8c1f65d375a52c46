// The decorations page: buying, placing and taking off furniture by touch, the wall sides a bought wall item
// cycles through, what clashes in the room, and what lasts after a restart.
#include <algorithm>

#include "achievements/AchievementModel.h"
#include "app/GameManager.h"
#include "app/ShopItems.h"
#include "engine/input/Touch.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "mainscreen/HomeFixture.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "shop/NewShopScene.h"
#include "shop/ShopCategoryView.h"
#include "shop/ShopPages.h"
#include "shop/ShopTableView.h"
#include "shop/WallSides.h"

using namespace engine;

namespace {

// Tests the wall-side rules on a bare RoomLayout first, then the decorations page as a player uses
// it, by touches at the places of its buttons. The fixture opens the shop from the home screen on
// the decorations page, and its helpers find cells by item id and buttons by tag. Buying, placing
// and choosing a side are kept apart: boughtItems says what is owned, the room's equip set what
// stands in it, and the side sets where it goes. Tests about what lasts drop the GameManager and
// read the store again, so pointers taken before a restart must be fetched anew.
ShopItem wallItem(const char* category, const char* slot, int slotIndex) {
    ShopItem item;
    item.id = 77;
    item.category = category;
    item.slot = slot;
    item.slotIndex = slotIndex;
    return item;
}

// Which side set of the room holds the id; empty when none or more than one does.
std::string sideOf(RoomLayout& room, int id) {
    std::string found;
    for (const char* key : {layout::kRightItems, layout::kLeftItems, layout::kRightFarItems, layout::kLeftFarItems,
                            layout::kBothWallsItems}) {
        if (!room[key].count(id)) continue;
        if (!found.empty()) return "";
        found = key;
    }
    return found;
}

TEST(WallSides, EachGroupCyclesThroughItsSidesAndTheRoomKeepsOnlyTheLatest) {
    struct Case {
        const char* category;
        const char* slot;
        int start;
        std::vector<int> slots;  // after each tap of the button shown
        std::vector<std::string> sides;
    };
    // The slots are where the item lands after one tap after another. A wallpaper goes 6, 5, 13,
    // 6: right, left, both walls, right again. Windows lack the 13, and beds pass through four
    // places. The names on the right must match the layout keys letter for letter, "lefttems"
    // included.
    const Case cases[] = {
        {"Wallpapers", "topWall", 6, {5, 13, 6}, {"lefttems", "bothWallsItems", "rightItems"}},
        {"Wall colors", "topWall", 6, {5, 13, 6}, {"lefttems", "bothWallsItems", "rightItems"}},
        {"Windows", "topWall", 6, {5, 6}, {"lefttems", "rightItems"}},
        {"Painting", "aboveTopWall", 12, {11, 12}, {"lefttems", "rightItems"}},
        {"Beds", "botWall", 8, {7, 10, 9, 8}, {"lefttems", "rightFarItems", "leftFarItems", "rightItems"}},
    };
    for (const Case& c : cases) {
        ShopItem item = wallItem(c.category, c.slot, c.start);
        RoomLayout room;
        // The result says whether the room changed, so the first write gives true and its repeat
        // false.
        EXPECT_TRUE(wallsides::writeSide(room, item));
        EXPECT_FALSE(wallsides::writeSide(room, item)) << "the same side again changes nothing";
        for (std::size_t step = 0; step < c.slots.size(); ++step) {
            const auto button = wallsides::shownButton(item);
            ASSERT_TRUE(button) << c.category << " at " << item.slotIndex;
            // The new slot has to be in the item before writeSide runs, because the side is worked
            // out from it.
            item.slotIndex = wallsides::slotAfter(button->move, item);
            EXPECT_EQ(item.slotIndex, c.slots[step]) << c.category << " step " << step;
            wallsides::writeSide(room, item);
            // sideOf gives an empty string when two sides hold the id, so a match also proves that
            // the former side was cleared.
            EXPECT_EQ(sideOf(room, item.id), c.sides[step]) << c.category << " step " << step;
        }
    }
}

TEST(WallSides, ButtonsCarryTheirTagsAndOnlyWallItemsHaveThem) {
    const auto tags = [](wallsides::Group group) {
        std::vector<int> found;
        for (const auto& button : wallsides::buttonsOf(group)) found.push_back(button.tag);
        return found;
    };
    // These tags are what the page tests below use to find the side buttons in a cell.
    EXPECT_EQ(tags(wallsides::Group::Walls), (std::vector<int>{200, 201, 204}));
    EXPECT_EQ(tags(wallsides::Group::Hung), (std::vector<int>{200, 201}));
    EXPECT_EQ(tags(wallsides::Group::Standing), (std::vector<int>{200, 201, 202, 203}));
    EXPECT_EQ(wallsides::groupOf(wallItem("Carpets", "topFloor", 3)), wallsides::Group::None);
    EXPECT_EQ(wallsides::groupOf(wallItem("Ceiling Lamps", "botCeiling", 2)), wallsides::Group::None);

    // A wallpaper whose slot is none of its sides shows no button and leaves the room alone.
    RoomLayout room;
    // 12 is a painting's slot. A wallpaper knows only 5, 6 and 13, so no button fits it.
    const ShopItem stray = wallItem("Wallpapers", "topWall", 12);
    EXPECT_FALSE(wallsides::shownButton(stray));
    EXPECT_FALSE(wallsides::writeSide(room, stray));
}

class DecorationPage : public HomeTest {
protected:
    MainScreen* home = nullptr;
    NewShopScene* shop = nullptr;
    ShopTableView* page = nullptr;

    void SetUp() override {
        HomeTest::SetUp();
        // The pictures give the buttons the sizes that a finger finds.
        engine::files::setSearchPaths({"graph/hd"});
        // A kitten that has its name, so that no first-run dialog covers the shop.
        cat->setName("Mochi");
        // Done before goHome, so that the home screen finds a named kitten when it is made.
        cat->removeStateWithTag(kPetStateInit);
        home = goHome();
        ASSERT_NE(home, nullptr);
        openShop();
    }
    void TearDown() override {
        engine::files::setSearchPaths({});
        HomeTest::TearDown();
    }
    void openShop() {
        // The shop opens on the page it was last left on, so the stored key is set before the shop
        // is asked for.
        engine::store::setInt(NewShopScene::kLastPageKey, shoppages::kDecorationsPage);
        home->shopDropDownActionHandle(nullptr);
        // Lets the shop finish opening before it is looked up and touched.
        tick(0.3f);
        shop = dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop));
        ASSERT_NE(shop, nullptr);
        page = shop->page(shoppages::kDecorationsPage);
    }
    void closeShop() {
        shop->closeShopActionHandle(nullptr);
        tick(0.3f);
        // Only shop is cleared. page keeps its old value until openShop looks it up again, so it
        // must not be used in between.
        shop = nullptr;
    }
    static Vec2 centre(Node* node) {
        // The middle is taken in the node's own space and then turned into world space, where the
        // touches are given.
        return node->toWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
    }
    void tapAt(Vec2 at) {
        touches::began(1, at);
        // The finger lifts where it came down, which makes this a tap and not a drag. The tick of
        // 0 runs a frame without moving the clock.
        touches::ended(1, at);
        tick(0);
    }
    // Works only while the grid of categories is showing, so a test that is inside a list has to
    // go back first. A failed ASSERT in here ends this helper, not the test that called it.
    void pick(const std::string& category) {
        ShopCategoryView* grid = shop->getCategoryView();
        const auto& names = grid->getNames();
        const auto found = std::find(names.begin(), names.end(), category);
        ASSERT_NE(found, names.end()) << category;
        // Names and icons run in parallel, so the place of the name gives the icon. The icon's
        // position is relative to the grid and needs turning into world space.
        tapAt(grid->toWorldSpace(grid->getIcons().at(std::size_t(found - names.begin()))->position()));
        ASSERT_EQ(page->getCurrentCategory(), category);
    }
    TableCell* cellOf(int id) {
        TableView* list = page->getList();
        // Cells carry the item's id as their tag. Without a list the loop does not start, and a
        // cell that is not shown at the moment is passed over, so null can also mean scrolled out
        // of sight.
        for (int i = 0; list && i < list->numberOfCells(); ++i)
            if (TableCell* cell = list->shownCell(i); cell && cell->tag() == id) return cell;
        return nullptr;
    }
    // The cell's visible button with that tag, or its first (buy or place) button when the tag is 0.
    MenuItem* button(int id, int tag = 0) {
        TableCell* cell = cellOf(id);
        Node* menu = cell ? cell->childByTag(ShopTableView::kBuyMenuTag) : nullptr;
        if (!menu) return nullptr;
        // The buy or place button is found by being the first child of the menu, so that order has
        // to stay.
        if (tag == 0) return dynamic_cast<MenuItem*>(menu->children().front());
        auto* side = dynamic_cast<MenuItem*>(menu->childByTag(tag));
        // The menu also holds side buttons that do not apply at the moment; a hidden one counts as
        // missing.
        return side && side->visible() ? side : nullptr;
    }
    MenuItem* shownSide(int id) {
        for (int tag : {200, 201, 202, 203, 204})
            if (MenuItem* side = button(id, tag)) return side;
        return nullptr;
    }
    void tap(MenuItem* item) {
        ASSERT_NE(item, nullptr);
        tapAt(centre(item));
    }
    // An empty string for a missing button makes the comparison fail with a message instead of
    // crashing the test.
    static std::string picture(MenuItem* item) { return item ? item->info().picture : ""; }
    // A copy: a restart makes the catalogue again.
    static ShopItem item(const std::string& category, int k) {
        int seen = 0;
        // k counts from 0 within the category, in catalogue order. The counter moves only on a
        // match, because the category is tested first.
        for (const ShopItem& each : GameManager::getInstance()->shopItems->list(kAllFurniture))
            if (each.category == category && seen++ == k) return each;
        return GameManager::getInstance()->shopItems->getItemWithId(-5);
    }
    // Follows currentRoom, so the same call means another layout once a test changes rooms.
    static RoomLayout& room() { return GameManager::getInstance()->currentRoomLayout(); }
    static bool placed(int id) { return room()[layout::kEquipItems].count(id) > 0; }
    void restart() {
        // The store is read from its file first, and the next getInstance then builds the game
        // from that. Whatever was changed only in memory is lost, which is what the restart tests
        // look for.
        engine::store::reload();
        GameManager::discardInstance();
    }
};

TEST_F(DecorationPage, ACategoryListsItsThingsAndOnlyTheFirstCellCarriesTheHeadings) {
    pick("Beds");
    const int n = page->getCellCount();
    EXPECT_EQ(n, int(GameManager::getInstance()->shopItems->list(kBeds).size()));
    EXPECT_EQ(page->getList()->numberOfCells(), n);
    const auto headings = [](TableCell* cell) {
        int found = 0;
        for (Node* child : cell->children())
            if (auto* text = dynamic_cast<Label*>(child);
                text && (text->string() == "Price" || text->string() == "Beds"))
                ++found;
        return found;
    };
    // The first cell carries both the word Price and the category's name; the second carries
    // neither.
    EXPECT_EQ(headings(page->getList()->shownCell(0)), 2);
    EXPECT_EQ(headings(page->getList()->shownCell(1)), 0);

    // The back button over the first cell returns to the grid.
    Node* back = nullptr;
    for (Node* child : page->getList()->shownCell(0)->children())
        if (dynamic_cast<Menu*>(child) && child->tag() != ShopTableView::kBuyMenuTag) back = child;
    ASSERT_NE(back, nullptr);
    tap(dynamic_cast<MenuItem*>(back->children().front()));
    EXPECT_TRUE(shop->getCategoryView()->visible());
    // Going back drops the list altogether, so cellOf and button find nothing until another
    // category is picked.
    EXPECT_EQ(page->getList(), nullptr);
}

TEST_F(DecorationPage, BuyingWithExactCoinsLeavesNoneAndTheThingBoughtButNotPlaced) {
    GameManager* game = GameManager::getInstance();
    pick("Carpets");
    const ShopItem rug = item("Carpets", 1);
    // One carpet counted already: the second reaches no achievement, so no reward comes on top.
    AchievementModel::sharedInstance()->submitFurnitureAchievement(1);
    game->money = rug.price;
    // The money was set directly, so the cells have to be told before their buttons match it.
    page->updateAllCells();
    EXPECT_EQ(picture(button(rug.id)), "shop/buy btn.png");
    int writes = 0;
    // The fault hook serves as a counter here: it returns false, so the write goes ahead.
    engine::files::setWriteFault([&](const std::string& path) {
        if (path.ends_with("store.plist")) ++writes;
        return false;
    });
    tap(button(rug.id));
    EXPECT_EQ(writes, 1) << "coins and goods land in one write";
    EXPECT_EQ(game->money, 0);
    EXPECT_EQ(shop->getCoinCounter()->string(), "0");
    EXPECT_TRUE(game->boughtItems.count(rug.id));
    // Buying only makes the carpet the player's own. The button then changes to the one for
    // placing it.
    EXPECT_FALSE(placed(rug.id));
    EXPECT_EQ(picture(button(rug.id)), "shop/equip btn off.png");
    // With no coins left the next one's buy button is grey and takes no touch.
    const ShopItem next = item("Carpets", 2);
    EXPECT_EQ(picture(button(next.id)), "shop/buy btn_gray.png");
    EXPECT_FALSE(button(next.id)->enabled());

    restart();
    EXPECT_TRUE(GameManager::getInstance()->boughtItems.count(rug.id));
    EXPECT_EQ(GameManager::getInstance()->money, 0);
}

TEST_F(DecorationPage, AFailedWriteLeavesTheOldCoinsAndNoThingBought) {
    GameManager* game = GameManager::getInstance();
    pick("Carpets");
    const ShopItem rug = item("Carpets", 0);
    game->money = rug.price;
    // The coins must be in the file before writing fails; otherwise the restart would have no such
    // amount to come back to.
    game->saveMoneyToFile();
    page->updateAllCells();
    // True makes the write fail, for any file, so neither the spent coins nor the carpet reach the
    // disk.
    engine::files::setWriteFault([](const std::string&) { return true; });
    tap(button(rug.id));
    // Writing works again before the restart, so what is checked is only what the failed purchase
    // left behind.
    engine::files::setWriteFault(nullptr);
    restart();
    EXPECT_EQ(GameManager::getInstance()->money, rug.price);
    EXPECT_FALSE(GameManager::getInstance()->boughtItems.count(rug.id));
}

TEST_F(DecorationPage, AFirstWindowStartsOnTheRightWallAndItsRewardShowsInTheHeaderAtOnce) {
    GameManager* game = GameManager::getInstance();
    pick("Windows");
    const ShopItem window = item("Windows", 0);
    // The price is paid to the last coin, so whatever money is left after the tap can only be the
    // reward.
    game->money = window.price;
    page->updateAllCells();
    tap(button(window.id));
    ASSERT_GT(game->money, 0) << "the first piece of furniture earns a reward";
    EXPECT_EQ(shop->getCoinCounter()->string(), std::to_string(game->money));
    // The side is settled on buying, before the window is placed: it is in the right-hand set but
    // not yet in the equip set.
    EXPECT_FALSE(placed(window.id));
    EXPECT_EQ(picture(shownSide(window.id)), "shop/right btn.png");
    EXPECT_TRUE(room()[layout::kRightItems].count(window.id));
}

TEST_F(DecorationPage, PlacingTakesOffWhatClashesAndTheSideButtonTakesTheThingOff) {
    GameManager* game = GameManager::getInstance();
    const ShopItem left = item("Windows", 0), right = item("Windows", 1), paper = item("Wallpapers", 0);
    // Put straight into the owned set, so no coins are spent and no reward is earned.
    for (int id : {left.id, right.id, paper.id}) game->boughtItems.insert(id);
    pick("Windows");
    // The first window moves from slot 6 to 5 while the second stays on 6, so the two can hang at
    // the same time.
    tap(shownSide(left.id));  // right to left
    EXPECT_EQ(picture(shownSide(left.id)), "shop/left btn.png");
    tap(button(left.id));
    tap(button(right.id));
    EXPECT_TRUE(placed(left.id) && placed(right.id)) << "the two walls do not exclude each other";
    EXPECT_EQ(picture(button(left.id)), "shop/equip btn.png");

    // Moving a placed thing to another side takes it off.
    tap(shownSide(right.id));
    EXPECT_FALSE(placed(right.id));
    EXPECT_EQ(picture(button(right.id)), "shop/equip btn off.png");
    // A window has only two sides, so one more tap brings it back. It is still off after the move
    // and has to be placed again.
    tap(shownSide(right.id));  // back to the right wall
    tap(button(right.id));

    ASSERT_TRUE(placed(left.id) && placed(right.id));

    // A wallpaper across both walls takes off everything on either upper wall.
    page->buttonCloseTapped(nullptr);
    pick("Wallpapers");
    tap(shownSide(paper.id));  // right to left
    tap(shownSide(paper.id));  // left to both walls
    EXPECT_EQ(picture(shownSide(paper.id)), "shop/both_btn.png");
    EXPECT_TRUE(room()[layout::kBothWallsItems].count(paper.id));
    // In slot 13 the paper covers both upper walls, so the window on 5 and the one on 6 have to
    // go. Choosing the side took nothing off yet; placing does.
    tap(button(paper.id));
    EXPECT_TRUE(placed(paper.id));
    EXPECT_FALSE(placed(left.id));
    EXPECT_FALSE(placed(right.id));
}

TEST_F(DecorationPage, TheCellIndexNamesOnlyTheCategoryShown) {
    GameManager* game = GameManager::getInstance();
    const ShopItem paper = item("Wallpapers", 0);
    game->boughtItems.insert(paper.id);
    for (int k = 0; k < 5; ++k) game->boughtItems.insert(item("Windows", k).id);
    pick("Windows");
    // The fifth window goes up on the right wall, where new wall items start. The wallpaper starts
    // there too, so placing it later clashes with this window.
    tap(button(item("Windows", 4).id));
    page->buttonCloseTapped(nullptr);
    pick("Wallpapers");
    const int shown = page->getCellCount();
    // Placing the wallpaper takes the windows off; no cell of this list may be rebuilt for one of them.
    tap(button(paper.id));
    EXPECT_FALSE(placed(item("Windows", 4).id));
    for (int i = 0; i < shown; ++i) {
        TableCell* cell = page->getList()->shownCell(i);
        ASSERT_NE(cell, nullptr);
        // The cells must still match the list of wallpapers one by one. A cell rebuilt for the
        // removed window would show up here with a window's id.
        EXPECT_EQ(cell->tag(), page->getDecorationList().at(std::size_t(i)).id) << i;
    }
}

TEST_F(DecorationPage, ScrollingBuysNothingAndWritesNothing) {
    engine::Director::shared().setWinSize({640, 960}, {640, 960});
    InitGlobal(engine::Size{640, 960});
    // The shop is closed and opened again so that it is laid out for the new window size.
    closeShop();
    openShop();
    GameManager* game = GameManager::getInstance();
    game->money = 100000;
    for (int k = 0; k < 5; ++k) game->boughtItems.insert(item("Beds", k).id);
    // Of the first five beds only the third is not owned, so its cell is the one with a buy button
    // to drag on.
    game->boughtItems.erase(item("Beds", 2).id);
    pick("Beds");
    // Saves what the lines above changed, so that the count of writes starts with nothing waiting.
    game->saveAllSets();
    const int money = game->money;
    // A copy, not a reference, so that the comparison at the end is with the state before the
    // drags.
    const auto bought = game->boughtItems;

    int writes = 0;
    engine::files::setWriteFault([&](const std::string& path) {
        if (path.ends_with("store.plist")) ++writes;
        return false;
    });
    // Drags that start on a buy button, down and back up, past the list's end.
    MenuItem* buy = button(item("Beds", 2).id);
    ASSERT_NE(buy, nullptr);
    const Vec2 from = centre(buy);
    // Each drag goes 300 in ten steps of 30, so the list sees a finger moving and not a single
    // jump.
    for (float dy : {300.f, -300.f, 300.f}) {
        // The point stays the same for all three drags, though the list may have moved under it by
        // then.
        touches::began(1, from);
        for (int step = 1; step <= 10; ++step) {
            touches::moved(1, {from.x, from.y + dy * float(step) / 10});
            tick(0);
        }
        touches::ended(1, {from.x, from.y + dy});
        // Gives the list time to come to rest before the next drag.
        tick(0.5f);
    }
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(game->money, money);
    EXPECT_EQ(game->boughtItems, bought);
}

TEST_F(DecorationPage, PlacedThingsStayOnTheirSidesInEachRoomAfterARestart) {
    GameManager* game = GameManager::getInstance();
    const ShopItem bed = item("Beds", 0), lamp = item("Ceiling Lamps", 0);
    game->boughtItems.insert(bed.id);
    game->boughtItems.insert(lamp.id);
    // The layouts and the number of rooms are two separate values and have to be changed together.
    game->roomLayouts.resize(2);
    game->numberOfRooms = 2;
    pick("Beds");
    tap(shownSide(bed.id));  // right front to left front
    // The bed goes from slot 8 to 7 and then to 10, which is the right side at the back.
    tap(shownSide(bed.id));  // to right back
    tap(button(bed.id));
    page->buttonCloseTapped(nullptr);
    pick("Ceiling Lamps");
    tap(button(lamp.id));
    ASSERT_TRUE(placed(lamp.id));
    tap(button(lamp.id));  // off, and kept off at once
    closeShop();

    // The second room: the same bed on the left at the front.
    game->currentRoom = 1;
    // The catalogue keeps one slot for an item, that of the current room, so it has to be worked
    // out again after changing rooms. Without this the bed would still show the first room's side.
    game->shopItems->updateSlots();
    openShop();
    pick("Beds");
    EXPECT_EQ(picture(shownSide(bed.id)), "shop/R front btn.png") << "a room of its own starts on the default side";
    // One tap from the default 8 gives 7, the left side at the front, so the two rooms now differ.
    tap(shownSide(bed.id));
    tap(button(bed.id));
    closeShop();

    restart();
    // The old instance was discarded by the restart, so the pointer is fetched again.
    game = GameManager::getInstance();
    ASSERT_EQ(game->numberOfRooms, 2);
    EXPECT_TRUE(game->roomLayouts[0][layout::kEquipItems].count(bed.id));
    // The lamp was placed and taken off again, so this checks that the taking off was stored too.
    EXPECT_FALSE(game->roomLayouts[0][layout::kEquipItems].count(lamp.id));
    EXPECT_EQ(sideOf(game->roomLayouts[0], bed.id), "rightFarItems");
    EXPECT_TRUE(game->roomLayouts[1][layout::kEquipItems].count(bed.id));
    EXPECT_EQ(sideOf(game->roomLayouts[1], bed.id), "lefttems");
    // After the restart the catalogue shows the first room's side again, although the second room
    // was current before.
    EXPECT_EQ(game->shopItems->getItemWithId(bed.id).slotIndex, kSlotBotWallRightFar);
}

}  // namespace

namespace {

// The toggle's menu is served before the shop's buttons and lies under the first cell's back button.
TEST_F(DecorationPage, TheHomeScreensDressingToggleIsOffWhileTheShopIsOpen) {
    engine::ToggleItem* toggle = home->getDressingToggle();
    ASSERT_NE(toggle, nullptr);
    // An enabled toggle would be offered the finger first and take the tap meant for the back
    // button.
    EXPECT_FALSE(toggle->enabled());
    closeShop();
    EXPECT_TRUE(toggle->enabled());
}

}  // namespace
