// What the kitten earns by itself: a caress and a nap pay at once, give their title and wait for the home
// screen's popup, and a second deed of the same count pays nothing more.
#include <gtest/gtest.h>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "pet/Pet.h"
#include "pet/PetFixture.h"
#include "pet/PetHooks.h"

namespace {

class PetGrants : public PetTest {
protected:
    // The assets come from the folder named in ZUMIRA_ASSETS. If the variable is not set, the
    // fatal assertion ends the setup and the test body does not run.
    void SetUp() override {
        PetTest::SetUp();
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        engine::files::setAssetRoot(root);
        engine::files::setSearchPaths({"graph/hd"});
    }
    // Both singletons and the file paths outlive a test, so they are put back here; otherwise
    // counts and asset folders would carry over into the next one.
    void TearDown() override {
        AchievementModel::discardInstance();
        AchievementManager::discardInstance();
        PetTest::TearDown();
        engine::files::setSearchPaths({});
        engine::files::setAssetRoot("");
    }
};

TEST_F(PetGrants, ACaressAndANapPayOnceAndWaitForTheHomeScreen) {
    AchievementModel::discardInstance();
    AchievementManager::discardInstance();
    GameApplication app;
    app.loadCatAndResources();
    Pet* pet = app.getPet();
    ASSERT_NE(pet, nullptr);
    const AchievementItem first = AchievementManager::sharedInstance()->achievementWithId(9001);
    // With a reward of 0 the money checks below would hold even if nothing were paid.
    ASSERT_GT(first.reward, 0);
    const int before = GameManager::getInstance()->money;

    pethooks::submitPetAchievement();
    EXPECT_EQ(GameManager::getInstance()->money, before + first.reward);
    EXPECT_EQ(pet->getCurrentTitle(), first.title);
    EXPECT_EQ(pet->getPendingAchievements(), std::vector<int>{9001});
    pethooks::submitPetAchievement();
    EXPECT_EQ(GameManager::getInstance()->money, before + first.reward);
    EXPECT_EQ(pet->getPendingAchievements().size(), 1u);

    // The nap passes several sleep steps but is granted the lowest, 8001. The second nap brings
    // the total to 40000, crosses no further step and so gives an empty optional.
    std::optional<pethooks::Granted> nap = pethooks::grantSleepAchievement(20000);
    ASSERT_TRUE(nap.has_value());
    EXPECT_EQ(nap->id, 8001);
    EXPECT_FALSE(pethooks::grantSleepAchievement(20000).has_value());

    // The counts survive a new start.
    ASSERT_TRUE(AchievementModel::sharedInstance()->serialize());
    // Dropping the instance and reloading the store makes the next read come from saved data.
    // Deeds that paid nothing still count: two caresses and 2 × 20000 seconds.
    AchievementModel::discardInstance();
    engine::store::reload();
    EXPECT_EQ(AchievementModel::sharedInstance()->pointsForAchievement(9001), 2);
    EXPECT_EQ(AchievementModel::sharedInstance()->pointsForAchievement(8001), 40000);
}

}  // namespace
