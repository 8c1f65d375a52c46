// The kitten on the home screen looks at a finger that touches the screen away from it, and a touch on it
// strokes it.
#include "HomeFixture.h"
#include "achievements/AchievementModel.h"
#include "engine/GLTest.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/Goods.h"
#include "mainscreen/HeadGrid.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "ui/PopupView.h"

using namespace mainscreen;

TEST(HeadGrid, EveryPointOfTheScreenHasAHeadPicture) {
    const engine::Size window{640, 1136};
    struct Case {
        engine::Vec2 point;
        Point2i cell;
        const char* frame;
    };
    const Case cases[] = {
        {{320, 0.13f * 1136 + 0.14f * 1136 * 2.5f}, {5, 2}, "head028.png"},  // the rest, straight ahead
        {{10, 10}, {0, 0}, "head011.png"},                                   // below 0.13 H is the bottom row
        {{0, 1136}, {0, 4}, "head055.png"},                                  // the top row takes all above it
        {{0, 0.7f * 1136}, {0, 4}, "head055.png"},
        {{639, 10}, {10, 0}, "head01.png"},
        {{640, 500}, {11, 2}, "head022.png"},  // the very right edge is one column further
        {{640, 10}, {11, 0}, "head01.png"},    // and still a picture: the index is clamped
    };
    for (const Case& c : cases) {
        const Point2i cell = headgrid::cellAt(c.point, window);
        EXPECT_EQ(cell, c.cell) << c.point.x << "," << c.point.y;
        EXPECT_EQ(headgrid::frameName(headgrid::frameIndex(cell)), c.frame) << c.point.x << "," << c.point.y;
    }
}

TEST(HeadGrid, ALookCountsTowardsTheDirectionItLeansMost) {
    using namespace headgrid;
    struct Case {
        Point2i cell;
        int quadrant;
    };
    const Case cases[] = {{{10, 1}, kRight}, {{0, 1}, kLeft}, {{5, 4}, kUp}, {{5, 0}, kDown},
                          {{5, 2}, kUp},     {{8, 4}, 0},     {{5, 1}, 0},   {{2, 0}, kLeft}};
    for (const Case& c : cases) EXPECT_EQ(quadrantOf(c.cell), c.quadrant) << c.cell.x << "," << c.cell.y;
}

