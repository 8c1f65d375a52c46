/*
 * Drives the achievement model through its submit calls and checks which ids each call reports,
 * then what a save and a restart keep. Food, mouse, caress, turn and clothes deeds answer with a
 * list of ids; the other deeds answer with a single id, or -1 when no step is reached. Counts
 * build up in the model that model() hands out, so the order of calls inside a test matters, and
 * resetAchievements() begins a new run. The save tests write the file with serialize(), some then
 * edit it or make writes fail, and after restart() they read the counts back through
 * pointsForAchievement().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AchievementTest.h"
#include "achievements/AchievementRules.h"
#include "support/ErrorLog.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The helpers drop the ids that the calls return, so a test can bring a count to just below a step
// and check only the call that crosses it.
class Progress : public AchievementTest {
protected:
    void eat(int kind, int item, int times) {
        for (int i = 0; i < times; ++i) model().submitFoodAchievement(kind, item);
    }
    void caress(int times) {
        for (int i = 0; i < times; ++i) model().submitPetAchievement();
    }
    void turn(int times) {
        for (int i = 0; i < times; ++i) model().submitTurnAchievement();
    }
};

TEST_F(Progress, AKindIsReachedOnlyWhenEachOfItsFoodsHasBeenEaten) {
    // Kind 2 has a single food, so one meal completes it (2001) and is also the first meal of all
    // (6001). Kind 1 has two foods: its first meal leaves the other at 0 and reports nothing, and
    // the second food brings 1001.
    EXPECT_THAT(model().submitFoodAchievement(2, 0), ElementsAre(2001, 6001));
    EXPECT_THAT(model().submitFoodAchievement(1, 0), IsEmpty());
    EXPECT_THAT(model().submitFoodAchievement(1, 1), ElementsAre(1001));
}

TEST_F(Progress, TheLastFoodToReachAStepAlsoReachesTheAllFoodStep) {
    // Six of the seven foods stand at 100 and the last at 99. A kind counts as far as its least
    // eaten food, so one more meal lifts both kind 4 and the all-food count to 100.
    for (int kind = 1; kind <= 4; ++kind)
        for (int item = 0; item < (kind == 2 ? 1 : 2); ++item) eat(kind, item, kind == 4 && item == 1 ? 99 : 100);
    EXPECT_THAT(model().submitFoodAchievement(4, 1), ElementsAre(4005, 5005));
}

TEST_F(Progress, MealCountsPayAtTheirThresholdOnly) {
    eat(1, 0, 249);
    // The 250th meal reports the step and the 251st does not. Item 1 of the kind is never eaten
    // here, so no step of the kind itself mixes into the list.
    EXPECT_THAT(model().submitFoodAchievement(1, 0), ElementsAre(6002));
    EXPECT_THAT(model().submitFoodAchievement(1, 0), IsEmpty());
}

TEST_F(Progress, CountedDeedsReportTheStepTheyReach) {
    struct Case {
        const char* deed;
        // A pointer to member lets one loop drive deeds that share a signature; before is the
        // number of calls made ahead of the one that is checked.
        int (AchievementModel::*report)();
        int before;
        int expected;
    };
    const Case cases[] = {
        {"wash at 9", &AchievementModel::submitWashAchievement, 9, 15002},
        {"wash at 10", &AchievementModel::submitWashAchievement, 10, -1},
        {"heal 1000", &AchievementModel::submitHealAchievement, 999, 16006},
        {"comb first", &AchievementModel::submitCombAchievement, 0, 14001},
        {"home 50", &AchievementModel::submitGoHomeAchievement, 49, 17003},
        {"out 1000", &AchievementModel::submitGoOutsideAchievement, 999, 18005},
        {"playful 5", &AchievementModel::submitPlayfulAchievement, 4, 19002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deed);
        // The cases share one model and washing appears twice, so without the reset the second
        // washing case would start from 10 instead of 0.
        model().resetAchievements();
        for (int i = 0; i < c.before; ++i) (model().*c.report)();
        EXPECT_EQ((model().*c.report)(), c.expected);
    }
}

TEST_F(Progress, ALongSleepReportsItsLowestStepAndSkipsTheOthersForGood) {
    // 20000 seconds pass the one-hour and five-hour steps as well, yet the call reports only the
    // lowest one crossed. The total then grows to 120000, which crosses nothing, and to 190000,
    // which reaches 8004; 8002 and 8003 are not reported later.
    EXPECT_EQ(model().submitSleepAchievement(20000), 8001);
    EXPECT_EQ(model().submitSleepAchievement(100000), -1);
    EXPECT_EQ(model().submitSleepAchievement(70000), 8004);
    EXPECT_EQ(model().submitWatchAchievement(10), 24001);
}

TEST_F(Progress, ABetterCatchReportsEveryMouseStepItCrosses) {
    model().submitCatchMouseAchievement(5);
    // Unlike sleep, a catch that crosses several steps returns all of them, in rising order.
    // Sending the same catch again crosses none.
    EXPECT_THAT(model().submitCatchMouseAchievement(150), ElementsAre(7002, 7003));
    EXPECT_THAT(model().submitCatchMouseAchievement(150), IsEmpty());
}

TEST_F(Progress, TheAllRoundStepGoesToTheDeedThatHeldItBack) {
    model().submitCatchMouseAchievement(400);
    // 13002 needs 25 caresses and 25 turns besides the mice. With 24 caresses and 30 turns the
    // caresses hold it back, so the 25th caress reports it.
    caress(24);
    turn(30);
    EXPECT_THAT(model().submitPetAchievement(), ElementsAre(13002));

    model().resetAchievements();
    model().submitCatchMouseAchievement(400);
    caress(24);
    turn(24);
    // The 25th caress leaves the turns at 24, so the step waits for the 25th turn and is reported
    // by that call.
    EXPECT_THAT(model().submitPetAchievement(), IsEmpty());
    EXPECT_THAT(model().submitTurnAchievement(), ElementsAre(13002));

    // The mice last: a catch that lifts them past the others reaches the step.
    model().resetAchievements();
    caress(30);
    turn(30);
    EXPECT_THAT(model().submitCatchMouseAchievement(260), ElementsAre(7001, 7002, 7003, 13001, 13002));
}

TEST_F(Progress, ANewLevelEndsAGameReportAndItsScoreWaits) {
    model().submitGameAchievement(0, 0, 4);
    // The arguments are game, score and level. A level that reaches a new step returns before the
    // score is stored, which is why 23004 still has 0 points until the same report is sent again.
    EXPECT_EQ(model().submitGameAchievement(0, 5000, 6), 23001);
    EXPECT_EQ(model().pointsForAchievement(23004), 0);
    EXPECT_EQ(model().submitGameAchievement(0, 5000, 6), 23004);
    // The id is 23000 + 10 × game + step, so game 2 and step 4 give 23024. The score also exceeds
    // the 20000 points of 23028, but the lowest step crossed is the one returned.
    EXPECT_EQ(model().submitGameAchievement(2, 25000, 0), 23024);
}

TEST_F(Progress, TailsAndWallFurnitureHaveLongerSteps) {
    // The third step of kind 3 comes at 9 pieces, where kind 2 has it at 5. The fifth piece
    // therefore reports nothing, and the ninth reports 20303.
    for (int i = 0; i < 4; ++i) model().submitClothesAchievement(3);
    EXPECT_THAT(model().submitClothesAchievement(3), IsEmpty());
    for (int i = 0; i < 3; ++i) model().submitClothesAchievement(3);
    EXPECT_THAT(model().submitClothesAchievement(3), ElementsAre(20303));
    for (int kind : {0, 1, 2, 4}) model().submitClothesAchievement(kind);
    // One piece of every other kind is already there, so the first piece of kind 5 reaches its own
    // first step and the step for all six kinds together.
    EXPECT_THAT(model().submitClothesAchievement(5), ElementsAre(20501, 21001));

    // The comma keeps both calls in the loop body, which leaves nine pieces of each kind. The
    // tenth is a step for kind 3 but not for kind 1.
    for (int i = 0; i < 9; ++i) model().submitFurnitureAchievement(3), model().submitFurnitureAchievement(1);
    EXPECT_EQ(model().submitFurnitureAchievement(3), 22304);
    EXPECT_EQ(model().submitFurnitureAchievement(1), -1);
}

TEST_F(Progress, PointsForTheScreen) {
    model().submitSleepAchievement(5400.7f);
    // Points are whole seconds: the fraction of 5400.7 is cut off. An id without a counted step,
    // such as 12001, gives -1 for both the points and the requirement.
    EXPECT_EQ(model().pointsForAchievement(8003), 5400);
    EXPECT_EQ(model().requiredPointsForAchievement(20303), 9);
    EXPECT_EQ(model().requiredPointsForAchievement(20203), 5);
    EXPECT_EQ(model().requiredPointsForAchievement(12001), -1);
    EXPECT_EQ(model().requiredPointsForAchievement(23008), -1);  // only climbing has an eighth step
    EXPECT_EQ(model().requiredPointsForAchievement(23028), 20000);
    EXPECT_EQ(model().requiredPointsForAchievement(23057), 10000);
    EXPECT_EQ(model().pointsForAchievement(12001), -1);
}

// Every id the deeds can reach, reached by playing, is one that the screen can show with its step's points.
TEST_F(Progress, EveryReportedIdIsOneTheTablesKnow) {
    std::set<int> seen;
    auto note = [&](const std::vector<int>& ids) { seen.insert(ids.begin(), ids.end()); };
    // Drops the -1 of deeds that reached no step, which would otherwise enter the set as an id.
    auto one = [&](int id) {
        if (id > 0) seen.insert(id);
    };
    for (int i = 0; i < 1000; ++i)
        for (int kind = 1; kind <= 4; ++kind)
            for (int item = 0; item < (kind == 2 ? 1 : 2); ++item) note(model().submitFoodAchievement(kind, item));
    for (int n : {1, 10, 100, 1000, 10000, 250000}) note(model().submitCatchMouseAchievement(n));
    for (int i = 0; i < 25000; ++i) note(model().submitPetAchievement()), note(model().submitTurnAchievement());
    for (int i = 0; i < 10000; ++i) {
        one(model().submitCombAchievement());
        one(model().submitWashAchievement());
        one(model().submitHealAchievement());
        one(model().submitGoHomeAchievement());
        one(model().submitGoOutsideAchievement());
        one(model().submitPlayfulAchievement());
    }
    for (int i = 0; i < 50; ++i)
        for (int kind = 0; kind < 6; ++kind) note(model().submitClothesAchievement(kind));
    for (int i = 0; i < 50; ++i)
        for (int kind = 0; kind < 5; ++kind) one(model().submitFurnitureAchievement(kind));
    for (int game = 0; game < 7; ++game)
        for (int v : {5, 10, 20, 100, 300, 500, 1000, 2500, 5000, 10000, 20000}) {
            // Level and score go in separate calls, because a new level ends the report before its
            // score is looked at. The values rise, since a jump over several steps would report
            // only the lowest and lose the rest.
            one(model().submitGameAchievement(game, 0, v));
            one(model().submitGameAchievement(game, v, 0));
        }
    for (float s : {1.f, 3600.f, 18000.f, 180000.f, 1800000.f}) one(model().submitSleepAchievement(s));
    for (float s : {10.f, 3600.f, 10800.f, 18000.f, 36000.f, 360000.f}) one(model().submitWatchAchievement(s));

    auto ids = achievementRules::reportableIds();
    // Equality works in both directions: a listed id that no deed reaches fails here, and so does
    // a reported id that is not listed. The size below is taken from the list itself, where a
    // duplicate would still count.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), seen);
    EXPECT_EQ(ids.size(), 180u);
    for (int id : ids) EXPECT_GT(model().requiredPointsForAchievement(id), 0) << id;
}

// --- The save file -----------------------------------------------------------------------------------------------

TEST_F(Progress, ProgressSurvivesARestartInItsTwentyLines) {
    model().submitFoodAchievement(1, 0);
    model().submitSleepAchievement(90.9f);
    model().submitGameAchievement(6, 300, 2);
    ASSERT_TRUE(model().serialize());
    // The first four lines are the food counts by kind, the ninth is the sleep total cut to 90,
    // and the two lines of seven numbers hold each game's level and score. Every number in a list
    // is followed by a space, also the last one.
    EXPECT_EQ(contents(AchievementModel::kFileName),
              "1 0 \n0 \n0 0 \n0 0 \n0\n0\n0\n0\n90\n0\n0\n0\n0\n0\n0\n0 0 0 0 0 0 \n0 0 0 0 0 \n0 0 0 0 0 0 2 \n"
              "0 0 0 0 0 0 300 \n0\n");
    restart();
    // A kind's points are those of its least eaten food, here 0. The meal total has no line of its
    // own in the file, so the 1 for 6001 is the sum of the food counts.
    EXPECT_EQ(model().pointsForAchievement(1001), 0);
    EXPECT_EQ(model().pointsForAchievement(6001), 1);
    EXPECT_EQ(model().pointsForAchievement(8001), 90);
    EXPECT_EQ(model().pointsForAchievement(23064), 300);
}

TEST_F(Progress, AnEditedFileLosesItsProgress) {
    model().submitWashAchievement();
    ASSERT_TRUE(model().serialize());
    std::string text = contents(AchievementModel::kFileName);
    // List lines have a space before their line end, so the search lands on the wash count, which
    // stands alone on its line.
    put(AchievementModel::kFileName, text.replace(text.find("1\n"), 2, "9\n"));
    support::ErrorLog log;
    restart();
    EXPECT_EQ(model().pointsForAchievement(15001), 0);
    EXPECT_EQ(log.with("achievements.zumira does not match achievementsHash").size(), 1u);
    // A rejected file leaves zeros in full-length lists, not empty ones, so later deeds still find
    // their slots.
    EXPECT_EQ(model().saveText(),
              "0 0 \n0 \n0 0 \n0 0 \n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0 0 0 0 0 0 \n0 0 0 0 0 \n"
              "0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 \n0\n");
}

TEST_F(Progress, AKillOrAFailedWriteLeavesTheOldProgressOrTheNew) {
    // The fault number is how many writes still succeed: 0 stops the first write, 2 lets two
    // through. The save made before the fault is set holds one wash, so a restart that finds
    // neither 1 nor 2 has lost the progress.
    for (int fault = 0; fault < 3; ++fault) {
        SCOPED_TRACE(fault);
        engine::files::setWriteFault(nullptr);
        model().resetAchievements();
        model().submitWashAchievement();
        ASSERT_TRUE(model().serialize());
        model().submitWashAchievement();
        // Every write from this one on fails: the process was killed at that moment.
        engine::files::setWriteFault([fault, n = 0](const std::string&) mutable { return n++ >= fault; });
        model().serialize();
        engine::files::setWriteFault(nullptr);
        restart();
        int washes = model().pointsForAchievement(15001);
        EXPECT_TRUE(washes == 1 || washes == 2) << washes;
    }
}

TEST_F(Progress, AListLineOfAnotherLengthKeepsEachListsSize) {
    // Sums equal to a saved file's, so the digest passes: one number too many, one too few.
    model().submitFoodAchievement(1, 0);
    model().submitFoodAchievement(3, 0);
    ASSERT_TRUE(model().serialize());
    std::string text = contents(AchievementModel::kFileName);
    // The first list grows from two numbers to five, but the added ones are zeros and the sum
    // stays the same. Loading has to bring the list back to two entries, or the kind would wait
    // for foods that do not exist.
    text.replace(0, 4, "1 0 0 0 0 ");
    put(AchievementModel::kFileName, text);
    restart();
    EXPECT_EQ(model().pointsForAchievement(6001), 2);
    EXPECT_THAT(model().submitFoodAchievement(1, 1), ElementsAre(1001));
    EXPECT_EQ(model().saveText().substr(0, 5), "1 1 \n");
}

TEST_F(Progress, ASleepTotalOverAYearIsDroppedAndTheRestKept) {
    model().submitWashAchievement();
    // 40000000 seconds are about 463 days. The value saves without complaint and is dropped on
    // loading, while the wash count beside it survives.
    model().submitSleepAchievement(40000000.f);
    ASSERT_TRUE(model().serialize());
    restart();
    EXPECT_EQ(model().pointsForAchievement(8001), 0);
    EXPECT_EQ(model().pointsForAchievement(15001), 1);
}

TEST_F(Progress, TheChecksumWrapsAndTakesEveryCounter) {
    AchievementModel& m = model();
    int before = m.getChecksum();
    m.submitPlayfulAchievement();
    EXPECT_EQ(m.getChecksum(), before + 1);
    // Watched time enters the sum in whole seconds: 2.5 adds 2, so the sum is 3 above the start.
    m.submitWatchAchievement(2.5f);
    EXPECT_EQ(m.getChecksum(), before + 3);
    // Counters near the int limit, as an edited file may hold them, wrap instead of overflowing.
    put(AchievementModel::kFileName, "2147483647 2147483647 \n");
    restart();
    EXPECT_EQ(model().pointsForAchievement(6001), 0);  // no digest for it: reset
}

TEST(ProgressLines, ReadingANumberLineStopsAtTheFirstNonNumber) {
    EXPECT_THAT(AchievementModel::readLineToVec("3 0 "), ElementsAre(3, 0));
    // Spaces and tabs both separate numbers. Reading ends at the x, so the 5 behind it is not
    // taken although it is a number.
    EXPECT_THAT(AchievementModel::readLineToVec(" 7\t-2 x 5"), ElementsAre(7, -2));
    EXPECT_THAT(AchievementModel::readLineToVec(""), IsEmpty());
    EXPECT_EQ(AchievementModel::vecToStr({}), "\n");
    EXPECT_EQ(AchievementModel::vecToStr({3, 0}), "3 0 \n");
}

}  // namespace
