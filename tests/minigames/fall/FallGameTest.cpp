// The fall played as a player would, on the real game without a window: the depth steps and the first level,
// steering, obstacles, bonuses and owls, the parachutes, pause, a game over and OK, the completion of level 20
// and the way home.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/fall/CZumiFallGameScene.h"
#include "minigames/fall/FallRules.h"
#include "pet/Pet.h"
#include "support/ScrollDrive.h"
#include "support/Sharpness.h"

namespace {

using Fall = CZumiFallGameScene;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

// The owls fly on as they are cleared away, and popups stay until a test closes them.
class FallGame : public support::ScrollDrive<Fall> {
protected:
    FallGame() : ScrollDrive({"Fall", {Fall::kPanel1Tag, Fall::kPanel2Tag}, false, false}) {}

    bool catOver(Node* panel) const { return panel->boundingBox().contains(game()->getCat()->position()); }
    // The first course panel that the cat is over.
    Node* panelUnderCat() const {
        for (int p = 1; p <= 2; ++p)
            if (catOver(game()->getPanel(p))) return game()->getPanel(p);
        return nullptr;
    }
    // On a clear course, a new bonus of that picture and type on the panel under the cat; that panel.
    Node* addToPanelUnderCat(const char* picture, int type) {
        clearCourse();
        Node* panel = panelUnderCat();
        if (panel) panel->addChild(Sprite::create(picture), 1, type);
        return panel;
    }
    // A child of that type on a panel under the cat, moved so that its box meets the cat's.
    Node* putUnderCat(int type) {
        Fall* fall = game();
        for (int p = 1; p <= 2; ++p) {
            Node* panel = fall->getPanel(p);
            if (!catOver(panel)) continue;
            for (Node* child : panel->children()) {
                if (fall::typeOf(child->tag()) != type) continue;
                child->setTag(type);
                child->setVisible(true);
                child->setOpacity(255);
                // Aim the child's box at the cat's box by moving it the difference of their centres.
                for (int i = 0; i < 3; ++i) {
                    const engine::Rect box = fall->childBox(panel, child);
                    const Vec2 d = fall->catBox().center() - box.center();
                    child->setPosition(child->position() + Vec2{d.x / panel->scaleX(), d.y / panel->scaleY()});
                }
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(FallGame, TheFirstLevelFallsTwoHundredAndPaysOnEachHundred) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    EXPECT_FLOAT_EQ(fall->getSpeed(), 8);
    Pet* pet = fall->getPet();
    const float coins = pet->getCoins();
    const float xp = pet->getXP();
    const float playful = pet->getPlayful();
    // One step of 1 every 6 ticks: 200 steps are 1200 ticks, 25 s.
    playClear(12.4f);
    EXPECT_GE(fall->getScore(), 98);
    EXPECT_LE(fall->getScore(), 100);
    playClear(13);
    EXPECT_EQ(fall->getLevel(), 2);
    // 200, the level's own bonus of 6 x L, and the steps of level 2 since.
    EXPECT_GE(fall->getScore(), 206);
    EXPECT_LE(fall->getScore(), 215);
    // 2 coins and 2 experience at 100 and again at 200.
    EXPECT_FLOAT_EQ(pet->getCoins(), coins + 4);
    EXPECT_FLOAT_EQ(pet->getXP(), xp + 4);
    // The hundreds crossed by steps, 100 and 200, and the level gained each cost 4 of the playfulness.
    EXPECT_FLOAT_EQ(pet->getPlayful(), std::max(playful - 12, 0.f));
    EXPECT_EQ(engine::store::getInt("FallLEVEL"), 1);
}

TEST_F(FallGame, TheCourseTicksFortyEightTimesASecondAtAnyFrameRate) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    const engine::Size window = engine::Director::shared().winSize();
    const float fitY = window.height / 1136;
    for (const double fps : {20.0, 30.0, 60.0, 144.0}) {
        clearCourse();
        // Panel 1 at the middle with panel 2 below it, so that two seconds go by without a leap-frog.
        Node* one = fall->getPanel(1);
        one->setPosition({window.width / 2, window.height / 2});
        fall->getPanel(2)->setPosition(
            {window.width / 2, one->position().y - one->contentSize().height * fitY + 4 * fitY});
        const float y = one->position().y;
        const int depth = fall->getScore();
        for (int frame = 0; frame < int(2 * fps); ++frame) {
            engine::clock::advance(1 / fps);
            engine::runtime::tick(float(1 / fps));
            clearCourse();
        }
        const float ticks = (one->position().y - y) / (fall->getSpeed() * fitY);
        EXPECT_NEAR(ticks, 96, 2) << fps << " frames a second";
        // A step of 1 every 6 ticks.
        EXPECT_NEAR(fall->getScore() - depth, 16, 1) << fps << " frames a second";
    }
}

TEST_F(FallGame, AnObstacleCostsFifteenAndThrowsTheKittenBack) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    fall->setDepthForTest(50);
    ASSERT_NE(putUnderCat(fall::kTree), nullptr);
    const float panelY = fall->getPanel(1)->position().y;
    wait(1.f / 48);
    EXPECT_NEAR(fall->getHp(), 85, 1e-3);
    // d = min(35 x 8, 70) = 70: the panels drop 70 and the depth loses 14.
    EXPECT_EQ(fall->getScore(), 36);
    EXPECT_LT(fall->getPanel(1)->position().y, panelY);
}

TEST_F(FallGame, ADepthBelowZeroIsKeptShownAsZeroAndAStepOntoZeroPays) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    fall->setDepthForTest(5);
    ASSERT_NE(putUnderCat(fall::kBush), nullptr);
    wait(1.f / 48);
    // d = 70: 14 off the depth.
    EXPECT_EQ(fall->getScore(), -9);
    int digits = 0;
    for (Node* child : fall->children())
        if (child->tag() >= MinigameFrame::kTagScoreDigits && child->tag() < MinigameFrame::kTagScoreDigits + 10) {
            ++digits;
            auto* digit = dynamic_cast<Sprite*>(child);
            ASSERT_NE(digit, nullptr);
            EXPECT_FLOAT_EQ(digit->frame()->pixelRect().origin.x, 0);  // the strip's first cell, the 0
        }
    EXPECT_EQ(digits, 1);
    // The steps climb back; the one that ends on 0 pays the level's 2 coins.
    const float coins = fall->getPet()->getCoins();
    for (int i = 0; i < 300 && fall->getScore() < 0; ++i) playClear(1.f / 60);
    EXPECT_EQ(fall->getScore(), 0);
    EXPECT_FLOAT_EQ(fall->getPet()->getCoins(), coins + 2);
}

TEST_F(FallGame, AnOwlOnAWindow768WideCostsFortyOncePerFlightAndPushesTheWayItFlies) {
    Fall* fall = enter(0, {768, 1024});
    ASSERT_NE(fall, nullptr);
    clearCourse();
    Sprite* owl = fall->getOwl(1);
    owl->stopAllActions();
    owl->setScaleX(std::fabs(owl->scaleX()));  // facing as it does when it flies to the left
    Sprite* cat = fall->getCat();
    const float x = cat->position().x;
    owl->setPosition(cat->position());
    wait(1.f / 48);
    EXPECT_NEAR(fall->getHp(), 60, 1e-3);
    wait(0.2f);
    EXPECT_NEAR(fall->getHp(), 60, 1e-3);
    // 20 design units to the left, 24 points on this window.
    EXPECT_NEAR(cat->position().x, x - 24, 1);
    // The squash of the push leaves the kitten in its own shape, wider than high here.
    EXPECT_FLOAT_EQ(cat->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(cat->scaleY(), 1024.f / 960);
}

TEST_F(FallGame, FruitHealsSweetsGiveDepthAndTwoCloseTogetherArePaired) {
    Fall* fall = enter(8);  // level 9
    ASSERT_NE(fall, nullptr);
    clearCourse();
    fall->changeHp(-50);
    // A fresh banana and a sweet side by side, met in one scan.
    Node* banana = nullptr;
    for (int p = 1; p <= 2 && !banana; ++p) {
        Node* panel = fall->getPanel(p);
        if (!panel->boundingBox().contains(fall->getCat()->position())) continue;
        auto* fruit = Sprite::create("zumifall/bonus/banana.png");
        panel->addChild(fruit, 1, 6);
        auto* sweet = Sprite::create("zumifall/bonus/cake.png");
        panel->addChild(sweet, 1, 11);
        banana = fruit;
    }
    ASSERT_NE(banana, nullptr);
    putUnderCat(6);
    putUnderCat(11);
    const int depth = fall->getScore();
    wait(1.f / 48);
    EXPECT_NEAR(fall->getHp(), 65, 1e-3);
    const int gained = fall->getScore() - depth;
    // A sweet gives 9 to 14 at level 9, the pair 50, and a depth step may come as well.
    EXPECT_GE(gained, 9 + 50);
    EXPECT_LE(gained, 14 + 50 + 3);
    EXPECT_TRUE(shows("minigame_common/gameInfo/bonus_text_fall.png"));
}

TEST_F(FallGame, ANewLayoutEndsTheBlinkOfABonusCollectedOnTheLastPass) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    // A candy behind another of its kind, so that the layout's removal takes the other one.
    Node* panel = addToPanelUnderCat("zumifall/bonus/candy.png", fall::kSweet);
    ASSERT_NE(panel, nullptr);
    panel->addChild(Sprite::create("zumifall/bonus/candy.png"), 1, 30);
    Node* candy = putUnderCat(30);
    ASSERT_NE(candy, nullptr);
    candy->setTag(fall::kSweet);
    wait(1.f / 48);
    ASSERT_TRUE(fall::isMarked(candy->tag()));
    // The panel comes round again before the blink is over, as it does at a high speed.
    if (panel == fall->getPanel(1))
        fall->changeDisturbTree1();
    else
        fall->changeDisturbTree2();
    ASSERT_EQ(candy->parent(), panel);
    candy->setPosition({-500, -500});  // away from the cat, so that it is not collected again
    wait(1);
    EXPECT_EQ(candy->opacity(), 255);
    EXPECT_FALSE(fall::isMarked(candy->tag()));
}

TEST_F(FallGame, AParachuteSlowsTheFallForAboutFourSeconds) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    ASSERT_EQ(fall->parachutesInStock(), 3);
    tap(centreOf(fall->getParachuteIcon(1)));
    EXPECT_EQ(fall->parachutesInStock(), 2);
    EXPECT_FALSE(fall->getParachuteIcon(3)->visible());  // the stock shrinks from the bottom
    EXPECT_TRUE(fall->parachuteOpen());
    playClear(0.3f);
    EXPECT_FLOAT_EQ(fall->getSpeed(), 0.8f);
    tap(centreOf(fall->getParachuteIcon(1)));  // one at a time
    EXPECT_EQ(fall->parachutesInStock(), 2);
    playClear(3.8f);
    EXPECT_FALSE(fall->parachuteOpen());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 8);

    // A parachute picked up flies to the free icon and fills it.
    Node* panel = addToPanelUnderCat("zumifall/bonus/parachute_bonus.png", fall::kParachute);
    ASSERT_NE(panel, nullptr);
    putUnderCat(fall::kParachute);
    wait(1.f / 48);
    EXPECT_FALSE(fall->getParachuteIcon(3)->visible());
    playClear(3);
    EXPECT_TRUE(fall->getParachuteIcon(3)->visible());
    EXPECT_EQ(fall->parachutesInStock(), 3);

    // With all three in stock a parachute picked up is lost: nothing flies.
    clearCourse();
    panel->addChild(Sprite::create("zumifall/bonus/parachute_bonus.png"), 1, fall::kParachute);
    putUnderCat(fall::kParachute);
    wait(1.f / 48);
    for (int tag = Fall::kFlyingParachuteTag; tag < Fall::kFlyingParachuteTag + 3; ++tag)
        EXPECT_EQ(fall->childByTag(tag), nullptr);
    EXPECT_EQ(fall->parachutesInStock(), 3);
}

