/*
 * Builds a shop from a small catalogue held in the code and checks what lookups, lists and room
 * slots make of it. Entries are parsed once, in the constructor; lookups then return references
 * into the shop, and updateSlots() rewrites slotIndex on the entries for the room it is given.
 * Most oddities in the text are deliberate: a repeated id, a category in the wrong case, an
 * unknown slot name and an item without an id each have a check.
 */
#include <gtest/gtest.h>

#include "app/ShopItems.h"

namespace {

// A few entries of each kind, as the catalogue asset lays them out.
constexpr const char* kCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<shop>
  <category id="Beds">
    <item id="501"><name>Basket</name><slot>botFloor</slot><price>120</price><image>bed1.png</image>
      <shopImage>shop_bed1.png</shopImage><size>2</size><description>Soft</description></item>
    <item id="501"><name>Second basket</name><slot>botFloor</slot></item>
  </category>
  <category id="beds"><item id="502"><name>Lower-case</name></item></category>
  <category id="Painting">
    <item id="1701"><name>Sunset</name><slot>topWall</slot></item>
    <item id="1702"><name>Fish</name><slot>topWall</slot></item>
    <item id="1703"><name>Moon</name><slot>aboveTopWall</slot></item>
    <item id="1704"><name>Shelf</name><slot>botWall</slot></item>
    <item id="1705"><name>Odd</name><slot>somewhere</slot></item>
  </category>
  <category id="Canned"><item id="2501"><name>Fish can</name><price>15</price></item></category>
  <category id="Medicine"><item id="2901"><name>Pill</name><price>40</price></item></category>
  <category id="Head">
    <item id="201"><name>Hat</name></item>
    <item><name>No id</name><price>x9</price></item>
  </category>
</shop>)";

TEST(ShopCatalogue, FilesEntriesByCategoryInFileOrder) {
    ShopItems shop(kCatalogue);
    ShopItem& basket = shop.getItemWithId(501);
    EXPECT_EQ(basket.name, "Basket");  // the first of two with one id
    EXPECT_EQ(basket.price, 120);
    EXPECT_EQ(basket.size, 2);
    EXPECT_EQ(basket.image, "bed1.png");
    EXPECT_EQ(basket.shopImage, "shop_bed1.png");
    EXPECT_EQ(basket.description, "Soft");
    EXPECT_EQ(basket.category, "Beds");
    // The repeated id hides the second basket from lookup, but the list still holds both.
    EXPECT_EQ(shop.list(kBeds).size(), 2u);
    // Two beds and five paintings; the item under "beds" is in no list.
    EXPECT_EQ(shop.list(kAllFurniture).size(), 7u);
    EXPECT_EQ(shop.list(kPaintings).size(), 5u);

    EXPECT_EQ(shop.getItemWithId(502).id, -1);  // "beds" is no category
    EXPECT_EQ(shop.getFoodItemWithId(2501).name, "Fish can");
    EXPECT_EQ(shop.list(kCanned).size(), 1u);
    EXPECT_EQ(shop.getMedicItemWithId(2901).price, 40);
    EXPECT_EQ(shop.getFoodItemWithId(2901).id, -1);  // medicine is not food
    EXPECT_EQ(shop.getClothesItemWithId(201).name, "Hat");
    EXPECT_EQ(shop.list(kHead).size(), 2u);
    // A missing id reads as 0, which differs from the -1 of a failed lookup, and the price "x9"
    // reads as 0 as well.
    EXPECT_EQ(shop.getClothesItemWithId(0).name, "No id");
    EXPECT_EQ(shop.getClothesItemWithId(0).price, 0);
}

TEST(ShopCatalogue, AMissIsTheSameNotFoundEntryEveryTime) {
    ShopItems shop(kCatalogue);
    ShopItem& miss = shop.getItemWithId(9999);
    EXPECT_EQ(miss.id, -1);
    // Lookups hand out a writable reference, so a caller can spoil the shared entry; the next miss
    // has to restore it.
    miss.name = "changed by a caller";
    miss.id = 5;
    ShopItem& again = shop.getItemWithId(9998);
    EXPECT_EQ(&again, &miss);
    EXPECT_EQ(again.id, -1);
    EXPECT_EQ(again.name, "");
}

TEST(ShopCatalogue, SlotsFollowTheWallSideOfTheRoomShown) {
    ShopItems shop(kCatalogue);
    RoomLayout room;
    // With an empty layout, wall items go to the right side.
    shop.updateSlots(room);
    EXPECT_EQ(shop.getItemWithId(1701).slotIndex, kSlotTopWallRight);
    EXPECT_EQ(shop.getItemWithId(1703).slotIndex, kSlotAboveTopWallRight);
    EXPECT_EQ(shop.getItemWithId(1704).slotIndex, kSlotBotWallRight);
    EXPECT_EQ(shop.getItemWithId(501).slotIndex, kSlotBotFloor);
    // A slot name that is not known gives 0.
    EXPECT_EQ(shop.getItemWithId(1705).slotIndex, 0);

    room[layout::kBothWallsItems] = {1701};
    // 1701 is now in both lists, to show which one wins.
    room[layout::kLeftItems] = {1701, 1702, 1703, 1704};
    shop.updateSlots(room);
    EXPECT_EQ(shop.getItemWithId(1701).slotIndex, kSlotTopWallBoth);  // both walls wins over one
    EXPECT_EQ(shop.getItemWithId(1702).slotIndex, kSlotTopWallLeft);
    EXPECT_EQ(shop.getItemWithId(1703).slotIndex, kSlotAboveTopWallLeft);
    EXPECT_EQ(shop.getItemWithId(1704).slotIndex, kSlotBotWallLeft);

    RoomLayout other{{layout::kRightFarItems, {1704}}};
    shop.updateSlots(other);
    // 1701 is not in this layout, so it returns to the right: each update starts afresh and keeps
    // nothing from the last room.
    EXPECT_EQ(shop.getItemWithId(1701).slotIndex, kSlotTopWallRight);
    EXPECT_EQ(shop.getItemWithId(1704).slotIndex, kSlotBotWallRightFar);
    other = {{layout::kLeftFarItems, {1704}}};
    shop.updateSlots(other);
    EXPECT_EQ(shop.getItemWithId(1704).slotIndex, kSlotBotWallLeftFar);
}

TEST(ShopCatalogue, TextThatIsNoCatalogueGivesAnEmptyShop) {
    // The second text breaks off inside item 1, and even that item must not be kept.
    for (const char* text : {"", "<shop><category id=\"Beds\"><item id=\"1\">", "\xff\xfe<<"}) {
        ShopItems shop(text);
        EXPECT_TRUE(shop.list(kAllFurniture).empty());
        EXPECT_EQ(shop.getItemWithId(1).id, -1);
    }
}

}  // namespace
