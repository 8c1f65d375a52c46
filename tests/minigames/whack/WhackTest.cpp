// Whack-a-mouse played as a player plays it, touch by touch, from the game chooser and back home: hits,
// points and coins, a level-up, the pause, the level panel, a game over and its restart, the completion of
// level 20 and the way home.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "achievements/AchievementManager.h"
#include "app/GameApplication.h"
#include "app/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/whack/CCatchMouseGameScene.h"
#include "support/MinigameDrive.h"
#include "support/Sharpness.h"

namespace {

// A test may start a level near its goal: the hits already counted towards it.
struct Reach : MinigameFrame {
    static constexpr int MinigameFrame::*hits = &Reach::hitsInLevel;
};

class Whack : public support::MinigameDrive {
protected:
    // From the home screen: the star menu, the game chooser, then whack-a-mouse's tile.
    CCatchMouseGameScene* enter() {
        tap(engine::Vec2{574, 68});
        wait(0.6f);
        if (!tap("games0001.png")) return nullptr;
        wait(1);
        if (!tap("whack.png")) return nullptr;
        wait(2.5f);
        return screen<CCatchMouseGameScene>();
    }
    // A mouse that has risen and is not yet hit.
    static engine::Node* risenMouse(CCatchMouseGameScene* game) {
        for (int hole = 0; hole < 9; ++hole) {
            engine::Node* target = game->target(hole);
            if (!target || CCatchMouseGameScene::isBomb(target) || !target->visible() || target->opacity() < 255)
                continue;
            if (target->position().y >= game->mousePosition(hole).y - 0.5f) return target;
        }
        return nullptr;
    }
    // Swipes at every mouse that comes up until `done` holds or the time runs out; the number of swipes.
    template <class Done>
    int playUntil(CCatchMouseGameScene* game, Done done, float seconds) {
        int swipes = 0;
        for (float t = 0; t < seconds && !done(); t += 1.0f / 30) {
            closePopups();
            engine::Node* mouse = game->isPawBusy() ? nullptr : risenMouse(game);
            if (!mouse) {
                wait(1.0f / 30);
                continue;
            }
            tap(centreOf(mouse));
            ++swipes;
            wait(0.2f);
            t += 0.2f;
        }
        return swipes;
    }
    static int rewards(const std::vector<int>& ids) {
        int coins = 0;
        for (int id : ids) coins += AchievementManager::sharedInstance()->achievementWithId(id).reward;
        return coins;
    }
    static Pet* pet() { return GameApplication::sharedInstance()->getPet(); }
};

TEST_F(Whack, APlayerTakesLevelOneThroughPausePanelGameOverAndHome) {
    ASSERT_TRUE(start());
    CCatchMouseGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_TRUE(game->getCat()->visible()) << "the cat shows once it wears the kitten's colours";

    // Five mice: their points, and the coins of the fifth hit.
    const float coins = pet()->getCoins();
    playUntil(
        game, [&] { return game->getHitsInLevel() >= 5; }, 30);
    ASSERT_EQ(game->getHitsInLevel(), 5);
    EXPECT_GE(game->getScore(), 5 * 2);
    EXPECT_FLOAT_EQ(pet()->getCoins(), coins + 2 + float(rewards(game->getPendingAchievements())))
        << "two coins for the fifth hit, and what the achievements reached meanwhile pay";
    const std::vector<int>& reached = game->getPendingAchievements();
    EXPECT_NE(std::find(reached.begin(), reached.end(), 7001), reached.end()) << "the first mouse is the first step";

    // Pause: nothing moves and a tap on a mouse does nothing; play goes on.
    tap(centreOf(game->getPausePicture()));
    ASSERT_TRUE(game->isPaused());
    const int up = game->getOnScreenCount();
    wait(5);
    EXPECT_EQ(game->getOnScreenCount(), up);
    if (engine::Node* mouse = risenMouse(game)) {
        tap(centreOf(mouse));
        EXPECT_FALSE(game->isPawBusy());
    }
    tap(centreOf(game->getPlayPicture()));
    EXPECT_FALSE(game->isPaused());

    // The eleventh hit of level 1 takes the game to level 2, with its bonus and the record stored.
    playUntil(
        game, [&] { return game->getLevel() == 2; }, 60);
    ASSERT_EQ(game->getLevel(), 2);
    closePopups();
    EXPECT_EQ(engine::store::getInt("WhackLEVEL"), 1);
    EXPECT_EQ(game->getHitsInLevel(), 0);
    EXPECT_GE(engine::store::getInt("WhackSCORE"), 11 * 2 + 5);

    // The level panel holds new mice back; a tap outside its pad closes it and level 2 starts at score 0.
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    EXPECT_FALSE(game->isSpawning());
    wait(4);
    EXPECT_EQ(game->getOnScreenCount(), 0);
    tap(engine::Vec2{500, 300});
    EXPECT_FALSE(game->levelPanelOpen());
    EXPECT_EQ(game->getLevel(), 2);
    EXPECT_EQ(game->getScore(), 0);

    // Swipes at empty grass cost 5 HP each until the game is over.
    for (int i = 0; i < 40 && !game->isGameOver(); ++i) {
        tap(engine::Vec2{60, 330});
        wait(0.2f);
    }
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(label(game), "Game Over");
    EXPECT_FALSE(game->getLevelSelectItem()->enabled());
    const int best = engine::store::getInt("WhackSCORE");
    EXPECT_GT(best, 0);

    // OK starts again at level 1 with a full bar; the best stays.
    tap(centreOf(game->getOkItem()));
    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_FLOAT_EQ(game->getHp(), 100);
    EXPECT_EQ(game->getMiceCaught(), 0);
    playUntil(
        game, [&] { return game->getHitsInLevel() >= 1; }, 20);
    EXPECT_EQ(game->getHitsInLevel(), 1) << "play goes on after OK";

    // Back home; achievements still to show take the first press, and the player closes them.
    tap(centreOf(game->getBackItem()));
    closePopups();
    if (screen<CCatchMouseGameScene>()) tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
    EXPECT_EQ(engine::store::getInt("WhackSCORE"), best);
}

TEST_F(Whack, TheLastHitOfLevelTwentyCompletesTheGameAndNothingCostsHpAfter) {
    ASSERT_TRUE(start());
    engine::store::setInt("WhackLEVEL", 18);
    CCatchMouseGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getLevel(), 19);
    // Reaching level 20 for the first time raises its flag.
    game->*Reach::hits = 190;
    playUntil(
        game, [&] { return game->getLevel() == 20; }, 30);
    ASSERT_EQ(game->getLevel(), 20);
    EXPECT_EQ(engine::store::getInt("WhackLEVEL"), 19);
    EXPECT_EQ(Settings::isGameDate("Whack expert"), 1);
    EXPECT_EQ(Settings::isGameDate("Whack master"), 0);
    closePopups();
    game->*Reach::hits = 200;
    playUntil(
        game, [&] { return game->isComplete(); }, 30);
    ASSERT_TRUE(game->isComplete());
    EXPECT_EQ(label(game), "Game complete!");
    EXPECT_EQ(engine::store::getInt("WhackLEVEL"), 20);
    EXPECT_TRUE(game->getCloud()->visible());
    EXPECT_FALSE(game->getOkItem()->isReallyVisible());
    const float hp = game->getHp();
    wait(3);  // mice left on the field run out their stays
    tap(engine::Vec2{60, 330});
    wait(0.5f);
    EXPECT_FLOAT_EQ(game->getHp(), hp);
    EXPECT_FALSE(game->isGameOver());