TEST_F(FallGame, TwoParachutesPickedUpInOneFlightFillOneIcon) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    // Two parachutes used, one after the other: one left in stock.
    tap(centreOf(fall->getParachuteIcon(1)));
    playClear(4.2f);
    ASSERT_FALSE(fall->parachuteOpen());
    tap(centreOf(fall->getParachuteIcon(1)));
    ASSERT_EQ(fall->parachutesInStock(), 1);
    playClear(0.2f);
    Node* panel = addToPanelUnderCat("zumifall/bonus/parachute_bonus.png", fall::kParachute);
    ASSERT_NE(panel, nullptr);
    Sprite* second = Sprite::create("zumifall/bonus/parachute_bonus.png");
    panel->addChild(second, 1, fall::kParachute);
    Node* first = putUnderCat(fall::kParachute);
    ASSERT_NE(first, nullptr);
    second->setPosition(first->position());
    wait(1.f / 48);
    // Both chose the first free icon, the second; only it fills.
    EXPECT_NE(fall->childByTag(Fall::kFlyingParachuteTag + 1), nullptr);
    playClear(3);
    EXPECT_EQ(fall->parachutesInStock(), 2);
    EXPECT_TRUE(fall->getParachuteIcon(2)->visible());
    EXPECT_FALSE(fall->getParachuteIcon(3)->visible());
}

