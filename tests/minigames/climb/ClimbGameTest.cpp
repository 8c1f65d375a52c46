// The tree climb played as a player would, on the real game without a window: the first level's length and
// its reward, tilt and arrow steering, obstacles and bonuses, owls, pause, the level panel, a game over and OK,
// the completion of level 20 and the way home.
#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/climb/CZumiClimbGameScene.h"
#include "minigames/climb/ClimbRules.h"
#include "pet/Pet.h"
#include "support/ScrollDrive.h"

namespace {

using Climb = CZumiClimbGameScene;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

// The owls are stopped as they are cleared away, and the popups of the achievements that come on every
// height step are closed as the climb goes on.
class ClimbGame : public support::ScrollDrive<Climb> {
protected:
    ClimbGame() : ScrollDrive({"Climb", {Climb::kTrunk1Tag, Climb::kTrunk2Tag}, true, true}) {}

    // Both trunks back where they start, trunk 1 (the one with the nest and the apple) under the cat.
    void restTrunks() {
        Climb* climb = game();
        const engine::Size window = engine::Director::shared().winSize();
        const float fitY = window.height / (climb->isTallLayout() ? 1136.f : 960.f);
        Sprite* one = climb->getTrunk(1);
        one->setPosition({window.width / 2, window.height / 2 + 100 * fitY});
        climb->getTrunk(2)->setPosition(
            {window.width / 2, one->position().y + one->contentSize().height * fitY - 4 * fitY});
    }
    // Shows an item of the trunk under the cat right over the cat's middle, and gives it a fresh mark.
    Node* putUnderCat(int type) {
        Climb* climb = game();
        Sprite* cat = climb->getCat();
        for (int t = 1; t <= 2; ++t) {
            Sprite* trunk = climb->getTrunk(t);
            if (!trunk->boundingBox().contains(cat->position())) continue;
            Node* item = nullptr;
            for (Node* child : trunk->children())
                if (climb::typeOf(child->tag()) == type) item = child;
            if (!item) continue;
            // From the screen into the trunk's units, aiming the item's box at the lower half of the cat.
            const Vec2 target = trunk->toNodeSpace(cat->position() - Vec2{0, cat->boundingBox().size.height / 6});
            item->setScaleX(std::fabs(item->scaleX()));
            item->setPosition(type == climb::kBranch ? target - Vec2{item->contentSize().width / 2, 0} : target);
            item->setOpacity(255);
            item->setTag(climb::tagOf(type));
            item->setVisible(true);
            return item;
        }
        return nullptr;
    }
    // The least significant digit that the height display shows, from its strip cell.
    int heightDigits() const {
        int count = 0;
        for (Node* child : game()->children())
            if (child->tag() >= MinigameFrame::kTagScoreDigits && child->tag() < MinigameFrame::kTagScoreDigits + 10)
                ++count;
        return count;
    }
};

TEST_F(ClimbGame, LevelOneTakesFiveHundredTicksAndPaysItsReward) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    ASSERT_TRUE(climb->isPlaying());
    EXPECT_EQ(climb->getLevel(), 1);
    EXPECT_FLOAT_EQ(climb->getSpeed(), 5);
    Pet* pet = climb->getPet();
    ASSERT_NE(pet, nullptr);
    const float coins = pet->getCoins();
    const float xp = pet->getXP();
    const float playful = pet->getPlayful();
    // Frame by frame until the level changes: 50 steps of 2, ten ticks each, are 500 ticks.
    const double started = engine::clock::nowPrecise();
    int lastHeight = 0;
    while (climb->getLevel() == 1 && engine::clock::nowPrecise() - started < 12) {
        lastHeight = climb->getScore();
        playClear(1.f / 60);
    }
    const double took = engine::clock::nowPrecise() - started;
    EXPECT_NEAR(took, 500.0 / 48, 0.05);
    EXPECT_EQ(lastHeight, 98);
    EXPECT_EQ(climb->getLevel(), 2);
    EXPECT_EQ(climb->getScore(), 100);
    EXPECT_FLOAT_EQ(climb->getLevelStartHeight(), 100);
    EXPECT_FLOAT_EQ(climb->getSpeed(), climb::baseSpeed(2));
    EXPECT_FLOAT_EQ(pet->getCoins(), coins + 2);
    EXPECT_FLOAT_EQ(pet->getXP(), xp + 2);
    // The hundred crossed and the level gained each cost 4 of the kitten's playfulness.
    EXPECT_FLOAT_EQ(pet->getPlayful(), std::max(playful - 8, 0.f));
    EXPECT_EQ(engine::store::getInt("ClimbLEVEL"), 1);
    EXPECT_EQ(engine::store::getInt("ClimbSCORE"), 100);
}

