/*
 * Counts deeds, compares each change with the thresholds in achievementRules, and saves the
 * counters as twenty lines of text with a checksum. A submit method changes its counter first and
 * then tests it: a counter that grows by one must equal a threshold, while seconds, catches,
 * scores and levels, which can jump, are tested for crossing one. saveText, deserialize and
 * getChecksum each list the counters by hand, so a new counter has to enter all three, as well as
 * resetAchievements.
 */
#include "achievements/AchievementModel.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <memory>
#include <numeric>
#include <span>

#include "achievements/AchievementRules.h"
#include "app/SaveDigest.h"
#include "app/TextUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace rules = achievementRules;
namespace fam = achievementRules::family_;

namespace {

constexpr std::size_t kFoodLengths[] = {2, 1, 2, 2};

std::unique_ptr<AchievementModel>& instance() {
    static std::unique_ptr<AchievementModel> model;
    return model;
}

// The step reached when a counter that grew by one now equals a threshold; 0 for none.
int reachedStep(std::span<const int> steps, long long value) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i] == value) return int(i) + 1;
    return 0;
}

// The lowest step whose threshold lies in (before, after]; 0 for none. Higher steps crossed at the same time are
// passed over for good: the report names one achievement.
int lowestCrossed(std::span<const int> steps, double before, double after) {
    // With steps 10, 20, 50 a jump from 5 to 25 gives step 1; the next call starts from 25, so
    // step 2 stays unreported.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (before < steps[i] && after >= steps[i]) return int(i) + 1;
    return 0;
}

int idOr(int family, int step, int offset = 0) {
    return step > 0 ? rules::idOf(family, step) + offset : -1;
}

// Truncation toward zero that stays defined for any float: the counters are kept far below the int limits,
// but an edited file must not reach undefined behaviour.
int truncated(float value) {
    if (!(value == value)) return 0;
    // 2147483647.f rounds up to 2147483648, so this test catches that value too; the next lower
    // float, 2147483520, fits an int.
    if (value >= 2147483647.f) return INT_MAX;
    if (value <= -2147483648.f) return INT_MIN;
    return int(value);
}

// Sums in 32 bits, wrapping as the digest has always been made, without signed overflow.
struct Wrapping {
    std::uint32_t s = 0;
    void add(int v) { s += std::uint32_t(v); }
    void add(const std::vector<int>& list) {
        for (int v : list) add(v);
    }
    int value() const { return int(s); }
};

// For a list of two, a line with 5 gives {5, 0} and one with 5 6 7 gives {5, 6}. Code that indexes
// the lists relies on their size not changing with the file.
void fitTo(std::vector<int>& list, std::vector<int> read) {
    // A line of another length fills what it can; the list keeps its size.
    std::size_t n = list.size();
    read.resize(n, 0);
    list = std::move(read);
}

}  // namespace

AchievementModel* AchievementModel::sharedInstance() {
    if (!instance()) instance().reset(new AchievementModel());
    return instance().get();
}

void AchievementModel::discardInstance() {
    instance().reset();
}

AchievementModel::AchievementModel() {
    // Reset has to come first: it gives the lists the sizes that fitTo keeps, and its zeros stand
    // when there is no file to read.
    resetAchievements();
    deserialize();
}

// --- Small helpers -----------------------------------------------------------------------------------------------

int AchievementModel::getMinValue(const std::vector<int>& list) {
    return list.empty() ? 0 : *std::min_element(list.begin(), list.end());
}

int AchievementModel::getSum(const std::vector<int>& list) {
    Wrapping w;
    w.add(list);
    return w.value();
}

int AchievementModel::minOf4(int a, int b, int c, int d) {
    return std::min({a, b, c, d});
}

std::string AchievementModel::intToStr(int value) {
    return util::to_string(value) + "\n";
}

std::string AchievementModel::vecToStr(const std::vector<int>& list) {
    std::string text;
    for (int v : list) text += util::to_string(v) + " ";
    return text + "\n";
}