TEST_F(FallGame, OnASmallWindowAParachutePickedUpIsDrawnNoLargerThanItsPicture) {
    // A window 640 points wide takes the light pictures; the parachute picked up swells to 1.4 times its size as it
    // fills its icon.
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    tap(centreOf(fall->getParachuteIcon(1)));
    ASSERT_EQ(fall->parachutesInStock(), 2);
    playClear(0.2f);
    ASSERT_NE(addToPanelUnderCat("zumifall/bonus/parachute_bonus.png", fall::kParachute), nullptr);
    putUnderCat(fall::kParachute);
    wait(1.f / 48);
    support::LightPictures pictures;
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 15 == 14) clearCourse();
        wait(1.f / 60);
        pictures.look(fall);
    }
    EXPECT_EQ(fall->parachutesInStock(), 3) << "the parachute picked up filled its icon";
    EXPECT_THAT(pictures.magnified(), testing::IsEmpty());
}

TEST_F(FallGame, ABonusOverAHundredNeitherPaysNorCostsPlayfulness) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    Node* panel = addToPanelUnderCat("zumifall/bonus/candy.png", fall::kSweet);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(putUnderCat(fall::kSweet), nullptr);
    fall->setDepthForTest(95);
    Pet* pet = fall->getPet();
    const float coins = pet->getCoins();
    const float playful = pet->getPlayful();
    wait(1.f / 48);
    // A sweet gives 7 to 12 at level 1, and a step of 1 may follow.
    EXPECT_GE(fall->getScore(), 102);
    EXPECT_LE(fall->getScore(), 108);
    EXPECT_FLOAT_EQ(pet->getCoins(), coins);
    EXPECT_FLOAT_EQ(pet->getPlayful(), playful);
}

