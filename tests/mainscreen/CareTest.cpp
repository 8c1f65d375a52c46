/*
 * Checks the rules of care, first as plain functions and then through the home screen. The rule
 * tests need no screen: they compare titles, health and experience with fixed figures. The others
 * fill the inventory or set the cat's values, fetch a button by its tag path and hand it straight
 * to the screen's handler, then read the results from the cat, the inventory and the stored
 * counters. Goods must be in the inventory before the screen is built in the tests that read
 * counts from its buttons.
 */
#include <set>

#include "HomeFixture.h"
#include "achievements/AchievementManager.h"
#include "app/GameManager.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/CareRules.h"
#include "mainscreen/Goods.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetHooks.h"
#include "pet/PetState.h"

using namespace mainscreen;

// A title belongs to one exact count and not to a range: the first food gives a title at 1, none
// at 2, and another at 250. A counter that jumped over a step would therefore miss its title.
TEST(CareRules, LaddersHandOverTitlesOnlyAtExactCounts) {
    struct Case {
        const care::Counter& counter;
        int count;
        const char* title;
    };
    const Case cases[] = {
        {care::kFirstFood, 1, "First food"}, {care::kFirstFood, 2, nullptr},       {care::kFirstFood, 250, "Eater"},
        {care::kFirstCan, 5, "Can eater"},   {care::kFirstAid, 1000, "Aesculap"},  {care::kFirstPet, 11, nullptr},
        {care::kFirstForay, 10, "Tourist"},  {care::kFirstComeback, 5, "Homeboy"}, {care::kNoob, 50, "Global player"},
        {care::kNoob, 6, nullptr},
    };
    for (const Case& c : cases) {
        const char* title = care::titleAt(c.counter, c.count);
        if (c.title)
            EXPECT_STREQ(title, c.title) << c.counter.key << " " << c.count;
        else
            EXPECT_EQ(title, nullptr) << c.counter.key << " " << c.count;
    }
    EXPECT_STREQ(care::combinedFoodTitle(7), "Multi-eater");
    EXPECT_STREQ(care::combinedFoodTitle(120), "Food guru");
    EXPECT_EQ(care::combinedFoodTitle(0), nullptr);
}

TEST(CareRules, AMealMendsUpToHalfHealthAndMedicinePaysWhileStillPoorly) {
    // The figures fit a gain of ten that stops at fifty: 30 becomes 40, 45 stops at 50, and 60 is
    // neither raised nor lowered.
    EXPECT_EQ(care::healthAfterMeal(30), 40);
    EXPECT_EQ(care::healthAfterMeal(45), 50);
    EXPECT_EQ(care::healthAfterMeal(60), 60);
    const care::Medicine& small = *goods::withId(goods::kPlaster)->dose();
    // The plaster pays 30 for the step from 80 to 90 but nothing for 95 to 100, the step at which
    // healReached answers true.
    EXPECT_EQ(care::medicineExperience(small, 80, 90, 100), 30);
    EXPECT_EQ(care::medicineExperience(small, 95, 100, 100), 0);
    EXPECT_TRUE(care::healReached(small, 95, 100));
    const care::Medicine& full = *goods::withId(goods::kMagicPotion)->dose();
    // Ending at 100 does not cost the potion its pay: 15 to 100 gives 200. Only the start at 100
    // brings it to nothing.
    EXPECT_EQ(care::medicineExperience(full, 15, 100, 0), 200);
    EXPECT_EQ(care::medicineExperience(full, 100, 100, 0), 0);
}