namespace {

std::string fmt(const char* format, int i) {
    char name[64];
    std::snprintf(name, sizeof name, format, i);
    return name;
}

struct SharedGL : testing_support::GLTest {
    using GLTest::gl;
};

class Head : public HomeTest {
protected:
    MainScreen* home = nullptr;
    void SetUp() override {
        HomeTest::SetUp();
        // The kitten's still pictures and its head pictures come baked, on a GL context.
        engine::files::setSearchPaths({"graph/hd"});
        if (!engine::files::exists(engine::files::fullPath("HappyToHungry-0001-default.plist")))
            GTEST_SKIP() << "the kitten is not baked";
        ASSERT_TRUE(SharedGL::gl().ready()) << "no GL ES 2.0 context";
        SharedGL::gl().bind();
        // The kitten is made again over its sheets, as the loading scene makes it, so that its reactions play.
        for (int i = 1; i <= 11; ++i)
            engine::sheets::add(fmt("cat_animation%d.plist", i), fmt("cat_animation%d.pvr.ccz", i));
        engine::sheets::add("HappyToHungry-0001-default.plist", "HappyToHungry-0001-default.pvr.ccz");
        cat = ZumiCat::create("ZumiCat");
        cat->deserialize();
        AchievementModel::discardInstance();
        cat->removeStateWithTag(kPetStateInit);
        cat->setName("Mochi");
        cat->setLastStatsComputeTimeInInitState();
        cat->removeAllStates();
        cat->addStateWithTag(kPetStateHappy);
        cat->setHunger(25);
        cat->setHealth(100);
        cat->setPlayful(80);
        home = goHome();
        ASSERT_NE(home, nullptr);
        // The idle animations are left out, so that the kitten is free to look around whenever a test asks.
        cat->stopSchedulers();
        cat->getPetSprite()->stopAllActions();
        isCatAnimating = false;
        cat->setUserInteractionEnable(true);
    }
    void TearDown() override {
        engine::touches::cancelled(1);
        AchievementModel::discardInstance();
        HomeTest::TearDown();
        engine::sheets::clear();
        engine::textures::purgeUnused();
        engine::files::setSearchPaths({});
    }
    engine::Sprite* head() const { return home->getCatOverlays()[1]; }
    engine::Sprite* body() const { return home->getCatOverlays()[0]; }
    std::string headFrame() const { return head()->frame() ? head()->frame()->name() : ""; }
    bool catInItsPlace() const {
        const engine::Vec2 at = cat->getPetSpritePosition();
        return at.x == 320 && at.y == 0.14f * 1136;
    }
    bool lookingAround() const { return head()->visible() && body()->visible() && !catInItsPlace(); }
    // The middle of the grid cell, in window points.
    static engine::Vec2 cell(int column, int row) {
        return {(column + 0.5f) * 640 / 11, (0.13f + 0.14f * (row + 0.5f)) * 1136};
    }
    static engine::Vec2 onTheCat() { return {320, 0.14f * 1136 + 60}; }
};

TEST_F(Head, TheKittenTurnsItsHeadStepByStepToAFingerBesideIt) {
    engine::touches::began(1, cell(0, 3));
    EXPECT_TRUE(lookingAround());
    EXPECT_EQ(headFrame(), "head028.png");
    tick(0.1f);
    EXPECT_NE(headFrame(), "head028.png");
    EXPECT_NE(headFrame(), "head044.png");
    tick(0.4f);
    EXPECT_EQ(headFrame(), "head044.png");
}

TEST_F(Head, TheHeadFollowsTheFingerAndComesBackWhenItLifts) {
    engine::touches::began(1, cell(0, 3));
    tick(0.5f);
    engine::touches::moved(1, cell(10, 0));
    EXPECT_EQ(headFrame(), "head01.png");
    engine::touches::moved(1, cell(8, 3));
    EXPECT_EQ(headFrame(), "head036.png");
    engine::touches::ended(1, cell(10, 2));
    tick(0.15f);
    EXPECT_TRUE(lookingAround());
    // The return starts from the cell where the finger lifted and steps along the row towards the middle; the
    // last step gives way at once to the kitten itself, so neither it nor the rest picture is seen.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 && head()->visible(); ++frame) {
        if (shown.empty() || shown.back() != headFrame()) shown.push_back(headFrame());
        tick(0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"head036.png", "head024.png", "head025.png", "head026.png"}));
    EXPECT_FALSE(body()->visible());
    EXPECT_TRUE(catInItsPlace());
    EXPECT_FALSE(home->getIsHeadRotating());
}

TEST_F(Head, AFingerHeldStillForTwoSecondsLosesTheKittensInterest) {
    engine::touches::began(1, cell(1, 1));
    tick(1.5f);
    // A move within the same cell is no news to the kitten.
    engine::touches::moved(1, cell(1, 1) + engine::Vec2{3, 3});
    tick(0.7f);
    EXPECT_FALSE(home->getIsHeadRotating());
    tick(0.5f);
    EXPECT_TRUE(catInItsPlace());
    EXPECT_FALSE(head()->visible());
}

TEST_F(Head, ANewTouchEndsATurnAtOnceBeforeItStartsItsOwn) {
    engine::touches::began(1, cell(0, 3));
    tick(0.5f);
    engine::touches::ended(1, cell(0, 3));
    engine::touches::began(2, cell(10, 2));
    EXPECT_TRUE(lookingAround());
    EXPECT_EQ(headFrame(), "head028.png");
    tick(0.5f);
    EXPECT_EQ(headFrame(), "head023.png");
    engine::touches::cancelled(2);
}

TEST_F(Head, ATouchOnTheKittenStrokesItInsteadOfTurningItsHead) {
    const float xp = cat->getXP();
    engine::touches::began(1, onTheCat());
    EXPECT_TRUE(cat->isPetted());
    EXPECT_FALSE(head()->visible());
    engine::touches::moved(1, onTheCat() + engine::Vec2{100, 20});
    engine::touches::ended(1, onTheCat() + engine::Vec2{100, 20});
    EXPECT_EQ(cat->getXP(), xp + 5);
    EXPECT_TRUE(catInItsPlace());
}