TEST_F(FallGame, AParachuteOpenedAfterAGameOverHasItsOwnThreeSeconds) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    tap(centreOf(fall->getParachuteIcon(1)));
    playClear(0.5f);
    // The game ends under the parachute, which folds away with the falling kitten.
    fall->changeHp(-90);
    ASSERT_NE(putUnderCat(fall::kTree), nullptr);
    wait(1.f / 48);
    ASSERT_TRUE(fall->isGameOver());
    EXPECT_FALSE(fall->parachuteOpen());
    pressButton(fall->getOkItem());
    playClear(1.2f);
    tap(centreOf(fall->getParachuteIcon(1)));
    ASSERT_TRUE(fall->parachuteOpen());
    ASSERT_EQ(fall->parachutesInStock(), 1);
    // Past the first one's three seconds, the second is still open; it closes after its own.
    playClear(2.5f);
    EXPECT_TRUE(fall->parachuteOpen());
    playClear(1.5f);
    EXPECT_FALSE(fall->parachuteOpen());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 8);
}

TEST_F(FallGame, ALevelBegunUnderAnOpenParachuteFallsAtATenthUntilItCloses) {
    Fall* fall = enter(4);  // level 5, at 14
    ASSERT_NE(fall, nullptr);
    clearCourse();
    tap(centreOf(fall->getParachuteIcon(1)));
    ASSERT_TRUE(fall->parachuteOpen());
    playClear(0.2f);
    ASSERT_NEAR(fall->getSpeed(), 1.4f, 1e-4);
    // The level panel opened and closed starts the level afresh, still under the parachute.
    pressButton(fall->getLevelSelectItem());
    ASSERT_TRUE(fall->levelPanelOpen());
    tap(Vec2{400, 600});
    ASSERT_FALSE(fall->levelPanelOpen());
    ASSERT_TRUE(fall->parachuteOpen());
    EXPECT_NEAR(fall->getSpeed(), 1.4f, 1e-4);
    playClear(4);
    EXPECT_FALSE(fall->parachuteOpen());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 14);
}