// Reads whole numbers until something is not one, and keeps those found so far: 4 -2 7x 9 gives 4,
// -2, 7, because the 7 is stored before the x ends the loop. A lone sign or an empty line adds
// nothing. The trailing space that vecToStr writes is skipped as blank.
std::vector<int> AchievementModel::readLineToVec(const std::string& line) {
    std::vector<int> values;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t start = i;
        if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
        std::size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        if (i == digits) break;
        values.push_back(util::stoi(std::string_view(line).substr(start, i - start)));
        if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) break;
    }
    return values;
}

int AchievementModel::foodMinimum() const {
    return minOf4(getMinValue(food1Counts), getMinValue(food2Counts), getMinValue(food3Counts),
                  getMinValue(food4Counts));
}

int AchievementModel::totalMeals() const {
    Wrapping w;
    for (const auto* list : {&food1Counts, &food2Counts, &food3Counts, &food4Counts}) w.add(*list);
    return w.value();
}

// Ten mice weigh as much as one caress or one turn: a best of 57 with 8 caresses and 6 turns gives
// min(5, 8, 6) = 5.
int AchievementModel::allRoundValue() const {
    return std::min({catchMouseBest / 10, petCount, turnCount});
}

// --- Reports -----------------------------------------------------------------------------------------------------

std::vector<int> AchievementModel::submitFoodAchievement(int kind, int item) {
    std::vector<int>* lists[] = {&food1Counts, &food2Counts, &food3Counts, &food4Counts};
    std::vector<int> ids;
    if (kind < 1 || kind > 4 || item < 0 || item >= int(lists[kind - 1]->size())) return ids;
    std::vector<int>& list = *lists[kind - 1];
    int kindBefore = getMinValue(list);
    int allBefore = foodMinimum();
    ++list[item];
    int kindNow = getMinValue(list);
    // Feeding the item that is already ahead leaves the minimum alone: from {3, 2} another of item
    // 0 gives {4, 2}, still 2. Without this test a minimum resting on a threshold would report its
    // step at each such meal.
    if (kindNow != kindBefore) {
        if (int s = reachedStep(rules::kFoodSteps, kindNow)) {
            ids.push_back(rules::idOf(kind, s));
            // The all-food minimum can rise only when this kind held it, and it then equals
            // kindNow. Both use kFoodSteps, so testing it inside the kind's own step misses
            // nothing.
            int allNow = foodMinimum();
            if (allNow != allBefore)
                if (int all = reachedStep(rules::kFoodSteps, allNow)) ids.push_back(rules::idOf(fam::kAllFood, all));
        }
    }
    if (int s = reachedStep(rules::kMealSteps, totalMeals())) ids.push_back(rules::idOf(fam::kMeals, s));
    return ids;
}

int AchievementModel::submitSleepAchievement(float seconds) {
    float before = sleepSeconds;
    sleepSeconds += seconds;
    return idOr(fam::kSleep, lowestCrossed(rules::kSleepSteps, before, sleepSeconds));
}

int AchievementModel::submitWatchAchievement(float seconds) {
    float before = watchSeconds;
    watchSeconds += seconds;
    return idOr(fam::kWatch, lowestCrossed(rules::kWatchSteps, before, watchSeconds));
}

int AchievementModel::submitGoHomeAchievement() {
    return idOr(fam::kHome, reachedStep(rules::kWalkSteps, ++goHomeCount));
}

int AchievementModel::submitGoOutsideAchievement() {
    return idOr(fam::kOutside, reachedStep(rules::kWalkSteps, ++goOutsideCount));
}

int AchievementModel::submitWashAchievement() {
    return idOr(fam::kWash, reachedStep(rules::kCareSteps, ++washCount));
}

int AchievementModel::submitCombAchievement() {
    return idOr(fam::kComb, reachedStep(rules::kCareSteps, ++combCount));
}

int AchievementModel::submitHealAchievement() {
    return idOr(fam::kHeal, reachedStep(rules::kHealSteps, ++healCount));
}

int AchievementModel::submitPlayfulAchievement() {
    return idOr(fam::kPlayful, reachedStep(rules::kPlayfulSteps, ++playfulCount));
}

