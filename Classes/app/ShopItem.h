#pragma once
// One thing the shop sells, as the catalogue describes it, with where it sits in the room and whether it is on.
#include <string>

struct ShopItem {
    std::string name;
    // For clothes, id / 100 is the kind: two of one kind cannot be worn together.
    int id = 0;
    std::string slot;
    int size = 0;
    int price = 0;
    std::string image;      // drawn in the room or on the cat
    std::string shopImage;  // shown in the shop's list
    std::string description;
    std::string category;
    int slotIndex = 0;  // furniture: the room slot, see ShopItems::updateSlots
    bool equipped = false;
};
