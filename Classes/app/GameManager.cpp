/*
 * Loads the player's belongings from the key-value store on first use, keeps them in memory as
 * sets of ids, and writes them back through separate saves. Lists are stored as comma-separated
 * ids; coins and bought goods are checked against a digest on loading, while room furniture is
 * filtered by what was bought. Placing furniture or putting on clothes changes only memory and the
 * catalogue's equipped flags, so nothing lasts until the matching save runs.
 */
#include "app/GameManager.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "app/SaveDigest.h"
#include "app/TextUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"

namespace {

GameManager* instance = nullptr;

constexpr const char* kMoney = "money";
constexpr const char* kMoneyHash = "moneyHash";
constexpr const char* kBoughtItems = "boughtItemsString";
constexpr const char* kBoughtFood = "boughtFoodString";
constexpr const char* kBoughtMedicine = "boughtMedicineString";
constexpr const char* kEquippedClothes = "equippedClothesString";
constexpr const char* kNumberOfRooms = "numberOfRooms";

// Each room's six lists: the store key's prefix, then the room index; and the set in the room's layout.
struct RoomList {
    const char* storePrefix;
    const char* layoutKey;
};
// Loading and saving both walk this table, so a list added here is handled by both. The room index
// completes the key, as in "equipItemsString_0"; with another prefix, lists already stored would
// no longer be found.
constexpr RoomList kRoomLists[] = {
    {"equipItemsString_", layout::kEquipItems},     {"rightItemsString_", layout::kRightItems},
    {"leftItemsString_", layout::kLeftItems},       {"rightFarItemsString_", layout::kRightFarItems},
    {"leftFarItemsString_", layout::kLeftFarItems}, {"bothWallsItemsString_", layout::kBothWallsItems},
};

std::string hashKey(const char* key) {
    return std::string(key) + "Hash";
}

template <class Set>
void addIds(const std::string& text, Set& ids) {
    for (const std::string& piece : GameManager::split(text, ',')) ids.insert(util::stoi(piece));
}

// A list kept with its digest; one that does not match reads as empty.
template <class Set>
void loadVouched(const char* key, Set& ids) {
    // The digest is checked over the exact stored text, before it is parsed. When neither key
    // exists, as before the first save, the set stays empty and nothing is logged.
    std::string text = engine::store::getString(key);
    ids.clear();
    if (saves::vouches(hashKey(key), text))
        addIds(text, ids);
    else if (engine::store::has(key) || engine::store::has(hashKey(key)))
        engine::logLine(engine::LogLevel::Error,
                        fmt::format("{} does not match {}; it reads as empty", key, hashKey(key)));
}

template <class Set>
bool saveVouched(const char* key, const Set& ids) {
    // One text feeds both the digest and the stored string, which is what lets loadVouched match
    // them later.
    std::string text = GameManager::listText(ids);
    saves::storeDigest(hashKey(key), text);
    engine::store::setString(key, text);
    return engine::store::flush();
}

}  // namespace

GameManager* GameManager::getInstance() {
    if (instance) return instance;
    // Published first: the catalogue asks the keeper for its current room while it is being built.
    instance = new GameManager();
    // The order matters: the room lists must be loaded before the catalogue is built, because it
    // asks for the current room, and the shop map copies from the finished catalogue.
    instance->getMoneyFromFile();
    instance->updateAllSets();
    instance->shopItems = std::make_unique<ShopItems>();
    instance->createMapForShop();
    return instance;
}

void GameManager::discardInstance() {
    delete instance;
    instance = nullptr;
}

