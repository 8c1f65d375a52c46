#pragma once
// The shop catalogue: every entry of "shop_prod.xml" filed into fixed lists by category, found by id, and the
// furniture's slots in the room shown now.
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ShopItem.h"

// One room: item ids under the keys "equipItems" (placed furniture) and the wall sides of wall items.
using RoomLayout = std::map<std::string, std::set<int>>;
namespace layout {
constexpr const char* kEquipItems = "equipItems";
constexpr const char* kRightItems = "rightItems";
constexpr const char* kLeftItems = "lefttems";  // spelled so in every saved layout
constexpr const char* kRightFarItems = "rightFarItems";
constexpr const char* kLeftFarItems = "leftFarItems";
constexpr const char* kBothWallsItems = "bothWallsItems";
}  // namespace layout

// The positions of the catalogue's lists.
enum ShopList {
    kAllFurniture = 0,
    kAllFood = 1,
    kWallColors = 2,
    kCeilingLamps,
    kCeilingStyles,
    kBeds,
    kBookshelves,
    kWardrobes,
    kCarpets,
    kUnusedList = 9,
    kCouches = 10,
    kChairs,
    kPlants,
    kTables,
    kDrawers,
    kWallpapers,
    kWindows,
    kPaintings = 17,
    kAllClothes = 18,
    kBody = 19,
    kFeet,
    kHead,
    kNeck,
    kTail,
    kGlasses = 24,
    kCanned = 25,
    kSnacks,
    kDrinks,
    kOthers = 28,
    kMedicine = 29,
    kShopListCount = 30,
};

// Room slots of furniture; the wall items take one of several by the wall side they were placed on.
enum SlotIndex {
    kSlotTopCeiling = 1,
    kSlotBotCeiling = 2,
    kSlotTopFloor = 3,
    kSlotBotFloor = 4,
    kSlotTopWallLeft = 5,
    kSlotTopWallRight = 6,
    kSlotBotWallLeft = 7,
    kSlotBotWallRight = 8,
    kSlotBotWallLeftFar = 9,
    kSlotBotWallRightFar = 10,
    kSlotAboveTopWallLeft = 11,
    kSlotAboveTopWallRight = 12,
    kSlotTopWallBoth = 13,
};

class ShopItems {
public:
    // Reads the catalogue asset and places the furniture in the inventory's current room.
    ShopItems();
    // A catalogue from its text, slots left at 0 until updateSlots.
    explicit ShopItems(std::string_view xml);

    // The first match in file order, or the not-found entry, whose id is -1.
    ShopItem& getItemWithId(int id);
    ShopItem& getFoodItemWithId(int id);
    ShopItem& getMedicItemWithId(int id);
    ShopItem& getClothesItemWithId(int id);

    // Slot indices of the furniture for the room the inventory shows now, or for the given room.
    void updateSlots();
    void updateSlots(RoomLayout& room);

    std::vector<ShopItem>& list(int position) { return lists_.at(position); }
    const std::vector<ShopItem>& list(int position) const { return lists_.at(position); }

private:
    void load(std::string_view xml);
    void file(const ShopItem& item);
    ShopItem& find(int position, int id);

    std::array<std::vector<ShopItem>, kShopListCount> lists_;
    ShopItem notFound_;
};
