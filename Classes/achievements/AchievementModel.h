#pragma once
// Counts what the player does with the kitten, and at each report says which achievements that very report
// has reached. The counters are kept in "achievements.zumira", vouched for by a digest in the key-value store.
#include <string>
#include <vector>

class AchievementModel {
public:
    static constexpr const char* kFileName = "achievements.zumira";
    static constexpr const char* kDigestKey = "achievementsHash";
    // A sleep total above a year cannot have been slept in this game.
    static constexpr float kMostSleepSeconds = 31536000.f;

    static AchievementModel* sharedInstance();
    // Forgets the model, so that the next sharedInstance reads the save again as a new start would.
    static void discardInstance();

    // Each report counts one deed and returns what it reached: ids, or one id with -1 for none.
    std::vector<int> submitFoodAchievement(int kind, int item);
    int submitSleepAchievement(float seconds);
    int submitGoOutsideAchievement();
    int submitGoHomeAchievement();
    std::vector<int> submitCatchMouseAchievement(int count);
    std::vector<int> submitPetAchievement();
    std::vector<int> submitTurnAchievement();
    int submitCombAchievement();
    int submitWashAchievement();
    int submitHealAchievement();
    int submitPlayfulAchievement();
    std::vector<int> submitClothesAchievement(int kind);
    int submitFurnitureAchievement(int kind);
    int submitGameAchievement(int number, int score, int level);
    int submitWatchAchievement(float seconds);

    // For the achievements screen; -1 for an id that has no such points.
    int requiredPointsForAchievement(int id) const;
    int pointsForAchievement(int id) const;

    // Writes the file and its digest so that a failure at any moment leaves the old progress or the new.
    bool serialize();
    void deserialize();
    void resetAchievements();
    int getChecksum() const;

    // The save file's text of the counters as they are now.
    std::string saveText() const;

    static int getMinValue(const std::vector<int>& list);
    static int getSum(const std::vector<int>& list);
    static int minOf4(int a, int b, int c, int d);
    static std::string intToStr(int value);
    static std::string vecToStr(const std::vector<int>& list);
    static std::vector<int> readLineToVec(const std::string& line);

private:
    AchievementModel();

    int foodMinimum() const;
    int totalMeals() const;
    int allRoundValue() const;
    std::string filePath() const;

    std::vector<int> food1Counts, food2Counts, food3Counts, food4Counts;
    int washCount = 0;
    int combCount = 0;
    int goHomeCount = 0;
    int goOutsideCount = 0;
    float sleepSeconds = 0;
    int catchMouseBest = 0;
    int petCount = 0;
    int turnCount = 0;
    int jumpCount = 0;  // nothing counts it yet; kept in the save and shown
    int healCount = 0;
    int playfulCount = 0;
    std::vector<int> clothesCounts, furnitureCounts, gameBestLevels, gameBestScores;
    float watchSeconds = 0;
};