void GameManager::getMoneyFromFile() {
    int stored = engine::store::getInt(kMoney, 0);
    // The digest covers the decimal text of the number, the same form saveMoneyToFile signs. A
    // matching digest is not enough: a vouched 10000000 is above kMaxMoney and still reads as 0.
    bool vouched = saves::vouches(kMoneyHash, util::to_string(stored));
    bool valid = vouched && stored >= 0 && stored <= kMaxMoney;
    money = valid ? stored : 0;
    if (valid || (!engine::store::has(kMoney) && !engine::store::has(kMoneyHash))) return;
    if (vouched)
        engine::logLine(engine::LogLevel::Error,
                        fmt::format("{} {} is out of range; the coins read as 0", kMoney, stored));
    else
        engine::logLine(engine::LogLevel::Error,
                        fmt::format("{} does not match {}; the coins read as 0", kMoney, kMoneyHash));
}

bool GameManager::saveMoneyToFile() {
    engine::store::setInt(kMoney, money);
    saves::storeDigest(kMoneyHash, util::to_string(money));
    return engine::store::flush();
}

void GameManager::updateAllSets() {
    std::string bought = engine::store::getString(kBoughtItems);
    engine::log("bought items %s", bought.c_str());
    // Bought items come first because each room's lists are cut down to them below.
    loadVouched(kBoughtItems, boughtItems);

    roomLayouts.clear();
    numberOfRooms = engine::store::getInt(kNumberOfRooms, 1);
    // A count outside 1 to 100 falls back to a single room, which also bounds the loop below.
    if (numberOfRooms < 1 || numberOfRooms > kMaxRooms) numberOfRooms = 1;
    currentRoom = 0;
    for (int r = 0; r < numberOfRooms; ++r) {
        RoomLayout room;
        for (const RoomList& list : kRoomLists) {
            std::string text = engine::store::getString(list.storePrefix + util::to_string(r));
            if (std::string_view(list.layoutKey) == layout::kBothWallsItems)
                engine::log("both walls items %s", text.c_str());
            std::set<int> ids;
            addIds(text, ids);
            // Furniture that was not bought is dropped: a stored "3,8," with 8 and 12 bought
            // leaves only 8.
            room[list.layoutKey] = setIntersection(ids, boughtItems);
        }
        roomLayouts.push_back(std::move(room));
    }

    addIds(engine::store::getString(kEquippedClothes), equippedClothes);
    loadVouched(kBoughtFood, boughtFood);
    loadVouched(kBoughtMedicine, boughtMedicine);
}

bool GameManager::saveAllSets() {
    engine::store::setInt(kNumberOfRooms, numberOfRooms);
    for (int r = 0; r < numberOfRooms; ++r) {
        static const RoomLayout kEmpty;
        // numberOfRooms may be ahead of the layouts in memory; a room without a layout is stored
        // with empty lists.
        const RoomLayout& room = r < int(roomLayouts.size()) ? roomLayouts[r] : kEmpty;
        for (const RoomList& list : kRoomLists) {
            auto it = room.find(list.layoutKey);
            engine::store::setString(list.storePrefix + util::to_string(r),
                                     it == room.end() ? std::string() : listText(it->second));
        }
    }
    // Written here without saveVouched so that a single flush covers the rooms and the bought
    // items together.
    std::string bought = listText(boughtItems);
    saves::storeDigest(hashKey(kBoughtItems), bought);
    engine::store::setString(kBoughtItems, bought);
    return engine::store::flush();
}

bool GameManager::saveBoughtClothes() {
    return saveVouched(kBoughtItems, boughtItems);
}
bool GameManager::saveBoughtFood() {
    return saveVouched(kBoughtFood, boughtFood);
}
bool GameManager::saveBoughtMedicine() {
    return saveVouched(kBoughtMedicine, boughtMedicine);
}

bool GameManager::saveEquippedClothes() {
    engine::store::setString(kEquippedClothes, listText(equippedClothes));
    return engine::store::flush();
}

RoomLayout& GameManager::currentRoomLayout() {
    // With no rooms loaded, one empty room is made, so there is a first room to return when
    // currentRoom is out of range.
    if (roomLayouts.empty()) roomLayouts.resize(1);
    if (!ENGINE_CHECK(currentRoom >= 0 && currentRoom < int(roomLayouts.size()), "No such room")) {
        return roomLayouts.front();
    }
    return roomLayouts[currentRoom];
}