TEST_F(ClimbGame, LevelTwoStepsPastTwoHundredWithoutARewardButCostsThePlayfulness) {
    Climb* climb = enter(1);  // level 2
    ASSERT_NE(climb, nullptr);
    Pet* pet = climb->getPet();
    // The steps of 3 from the level's start at 100 end on 196 and 199, then jump over 200 to 202.
    climb->setHeightForTest(196, 100);
    const float coins = pet->getCoins();
    const float playful = pet->getPlayful();
    for (int i = 0; i < 100 && climb->getScore() < 202; ++i) playClear(1.f / 60);
    EXPECT_EQ(climb->getScore(), 202);
    EXPECT_FLOAT_EQ(pet->getCoins(), coins);
    EXPECT_FLOAT_EQ(pet->getPlayful(), std::max(playful - 4, 0.f));
    EXPECT_EQ(climb->getLevel(), 2);
}

TEST_F(ClimbGame, ALevelsGoalCountsFromTheHeightItBeganAt) {
    Climb* climb = enter(2);  // level 3: 400 above its start, in steps of 4
    ASSERT_NE(climb, nullptr);
    playClear(0.5f);  // the pop-ups of the first steps out of the way
    // Steps on a clear course, frame by frame, until the height reaches `height`.
    auto climbTo = [&](int height) {
        for (int i = 0; i < 100 && climb->getScore() < height; ++i) {
            clearCourse();
            wait(1.f / 60);
        }
    };
    // Begun at 0, 300 is not yet enough.
    climb->setHeightForTest(296, 0);
    climbTo(300);
    ASSERT_EQ(climb->getScore(), 300);
    EXPECT_EQ(climb->getLevel(), 3);
    // Begun at -100, the next step to 304 ends the level, which the next one then counts from.
    climb->setHeightForTest(300, -100);
    climbTo(304);
    EXPECT_EQ(climb->getScore(), 304);
    EXPECT_EQ(climb->getLevel(), 4);
    EXPECT_FLOAT_EQ(climb->getLevelStartHeight(), 304);
}

TEST_F(ClimbGame, EachMinuteAtLevelTwentyIsFivePercentFasterUntilAPause) {
    Climb* climb = enter(19);
    ASSERT_NE(climb, nullptr);
    ASSERT_EQ(climb->getLevel(), 20);
    ASSERT_FLOAT_EQ(climb->getSpeed(), 35.4f);
    // The minute counts from the scene's entry; the speed-up comes with the first height step after it.
    playClear(56);
    EXPECT_FLOAT_EQ(climb->getSpeed(), 35.4f);
    playClear(5);
    EXPECT_NEAR(climb->getSpeed(), 35.4f * 1.05f, 1e-3);
    // Pause and play bring back the level's own speed.
    tap(centreOf(climb->getPausePicture()));
    ASSERT_TRUE(climb->isPaused());
    tap(centreOf(climb->getPlayPicture()));
    ASSERT_FALSE(climb->isPaused());
    EXPECT_FLOAT_EQ(climb->getSpeed(), 35.4f);
}

