/*
 * Checks how GameManager saves, reloads and changes the player's money, goods, rooms and clothes.
 * The save tests fill the manager, call its save methods, sometimes alter the store directly, then
 * restart and look at what a new manager accepts. Money and bought goods are believed only when a
 * stored digest, which depends on the device identifier, matches them. The placing tests load a
 * small shop from XML and check which items give way to a new one.
 */
#include <gtest/gtest.h>

#include "AppTest.h"
#include "app/SHA256.h"
#include "app/SaveDigest.h"
#include "support/ErrorLog.h"

#include <climits>

namespace {

class Inventory : public AppTest {
protected:
    // The device identifier is process-wide and goes into every digest, so it is reset here to
    // keep one test's value out of the next.
    void TearDown() override {
        saves::setDeviceId("");
        AppTest::TearDown();
    }
    // Fetched anew on each use because restart() discards the instance; a reference kept across a
    // restart would dangle.
    GameManager& keeper() { return *GameManager::getInstance(); }
    std::string stored(const char* key) { return engine::store::getString(key); }
};

TEST_F(Inventory, MoneyAndGoodsSurviveARestartWithTheirDigests) {
    saves::setDeviceId("ab12");
    keeper().money = 250;
    keeper().boughtItems = {1510, 1203};
    keeper().boughtFood = {205, 101, 101};
    keeper().boughtMedicine = {2901};
    ASSERT_TRUE(keeper().saveMoneyToFile());
    ASSERT_TRUE(keeper().saveBoughtClothes());
    ASSERT_TRUE(keeper().saveBoughtFood());
    ASSERT_TRUE(keeper().saveBoughtMedicine());

    // Lists are stored in ascending order with a comma after each entry. Clothes and furniture are
    // a set, while food is a multiset that keeps duplicates, hence 101 twice.
    EXPECT_EQ(stored("boughtItemsString"), "1203,1510,");
    EXPECT_EQ(stored("boughtFoodString"), "101,101,205,");
    EXPECT_EQ(stored("boughtItemsStringHash"), saves::digest("1203,1510,"));
    // The digest is the SHA-256 of the device identifier followed directly by the value's text:
    // "ab12" and 250 give "ab12250".
    EXPECT_EQ(stored("moneyHash"), SHA256()("ab12250"));
    if (have("sha256sum")) {
        put("digested", "ab121203,1510,");
        EXPECT_EQ(stored("boughtItemsStringHash"), run("sha256sum '" + path("digested") + "'").substr(0, 64));
    }
    if (have("plistutil")) {  // the store reads in an independent reader too
        EXPECT_NE(run("plistutil -i '" + path("store.plist") + "' -f xml -o - | grep -c moneyHash"), "0\n");
    }

    restart();
    EXPECT_EQ(keeper().money, 250);
    saves::setDeviceId("cd34");  // the same save on another device is rejected
    restart();
    EXPECT_EQ(keeper().money, 0);
    EXPECT_TRUE(keeper().boughtItems.empty());
    saves::setDeviceId("ab12");
    // Rejecting a save must leave the stored values alone, so the original identifier finds all of
    // them again.
    restart();
    EXPECT_EQ(keeper().money, 250);
    EXPECT_EQ(keeper().boughtItems, (std::set<int>{1203, 1510}));
    EXPECT_EQ(keeper().boughtFood, (std::multiset<int>{101, 101, 205}));
    EXPECT_EQ(keeper().boughtMedicine, (std::multiset<int>{2901}));
}

// Each value that reads as its default says so in one line that names it; a first start, with nothing saved,
// says nothing.
TEST_F(Inventory, EditedOrUnvouchedValuesReadAsEmpty) {
    support::ErrorLog log;
    keeper().money = 250;
    keeper().boughtFood = {101};
    ASSERT_TRUE(keeper().saveMoneyToFile());
    ASSERT_TRUE(keeper().saveBoughtFood());
    EXPECT_TRUE(log.all().empty());

    // Only the values change here; their digests still belong to 250 and "101,".
    engine::store::setInt("money", 99999);
    engine::store::setString("boughtFoodString", "101,101,101,");
    engine::store::flush();
    restart();
    EXPECT_EQ(keeper().money, 0);
    EXPECT_TRUE(keeper().boughtFood.empty());
    EXPECT_EQ(log.with("money does not match moneyHash").size(), 1u);
    EXPECT_EQ(log.with("boughtFoodString does not match boughtFoodStringHash").size(), 1u);
    EXPECT_EQ(log.all().size(), 2u);

    log.clear();
    keeper().money = 40;
    ASSERT_TRUE(keeper().saveMoneyToFile());
    // A value without its digest is treated like one that does not match, so the 40 reads as 0.
    engine::store::erase("moneyHash");
    engine::store::flush();
    restart();
    EXPECT_EQ(keeper().money, 0);
    EXPECT_EQ(log.with("money does not match moneyHash").size(), 1u);
}

TEST_F(Inventory, RoomsKeepOnlyBoughtFurniture) {
    keeper().boughtItems = {501, 1701};
    keeper().numberOfRooms = 3;
    keeper().roomLayouts.resize(3);
    keeper().roomLayouts[0][layout::kEquipItems] = {501, 1701};
    keeper().roomLayouts[2][layout::kLeftItems] = {1701};
    // The only save call in this test, so it has to store the bought items and the number of rooms
    // as well: the reload below depends on both. It writes six keys for each of the three rooms,
    // even where a list is empty.
    ASSERT_TRUE(keeper().saveAllSets());
    for (int r = 0; r < 3; ++r)
        for (const char* prefix : {"equipItemsString_", "rightItemsString_", "leftItemsString_", "rightFarItemsString_",
                                   "leftFarItemsString_", "bothWallsItemsString_"})
            EXPECT_TRUE(engine::store::has(prefix + std::to_string(r))) << prefix << r;

    engine::store::setString("equipItemsString_0", "501,1701,777,");  // 777 was never bought
    engine::store::flush();
    restart();
    EXPECT_EQ(keeper().numberOfRooms, 3);
    EXPECT_EQ(keeper().currentRoom, 0);
    // The stored list is cut down to the bought items on loading, so 777 drops out and 501 and
    // 1701 stay.
    EXPECT_EQ(keeper().roomLayouts[0][layout::kEquipItems], (std::set<int>{501, 1701}));
    EXPECT_EQ(keeper().roomLayouts[2][layout::kLeftItems], (std::set<int>{1701}));
}

TEST_F(Inventory, StoredValuesTheGameNeverWritesGetTheirDefaults) {
    struct Case {
        const char* rooms;
        int expected;
    };
    // Zero, negative, huge, non-numeric and overflowing counts all fall back to one room, and the
    // layouts are sized to match the count; "2" shows that a plausible count is kept.
    for (auto [rooms, expected] : {Case{"0", 1}, Case{"-4", 1}, Case{"2000000000", 1}, Case{"lots", 1},
                                   Case{"99999999999999999999", 1}, Case{"2", 2}}) {
        engine::store::setString("numberOfRooms", rooms);
        engine::store::setString("equippedClothesString", "abc,,12,99999999999999,");
        engine::store::flush();
        restart();
        EXPECT_EQ(keeper().numberOfRooms, expected) << rooms;
        EXPECT_EQ(int(keeper().roomLayouts.size()), expected) << rooms;
    }
    // "abc" and the empty entry both read as 0 and merge in the set, 12 is kept, and the number
    // too large for an int is held at INT_MAX.
    EXPECT_EQ(keeper().equippedClothes, (std::set<int>{0, 12, INT_MAX}));

    // A negative or impossible coin count cannot come from the game, even with a digest that matches it.
    engine::store::setInt("money", -5);
    saves::storeDigest("moneyHash", "-5");
    engine::store::flush();
    restart();
    EXPECT_EQ(keeper().money, 0);
}

TEST_F(Inventory, FailedSavesAreReportedAndLoseNothingSaved) {
    keeper().money = 100;
    ASSERT_TRUE(keeper().saveMoneyToFile());
    keeper().money = 200;
    engine::files::setWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(keeper().saveMoneyToFile());
    EXPECT_FALSE(keeper().saveBoughtFood());
    engine::files::setWriteFault(nullptr);
    // The unsaved 200 lived only in memory, so the restart goes back to the 100 on disk.
    restart();
    EXPECT_EQ(keeper().money, 100);
}

TEST_F(Inventory, PlacingFurnitureTakesOutWhatSharesItsSlot) {
    keeper().shopItems = std::make_unique<ShopItems>(R"(<shop><category id="Painting">
        <item id="1"><slot>topWall</slot></item><item id="2"><slot>topWall</slot></item>
        <item id="3"><slot>topWall</slot></item><item id="4"><slot>botFloor</slot></item>
        <item id="5"><slot>topWall</slot></item></category></shop>)");
    RoomLayout& room = keeper().currentRoomLayout();
    room[layout::kBothWallsItems] = {1};
    room[layout::kLeftItems] = {2};
    room[layout::kEquipItems] = {2, 3, 4};
    // Has to follow the filling of the room's lists, because the sides are taken from them; 5 is
    // in none of them and counts as right.
    keeper().shopItems->updateSlots(room);  // 1 across both walls, 2 left, 3 and 5 right, 4 on the floor

    // An item across both walls conflicts with everything on topWall. The result names every item
    // sharing the slot, even 5, which was not placed, while the floor item 4 stays.
    EXPECT_EQ(keeper().updateEquipWithObjectID(1), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(room[layout::kEquipItems], (std::set<int>{1, 4}));
    EXPECT_EQ(keeper().updateEquipWithObjectID(2), (std::vector<int>{1}));  // left: not the right-hand 3 or 5
    EXPECT_EQ(room[layout::kEquipItems], (std::set<int>{2, 4}));
    // An unknown id conflicts with nothing and must not be added to the room.
    EXPECT_TRUE(keeper().updateEquipWithObjectID(42).empty());
    EXPECT_EQ(room[layout::kEquipItems], (std::set<int>{2, 4}));
}

TEST_F(Inventory, PuttingClothesOnTakesOffTheOthersOfItsKind) {
    keeper().shopItems = std::make_unique<ShopItems>(R"(<shop><category id="Head">
        <item id="201"/><item id="250"/><item id="203"/></category>
        <category id="Neck"><item id="301"/></category></shop>)");
    keeper().equippedClothes = {201, 301};
    // 250 is reported although it was not worn: the result lists the rest of the category. 301
    // belongs to another category and stays on.
    EXPECT_EQ(keeper().updateClothesWithObjectID(203), (std::vector<int>{201, 250}));
    EXPECT_EQ(keeper().equippedClothes, (std::set<int>{203, 301}));
    EXPECT_TRUE(keeper().shopItems->getClothesItemWithId(203).equipped);
}

TEST(InventoryRules, ListsSplitAsALineReaderWould) {
    // The comma that ends a list yields no extra empty entry, but an empty entry in the middle is
    // kept. That lets split undo listText, which ends each entry with a comma.
    EXPECT_EQ(GameManager::split("3,12,", ','), (std::vector<std::string>{"3", "12"}));
    EXPECT_EQ(GameManager::split("3,,12", ','), (std::vector<std::string>{"3", "", "12"}));
    EXPECT_TRUE(GameManager::split("", ',').empty());
    EXPECT_EQ(GameManager::listText(std::set<int>{12, 3}), "3,12,");
    EXPECT_EQ(GameManager::listText(std::set<int>{}), "");
    EXPECT_EQ(GameManager::setIntersection({1, 2, 3}, {2, 3, 4}), (std::set<int>{2, 3}));
}

}  // namespace