namespace {
// Two slots clash when they are one, or when an item across both walls meets one on either wall.
bool clashes(int a, int b) {
    // The test looks at its arguments in one order only, so it is called both ways round. Left and
    // right do not clash with each other.
    auto acrossAndSide = [](int both, int side) {
        return both == kSlotTopWallBoth && (side == kSlotTopWallLeft || side == kSlotTopWallRight);
    };
    return a == b || acrossAndSide(a, b) || acrossAndSide(b, a);
}
}  // namespace

std::vector<int> GameManager::updateEquipWithObjectID(int id) {
    std::vector<int> takenOut;
    if (!shopItems) return takenOut;
    std::vector<ShopItem>& furniture = shopItems->list(kAllFurniture);
    std::set<int>& placed = currentRoomLayout()[layout::kEquipItems];
    bool found = false;
    int slot = 0;
    // The slot must be known before anything can be taken out, hence two passes over the list. An
    // id that is not in the catalogue takes nothing out.
    for (ShopItem& item : furniture) {
        if (item.id != id) continue;
        item.equipped = true;
        placed.insert(id);
        slot = item.slotIndex;
        found = true;
    }
    if (!found) return takenOut;
    for (ShopItem& item : furniture) {
        // An item across both walls takes out those on the left and the right; one on the left
        // takes out the item across both but leaves the right one. Entries with the same id are
        // skipped, so the new piece never removes itself.
        if (item.id == id || !clashes(item.slotIndex, slot)) continue;
        item.equipped = false;
        placed.erase(item.id);
        takenOut.push_back(item.id);
    }
    return takenOut;
}

std::vector<int> GameManager::updateClothesWithObjectID(int id) {
    std::vector<int> takenOff;
    if (!shopItems) return takenOff;
    for (ShopItem& item : shopItems->list(kAllClothes)) {
        if (item.id == id) {
            item.equipped = true;
            // The kind is the id without its last two digits: putting on 305 takes off 312, since
            // both give 3, but leaves 412.
            equippedClothes.insert(id);
        } else if (item.id / 100 == id / 100) {
            item.equipped = false;
            equippedClothes.erase(item.id);
            takenOff.push_back(item.id);
        }
    }
    return takenOff;
}

void GameManager::createMapForShop() {
    if (!shopItems) return;
    // Cleared first, so a repeated call does not double the categories. The lists are copied, so
    // equipped flags changed later in shopItems do not show here until this runs again.
    furnitureCategoryItems.clear();
    foodCategoryItems.clear();
    // Places in the result are not list positions: 9 is left out, so position 10 lands at index 7.
    for (int position : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17})
        furnitureCategoryItems.push_back(shopItems->list(position));
    for (int position : {kCanned, kSnacks, kDrinks, kOthers}) foodCategoryItems.push_back(shopItems->list(position));
}

engine::Label* GameManager::createSpriteTitle(const std::string& text) {
    return engine::Label::create(text, "Arial", 30);
}

void GameManager::split(const std::string& text, char delimiter, std::vector<std::string>& pieces) {
    // Pieces are appended to what the caller already holds. The comma that ends a stored list adds
    // no empty piece: "3,8," gives "3" and "8", and an empty text gives none.
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) pieces.push_back(piece);
}

std::vector<std::string> GameManager::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::set<int> GameManager::setIntersection(const std::set<int>& a, const std::set<int>& b) {
    std::set<int> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(both, both.end()));
    return both;
}

std::string GameManager::listText(const std::multiset<int>& ids) {
    std::string text;
    // Repeated ids are written once per copy, which keeps the amounts: two of 5 and one of 7
    // become "5,5,7,".
    for (int id : ids) text += util::to_string(id) + ",";
    return text;
}

std::string GameManager::listText(const std::set<int>& ids) {
    std::string text;
    for (int id : ids) text += util::to_string(id) + ",";
    return text;
}