TEST_F(FallGame, PauseHoldsTheFallAndArrowsAndTiltSteer) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    Sprite* cat = fall->getCat();
    run("tilt 0.2");
    playClear(0.3f);
    run("tilt 0");
    EXPECT_GT(cat->position().x, 330);
    const Vec2 left = centreOf(arrowButton(-1));
    run("down 3 " + std::to_string(left.x) + " " + std::to_string(left.y));
    EXPECT_FALSE(fall->isTiltEnabled());
    playClear(1);
    EXPECT_NEAR(cat->position().x, fall->getLeftBound(), 0.5f);
    run("up 3");

    tap(centreOf(fall->getPausePicture()));
    ASSERT_TRUE(fall->isPaused());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 0);
    const float x = cat->position().x;
    const Vec2 right = centreOf(arrowButton(1));
    run("down 4 " + std::to_string(right.x) + " " + std::to_string(right.y));
    wait(0.5f);
    run("up 4");
    EXPECT_FLOAT_EQ(cat->position().x, x);
    tap(centreOf(fall->getPausePicture()));
    EXPECT_FALSE(fall->isPaused());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 8);
}

TEST_F(FallGame, SlidingOffAHeldArrowStopsTheGlide) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    Sprite* cat = fall->getCat();
    const float x0 = cat->position().x;
    const Vec2 left = centreOf(arrowButton(-1));
    run("down 3 " + std::to_string(left.x) + " " + std::to_string(left.y));
    playClear(0.1f);
    ASSERT_LT(cat->position().x, x0 - 10);
    run("move 3 400 600");
    const float x = cat->position().x;
    playClear(0.5f);
    EXPECT_NEAR(cat->position().x, x, 1);
    EXPECT_GT(cat->position().x, fall->getLeftBound() + 10);
    // Upright again and a wait, then tilt steers again.
    EXPECT_TRUE(fall->isTiltEnabled());
    run("up 3");
}

TEST_F(FallGame, AnArrowLetGoOfUnderTheGameOverPadLeavesTiltSteeringToTheNextGame) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    const Vec2 left = centreOf(arrowButton(-1));
    run("down 3 " + std::to_string(left.x) + " " + std::to_string(left.y));
    fall->changeHp(-90);
    ASSERT_NE(putUnderCat(fall::kTree), nullptr);
    wait(1.f / 48);
    ASSERT_TRUE(fall->isGameOver());
    run("up 3");
    pressButton(fall->getOkItem());
    playClear(1.5f);
    ASSERT_TRUE(fall->isPlaying());
    Sprite* cat = fall->getCat();
    const float x = cat->position().x;
    run("tilt 0.3");
    playClear(0.3f);
    run("tilt 0");
    EXPECT_GT(cat->position().x, x + 20);
}

TEST_F(FallGame, ASidePushAtABoundGoesTheOtherWay) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    Sprite* cat = fall->getCat();
    cat->setPosition({fall->getLeftBound(), cat->position().y});
    // A tree whose middle lies right of the cat would push it left, past the bound: it goes 20 to the right.
    Node* tree = putUnderCat(fall::kTree);
    ASSERT_NE(tree, nullptr);
    tree->setPosition(tree->position() + Vec2{10, 0});
    wait(1.f / 48);
    EXPECT_NEAR(fall->getHp(), 85, 1e-3);
    playClear(0.1f);
    EXPECT_NEAR(cat->position().x, fall->getLeftBound() + 20, 0.5f);
}