TEST_F(Head, AKittenThatIsUnwellTiredHungryOrDirtyDoesNotLookAround) {
    for (int state : {kPetStateSick, kPetStateHungry, kPetStateSleepy, kPetStateDirty, kPetStateSleeping}) {
        cat->addStateWithTag(state);
        engine::touches::began(1, cell(0, 3));
        tick(0.3f);
        EXPECT_FALSE(head()->visible()) << state;
        EXPECT_TRUE(catInItsPlace()) << state;
        engine::touches::ended(1, cell(0, 3));
        cat->removeStateWithTag(state);
        tick(0.3f);
    }
    tick(1);
    isCatAnimating = true;
    engine::touches::began(1, cell(0, 3));
    EXPECT_FALSE(head()->visible());
}

// A kitten busy with one of its own fidgets plays it to its end and does not look at the finger; nor does one
// reacting to a stroke.
TEST_F(Head, NeitherAnIdleFidgetNorAStrokeGivesWayToTheFinger) {
    for (int roll = 0; roll < 500 && !cat->isPlayingIdleAnimation(); ++roll) cat->updateStateAnimaiton(1);
    ASSERT_TRUE(cat->isPlayingIdleAnimation());
    tick(0.1f);
    engine::touches::began(1, cell(0, 3));
    EXPECT_FALSE(lookingAround());
    EXPECT_FALSE(head()->visible());
    EXPECT_TRUE(cat->isPlayingIdleAnimation()) << "the fidget goes on";
    EXPECT_GT(cat->getPetSprite()->runningActions(), 0u);
    engine::touches::ended(1, cell(0, 3));
    for (int i = 0; i < 100 && Pet::isAnimating(); ++i) tick(0.1f);
    EXPECT_FALSE(Pet::isAnimating());
    EXPECT_TRUE(catInItsPlace());
    EXPECT_TRUE(cat->isUserInteractionEnabled());

    engine::touches::began(1, onTheCat());
    engine::touches::moved(1, onTheCat() + engine::Vec2{100, 20});
    engine::touches::ended(1, onTheCat() + engine::Vec2{100, 20});
    ASSERT_TRUE(Pet::isAnimating());
    engine::touches::began(1, cell(0, 3));
    EXPECT_FALSE(head()->visible());
}

// The meal is drawn no lower than the still kitten's feet; on every screen those stand above the bottom row of
// buttons, so the bowl is never hidden behind them.
TEST_F(Head, TheMealStaysInSightAboveTheButtonsOnEveryScreen) {
    for (const engine::Size window : {engine::Size{640, 960}, engine::Size{640, 1136}, engine::Size{768, 1024},
                                      engine::Size{1080, 1920}, engine::Size{1536, 2048}}) {
        engine::Director::shared().setWinSize(window, window);
        InitGlobal(window);
        cat->setLevel(12);
        GameManager::getInstance()->boughtFood = {goods::kFishCan};
        home = goHome();
        cat->stopSchedulers();
        cat->setHunger(100);
        auto* can = dynamic_cast<engine::MenuItem*>(
            home->nodeAtTagPath({kTagMainMenu, kTagFoodButton, kTagDropDown, kTagCannedItem, kTagDropDown,
                                 goods::withId(goods::kFishCan)->tag}));
        ASSERT_NE(can, nullptr);
        home->foodActionsHandle(can);
        ASSERT_TRUE(cat->isEating()) << window.width;
        EXPECT_GT(0.14f * window.height, home->bottomMenuTop()) << window.width << "x" << window.height;
        tick(5);
        EXPECT_FALSE(cat->isEating()) << window.width;
    }
}

