#pragma once
// The fall's rules that need no screen: the speed, depth steps, goals and rewards of each level, the bonus
// kinds and what each gives, the boxes that the collision test draws around each kind of obstacle, and the
// random layouts of the two panels.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace fall {

// The last level's speed-up in play is the scrolling games' own (scroll::speedUp in ScrollRules.h).
float baseSpeed(int level);
int ticksPerStep(float speed);
int depthPerStep(int level);
float goal(int level);
int reward(int level);
float frameDelay(int level);
// Points a sweet gives for a draw r of the generator.
int sweetPoints(int level, long r);

// The types in a panel child's low byte.
enum Type : int { kTree = 1, kBranch = 2, kBush = 3, kFruit = 4, kSweet = 9, kParachute = 17 };
constexpr int kHitMark = 0x100;
// The bonus kinds, in the order of their pictures: five fruits, eight sweets and the parachute. A bonus's type
// is its kind and 4.
constexpr int kBonusKinds = 14;
constexpr int kFruitKinds = 5, kFirstSweetKind = 5, kSweetKinds = 8, kParachuteKind = 13;
constexpr int kBonusTypeOffset = 4;
static_assert(kParachuteKind + kBonusTypeOffset == kParachute && kFirstSweetKind + kBonusTypeOffset == kSweet);
// A panel's new layout tries this many places for bonuses: a sweet at each of the first twelve tries, then a
// fruit, or the parachute once more than seven fruits have come since the last one.
constexpr int kBonusTries = 13, kSweetTries = 12, kFruitsBeforeParachute = 7;
inline bool isMarked(int tag) {
    return (tag & 0xF00) != 0;
}
inline int typeOf(int tag) {
    return tag & 0xFF;
}
// The HP a fruit of that tag gives (0 for anything else).
float fruitHp(int tag);
std::string bonusPicture(int kind);

// How the collision box of a child of that type is cut from its picture, in points of a fitted window.
struct BoxCut {
    float u, o, v;
};
BoxCut boxCut(int type, float pictureWidth, float fitX, float fitY);

// A layout's draws: where each obstacle goes relative to its base place, and whether it shows. An obstacle
// that a layout hides without a place of its own stays where it was (it still keeps bonuses off that spot).
struct Placement {
    engine::Vec2 offset;
    bool shown;
    bool moved = true;
};
using Draw = std::function<long()>;
// Panel 1: obstacles A, B, C and D.
std::array<Placement, 4> layoutPanel1(int level, const Draw& draw);
// Panel 2: E, F, G, H and I; `branches` chooses the long-branch layout.
std::array<Placement, 5> layoutPanel2(bool branches, const Draw& draw);

}  // namespace fall
