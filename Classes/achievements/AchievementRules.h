#pragma once
// The steps of every achievement family: the points each step asks for. The reports decide with these tables
// what a deed has just reached, and the achievements screen shows the same numbers, so the two never disagree.
#include <span>

namespace achievementRules {

// An id is family x 1000 + step; clothes and furniture add their kind x 100, the minigames their number x 10.
constexpr int idOf(int family, int step) {
    return family * 1000 + step;
}
constexpr int family(int id) {
    return id / 1000;
}
constexpr int step(int id) {
    return id % 10;
}
constexpr int kindDigit(int id) {
    return id / 100 % 10;
}
constexpr int gameDigit(int id) {
    return id / 10 % 10;
}

namespace family_ {
inline constexpr int kFood1 = 1, kFood4 = 4, kAllFood = 5, kMeals = 6, kMice = 7, kSleep = 8, kCaress = 9, kTurn = 10,
                     kJump = 11, kAllRound = 13, kComb = 14, kWash = 15, kHeal = 16, kHome = 17, kOutside = 18,
                     kPlayful = 19, kClothes = 20, kAllClothes = 21, kFurniture = 22, kMinigames = 23, kWatch = 24;
}  // namespace family_

// Sleep and watch mode count their points in seconds.
constexpr bool countsSeconds(int id) {
    return family(id) == family_::kSleep || family(id) == family_::kWatch;
}

inline constexpr int kFoodSteps[] = {1, 5, 10, 50, 100};
inline constexpr int kMealSteps[] = {1, 250, 1000};
inline constexpr int kMouseSteps[] = {1, 10, 100, 1000, 10000};
inline constexpr int kSleepSteps[] = {1, 3600, 18000, 180000, 1800000};
inline constexpr int kCareSteps[] = {1, 10, 100, 1000, 10000};  // caresses, head turns, jumps, combs, washes
inline constexpr int kAllRoundSteps[] = {1, 25, 50, 500, 5000, 25000};
inline constexpr int kHealSteps[] = {1, 5, 10, 50, 100, 1000};
inline constexpr int kWalkSteps[] = {1, 10, 50, 100, 1000};  // moves home and moves out
inline constexpr int kPlayfulSteps[] = {1, 5, 10, 50, 100};
inline constexpr int kClothesSteps[] = {1, 3, 5};
inline constexpr int kTailClothesSteps[] = {1, 3, 9};  // tails come in more kinds, so their last step asks more
inline constexpr int kFurnitureSteps[] = {1, 3, 5, 10, 25, 50};
inline constexpr int kWatchSteps[] = {10, 3600, 10800, 18000, 36000, 360000};

inline constexpr int kTailClothesKind = 3;
inline constexpr int kWallFurnitureKind = 3;  // the only furniture kind with six steps
inline constexpr int kClothesKinds = 6, kFurnitureKinds = 5, kGames = 7;

// A minigame's steps 1-3 are best levels, 4-8 best scores (0 where a minigame has no such step).
inline constexpr int kGameLevelSteps[] = {5, 10, 20};
inline constexpr int kGameScoreSteps[kGames][5] = {
    {100, 300, 500, 1000, 0},         // whack-a-mouse
    {300, 500, 1000, 5000, 0},        // fish catching
    {500, 2500, 5000, 10000, 20000},  // climbing
    {500, 2500, 5000, 10000, 0},      // falling
    {100, 300, 500, 1000, 0},         // hero
    {500, 2500, 5000, 10000, 0},      // piano
    {100, 300, 500, 1000, 0},         // word game
};
inline constexpr int kFirstScoreStep = 4;

// The steps of the family that the id belongs to, in step order; empty for an unknown family.
std::span<const int> stepsOf(int id);
// The points the id asks for; -1 for an id that has no such step.
int requiredPoints(int id);
// Every id the progress can report, in family and step order.
std::span<const int> reportableIds();

}  // namespace achievementRules