TEST_F(ClimbGame, TheCourseTicksFortyEightTimesASecondAtAnyFrameRate) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    const float fitY = engine::Director::shared().winSize().height / 1136;
    for (const double fps : {20.0, 30.0, 60.0, 144.0}) {
        clearCourse();
        restTrunks();
        const float y = climb->getTrunk(1)->position().y;
        // Two seconds of frames at this rate, each as long as the device took for it.
        for (int frame = 0; frame < int(2 * fps); ++frame) {
            engine::clock::advance(1 / fps);
            engine::runtime::tick(float(1 / fps));
            clearCourse();
        }
        const float ticks = (y - climb->getTrunk(1)->position().y) / (climb->getSpeed() * fitY);
        EXPECT_NEAR(ticks, 96, 2) << fps << " frames a second";
    }
}

TEST_F(ClimbGame, TiltSteersWithinTheBoundsAndArrowsGlideToThem) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    Sprite* cat = climb->getCat();
    const float x0 = cat->position().x;
    run("tilt 0.2");
    playClear(0.1f);
    EXPECT_GT(cat->position().x, x0 + 20);
    EXPECT_GT(cat->rotation(), 0);  // leaning the way it goes
    run("tilt 2");
    playClear(1);
    // Each reading restarts the move towards the bound, so the cat closes in on it and leans no more.
    EXPECT_NEAR(cat->position().x, climb->getRightBound(), 4);
    EXPECT_LE(cat->position().x, climb->getRightBound());
    EXPECT_NEAR(cat->rotation(), 0, 3);
    run("tilt 0");

    // The left arrow held: tilt is off and the cat glides to the left bound at 50 x speed points a second.
    const Vec2 arrow = centreOf(arrowButton(-1));
    run("down 3 " + std::to_string(arrow.x) + " " + std::to_string(arrow.y));
    EXPECT_FALSE(climb->isTiltEnabled());
    const float distance = cat->position().x - climb->getLeftBound();
    playClear(distance / (50 * climb->getSpeed()) * 0.5f);
    EXPECT_NEAR(cat->position().x, climb->getLeftBound() + distance / 2, distance * 0.1f);
    run("tilt -1");  // ignored while the arrow is held
    playClear(1.5f);
    EXPECT_NEAR(cat->position().x, climb->getLeftBound(), 0.5f);
    run("tilt 0");
    run("up 3");
    playClear(0.5f);
    EXPECT_TRUE(climb->isTiltEnabled());
    // At the bound an arrow still turns tilt off, and moves nothing.
    run("down 3 " + std::to_string(arrow.x) + " " + std::to_string(arrow.y));
    EXPECT_FALSE(climb->isTiltEnabled());
    EXPECT_NEAR(cat->position().x, climb->getLeftBound(), 0.5f);
    run("up 3");
}

TEST_F(ClimbGame, ASecondFingerTapsButtonsButOnlyTheFirstOneSlidesOffAnArrow) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    clearCourse();
    Sprite* cat = climb->getCat();
    const Vec2 arrow = centreOf(arrowButton(-1));
    run("down 3 " + std::to_string(arrow.x) + " " + std::to_string(arrow.y));
    playClear(0.1f);
    // A second finger slides about far from the arrow: the first still holds it, and the glide goes on.
    run("down 4 400 600");
    run("move 4 420 640");
    const float x = cat->position().x;
    playClear(0.1f);
    EXPECT_LT(cat->position().x, x - 10);
    run("up 4");
    // The second finger's tap on the pause button pauses.
    const Vec2 pause = centreOf(climb->getPausePicture());
    run("down 5 " + std::to_string(pause.x) + " " + std::to_string(pause.y));
    run("up 5");
    EXPECT_TRUE(climb->isPaused());
    run("up 3");
}

