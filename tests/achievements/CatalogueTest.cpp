/*
 * Tests the achievement catalogue: first with small XML texts written in the tests, then with the
 * shipped file. The fixture tests load their text into the shared AchievementManager and look at
 * its lists, lookups and grants. The shared instances outlive a test unless discarded, so the
 * fixture drops them between tests. The last test needs the real assets and handles the manager
 * itself, without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "AchievementTest.h"
#include "achievements/AchievementRules.h"
#include "app/TextUtils.h"

using ::testing::ElementsAre;

namespace {

// Reduces items to their ids in list order, so that one matcher checks both content and order.
std::vector<int> ids(const std::vector<AchievementItem>& items) {
    std::vector<int> out;
    for (const auto& item : items) out.push_back(item.id);
    return out;
}

class Catalogue : public AchievementTest {
protected:
    // The base goes first here and last in TearDown, so the manager is fetched after the fresh
    // start and dropped before the model and the game are.
    void SetUp() override {
        AchievementTest::SetUp();
        manager = AchievementManager::sharedInstance();
    }
    void TearDown() override {
        AchievementManager::discardInstance();
        AchievementTest::TearDown();
    }
    AchievementManager* manager = nullptr;
};

// The element names differ on purpose: entries are read whatever their tag is called. The item
// without a category is listed but adds no category.
TEST_F(Catalogue, ItemsComeInReverseAndCategoriesInFileOrder) {
    manager->loadAchievementsFromText(R"(<list>
        <a id="1" category="Food" subcategory="x" title="A" image="a.png" reward="5"/>
        <b id="2" category="Food" subcategory="y" title="B" image="b.png"/>
        <c id="3" category="Food" subcategory="x" title="C" image="c.png"/>
        <d id="2" category="Moves" subcategory="z" title="D"/>
        <e id="4" title="Loose"/>
    </list>)");
    EXPECT_THAT(ids(manager->achievements), ElementsAre(4, 2, 3, 2, 1));
    EXPECT_THAT(manager->categories, ElementsAre("Food", "Moves"));
    // Subcategories run parallel to categories, so index 0 is Food; x appears twice in the file
    // and is listed once.
    EXPECT_THAT(manager->subcategories[0], ElementsAre("x", "y"));
    EXPECT_THAT(ids(manager->filteredAchievementItems("Food", "x")), ElementsAre(3, 1));
    // Items 1 and 3 both belong to x; the picture is that of the first in the file.
    EXPECT_EQ(manager->imagForSubcategory("Food", "x"), "a.png");
    EXPECT_EQ(manager->imagForSubcategory("Food", "w"), "");
    // A duplicated id finds its later entry; a missing one the not-found item.
    EXPECT_EQ(manager->achievementWithId(2).title, "D");
    EXPECT_EQ(manager->achievementWithId(1).reward, 5);
    EXPECT_EQ(manager->achievementWithId(9).id, -1);
}

// The one entry has a readable id and title, but the text breaks off inside its tag, and nothing
// of it is kept.
TEST_F(Catalogue, ABrokenCatalogueIsEmpty) {
    manager->loadAchievementsFromText("<list><a id=\"1\" title=\"A\"");
    EXPECT_TRUE(manager->achievements.empty());
    EXPECT_TRUE(manager->categories.empty());
}

TEST_F(Catalogue, AGrantPaysOnceAndMarksTheIdForGood) {
    manager->loadAchievementsFromText(R"(<list><a id="15002" title="Bubbly" reward="50"/></list>)");
    AchievementItem item = manager->achievementWithId(15002);
    // Compared with the balance before, so the test does not depend on how much money a new game
    // starts with.
    int before = GameManager::getInstance()->money;
    manager->increaseStats(item);
    manager->showPopup(item, nullptr);
    EXPECT_EQ(GameManager::getInstance()->money, before + 50);
    EXPECT_TRUE(manager->isAcvievementReceived(item));
    // No queue to show it in: nothing waits on screen.
    EXPECT_FALSE(manager->lastPopupShown);
    // The second grant of the same item must leave the balance alone.
    manager->increaseStats(item);
    EXPECT_EQ(GameManager::getInstance()->money, before + 50);
    // Drops the game and the progress from memory and reloads the store, so the balance checked
    // next has to come from the save. The manager is not discarded and keeps its catalogue.
    restart();
    // Paid with no kitten about, and still kept by the next start.
    EXPECT_EQ(GameManager::getInstance()->money, before + 50);
    EXPECT_TRUE(manager->isAcvievementReceived(item));
    // 15001 is not in this catalogue, so this asks about the not-found item, which must not count
    // as received.
    EXPECT_FALSE(manager->isAcvievementReceived(manager->achievementWithId(15001)));
}

// The shipped catalogue: one entry for every id the progress can report, each complete.
TEST(ShippedCatalogue, HoldsEveryReportableIdOnceWithATitleRewardAndBadge) {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    // Stops here when the variable is unset: a null pointer must not reach the asset root.
    ASSERT_NE(root, nullptr);
    engine::files::setAssetRoot(root);
    engine::files::setSearchPaths({"graph/hd"});
    std::string text = util::readFile(AchievementManager::kCatalogueFile);
    ASSERT_FALSE(text.empty());
    // Starts from a new manager, whatever tests ran earlier in the process.
    AchievementManager::discardInstance();
    AchievementManager* manager = AchievementManager::sharedInstance();
    manager->loadAchievementsFromText(text);

    auto reportable = achievementRules::reportableIds();
    // A multiset keeps repeats, so an id listed twice fails the comparison below, as a missing or
    // an unknown one does.
    std::multiset<int> listed;
    std::set<std::string> titles;
    for (const auto& item : manager->achievements) {
        // Adds the item's id to each failure message from this round of the loop.
        SCOPED_TRACE(item.id);
        listed.insert(item.id);
        titles.insert(item.title);
        EXPECT_FALSE(item.title.empty());
        // Counts bytes, not letters: an accented letter in UTF-8 takes two of the fifteen.
        EXPECT_LE(item.title.size(), 15u) << "too long for the kitten's title";
        EXPECT_FALSE(item.description.empty());
        EXPECT_GT(item.reward, 0);
        EXPECT_FALSE(item.category.empty());
        EXPECT_FALSE(item.subcategory.empty());
        EXPECT_TRUE(engine::files::exists(engine::files::fullPath(item.image))) << item.image;
    }
    EXPECT_EQ(listed, std::multiset<int>(reportable.begin(), reportable.end()));
    // The set drops repeats, so the sizes agree only when no two items share a title.
    EXPECT_EQ(titles.size(), manager->achievements.size());
    // The order is checked too: categories stand as they first appear in the file.
    EXPECT_THAT(manager->categories, ElementsAre("Food", "Moves", "Grooming", "Health", "Places", "Playing", "Clothes",
                                                 "Decorations", "Games", "Secret"));
    AchievementManager::discardInstance();
}

}  // namespace