// Looks each button up afresh in the current MainScreen, so goHome must have run before any of
// these helpers. A null result means that the path did not end at a menu item.
class CareTest : public HomeTest {
public:
    engine::MenuItem* item(std::initializer_list<int> path) {
        return dynamic_cast<engine::MenuItem*>(MainScreen::getInstance()->nodeAtTagPath(path));
    }
    // A good's button in the food menu's canned row or in the pet menu's medicine grid, and a tool's in its groom
    // row, along their paths in the bottom menu.
    engine::MenuItem* canned(goods::Id id) {
        // The id must belong to a known good, since its tag is read at once.
        return item({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem, kTagDropDown, goods::withId(id)->tag});
    }
    engine::MenuItem* medicine(goods::Id id) {
        return item(
            {kTagMainMenu, kTagPetButton, kTagDropDown, kTagMedicineItem, kTagDropDown, goods::withId(id)->tag});
    }
    engine::MenuItem* tool(const goods::Tool& tool) {
        return item({kTagMainMenu, kTagPetButton, kTagDropDown, kTagGroomItem, kTagGroomItem, tool.tag});
    }
};

TEST_F(CareTest, AFishCanFeedsTheCatAndLeavesTheInventory) {
    // One entry per unit, so a good may stand here several times; of these two, one must be left
    // after the meal.
    GameManager::getInstance()->boughtFood = {goods::kFishCan, goods::kFishCan};
    MainScreen* home = goHome();
    cat->setHunger(100);
    cat->setHealth(30);
    const float xp = cat->getXP();
    engine::MenuItem* can = canned(goods::kFishCan);
    ASSERT_NE(can, nullptr);
    home->foodActionsHandle(can);
    EXPECT_EQ(cat->getHealth(), 40);
    EXPECT_EQ(cat->getHunger(), 75);
    EXPECT_EQ(GameManager::getInstance()->boughtFood.count(goods::kFishCan), 1u);
    // A single can moves two counters, the one for food in general and the one for cans.
    EXPECT_EQ(Settings::isGameDate("First food"), 1);
    EXPECT_EQ(Settings::isGameDate("First can"), 1);
    const auto& catalogue = GameManager::getInstance()->shopItems;
    // Without a catalogue the price counts as 0, and the expected experience is then unchanged.
    const int price = catalogue ? catalogue->getFoodItemWithId(goods::kFishCan).price : 0;
    // The division is between whole numbers: a price of 47 would pay 4, not 4.7.
    EXPECT_EQ(cat->getXP(), xp + float(price / 10));
    EXPECT_FALSE(can->childByTag(kTagCountLabel)->visible());
}

TEST_F(CareTest, CountLabelsShowFromTwoUnitsAndNoneDisablesTheItem) {
    GameManager::getInstance()->boughtMedicine = {goods::kPlaster, goods::kPlaster, goods::kSyrup};
    goHome();
    engine::MenuItem* two = medicine(goods::kPlaster);
    engine::MenuItem* one = medicine(goods::kSyrup);
    engine::MenuItem* none = medicine(goods::kMagicPotion);
    ASSERT_TRUE(two && one && none);
    auto* label = dynamic_cast<engine::Label*>(two->childByTag(kTagCountLabel));
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(label->string(), "2");
    EXPECT_TRUE(one->enabled());
    EXPECT_FALSE(one->childByTag(kTagCountLabel)->visible());
    EXPECT_FALSE(none->enabled());
}

TEST_F(CareTest, EveryGoodHasItsOwnButtonThatCountsItsUnits) {
    GameManager* keeper = GameManager::getInstance();
    // One unit of each good goes in here; water and the magic potion get their second below, so
    // just these two should show a count.
    for (const goods::Good& good : goods::all())
        (good.isFood() ? keeper->boughtFood : keeper->boughtMedicine).insert(good.id);
    keeper->boughtFood.insert(goods::kWater);
    keeper->boughtMedicine.insert(goods::kMagicPotion);
    MainScreen* home = goHome();
    std::set<engine::MenuItem*> seen;
    for (const goods::Good& good : goods::all()) {
        engine::MenuItem* button = home->goodButton(good);
        ASSERT_NE(button, nullptr) << good.id;
        // The insertion fails if an earlier good already gave this button, which catches two goods
        // sharing one.
        EXPECT_TRUE(seen.insert(button).second) << good.id;
        EXPECT_TRUE(button->enabled()) << good.id;
        const bool two = good.id == goods::kWater || good.id == goods::kMagicPotion;
        EXPECT_EQ(button->childByTag(kTagCountLabel)->visible(), two) << good.id;
        // The way back from a button's tag must arrive at the same shop id, with food and medicine
        // each using a conversion of their own.
        const int id = good.isFood() ? MainScreen::convertFoodTagToShopTag(good.tag)
                                     : MainScreen::convertMedicineTagToShopTag(good.tag);
        EXPECT_EQ(id, good.id);
    }
}