// The count is a best, not a sum: a catch no better than the best so far changes nothing. Unlike
// the reports that use lowestCrossed, each mouse step between the old and the new best is
// reported.
std::vector<int> AchievementModel::submitCatchMouseAchievement(int count) {
    std::vector<int> ids;
    if (count <= catchMouseBest) return ids;
    int oldBest = catchMouseBest;
    catchMouseBest = count;
    for (std::size_t i = 0; i < std::size(rules::kMouseSteps); ++i)
        if (oldBest < rules::kMouseSteps[i] && count >= rules::kMouseSteps[i])
            ids.push_back(rules::idOf(fam::kMice, int(i) + 1));
    // Only when the mice alone held the all-round value back can a better catch move it.
    int oldPart = oldBest / 10;
    // With an old best of 30, 8 caresses and 9 turns the all-round value is 3; a catch of 75 makes
    // it min(7, 8, 9) = 7, and the steps above 3 up to 7 are reported. If petCount were 3, the
    // value would stay 3.
    if (oldPart < petCount && oldPart < turnCount) {
        int now = allRoundValue();
        for (std::size_t i = 0; i < std::size(rules::kAllRoundSteps); ++i)
            if (oldPart < rules::kAllRoundSteps[i] && now >= rules::kAllRoundSteps[i])
                ids.push_back(rules::idOf(fam::kAllRound, int(i) + 1));
    }
    return ids;
}

std::vector<int> AchievementModel::submitPetAchievement() {
    std::vector<int> ids;
    int before = petCount++;
    if (int s = reachedStep(rules::kCareSteps, petCount)) ids.push_back(rules::idOf(fam::kCaress, s));
    // The all-round value moves only if petCount was strictly the lowest part, and it is then
    // petCount itself. With mice at 57 and 6 turns, going from 4 to 5 caresses lifts it from 4 to
    // 5; from 5 to 6 the mice hold it at 5.
    if (before < catchMouseBest / 10 && before < turnCount)
        if (int s = reachedStep(rules::kAllRoundSteps, petCount)) ids.push_back(rules::idOf(fam::kAllRound, s));
    return ids;
}

std::vector<int> AchievementModel::submitTurnAchievement() {
    std::vector<int> ids;
    int before = turnCount++;
    if (int s = reachedStep(rules::kCareSteps, turnCount)) ids.push_back(rules::idOf(fam::kTurn, s));
    if (before < petCount && before < catchMouseBest / 10)
        if (int s = reachedStep(rules::kAllRoundSteps, turnCount)) ids.push_back(rules::idOf(fam::kAllRound, s));
    return ids;
}

std::vector<int> AchievementModel::submitClothesAchievement(int kind) {
    std::vector<int> ids;
    if (kind < 0 || kind >= int(clothesCounts.size())) return ids;
    int minBefore = getMinValue(clothesCounts);
    int count = ++clothesCounts[kind];
    // The tail kind has its own thresholds here, while the all-clothes minimum below includes it
    // and is measured with kClothesSteps.
    auto steps = kind == rules::kTailClothesKind ? std::span<const int>(rules::kTailClothesSteps)
                                                 : std::span<const int>(rules::kClothesSteps);
    // The ids of neighbouring kinds lie 100 apart: step 1 of kind 2 is the family's step 1 plus
    // 200.
    if (int s = reachedStep(steps, count)) ids.push_back(rules::idOf(fam::kClothes, s) + kind * 100);
    int minNow = getMinValue(clothesCounts);
    if (minNow != minBefore)
        if (int s = reachedStep(rules::kClothesSteps, minNow)) ids.push_back(rules::idOf(fam::kAllClothes, s));
    return ids;
}

int AchievementModel::submitFurnitureAchievement(int kind) {
    if (kind < 0 || kind >= int(furnitureCounts.size())) return -1;
    int count = ++furnitureCounts[kind];
    std::span<const int> steps(rules::kFurnitureSteps);
    // Thresholds past the third can be reached by the wall kind alone.
    if (kind != rules::kWallFurnitureKind) steps = steps.first(3);
    return idOr(fam::kFurniture, reachedStep(steps, count), kind * 100);
}

