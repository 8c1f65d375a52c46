/*
 * Sorts shop items into wall groups, steps an item through the sides of its group and mirrors its
 * side in the room's sets. groupOf decides the group from slot and category, and the rest builds
 * on it. slotAfter only names the next slot, while writeSide and shownButton go by item.slotIndex,
 * so the caller must store the new slot in the item before calling them.
 */
#include "shop/WallSides.h"

#include <initializer_list>

namespace wallsides {
namespace {

bool isColouredWall(const ShopItem& item) {
    return item.category == "Wall colors" || item.category == "Wallpapers";
}

// The slots at which each button is the one shown.
bool showsAt(Group group, Move move, int slot) {
    // For hung things Right and Left cover two rows, the top wall and the one above it; coloured
    // walls match only the top wall's slots.
    switch (move) {
    case Move::Right: return slot == kSlotTopWallRight || (group == Group::Hung && slot == kSlotAboveTopWallRight);
    case Move::Left: return slot == kSlotTopWallLeft || (group == Group::Hung && slot == kSlotAboveTopWallLeft);
    case Move::BothWalls: return slot == kSlotTopWallBoth;
    case Move::RightFront: return slot == kSlotBotWallRight;
    case Move::LeftFront: return slot == kSlotBotWallLeft;
    case Move::RightBack: return slot == kSlotBotWallRightFar;
    case Move::LeftBack: return slot == kSlotBotWallLeftFar;
    }
    return false;
}

bool move(RoomLayout& room, int id, const char* into, std::initializer_list<const char*> outOf) {
    bool changed = room[into].insert(id).second;
    // The erase stands left of || so that it runs for each key even once changed is true; the
    // other way round, an old side could stay behind. Id 7 going from left to right gives true,
    // and writing it again gives false.
    for (const char* key : outOf) changed = room[key].erase(id) > 0 || changed;
    return changed;
}

}  // namespace

Group groupOf(const ShopItem& item) {
    // An item outside the three wall slots is None whatever its category. After that the category
    // outranks the height: a wallpaper on topWall is Walls, while other things there are Hung.
    const bool upper = item.slot == "topWall" || item.slot == "aboveTopWall";
    if (!upper && item.slot != "botWall") return Group::None;
    if (isColouredWall(item)) return Group::Walls;
    return upper ? Group::Hung : Group::Standing;
}

const std::vector<SideButton>& buttonsOf(Group group) {
    // Tags repeat between groups: 200 is Right for walls and hung things but RightFront for
    // standing ones, so a tag means a move only together with its group.
    static const std::vector<SideButton> walls{{Move::Right, "shop/right btn.png", 200},
                                               {Move::Left, "shop/left btn.png", 201},
                                               {Move::BothWalls, "shop/both_btn.png", 204}};
    static const std::vector<SideButton> hung{{Move::Right, "shop/right btn.png", 200},
                                              {Move::Left, "shop/left btn.png", 201}};
    static const std::vector<SideButton> standing{{Move::RightFront, "shop/R front btn.png", 200},
                                                  {Move::LeftFront, "shop/L front btn.png", 201},
                                                  {Move::RightBack, "shop/R back btn.png", 202},
                                                  {Move::LeftBack, "shop/L back btn.png", 203}};
    static const std::vector<SideButton> none;
    switch (group) {
    case Group::Walls: return walls;
    case Group::Hung: return hung;
    case Group::Standing: return standing;
    case Group::None: break;
    }
    return none;
}

std::optional<SideButton> shownButton(const ShopItem& item) {
    const Group group = groupOf(item);
    for (const SideButton& button : buttonsOf(group))
        if (showsAt(group, button.move, item.slotIndex)) return button;
    return std::nullopt;
}

int slotAfter(Move move, const ShopItem& item) {
    // Each wall of the pair in turn, the coloured walls also across both, and the standing things front to back.
    const bool top = item.slot == "topWall", above = item.slot == "aboveTopWall";
    // The move names the side shown now, not the one to go to. A coloured wall on topWall goes
    // right, left, both, right; a hung thing swaps right and left; a standing one goes right
    // front, left front, right back, left back and round again.
    switch (move) {
    case Move::Right: return top ? kSlotTopWallLeft : above ? kSlotAboveTopWallLeft : kSlotBotWallLeft;
    case Move::Left:
        if (isColouredWall(item)) return kSlotTopWallBoth;
        return top ? kSlotTopWallRight : above ? kSlotAboveTopWallRight : kSlotBotWallRight;
    case Move::BothWalls: return top ? kSlotTopWallRight : above ? kSlotAboveTopWallRight : kSlotBotWallRight;
    case Move::RightFront: return kSlotBotWallLeft;
    case Move::LeftFront: return kSlotBotWallRightFar;
    case Move::RightBack: return kSlotBotWallLeftFar;
    case Move::LeftBack: return kSlotBotWallRight;
    }
    return item.slotIndex;
}

bool writeSide(RoomLayout& room, const ShopItem& item) {
    using namespace layout;
    const int id = item.id;
    switch (groupOf(item)) {
    case Group::Walls:
        switch (item.slotIndex) {
        case kSlotTopWallRight: return move(room, id, kRightItems, {kLeftItems, kBothWallsItems});
        case kSlotTopWallLeft: return move(room, id, kLeftItems, {kRightItems, kBothWallsItems});
        case kSlotTopWallBoth: return move(room, id, kBothWallsItems, {kLeftItems, kRightItems});
        // A slot that is not a side of the group leaves the room untouched and reports no change.
        default: return false;
        }
    case Group::Hung:
        // Both rows share one set per side, so these sets remember right or left but not the row.
        switch (item.slotIndex) {
        case kSlotTopWallRight:
        case kSlotAboveTopWallRight: return move(room, id, kRightItems, {kLeftItems});
        case kSlotTopWallLeft:
        case kSlotAboveTopWallLeft: return move(room, id, kLeftItems, {kRightItems});
        default: return false;
        }
    case Group::Standing:
        switch (item.slotIndex) {
        case kSlotBotWallRight: return move(room, id, kRightItems, {kLeftItems, kRightFarItems, kLeftFarItems});
        case kSlotBotWallLeft: return move(room, id, kLeftItems, {kRightItems, kRightFarItems, kLeftFarItems});
        case kSlotBotWallRightFar: return move(room, id, kRightFarItems, {kLeftFarItems, kRightItems, kLeftItems});
        case kSlotBotWallLeftFar: return move(room, id, kLeftFarItems, {kRightFarItems, kRightItems, kLeftItems});
        default: return false;
        }
    case Group::None: break;
    }
    return false;
}

}  // namespace wallsides