TEST_F(CareTest, CombingPaysWithCoinsAndWakesTheCat) {
    MainScreen* home = goHome();
    cat->setCoins(120);
    cat->setHealth(50);
    cat->setPlayful(50);
    cat->addStateWithTag(kPetStateSleepy);
    // Without this mark the reward would be added to the coins and blur the price checked below.
    engine::store::setBool("14001", true);  // the first combing's reward was paid long ago
    const float xp = cat->getXP();
    home->petActionHandler(tool(goods::kComb));
    // 120 less the comb's price of 99.
    EXPECT_EQ(cat->getCoins(), 21);
    EXPECT_EQ(cat->getXP(), xp + 5);
    // Combing adds 30 to health and takes one point of playfulness.
    EXPECT_EQ(cat->getHealth(), 80);
    EXPECT_EQ(cat->getPlayful(), 49);
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateSleepy));
    EXPECT_EQ(Settings::isGameDate("First groom"), 1);
    // Two seconds are enough for the grooming to end by itself.
    tick(2);
    EXPECT_FALSE(cat->isGroomedNow());
}

TEST_F(CareTest, LeavingHomeDuringAWashLeavesTheCatReadyForCare) {
    MainScreen* home = goHome();
    cat->setCoins(500);
    home->petActionHandler(tool(goods::kWash));
    ASSERT_TRUE(cat->isGroomedNow());
    // The wash is still running here, so its end has to come from the screen's leaving and not
    // from the wash running out.
    engine::Director::shared().replaceScene(engine::Scene::create());
    tick(0.1f);
    EXPECT_FALSE(cat->isGroomedNow());
    MainScreen* back = goHome();
    EXPECT_FALSE(back->getIsWashing());
    const float health = cat->getHealth();
    // Lowers health to 50 at most, which leaves the comb something to mend, and never raises it.
    cat->setHealth(std::min(health, 50.0f));
    back->petActionHandler(tool(goods::kComb));
    EXPECT_TRUE(cat->isGroomedNow());
}

TEST_F(CareTest, PlacesUnlockByLevelThoughTheTownIsListedLast) {
    struct Case {
        int level, tag;
        bool open;
    };
    // Levels are tried just below and at the threshold. Tags do not follow the order of levels:
    // 30006 opens at 15, while 30005 waits until 20.
    for (const Case c : {Case{2, 30000, true}, Case{2, 30001, false}, Case{3, 30001, true}, Case{14, 30006, false},
                         Case{15, 30006, true}, Case{19, 30005, false}, Case{20, 30005, true}}) {
        cat->setLevel(c.level);
        MainScreen* home = goHome();
        // Locking comes first, so the state checked is what the unlocking leaves for this level.
        home->lockButtons();
        home->unlockButtons();
        engine::MenuItem* place = home->placeItem(c.tag);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->enabled(), c.open) << "level " << c.level << " place " << c.tag;
    }
}

TEST_F(CareTest, AFirstCaressAtHomePaysAndShowsItsPopupAtOnce) {
    goHome();
    // Starting from nothing, the coins afterwards are exactly the reward.
    cat->setCoins(0);
    pethooks::submitPetAchievement();  // what a stroke on the cat reports
    const AchievementItem cuddly = AchievementManager::sharedInstance()->achievementWithId(9001);
    // Guards the comparison below: a positive id shows that the achievement was really found.
    ASSERT_GT(cuddly.id, 0);
    EXPECT_EQ(cat->getCoins(), cuddly.reward);
    EXPECT_TRUE(engine::store::getBool("9001"));  // received: its popup is queued
    EXPECT_TRUE(AchievementManager::sharedInstance()->lastPopupShown);
}