TEST_F(ClimbGame, ObstaclesCostHpKnockTheCatDownAndPushItAside) {
    Climb* climb = enter(3);  // level 4
    ASSERT_NE(climb, nullptr);
    clearCourse();
    climb->setHeightForTest(50, 0);
    Sprite* cat = climb->getCat();
    Node* hole = putUnderCat(climb::kHole);
    ASSERT_NE(hole, nullptr);
    const float trunkY = climb->getTrunk(1)->position().y;
    wait(1.f / 48);
    EXPECT_NEAR(climb->getHp(), 84, 1e-3);
    EXPECT_EQ(climb->getScore(), 48);
    EXPECT_TRUE(climb::isMarked(hole->tag()));
    // The knock-back tick lifts the course instead of scrolling it.
    EXPECT_GT(climb->getTrunk(1)->position().y, trunkY);
    playClear(0.6f);
    EXPECT_NEAR(climb->getHp(), 84, 1e-3);             // the mark keeps one pass to one hit
    EXPECT_GT(std::fabs(cat->position().x - 320), 5);  // pushed off the hole's middle

    // Leaves cost 12 and 8 of the height.
    climb->setHeightForTest(100, 0);
    putUnderCat(4);
    wait(1.f / 48);
    EXPECT_NEAR(climb->getHp(), 72, 1e-3);
    EXPECT_EQ(climb->getScore(), 92);
}

TEST_F(ClimbGame, APushHurriesTheLoopAnArrowBringsItBackAndAtTheBoundNothingIsPushed) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    clearCourse();
    // A hole right under the cat's middle pushes it by half the hole's width, with the loop at its fastest.
    putUnderCat(climb::kHole);
    wait(1.f / 48);
    EXPECT_FLOAT_EQ(climb->getAnimationRate(), 0.7f);
    EXPECT_FALSE(climb->isTiltEnabled());
    const Vec2 arrow = centreOf(arrowButton(1));
    run("down 3 " + std::to_string(arrow.x) + " " + std::to_string(arrow.y));
    EXPECT_FLOAT_EQ(climb->getAnimationRate(), 1);
    run("up 3");
    playClear(1);
    ASSERT_TRUE(climb->isTiltEnabled());

    // At the left bound, a hole whose middle lies right of the cat would push it further left: it stays,
    // and tilt steering goes on.
    Sprite* cat = climb->getCat();
    cat->setPosition({climb->getLeftBound(), cat->position().y});
    clearCourse();
    Node* hole = putUnderCat(climb::kHole);
    ASSERT_NE(hole, nullptr);
    hole->setPosition(hole->position() + Vec2{10, 0});
    const float hp = climb->getHp();
    wait(1.f / 48);
    EXPECT_NEAR(climb->getHp(), hp - 16, 1e-3);
    EXPECT_FLOAT_EQ(cat->position().x, climb->getLeftBound());
    EXPECT_TRUE(climb->isTiltEnabled());
}

TEST_F(ClimbGame, ALayoutShowsTwoObstaclesAndNoSweetUnderAnythingShownOrNot) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    int sweetsShown = 0, sweets = 0;
    for (int round = 0; round < 20; ++round) {
        climb->changeDisturbTree1();
        climb->changeDisturbTree2();
        for (int t = 1; t <= 2; ++t) {
            SCOPED_TRACE(t);
            int obstacles = 0, leaves = 0;
            for (Node* item : climb->getTrunk(t)->children()) {
                const int type = climb::typeOf(item->tag());
                EXPECT_FALSE(climb::isMarked(item->tag()));
                if (type >= climb::kBranch && type <= climb::kSnails && item->visible()) ++obstacles;
                if (type >= 4 && type <= 6 && item->visible()) ++leaves;
                if (type < climb::kSweet) continue;
                ++sweets;
                if (!item->visible()) continue;
                ++sweetsShown;
                for (Node* other : climb->getTrunk(t)->children()) {
                    if (other == item || climb::typeOf(other->tag()) == type) continue;
                    EXPECT_FALSE(other->boundingBox().intersects(item->boundingBox()));
                }
            }
            EXPECT_EQ(obstacles, 2);
            // Trunk 1's three clumps of leaves always show; trunk 2's first one only now and then.
            EXPECT_GE(leaves, t == 1 ? 3 : 2);
            EXPECT_LE(leaves, 3);
        }
    }
    // About one sweet in eight shows, fewer where things cover them.
    EXPECT_GT(sweetsShown, 0);
    EXPECT_LT(sweetsShown, sweets / 8 + sweets / 16);
}

