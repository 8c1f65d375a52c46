#pragma once
// What the player owns: coins, bought furniture and clothes, food and medicine, the clothes the cat wears, the
// rooms and their furniture. Coins and bought goods carry digests in the key-value store; each part is written
// back by its own save when it changes.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ShopItems.h"

namespace engine {
class Label;
}

class GameManager {
public:
    static GameManager* getInstance();
    // Forgets the keeper, so that the next getInstance reads everything again as a new start would.
    static void discardInstance();

    // Each save returns false when the store could not be written; what is in memory stays as it is.
    void getMoneyFromFile();
    bool saveMoneyToFile();
    void updateAllSets();
    bool saveAllSets();
    bool saveBoughtClothes();  // all bought items, furniture too
    bool saveEquippedClothes();
    bool saveBoughtFood();
    bool saveBoughtMedicine();

    // Places furniture in the current room; returns the ids of every entry whose slot it takes, placed or not.
    std::vector<int> updateEquipWithObjectID(int id);
    // Puts clothes on; returns the ids of every other entry of the same kind, worn or not.
    std::vector<int> updateClothesWithObjectID(int id);
    void createMapForShop();
    // The room is changed by setting currentRoom.
    void changeRoom(int) {}
    RoomLayout& currentRoomLayout();
    // A title for the shop's pages, in Arial at 30 points.
    static engine::Label* createSpriteTitle(const std::string& text);

    static void split(const std::string& text, char delimiter, std::vector<std::string>& pieces);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::set<int> setIntersection(const std::set<int>& a, const std::set<int>& b);
    // Ids in ascending order, each followed by a comma.
    static std::string listText(const std::multiset<int>& ids);
    static std::string listText(const std::set<int>& ids);

    std::vector<RoomLayout> roomLayouts;
    std::set<int> equippedClothes;
    std::multiset<int> boughtFood;
    std::multiset<int> boughtMedicine;
    int currentRoom = 0;
    int numberOfRooms = 1;
    std::set<int> boughtItems;
    int money = 0;
    std::vector<std::vector<ShopItem>> furnitureCategoryItems;
    std::vector<std::vector<ShopItem>> foodCategoryItems;
    std::unique_ptr<ShopItems> shopItems;

    // More rooms than any home can have is not a count the game wrote.
    static constexpr int kMaxRooms = 100;
    static constexpr int kMaxMoney = 9999999;

private:
    GameManager() = default;
};
