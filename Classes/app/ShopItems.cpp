/*
 * Parses the catalogue text into a list per category, plus joint lists for furniture, food and
 * clothes, then works out where each piece of furniture sits in a room. load() builds an item from
 * each element and file() copies it into its lists; both run only during construction. Lookups by
 * id search the joint lists, or the medicine list. Slots depend on the room's layout, so
 * updateSlots() has to run again after the layout changes.
 */
#include "app/ShopItems.h"

#include <pugixml.hpp>

#include "app/GameManager.h"
#include "app/TextUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

// The category names as the catalogue writes them, case and all, by list position.
struct Category {
    const char* name;
    int position;
};
constexpr Category kCategories[] = {
    {"Wall colors", kWallColors},
    {"Ceiling Lamps", kCeilingLamps},
    {"Ceiling Styles", kCeilingStyles},
    {"Beds", kBeds},
    {"Bookshelves", kBookshelves},
    {"Wardrobes", kWardrobes},
    {"Carpets", kCarpets},
    {"Couches", kCouches},
    {"Chairs", kChairs},
    {"Plants", kPlants},
    {"Tables", kTables},
    {"Drawers", kDrawers},
    {"Wallpapers", kWallpapers},
    {"Windows", kWindows},
    {"Painting", kPaintings},
    {"Body", kBody},
    {"Feet", kFeet},
    {"Head", kHead},
    {"Neck", kNeck},
    {"Tail", kTail},
    {"Glasses", kGlasses},
    {"Canned", kCanned},
    {"Snacks", kSnacks},
    {"Drinks", kDrinks},
    {"Others", kOthers},
    {"Medicine", kMedicine},
};

int positionOf(const std::string& category) {
    for (const auto& c : kCategories)
        if (category == c.name) return c.position;
    // An unknown name, or one in another case such as "beds", gives -1, and file() then drops the
    // item.
    return -1;
}

bool in(RoomLayout& room, const char* key, int id) {
    // Indexing the map adds an empty set for a missing key, so even this lookup can change the
    // layout and cannot take it as const.
    return room[key].count(id) > 0;
}

}  // namespace

ShopItems::ShopItems() {
    load(util::readFile(engine::files::fullPath("shop_prod.xml")));
    updateSlots();
}

ShopItems::ShopItems(std::string_view xml) {
    load(xml);
}

void ShopItems::load(std::string_view xml) {
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    // A parse error leaves the lists empty, so each lookup by id then returns the not-found entry.
    if (!result) {
        engine::log("Error description: %s", result.description());
        engine::log("Error description: %d", int(result.offset));
        return;
    }
    // parse_default leaves out the XML declaration and comments, so the first child is the root
    // element.
    pugi::xml_node root = document.first_child();
    for (pugi::xml_node category : root.children()) {
        if (category.type() != pugi::node_element) continue;
        std::string categoryName = category.attribute("id").value();
        engine::log("category %s", categoryName.c_str());
        for (pugi::xml_node element : category.children()) {
            if (element.type() != pugi::node_element) continue;
            ShopItem item;
            item.category = categoryName;
            item.id = util::stoi(element.attribute("id").value());
            item.name = element.child_value("name");
            item.slot = element.child_value("slot");
            item.size = util::stoi(element.child_value("size"));
            item.price = util::stoi(element.child_value("price"));
            item.image = element.child_value("image");
            item.shopImage = element.child_value("shopImage");
            item.description = element.child_value("description");
            file(item);
        }
    }
}

void ShopItems::file(const ShopItem& item) {
    // Each list gets its own copy: a change made to an item in a joint list does not show in its
    // category list.
    int position = positionOf(item.category);
    if (position < 0) return;
    if (position == kMedicine) {
        lists_[kMedicine].push_back(item);
    } else if (position >= kBody && position <= kGlasses) {
        lists_[kAllClothes].push_back(item);
        lists_[position].push_back(item);
    } else if (position >= kCanned && position <= kOthers) {
        lists_[position].push_back(item);
        lists_[kAllFood].push_back(item);
    } else {
        // Positions 2 to 17 end here: "Painting" has position 17 and goes into kPaintings and
        // kAllFurniture.
        lists_[position].push_back(item);
        lists_[kAllFurniture].push_back(item);
    }
}

ShopItem& ShopItems::find(int position, int id) {
    // The reference points into the list itself, so a caller can change the item, but must not
    // keep it once the list grows.
    for (ShopItem& item : lists_[position])
        if (item.id == id) return item;
    // Callers may have changed the last miss they were handed; it is a miss again.
    notFound_ = ShopItem();
    notFound_.id = -1;
    return notFound_;
}

ShopItem& ShopItems::getItemWithId(int id) {
    return find(kAllFurniture, id);
}
ShopItem& ShopItems::getFoodItemWithId(int id) {
    return find(kAllFood, id);
}
ShopItem& ShopItems::getMedicItemWithId(int id) {
    return find(kMedicine, id);
}
ShopItem& ShopItems::getClothesItemWithId(int id) {
    return find(kAllClothes, id);
}

void ShopItems::updateSlots() {
    GameManager* keeper = GameManager::getInstance();
    updateSlots(keeper->currentRoomLayout());
}

void ShopItems::updateSlots(RoomLayout& room) {
    using namespace layout;
    for (ShopItem& item : lists_[kAllFurniture]) {
        // A slot name that matches no branch leaves slotIndex as it was, which is 0 after loading.
        const std::string& slot = item.slot;
        int id = item.id;
        if (slot == "topWall") {
            // Both walls win over left, and right is the fallback: an id under "lefttems" alone
            // gives 5, and one under no key gives 6.
            item.slotIndex = in(room, kBothWallsItems, id) ? kSlotTopWallBoth
                             : in(room, kLeftItems, id)    ? kSlotTopWallLeft
                                                           : kSlotTopWallRight;
        } else if (slot == "aboveTopWall") {
            item.slotIndex = in(room, kLeftItems, id) ? kSlotAboveTopWallLeft : kSlotAboveTopWallRight;
        } else if (slot == "botWall") {
            // Left is tested first, then the far sides; an item under none of these keys gets
            // kSlotBotWallRight, 8.
            item.slotIndex = in(room, kLeftItems, id)       ? kSlotBotWallLeft
                             : in(room, kRightFarItems, id) ? kSlotBotWallRightFar
                             : in(room, kLeftFarItems, id)  ? kSlotBotWallLeftFar
                                                            : kSlotBotWallRight;
        } else if (slot == "botFloor") {
            item.slotIndex = kSlotBotFloor;
        } else if (slot == "topFloor") {
            item.slotIndex = kSlotTopFloor;
        } else if (slot == "topCeiling") {
            item.slotIndex = kSlotTopCeiling;
        } else if (slot == "botCeiling") {
            item.slotIndex = kSlotBotCeiling;
        }
    }
}
