#pragma once
// The tree climb's rules that need no screen: the speed, the height steps, goals and rewards of each level,
// what each thing on the trunk costs or gives, the tags that carry an item's type, and where each trunk's
// things stand and move to at a new layout.
#include <array>
#include <functional>
#include <string>

namespace climb {

// The trunk picture's size, in design units; the places below are in its units.
constexpr float kTrunkWidth = 966, kTrunkHeight = 1512;

// Level L's scroll speed in design units a tick, and the ticks between height steps at a speed. The last
// level's speed-up in play is the scrolling games' own (scroll::speedUp in ScrollRules.h).
float baseSpeed(int level);
int ticksPerStep(int level, float speed);
// What a height step adds.
int heightPerStep(int level);
// The height a level asks for above the height it began at.
float goal(int level);
// The coins (and experience) paid when a height step ends on a multiple of 100.
int reward(int level);
// Seconds a frame of the climbing loop shows.
float frameDelay(int level, float rate);

// Item types, as the tags carry them in bits 8 to 15.
enum Type : int {
    kBranch = 1,
    kHole = 2,
    kSnails = 3,
    kLeaves = 4,  // 4 to 6
    kNest = 7,
    kApple = 8,
    kPineapple = 9,
    kBanana = 10,
    kSweet = 11,  // 11 to 18
};
constexpr int kLastLeaves = 6;
constexpr int kHitMark = 0x10000;
constexpr int kSweetKinds = 8;
// The most sweets one trunk carries: a sweet's ordinal must fit the low byte of its tag.
constexpr int kMostSweets = 255;
// A trunk's sweets: so many tries at a free place, and at each new layout one sweet in so many shows.
constexpr int kSweetTries = 500, kSweetShownOneIn = 8;
// A new layout shows so many draws of the four bonuses, nest to banana (a bonus drawn twice shows once).
constexpr int kBonusDraws = 4, kBonusTypes = 4;

inline int tagOf(int type, int low = 0) {
    return type * 256 + low;
}
inline int typeOf(int tag) {
    return (tag >> 8) & 0xFF;
}
inline bool isMarked(int tag) {
    return (tag & 0xF0000) != 0;
}
inline bool isObstacle(int type) {
    return type >= kBranch && type <= kLastLeaves;
}
inline bool isBonus(int type) {
    return type >= kNest;
}

// An obstacle's HP cost and its knock-back down the tree in design units.
int hpCost(int type);
float knockBack(int type);
// The height a knock-back takes off.
inline int heightLost(int type) {
    return int(knockBack(type)) / 5;
}
// The HP a fruit gives, and the points of a nest or a sweet at a level (0 for a fruit).
float fruitHp(int type);
int bonusPoints(int type, int level);

// The pictures.
std::string picture(int type);
extern const std::array<const char*, kSweetKinds> SWEET_NAME;

// Trunk 1 and 2's things in the order they are added, with their first places.
struct Item {
    int type;
    float x, y;
};
extern const std::array<Item, 9> kTrunk1;
extern const std::array<Item, 8> kTrunk2;

// Where a new layout puts a moved item, drawn from `draw` (the game's generator), and whether it is mirrored.
struct Placed {
    float x, y;
    bool mirrored;
};
using Draw = std::function<long()>;
Placed place(int trunk, int type, float x, float y, const Draw& draw);

// The obstacles a layout shows: two different ones of branch, hole and snails.
std::array<int, 2> obstacles(const Draw& draw);

}  // namespace climb