// A level or score is kept only when it beats the best. When the level crosses a step, the method
// returns before the score is looked at, so gameBestScores stays as it was and reporting the same
// score again can still reach its step. A new level that crosses no step goes on to the score.
int AchievementModel::submitGameAchievement(int number, int score, int level) {
    if (number < 0 || number >= int(gameBestLevels.size())) return -1;
    if (level > gameBestLevels[number]) {
        int oldLevel = gameBestLevels[number];
        gameBestLevels[number] = level;
        // A new level ends the report: its score waits for the next one.
        if (int s = lowestCrossed(rules::kGameLevelSteps, oldLevel, level))
            return idOr(fam::kMinigames, s, number * 10);
    }
    if (score <= gameBestScores[number]) return -1;
    int oldScore = gameBestScores[number];
    gameBestScores[number] = score;
    // The game's table holds three level steps and then the score steps. The first score threshold
    // is therefore step 1 in the cut span and step 4 in the id, which is why 3 is added back.
    std::span<const int> scores = rules::stepsOf(rules::idOf(fam::kMinigames, 0) + number * 10).subspan(3);
    int s = lowestCrossed(scores, oldScore, score);
    return s ? idOr(fam::kMinigames, s + 3, number * 10) : -1;
}

// --- Points for the screen ---------------------------------------------------------------------------------------

int AchievementModel::requiredPointsForAchievement(int id) const {
    return rules::requiredPoints(id);
}

// Has to read the same counter that the submit method for the family tests, or the screen would
// show progress that does not match the grant. Families 1 to 4 are the food kinds themselves, as
// in submitFoodAchievement.
int AchievementModel::pointsForAchievement(int id) const {
    auto at = [](const std::vector<int>& list, int index) {
        return index >= 0 && index < int(list.size()) ? list[index] : -1;
    };
    switch (rules::family(id)) {
    case 1: return getMinValue(food1Counts);
    case 2: return getMinValue(food2Counts);
    case 3: return getMinValue(food3Counts);
    case 4: return getMinValue(food4Counts);
    case fam::kAllFood: return foodMinimum();
    case fam::kMeals: return totalMeals();
    case fam::kMice: return catchMouseBest;
    case fam::kSleep: return truncated(sleepSeconds);
    case fam::kCaress: return petCount;
    case fam::kTurn: return turnCount;
    case fam::kJump: return jumpCount;
    case fam::kAllRound: return allRoundValue();
    case fam::kComb: return combCount;
    case fam::kWash: return washCount;
    case fam::kHeal: return healCount;
    case fam::kHome: return goHomeCount;
    case fam::kOutside: return goOutsideCount;
    case fam::kPlayful: return playfulCount;
    case fam::kClothes: return at(clothesCounts, rules::kindDigit(id));
    case fam::kAllClothes: return getMinValue(clothesCounts);
    case fam::kFurniture: return at(furnitureCounts, rules::kindDigit(id));
    case fam::kMinigames: {
        int s = rules::step(id);
        return at(s >= 1 && s <= 3 ? gameBestLevels : gameBestScores, rules::gameDigit(id));
    }
    case fam::kWatch: return truncated(watchSeconds);
    default: return -1;
    }
}

// --- The save file -----------------------------------------------------------------------------------------------

void AchievementModel::resetAchievements() {
    food1Counts.assign(kFoodLengths[0], 0);
    food2Counts.assign(kFoodLengths[1], 0);
    food3Counts.assign(kFoodLengths[2], 0);
    food4Counts.assign(kFoodLengths[3], 0);
    washCount = combCount = goHomeCount = goOutsideCount = 0;
    sleepSeconds = 0;
    catchMouseBest = petCount = turnCount = jumpCount = healCount = playfulCount = 0;
    clothesCounts.assign(rules::kClothesKinds, 0);
    furnitureCounts.assign(rules::kFurnitureKinds, 0);
    gameBestLevels.assign(rules::kGames, 0);
    gameBestScores.assign(rules::kGames, 0);
    watchSeconds = 0;
}