TEST_F(FallGame, TheLevelPanelHoldsTheFallAndStartsANewGameAtTheChosenLevel) {
    Fall* fall = enter(4);  // level 5
    ASSERT_NE(fall, nullptr);
    playClear(1);
    ASSERT_GT(fall->getScore(), 0);
    fall->changeHp(-30);
    pressButton(fall->getLevelSelectItem());
    ASSERT_TRUE(fall->levelPanelOpen());
    EXPECT_TRUE(fall->isPanelHolding());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 0);
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    EXPECT_TRUE(scheduler.isPaused(fall->getCat()));
    EXPECT_TRUE(scheduler.isPaused(fall->getOwl(2)));
    const float panelY = fall->getPanel(1)->position().y;
    const int depth = fall->getScore();
    wait(0.5f);
    EXPECT_FLOAT_EQ(fall->getPanel(1)->position().y, panelY);
    EXPECT_EQ(fall->getScore(), depth);
    tap(Vec2{400, 600});  // outside the pad
    EXPECT_FALSE(fall->levelPanelOpen());
    EXPECT_FALSE(fall->isPanelHolding());
    EXPECT_EQ(fall->getLevel(), 5);
    EXPECT_EQ(fall->getScore(), 0);
    EXPECT_FLOAT_EQ(fall->getHp(), 100);
    EXPECT_EQ(fall->getBestScore(), depth);
    EXPECT_TRUE(fall->isPlaying());
    EXPECT_FLOAT_EQ(fall->getSpeed(), fall::baseSpeed(5));
    EXPECT_FALSE(scheduler.isPaused(fall->getCat()));
    EXPECT_FALSE(scheduler.isPaused(fall->getOwl(2)));
    playClear(0.5f);
    EXPECT_GT(fall->getPanel(1)->position().y, panelY);
}

TEST_F(FallGame, AnEarlyGameOverLeavesTheSecondOwlFlying) {
    Fall* fall = enter();
    ASSERT_NE(fall, nullptr);
    clearCourse();
    fall->changeHp(-90);
    putUnderCat(fall::kTree);
    wait(1.f / 48);
    ASSERT_TRUE(fall->isGameOver());
    EXPECT_EQ(label(), "Game  Over");
    // While the end pad shows, touches do nothing: not even the sound switch.
    const bool sound = fall->getSoundOnPicture()->visible();
    tap(centreOf(fall->getSoundOnPicture()));
    EXPECT_EQ(fall->getSoundOnPicture()->visible(), sound);
    pressButton(fall->getOkItem());
    EXPECT_EQ(fall->getLevel(), 1);
    EXPECT_FLOAT_EQ(fall->getHp(), 100);
    // Owl 2 sets off five seconds after the first level start all the same.
    wait(5.5f);
    EXPECT_GT(fall->getOwl(2)->runningActions(), 0u);
}

TEST_F(FallGame, OnlyAGameOverOnTheFirstPanelShowsTheAchievementsStillToShow) {
    for (const bool byOwl : {false, true}) {
        SCOPED_TRACE(byOwl ? "an owl" : "a tree of panel 1");
        // Levels 5 and 10 each bring an achievement at their first step.
        Fall* fall = enter(byOwl ? 9 : 4);
        ASSERT_NE(fall, nullptr);
        clearCourse();
        for (int i = 0; i < 30 && fall->getPendingAchievements().empty(); ++i) playClear(1.f / 60);
        ASSERT_FALSE(fall->getPendingAchievements().empty());
        fall->changeHp(-90);
        if (byOwl) {
            Sprite* owl = fall->getOwl(1);
            owl->stopAllActions();
            owl->setPosition(fall->getCat()->position());
        } else {
            Node* tree = putUnderCat(fall::kTree);
            ASSERT_NE(tree, nullptr);
            ASSERT_EQ(tree->parent(), fall->getPanel(1));
        }
        wait(1.f / 48);
        ASSERT_TRUE(fall->isGameOver());
        EXPECT_EQ(fall->getPendingAchievements().empty(), !byOwl);
    }
}