TEST_F(ClimbGame, ANewLayoutEndsTheBlinkOfABonusCollectedOnTheLastPass) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    clearCourse();
    Node* apple = putUnderCat(climb::kApple);
    ASSERT_NE(apple, nullptr);
    wait(1.f / 48);
    ASSERT_TRUE(climb::isMarked(apple->tag()));
    // The trunk comes round again before the blink is over, as it does at a high speed.
    climb->changeDisturbTree1();
    apple->setPosition({0, 0});  // away from the cat, so that it is not collected again
    wait(1);
    EXPECT_EQ(apple->opacity(), 255);
    EXPECT_FALSE(climb::isMarked(apple->tag()));
}

TEST_F(ClimbGame, BonusesGiveHpOrHeightAndTwoAtOnceAreAQuickPair) {
    Climb* climb = enter(3);  // level 4
    ASSERT_NE(climb, nullptr);
    clearCourse();
    // A pineapple at HP 95 stops just short of 100.
    climb->changeHp(-5);
    putUnderCat(climb::kPineapple);
    wait(1.f / 48);
    EXPECT_FLOAT_EQ(climb->getHp(), 99.99f);
    playClear(1);
    restTrunks();

    // A nest gives 6 x level; a sweet picked up in the same moment is a quick pair, and gives its points twice.
    climb->setHeightForTest(10, 0);
    putUnderCat(climb::kNest);
    wait(1.f / 48);
    // A height step of 5 may come in the same tick.
    EXPECT_TRUE(climb->getScore() == 34 || climb->getScore() == 39) << climb->getScore();
    playClear(1);
    restTrunks();
    // The nest comes first on its trunk; the sweet beside it is met on the next tick, 1/48 s later.
    Node* nest = putUnderCat(climb::kNest);
    ASSERT_NE(nest, nullptr);
    Node* sweet = nullptr;
    for (Node* item : nest->parent()->children())
        if (climb::typeOf(item->tag()) >= climb::kSweet) sweet = item;
    ASSERT_NE(sweet, nullptr);
    sweet->setTag(climb::tagOf(climb::kSweet + 7, 1));
    sweet->setPosition(nest->position());
    sweet->setVisible(true);
    sweet->setOpacity(255);
    const int before = climb->getScore();
    wait(2.f / 48);
    const int gained = climb->getScore() - before - (24 + 2 * 79);
    EXPECT_TRUE(gained == 0 || gained == 5) << gained;
    EXPECT_TRUE(shows("minigame_common/gameInfo/bonus_text_fall.png"));
}

TEST_F(ClimbGame, AnOwlCostsTwentyFiveOncePerFlight) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    clearCourse();
    Sprite* owl = climb->getOwl(1);
    owl->setPosition(climb->getCat()->position());
    wait(1.f / 48);
    EXPECT_NEAR(climb->getHp(), 75, 1e-3);
    wait(0.2f);
    EXPECT_NEAR(climb->getHp(), 75, 1e-3);
}

TEST_F(ClimbGame, AnOwlThatHitOnItsFlightKeepsTheOtherFromHittingUnderIt) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    playClear(0.1f);  // owl 1's first flight under way, which a level start sends off on the next frame
    Sprite* one = climb->getOwl(1);
    Sprite* two = climb->getOwl(2);
    for (Sprite* owl : {one, two}) {
        owl->stopAllActions();
        owl->setPosition(climb->getCat()->position());
    }
    one->setTag(one->tag() | ScrollingGame::kOwlHitMark);
    wait(0.2f);
    EXPECT_FLOAT_EQ(climb->getHp(), 100);
    // Once owl 1 has gone by, owl 2 is tried, and hits.
    one->setPosition({-400, -400});
    wait(1.f / 48);
    EXPECT_NEAR(climb->getHp(), 75, 1e-3);
}

