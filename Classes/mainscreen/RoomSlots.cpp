/*
 * Works out where a piece of furniture stands in the room, how large, whether mirrored and at
 * which depth. General values come first and later steps overwrite them by slot and category, so
 * the order of the steps decides the result.
 */
#include "mainscreen/RoomSlots.h"

#include "app/ShopItems.h"

FurnitureSprites placeFurniture(const ShopItem& item, engine::Size window, float scale, bool tablet) {
    const float W = window.width, H = window.height;
    const int slot = item.slotIndex;
    const std::string& category = item.category;
    FurniturePlacement p;
    p.position = {W / 2, H / 2};

    p.scaleX = p.scaleY = scale;
    // Slot is tested before category. With a scale of 2, a ceiling style in the top ceiling slot
    // becomes 2.9 wide and 2.4 high.
    if (tablet && (slot == kSlotTopCeiling || slot == kSlotTopFloor || category == "Wall colors")) {
        p.scaleX = scale * (category == "Ceiling Styles" ? 1.45f : 1.2f);
        p.scaleY = scale * 1.2f;
    } else if (tablet && category == "Wallpapers") {
        p.scaleX = scale * 1.13f;
        p.scaleY = scale * 0.67f;
    }

    p.mirrored = slot == kSlotTopWallLeft || slot == kSlotBotWallLeft || slot == kSlotBotWallLeftFar ||
                 slot == kSlotAboveTopWallLeft;
    // Far things stand smaller, in the corner's depth.
    if (slot == kSlotBotWallLeftFar || slot == kSlotBotWallRightFar) p.scaleX = p.scaleY = p.scaleX / 1.3f;

    // The far pieces are shifted towards the opposite side from the near ones: on a tablet the far
    // left one goes 50 right, the near left one 50 left.
    switch (slot) {
    case kSlotBotWallLeftFar:
        p.position = tablet ? engine::Vec2{W / 2 + 50, H / 2 + 35} : engine::Vec2{W / 2 + 100, H / 2 + 20};
        break;
    case kSlotBotWallRightFar:
        p.position = tablet ? engine::Vec2{W / 2 - 50, H / 2 + 35} : engine::Vec2{W / 2 - 100, H / 2 + 20};
        break;
    case kSlotBotWallLeft:
        if (tablet) p.position = {W / 2 - 50, H / 2 + 35};
        break;
    case kSlotBotWallRight:
        if (tablet) p.position = {W / 2 + 50, H / 2 + 35};
        break;
    case kSlotTopCeiling:
        if (tablet) p.position = {W / 2, H / 2 - (category == "Ceiling Styles" ? 200.f : 100.f)};
        break;
    default: break;
    }
    // Comes after the slot's steps because on phones a painting drops whatever position and scale
    // its slot gave.
    if (!tablet && category == "Painting") {
        p.position = {W / 2, H / 2 + 50};
        p.scaleX = p.scaleY = scale * 0.8f;
    }

    FurnitureSprites sprites;
    // An item for both top walls is drawn twice, as itself and as a mirrored twin at the same
    // centre.
    if ((category == "Wall colors" || category == "Wallpapers") && slot == kSlotTopWallBoth) {
        FurniturePlacement twin;
        twin.position = {W / 2, H / 2};
        twin.mirrored = true;
        twin.scaleX = tablet ? scale * 1.2f : scale;
        twin.scaleY = scale;
        twin.z = 101;
        sprites.twin = twin;
        p.position = {W / 2, H / 2};
    }

    // Near pieces at 140 cover far ones at 120.
    switch (slot) {
    case kSlotBotWallLeftFar:
    case kSlotBotWallRightFar: p.z = 120; break;
    case kSlotBotWallLeft:
    case kSlotBotWallRight: p.z = 140; break;
    case kSlotTopWallLeft:
    case kSlotTopWallRight:
    case kSlotTopWallBoth:
        p.z = 105;
        if (tablet && category == "Wallpapers") p.position = {W / 2, H / 2 + 30};
        break;
    case kSlotTopCeiling:
    case kSlotTopFloor: p.z = 110; break;
    case kSlotAboveTopWallLeft:
    case kSlotAboveTopWallRight: p.z = 107; break;
    case kSlotBotCeiling:
    case kSlotBotFloor: p.z = 120; break;
    default: break;
    }
    // Wall colours drop to 101 in every slot, behind the 105 to 140 given above.
    if (category == "Wall colors") p.z = 101;
    sprites.item = p;
    return sprites;
}