TEST_F(FallGame, AnAchievementsPopupHoldsTheFallUntilItClosesByItself) {
    Fall* fall = enter(4);  // level 5 brings an achievement at its first step
    ASSERT_NE(fall, nullptr);
    clearCourse();
    for (int i = 0; i < 30 && fall->getPendingAchievements().empty(); ++i) playClear(1.f / 60);
    ASSERT_FALSE(fall->getPendingAchievements().empty());
    fall->showPendingAchievements();
    wait(0.5f);
    ASSERT_TRUE(shows("small_okbutton.png"));
    const float panelY = fall->getPanel(1)->position().y;
    playClear(0.5f);
    EXPECT_FLOAT_EQ(fall->getPanel(1)->position().y, panelY) << "the popup holds the game";
    // No OK is tapped: the popup goes by itself after its 2.5 s and 0.5 s fade, and the fall goes on.
    playClear(3);
    EXPECT_FALSE(shows("small_okbutton.png"));
    EXPECT_FALSE(engine::Scheduler::shared().isPaused(fall));
    EXPECT_NE(fall->getPanel(1)->position().y, panelY);
}

TEST_F(FallGame, CompletingLevelTwentyEndsThePlayAndTheWayHomeRemains) {
    Fall* fall = enter(19);
    ASSERT_NE(fall, nullptr);
    ASSERT_EQ(fall->getLevel(), 20);
    fall->setDepthForTest(int(fall::goal(20)) - 3);
    playClear(0.3f);
    EXPECT_TRUE(fall->isComplete());
    EXPECT_EQ(label(), "Game complete!");
    EXPECT_FLOAT_EQ(fall->getSpeed(), 0);
    EXPECT_EQ(engine::store::getInt("FallLEVEL"), 20);
    // The achievements of the completion show on the first press of back; the second one leaves.
    ASSERT_FALSE(fall->getPendingAchievements().empty());
    pressButton(fall->getBackItem());
    wait(0.5f);
    EXPECT_EQ(screen<Fall>(), fall);
    EXPECT_TRUE(fall->getPendingAchievements().empty());
    pressButton(fall->getBackItem());
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(FallGame, FromTheChooserAPlayerFallsSteersOpensAParachuteAndGoesHomeWithTheDepthKept) {
    // The fall's tile opens at the kitten's level 20.
    ASSERT_TRUE(start({640, 1136}, 20));
    engine::store::setInt("FallLEVEL", 0);
    engine::store::setInt("FallSCORE", 0);
    ASSERT_TRUE(tap("actions.png"));
    wait(0.8f);
    ASSERT_TRUE(tap("games0001.png"));
    wait(1.2f);
    ASSERT_TRUE(tap("fall.png"));
    wait(2.5f);
    Fall* fall = game();
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(fall->isPlaying());
    EXPECT_EQ(fall->getLevel(), 1);
    EXPECT_TRUE(fall->getPet()->isInMinigame());
    Sprite* cat = fall->getCat();
    EXPECT_TRUE(cat->visible());
    EXPECT_EQ(fall->parachutesInStock(), 3);

    // The left arrow held glides the kitten to its left bound.
    const Vec2 left = centreOf(arrowButton(-1));
    run("down 4 " + std::to_string(left.x) + " " + std::to_string(left.y));
    playClear(1.5f);
    EXPECT_NEAR(cat->position().x, fall->getLeftBound(), 0.5f);
    run("up 4");
    playClear(0.5f);
    EXPECT_TRUE(fall->isTiltEnabled());
    // A parachute from the stock slows the fall to a tenth, and it closes again a few seconds later.
    tap(centreOf(fall->getParachuteIcon(1)));
    playClear(0.3f);
    EXPECT_TRUE(fall->parachuteOpen());
    EXPECT_EQ(fall->parachutesInStock(), 2);
    EXPECT_FLOAT_EQ(fall->getSpeed(), 0.8f);
    playClear(4);
    EXPECT_FALSE(fall->parachuteOpen());
    EXPECT_FLOAT_EQ(fall->getSpeed(), 8);
    const int depth = fall->getScore();
    EXPECT_GT(depth, 0);

    pressButton(fall->getBackItem());
    wait(1.5f);
    ASSERT_NE(screen<MainScreen>(), nullptr);
    Pet* pet = screen<MainScreen>()->getPet();
    EXPECT_FALSE(pet->isInMinigame());
    EXPECT_GT(pet->getLastMinigameTime(), 0);
    EXPECT_EQ(engine::store::getInt("FallSCORE", -1), depth);
}

}  // namespace