TEST_F(ClimbGame, PauseHoldsTheCourseAndAnArrowMovesNothing) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    clearCourse();
    // The button's edges lie in the arrows' areas; a tap on either edge, as the button is drawn, is the button's.
    const engine::Rect button = climb->getPausePicture()->boundingBox();
    const Vec2 leftEdge{button.origin.x + 4, button.origin.y + button.size.height / 2};
    const Vec2 rightEdge{button.origin.x + button.size.width - 4, leftEdge.y};
    ASSERT_TRUE(climb->arrowArea(-1).contains(leftEdge));
    ASSERT_TRUE(climb->arrowArea(1).contains(rightEdge));
    tap(leftEdge);
    ASSERT_TRUE(climb->isPaused());
    EXPECT_FLOAT_EQ(climb->getSpeed(), 0);
    const float trunkY = climb->getTrunk(1)->position().y;
    const int height = climb->getScore();
    Sprite* cat = climb->getCat();
    const float x = cat->position().x;
    const Vec2 arrow = centreOf(arrowButton(1));
    run("down 4 " + std::to_string(arrow.x) + " " + std::to_string(arrow.y));
    wait(1);
    run("up 4");
    EXPECT_FLOAT_EQ(cat->position().x, x);
    EXPECT_TRUE(std::isfinite(cat->position().x));
    EXPECT_FLOAT_EQ(climb->getTrunk(1)->position().y, trunkY);
    EXPECT_EQ(climb->getScore(), height);
    tap(rightEdge);
    EXPECT_FALSE(climb->isPaused());
    EXPECT_FLOAT_EQ(cat->position().x, x);
    EXPECT_FLOAT_EQ(climb->getSpeed(), 5);
    playClear(0.5f);
    EXPECT_LT(climb->getTrunk(1)->position().y, trunkY);
}

TEST_F(ClimbGame, ALevelStartedWhilePausedStaysPausedUntilPlay) {
    Climb* climb = enter(4);  // level 5
    ASSERT_NE(climb, nullptr);
    clearCourse();
    tap(centreOf(climb->getPausePicture()));
    ASSERT_TRUE(climb->isPaused());
    // The level panel opened and closed during the pause starts the level afresh, and the pause holds it.
    pressButton(climb->getLevelSelectItem());
    ASSERT_TRUE(climb->levelPanelOpen());
    tap(Vec2{400, 600});
    ASSERT_FALSE(climb->levelPanelOpen());
    EXPECT_TRUE(climb->isPlaying());
    EXPECT_TRUE(climb->isPaused());
    EXPECT_FLOAT_EQ(climb->getSpeed(), 0);
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    const std::vector<Node*> held = {climb->getCat(), climb->getOwl(1), climb->getOwl(2), climb};
    for (Node* node : held) EXPECT_TRUE(scheduler.isPaused(node));
    const float trunkY = climb->getTrunk(1)->position().y;
    wait(0.5f);
    EXPECT_FLOAT_EQ(climb->getTrunk(1)->position().y, trunkY);
    tap(centreOf(climb->getPlayPicture()));
    EXPECT_FALSE(climb->isPaused());
    EXPECT_FLOAT_EQ(climb->getSpeed(), climb::baseSpeed(5));
    for (Node* node : held) EXPECT_FALSE(scheduler.isPaused(node));
    playClear(0.3f);
    EXPECT_LT(climb->getTrunk(1)->position().y, trunkY);
}

TEST_F(ClimbGame, AnAchievementsPopupHoldsTheClimbUntilItClosesByItself) {
    Climb* climb = enter(4);  // level 5 brings an achievement, shown at the first step
    ASSERT_NE(climb, nullptr);
    for (int i = 0; i < 60 && !shows("small_okbutton.png"); ++i) {
        clearCourse();
        wait(1.f / 60);
    }
    wait(0.5f);
    ASSERT_TRUE(shows("small_okbutton.png"));
    const float trunkY = climb->getTrunk(1)->position().y;
    wait(0.5f);
    EXPECT_FLOAT_EQ(climb->getTrunk(1)->position().y, trunkY) << "the popup holds the game";
    // No OK is tapped: the popup goes by itself after its 2.5 s and 0.5 s fade, and the climb goes on.
    for (int i = 0; i < 12; ++i) {
        clearCourse();
        wait(0.25f);
    }
    EXPECT_FALSE(shows("small_okbutton.png"));
    EXPECT_FALSE(engine::Scheduler::shared().isPaused(climb));
    EXPECT_LT(climb->getTrunk(1)->position().y, trunkY);
}