int AchievementModel::getChecksum() const {
    Wrapping w;
    for (const auto* list : {&food1Counts, &food2Counts, &food3Counts, &food4Counts}) w.add(*list);
    w.add(goHomeCount);
    w.add(goOutsideCount);
    w.add(combCount);
    w.add(washCount);
    // The running sum passes through a float here, which rounds whole numbers above 16777216, so
    // regrouping or reordering these additions can change the result and make deserialize reject
    // saves already written.
    int s = truncated(float(w.value()) + sleepSeconds);
    w = Wrapping{std::uint32_t(s)};
    for (int v : {catchMouseBest, petCount, turnCount, jumpCount, healCount, playfulCount}) w.add(v);
    for (const auto* list : {&clothesCounts, &furnitureCounts, &gameBestLevels, &gameBestScores}) w.add(*list);
    return truncated(float(w.value()) + watchSeconds);
}

// deserialize recognises a value by its line number alone: 1 to 4 food, 5 to 8 care and walks, 9
// sleep, 10 to 15 single counters, 16 to 19 lists, 20 watch. Changing the order here means
// changing it there.
std::string AchievementModel::saveText() const {
    return vecToStr(food1Counts) + vecToStr(food2Counts) + vecToStr(food3Counts) + vecToStr(food4Counts) +
           intToStr(washCount) + intToStr(combCount) + intToStr(goHomeCount) + intToStr(goOutsideCount) +
           intToStr(truncated(sleepSeconds)) + intToStr(catchMouseBest) + intToStr(petCount) + intToStr(turnCount) +
           intToStr(jumpCount) + intToStr(healCount) + intToStr(playfulCount) + vecToStr(clothesCounts) +
           vecToStr(furnitureCounts) + vecToStr(gameBestLevels) + vecToStr(gameBestScores) +
           intToStr(truncated(watchSeconds));
}

std::string AchievementModel::filePath() const {
    return engine::files::writableDir() + "/" + kFileName;
}

bool AchievementModel::serialize() {
    // The digest covers what the file holds, the seconds as whole ones, so a copy with them truncated decides it.
    AchievementModel written = *this;
    written.sleepSeconds = float(truncated(sleepSeconds));
    written.watchSeconds = float(truncated(watchSeconds));
    return saves::writeFileWithDigest(filePath(), saveText(), kDigestKey, util::to_string(written.getChecksum()));
}

void AchievementModel::deserialize() {
    std::string path = filePath();
    std::string text;
    const engine::files::Found found = engine::files::readSave(path, text);
    if (found == engine::files::Found::Nothing) return;

    std::vector<int>* lists[] = {&food1Counts, &food2Counts, &food3Counts, &food4Counts};
    std::vector<int>* laterLists[] = {&clothesCounts, &furnitureCounts, &gameBestLevels, &gameBestScores};
    int* ints[] = {&washCount, &combCount, &goHomeCount, &goOutsideCount, nullptr,      &catchMouseBest,
                   &petCount,  &turnCount, &jumpCount,   &healCount,      &playfulCount};
    std::size_t start = 0;
    for (int line = 1; line <= 20 && start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        start = end + 1;
        engine::log("%s", row.c_str());  // each line read goes to the log as it stands
        if (line <= 4)
            fitTo(*lists[line - 1], readLineToVec(row));
        else if (line >= 16 && line <= 19)
            fitTo(*laterLists[line - 16], readLineToVec(row));
        else if (line == 9)
            sleepSeconds = float(util::stoi(row));
        else if (line == 20)
            watchSeconds = float(util::stoi(row));
        else
            *ints[line - 5] = util::stoi(row);
    }

    // By now the counters already hold the values read, since the checksum is made from them, so a
    // mismatch has to clear them again.
    if (!saves::vouches(kDigestKey, util::to_string(getChecksum()))) {
        // The reader has already said why a file that cannot be read holds no progress.
        if (found == engine::files::Found::Bytes)
            engine::logLine(engine::LogLevel::Error, fmt::format("{} does not match {}; the achievement progress "
                                                                 "starts again from zero",
                                                                 path, kDigestKey));
        resetAchievements();
        return;
    }
    // The digest was made over the stored total, so it is checked first; a total no one can have slept is then
    // dropped alone, and the next save vouches for the rest with it at zero.
    if (sleepSeconds > kMostSleepSeconds) sleepSeconds = 0;
}