    tap(centreOf(game->getBackItem()));
    closePopups();
    if (screen<CCatchMouseGameScene>()) tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(Whack, TheFieldsBlinkingMarkOpensTheGame) {
    ASSERT_TRUE(start());
    tap(engine::Vec2{446, 68});  // the places menu
    wait(0.6f);
    ASSERT_TRUE(tap("field.png"));
    wait(3);
    closePopups();  // going out for the first time is an achievement
    // The mark blinks through its frames; it is the menu item of whack-a-mouse's tag.
    std::function<engine::Node*(engine::Node*)> find = [&](engine::Node* node) -> engine::Node* {
        if (dynamic_cast<engine::MenuItem*>(node) && node->tag() == 7801 && node->isReallyVisible()) return node;
        for (engine::Node* child : node->children())
            if (engine::Node* found = find(child)) return found;
        return nullptr;
    };
    engine::Node* mark = find(engine::Director::shared().runningScene());
    ASSERT_NE(mark, nullptr);
    tap(centreOf(mark));
    wait(2.5f);
    EXPECT_NE(screen<CCatchMouseGameScene>(), nullptr);
}

TEST_F(Whack, MiceStillComeUpAfterATapBeforeTheFirstOne) {
    ASSERT_TRUE(start());
    engine::Director::shared().replaceScene(CCatchMouseGameScene::scene());
    wait(0.3f);
    CCatchMouseGameScene* game = screen<CCatchMouseGameScene>();
    ASSERT_NE(game, nullptr);
    tap(engine::Vec2{320, 600});
    wait(0.5f);
    EXPECT_FLOAT_EQ(game->getHp(), 95) << "a swipe at an empty meadow misses";
    wait(1);
    EXPECT_GT(game->getOnScreenCount(), 0);
}

TEST_F(Whack, WithEveryHoleTakenTheSpawnStepBringsNothingUpAndGoesOn) {
    ASSERT_TRUE(start());
    engine::store::setInt("WhackLEVEL", 17);
    CCatchMouseGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    tap(centreOf(game->getPausePicture()));
    for (int hole = 0; hole < 9; ++hole)
        if (!game->target(hole)) game->addChild(engine::Sprite::create(), 0, CCatchMouseGameScene::kTargetTag + hole);
    const int up = game->getOnScreenCount();
    game->addMouth();
    EXPECT_EQ(game->getOnScreenCount(), up);
}

TEST_F(Whack, OnASmallWindowABurstInTheFrontHoleIsDrawnNoLargerThanItsPicture) {
    // A window 640 points wide takes the light pictures; a burst swells to 1.3 times the size of its hole's target,
    // and the front hole's is the largest.
    ASSERT_TRUE(start());
    CCatchMouseGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    game->removeChildByTag(CCatchMouseGameScene::kTargetTag, true);
    auto* bomb = engine::Sprite::create("mousecatch/bomb.png");
    bomb->setScale(1, -1);  // a bomb hangs upside down, at the front hole's scale on this window
    bomb->setPosition(game->mousePosition(0));
    game->addChild(bomb, 10, CCatchMouseGameScene::kTargetTag);
    const float hp = game->getHp();
    tap(centreOf(bomb));
    support::LightPictures pictures;
    for (int frame = 0; frame < 60; ++frame) {
        wait(1.f / 60);
        pictures.look(game);
    }
    EXPECT_FLOAT_EQ(game->getHp(), hp - 10) << "the paw hit the bomb";
    EXPECT_THAT(pictures.magnified(), testing::IsEmpty());
}

TEST_F(Whack, AMouseThatGetsAwayCostsFiveAndABombBackDownCostsNothing) {
    ASSERT_TRUE(start());
    CCatchMouseGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    // Wait without touching until something has gone back down.
    float hp = game->getHp();
    int escapes = 0;
    for (int i = 0; i < 300 && escapes < 2; ++i) {
        wait(0.1f);
        if (game->getHp() < hp) {
            EXPECT_FLOAT_EQ(hp - game->getHp(), 5);
            hp = game->getHp();
            ++escapes;
        }
    }
    EXPECT_EQ(escapes, 2);
}

}  // namespace