TEST_F(ClimbGame, TheLevelPanelHoldsTheGameAndRestartsTheChosenLevel) {
    Climb* climb = enter(4);  // level 5
    ASSERT_NE(climb, nullptr);
    playClear(1);
    ASSERT_GT(climb->getScore(), 0);
    pressButton(climb->getLevelSelectItem());
    ASSERT_TRUE(climb->levelPanelOpen());
    EXPECT_TRUE(climb->isPanelHolding());
    const float trunkY = climb->getTrunk(1)->position().y;
    wait(0.5f);
    EXPECT_FLOAT_EQ(climb->getTrunk(1)->position().y, trunkY);
    tap(Vec2{400, 600});  // outside the pad
    EXPECT_FALSE(climb->levelPanelOpen());
    EXPECT_FALSE(climb->isPanelHolding());
    EXPECT_EQ(climb->getLevel(), 5);
    EXPECT_EQ(climb->getScore(), 0);
    EXPECT_FLOAT_EQ(climb->getLevelStartHeight(), 0);
    EXPECT_TRUE(climb->isPlaying());
    EXPECT_GT(climb->getBestScore(), 0);
}

TEST_F(ClimbGame, AHeightBelowZeroIsKeptAndShownAsZero) {
    Climb* climb = enter();
    ASSERT_NE(climb, nullptr);
    clearCourse();
    putUnderCat(climb::kBranch);
    wait(1.f / 48);
    EXPECT_EQ(climb->getScore(), -5);
    EXPECT_EQ(heightDigits(), 1);
    auto* digit = dynamic_cast<Sprite*>(climb->childByTag(MinigameFrame::kTagScoreDigits));
    ASSERT_NE(digit, nullptr);
    EXPECT_TRUE(digit->visible());
    EXPECT_FLOAT_EQ(digit->frame()->pixelRect().origin.x, 0);  // the strip's first cell, the 0
    // A step that ends on exactly 0 pays the level's reward.
    climb->setHeightForTest(-2, 0);
    const float coins = climb->getPet()->getCoins();
    for (int i = 0; i < 60 && climb->getScore() < 0; ++i) playClear(1.f / 60);
    EXPECT_EQ(climb->getScore(), 0);
    EXPECT_FLOAT_EQ(climb->getPet()->getCoins(), coins + 2);
}

TEST_F(ClimbGame, AGameOverDropsTheCatAndOkStartsAgainAtLevelOne) {
    Climb* climb = enter(2);  // level 3
    ASSERT_NE(climb, nullptr);
    clearCourse();
    climb->setHeightForTest(150, 0);
    climb->changeHp(-95);
    Sprite* cat = climb->getCat();
    const float catY = cat->position().y;
    putUnderCat(climb::kSnails);
    wait(1.f / 48);
    EXPECT_FLOAT_EQ(climb->getHp(), 0);
    EXPECT_TRUE(climb->isGameOver());
    EXPECT_TRUE(climb->getPopupPad()->visible());
    EXPECT_EQ(label(), "Game  Over");
    EXPECT_FALSE(climb->getLevelSelectItem()->enabled());
    // The best height is kept before the deciding hit still knocks the kitten down by 15 (3 of the height).
    EXPECT_EQ(engine::store::getInt("ClimbSCORE"), 150);
    EXPECT_EQ(climb->getScore(), 147);
    wait(1);
    EXPECT_LT(cat->position().y, catY - 300);  // fallen off the screen
    // The tick, the arrows and pause are off; the sound switch still works.
    const int height = climb->getScore();
    tap(centreOf(climb->getPausePicture()));
    EXPECT_FALSE(climb->isPaused());
    EXPECT_EQ(climb->getScore(), height);
    const bool sound = climb->getSoundOnPicture()->visible();
    tap(centreOf(climb->getSoundOnPicture()));
    EXPECT_NE(climb->getSoundOnPicture()->visible(), sound);
    tap(centreOf(climb->getSoundOnPicture()));

    pressButton(climb->getOkItem());
    EXPECT_FALSE(climb->getPopupPad()->visible());
    EXPECT_EQ(climb->getLevel(), 1);
    EXPECT_EQ(climb->getScore(), 0);
    EXPECT_FLOAT_EQ(climb->getHp(), 100);
    EXPECT_TRUE(climb->isPlaying());
    EXPECT_NEAR(cat->position().y, catY, 1);
}

