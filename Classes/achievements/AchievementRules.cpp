/*
 * Answers every question about achievement ids from the step tables in the header. stepsOf picks a
 * table by the id's family, requiredPoints reads one entry of it, and reportableIds walks the
 * tables the other way round to list ids. The minigame rows and the id list are built on the first
 * call and then kept unchanged, so the spans handed out stay valid.
 */
#include "achievements/AchievementRules.h"

#include <vector>

namespace achievementRules {
namespace {

// A minigame's eight steps: its three levels, then the scores it has.
std::span<const int> gameSteps(int game) {
    // Static because the returned span points into it. Zero scores are left out, so game 0 gets 5,
    // 10, 20, 100, 300, 500, 1000: seven steps. Only game 2 has all eight.
    static const std::vector<std::vector<int>> steps = [] {
        std::vector<std::vector<int>> all;
        for (const auto& scores : kGameScoreSteps) {
            std::vector<int> row(std::begin(kGameLevelSteps), std::end(kGameLevelSteps));
            for (int score : scores)
                if (score > 0) row.push_back(score);
            all.push_back(std::move(row));
        }
        return all;
    }();
    // The game digit of an id can be 7, 8 or 9, which name no minigame; the empty span turns into
    // -1 in requiredPoints.
    if (game < 0 || game >= kGames) return {};
    return steps[game];
}

}  // namespace

std::span<const int> stepsOf(int id) {
    using namespace family_;
    switch (family(id)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case kAllFood: return kFoodSteps;
    case kMeals: return kMealSteps;
    case kMice: return kMouseSteps;
    case kSleep: return kSleepSteps;
    case kCaress:
    case kTurn:
    case kJump:
    case kComb:
    case kWash: return kCareSteps;
    case kAllRound: return kAllRoundSteps;
    case kHeal: return kHealSteps;
    case kHome:
    case kOutside: return kWalkSteps;
    case kPlayful: return kPlayfulSteps;
    // The kind is the hundreds digit: 20303 is step 3 of kind 3 and asks for 9, while 20103 asks
    // for 5.
    case kClothes: return kindDigit(id) == kTailClothesKind ? kTailClothesSteps : kClothesSteps;
    case kAllClothes: return kClothesSteps;
    case kFurniture: return kFurnitureSteps;
    case kMinigames: return gameSteps(gameDigit(id));
    case kWatch: return kWatchSteps;
    default: return {};
    }
}

int requiredPoints(int id) {
    if (id <= 0) return -1;
    std::span<const int> steps = stepsOf(id);
    int s = step(id);
    // The step is the last digit and counts from 1: 7003 asks for 100 mice, 7000 and 7006 give -1.
    if (s < 1 || s > int(steps.size())) return -1;
    return steps[s - 1];
}

std::span<const int> reportableIds() {
    static const std::vector<int> ids = [] {
        using namespace family_;
        std::vector<int> all;
        // Inside this function the lambda hides the family(id) function. The offset carries the
        // kind or game: family 22, step 1, offset 300 gives 22301.
        auto family = [&](int f, std::size_t steps, int offset = 0) {
            for (std::size_t s = 1; s <= steps; ++s) all.push_back(idOf(f, int(s)) + offset);
        };
        for (int f = kFood1; f <= kFood4; ++f) family(f, std::size(kFoodSteps));
        family(kAllFood, std::size(kFoodSteps));
        family(kMeals, std::size(kMealSteps));
        family(kMice, std::size(kMouseSteps));
        family(kSleep, std::size(kSleepSteps));
        family(kCaress, std::size(kCareSteps));
        family(kTurn, std::size(kCareSteps));
        // Nothing counts jumps, so family 11 is never reported.
        family(kAllRound, std::size(kAllRoundSteps));
        family(kComb, std::size(kCareSteps));
        family(kWash, std::size(kCareSteps));
        family(kHeal, std::size(kHealSteps));
        family(kHome, std::size(kWalkSteps));
        family(kOutside, std::size(kWalkSteps));
        family(kPlayful, std::size(kPlayfulSteps));
        for (int kind = 0; kind < kClothesKinds; ++kind) family(kClothes, 3, kind * 100);
        family(kAllClothes, std::size(kClothesSteps));
        for (int kind = 0; kind < kFurnitureKinds; ++kind)
            family(kFurniture, kind == kWallFurnitureKind ? std::size(kFurnitureSteps) : 3, kind * 100);
        // The step count differs by game: game 2 adds 23021 to 23028, game 0 stops at 23007.
        for (int game = 0; game < kGames; ++game) family(kMinigames, gameSteps(game).size(), game * 10);
        family(kWatch, std::size(kWatchSteps));
        return all;
    }();
    return ids;
}

}  // namespace achievementRules