// A cat scrapped in the middle of a fidget: the new kitten sits on the colour dialog's rug and stays there.
TEST_F(Head, TheNewKittenStaysOnTheColourDialogsRugWhateverTheOldOneWasDoing) {
    for (int roll = 0; roll < 500 && !cat->isPlayingIdleAnimation(); ++roll) cat->updateStateAnimaiton(1);
    ASSERT_TRUE(cat->isPlayingIdleAnimation());
    tick(0.1f);
    engine::notifications::post("kNotificationGameResetRequested");
    tick(0.1f);
    const engine::Vec2 onTheRug = cat->getPetSpritePosition();
    tick(6);
    EXPECT_EQ(cat->getPetSpritePosition().x, onTheRug.x);
    EXPECT_EQ(cat->getPetSpritePosition().y, onTheRug.y);
    EXPECT_FALSE(Pet::isAnimating());
}

TEST_F(Head, LookingAllFourWaysInOneTouchIsATurnAndEndsIt) {
    const float coins = cat->getCoins();
    engine::touches::began(1, cell(10, 1));
    for (Point2i c : {Point2i{5, 4}, Point2i{0, 1}, Point2i{10, 1}}) engine::touches::moved(1, cell(c.x, c.y));
    EXPECT_EQ(cat->getCoins(), coins);
    engine::touches::moved(1, cell(5, 0));
    // The first turn is an achievement, paid at once; the head goes back on the next move.
    EXPECT_GT(cat->getCoins(), coins);
    engine::touches::moved(1, cell(0, 0));
    EXPECT_NE(headFrame(), "head011.png");
    tick(0.6f);
    EXPECT_FALSE(head()->visible());
    EXPECT_TRUE(catInItsPlace());
}

TEST_F(Head, TheKittenWokenUpSitsInItsPlaceAndTakesTouchesAgain) {
    cat->addStateWithTag(kPetStateSleeping);
    cat->removeStateWithTag(kPetStateSleeping);
    auto* zumi = dynamic_cast<ZumiCat*>(cat.get());
    ASSERT_TRUE(zumi);
    tick(0.8f);
    ASSERT_TRUE(zumi->isSleepingTohappyRunning());
    // While it stretches, a touch beside it does not turn its head.
    engine::touches::began(1, cell(0, 3));
    EXPECT_FALSE(head()->visible());
    engine::touches::ended(1, cell(0, 3));
    tick(0.4f);
    EXPECT_FALSE(zumi->isSleepingTohappyRunning());
    EXPECT_TRUE(catInItsPlace()) << cat->getPetSpritePosition().x;
    EXPECT_TRUE(cat->isUserInteractionEnabled());
    EXPECT_FALSE(cat->isCatRotatingHeadShown());
}

TEST_F(Head, ATouchOnTheNamePadOpensTheSettings) {
    engine::touches::began(1, {100, 1136 - 60});
    engine::touches::ended(1, {100, 1136 - 60});
    tick(0.5f);
    bool settingsShown = false;
    for (engine::Node* child : home->children())
        if (auto* popup = dynamic_cast<PopupView*>(child)) settingsShown = settingsShown || popup->isShown();
    EXPECT_TRUE(settingsShown);
    EXPECT_FALSE(head()->visible());
}

TEST_F(Head, ATouchOnTheStatsPadOpensTheAchievements) {
    engine::touches::began(1, {500, 1136 - 60});
    engine::touches::ended(1, {500, 1136 - 60});
    tick(0.1f);
    EXPECT_TRUE(engine::Director::shared().inTransition());
    EXPECT_FALSE(head()->visible());
}

}  // namespace

TEST_F(Head, TheDressedViewChosenWhileTheHeadIsTurnedShowsTheCatWhereItSits) {
    const engine::Vec2 rest{320, 0.14f * 1136};
    engine::touches::began(1, cell(0, 3));
    tick(0.3f);
    ASSERT_TRUE(lookingAround());
    home->getDressingToggle()->trigger();
    engine::touches::ended(1, cell(0, 3));
    tick(1);
    ASSERT_NE(home->getDressedCatSprite(), nullptr);
    EXPECT_TRUE(home->getDressedCatSprite()->visible());
    EXPECT_EQ(home->getDressedCatSprite()->position(), rest);
    home->getDressingToggle()->trigger();
    tick(1);
    EXPECT_EQ(cat->getParent(), home);
    EXPECT_TRUE(catInItsPlace());
}