TEST_F(ClimbGame, CompletingLevelTwentyShowsTheCloudAndTheWayHomeRemains) {
    Climb* climb = enter(19);
    ASSERT_NE(climb, nullptr);
    ASSERT_EQ(climb->getLevel(), 20);
    EXPECT_FLOAT_EQ(climb->getSpeed(), 35.4f);
    climb->setHeightForTest(int(climb::goal(20)) - 10, 0);
    playClear(0.3f);
    EXPECT_TRUE(climb->isComplete());
    EXPECT_TRUE(climb->getCloud()->visible());
    EXPECT_EQ(label(), "Game  complete!");
    EXPECT_FLOAT_EQ(climb->getSpeed(), 0);
    EXPECT_EQ(engine::store::getInt("ClimbLEVEL"), 20);
    const int height = climb->getScore();
    wait(0.5f);
    EXPECT_EQ(climb->getScore(), height);

    pressButton(climb->getBackItem());
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(ClimbGame, FromTheChooserAPlayerClimbsSteersWithTheArrowsAndGoesHomeWithTheHeightKept) {
    // The kitten is at level 10, where the climb's tile opens.
    ASSERT_TRUE(start());
    engine::store::setInt("ClimbLEVEL", 0);
    engine::store::setInt("ClimbSCORE", 0);
    ASSERT_TRUE(tap("actions.png"));
    wait(0.8f);
    ASSERT_TRUE(tap("games0001.png"));
    wait(1.2f);
    ASSERT_TRUE(tap("climb.png"));
    wait(2.5f);
    Climb* climb = game();
    ASSERT_NE(climb, nullptr);
    EXPECT_TRUE(climb->isPlaying());
    EXPECT_EQ(climb->getLevel(), 1);
    EXPECT_TRUE(climb->getPet()->isInMinigame());
    EXPECT_TRUE(shows("zumiclimb/tree.png"));
    Sprite* cat = climb->getCat();
    EXPECT_TRUE(cat->visible());

    // The right arrow held glides the kitten to its right bound; let go, the tilt steers again.
    const Vec2 right = centreOf(arrowButton(1));
    run("down 4 " + std::to_string(right.x) + " " + std::to_string(right.y));
    playClear(1.5f);
    EXPECT_NEAR(cat->position().x, climb->getRightBound(), 0.5f);
    run("up 4");
    playClear(0.5f);
    EXPECT_TRUE(climb->isTiltEnabled());
    // The pause button holds the climb and the play button lets it go on.
    const int before = climb->getScore();
    EXPECT_GT(before, 0);
    tap(centreOf(climb->getPausePicture()));
    playClear(1);
    EXPECT_EQ(climb->getScore(), before);
    tap(centreOf(climb->getPlayPicture()));
    playClear(1);
    const int height = climb->getScore();
    EXPECT_GT(height, before);

    pressButton(climb->getBackItem());
    wait(1.5f);
    ASSERT_NE(screen<MainScreen>(), nullptr);
    Pet* pet = screen<MainScreen>()->getPet();
    EXPECT_FALSE(pet->isInMinigame());
    EXPECT_GT(pet->getLastMinigameTime(), 0);
    EXPECT_EQ(engine::store::getInt("ClimbSCORE", -1), height);
}

}  // namespace
