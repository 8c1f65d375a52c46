#pragma once
// The sides a bought wall item can take in a room, the one button that shows its side and moves it on, and the
// room's side sets that remember it. Ceiling and floor items have no side.
#include <optional>
#include <vector>

#include "app/ShopItems.h"

namespace wallsides {

// Walls: wall colours and wallpapers, right, left or across both walls. Hung: the other things on the upper wall,
// right or left. Standing: the things against the lower wall, right or left, at the front or the back.
enum class Group { None, Walls, Hung, Standing };
Group groupOf(const ShopItem& item);
inline bool isWallItem(const ShopItem& item) {
    return groupOf(item) != Group::None;
}

enum class Move { Right, Left, BothWalls, RightFront, LeftFront, RightBack, LeftBack };
struct SideButton {
    Move move;
    const char* picture;
    int tag;
};
// Every side button of a group, in the order the cell's menu holds them.
const std::vector<SideButton>& buttonsOf(Group group);
// The button that shows where the item is now, or none when its slot is not one of its group's sides.
std::optional<SideButton> shownButton(const ShopItem& item);
// The slot the item goes to when the button of that move is tapped.
int slotAfter(Move move, const ShopItem& item);
// Writes the item's present side into the room's side sets; true when they changed.
bool writeSide(RoomLayout& room, const ShopItem& item);

}  // namespace wallsides
