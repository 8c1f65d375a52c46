// The frame every minigame plays in, around a stand-in game that only counts what the frame asks of it:
// records, game over and restart, level advance and completion, the level panel, the switches and pause,
// the achievements shown later, and the way home.
#include <cmath>

#include "achievements/AchievementManager.h"
#include "app/GameApplication.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscreen/MainScreen.h"
#include "minigames/climb/CZumiClimbGameScene.h"
#include "minigames/fish/ZumiFishGameScene.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/hero/CZumiHeroGameScene.h"
#include "minigames/piano/CZumiPianoGameScene.h"
#include "minigames/whack/CCatchMouseGameScene.h"
#include "minigames/words/CDoveRiriGameScene.h"
#include "support/MinigameDrive.h"

namespace {

class StandIn : public MinigameFrame {
public:
    StandIn() : MinigameFrame(setupOf()) {}
    explicit StandIn(MinigameSetup setup) : MinigameFrame(std::move(setup)) {}
    static MinigameSetup setupOf() {
        MinigameSetup setup;
        setup.keyPrefix = "Whack";
        return setup;
    }
    int plays = 0, playTouches = 0, readyPoses = 0, resets = 0;
    std::vector<int> report;
    void score(int points) {
        MinigameFrame::score += points;
        drawScore(MinigameFrame::score, kDigitsScore, fromTop(531, 67));
    }

protected:
    void startPlay() override { ++plays; }
    bool playTouchBegan(engine::Touch*) override { return ++playTouches, true; }
    void readyPose() override { ++readyPoses; }
    void resetGameCounters() override { ++resets; }
    std::vector<int> gameReport() override { return std::exchange(report, {}); }
    int levelBonus() const override { return 5 * level; }
};

// A game that holds the whole director when paused and keeps its achievements for the OK after a game over.
class Holding : public StandIn {
public:
    Holding() : StandIn(holdingSetup()) {}
    static MinigameSetup holdingSetup() {
        MinigameSetup setup = setupOf();
        setup.pauseHoldsDirector = true;
        setup.showPendingOnLevel = false;
        setup.showPendingAfterOk = true;
        setup.exitShowsPending = false;
        return setup;
    }
};

// A game with its level panel raised, no pause button, an OK button of its own when pressed, and a finished
// game that it can play again from its own screen.
class Raised : public StandIn {
public:
    static constexpr float kRaise = 86;
    Raised() : StandIn(raisedSetup()) {}
    static MinigameSetup raisedSetup() {
        MinigameSetup setup = setupOf();
        setup.hud.pause.leftOut = true;
        setup.hud.panelTallRaise = kRaise;
        setup.okPressed = "doveriri/btn_ok.png";
        setup.levelTip = false;
        return setup;
    }
    void playAgain() { clearGameEnd(); }
};

// A game laid out for a device held on its side.
class Sideways : public StandIn {
public:
    Sideways() : StandIn(sidewaysSetup()) {}
    static MinigameSetup sidewaysSetup() {
        MinigameSetup setup = setupOf();
        setup.sideways = true;
        return setup;
    }
    engine::Vec2 touched() const { return lastTouch; }
};

class Frame : public support::MinigameDrive {
protected:
    // Enters the stand-in game from the home screen, with these records, and lets the HP bar fill.
    StandIn* enter(int savedLevel = 0, int best = 0) {
        engine::store::setInt("WhackLEVEL", savedLevel);
        engine::store::setInt("WhackSCORE", best);
        engine::Director::shared().replaceScene(
            engine::tiledFade(1, MinigameFrame::sceneOf<StandIn>(), engine::Corner::BottomLeft));
        wait(2.2f);
        return screen<StandIn>();
    }
    // The digits of a kind as a number, read from their glyphs' places in the strip.
    static int digits(MinigameFrame* game, int tagBase) {
        int value = 0, scale = 1;
        for (int k = 0; k < 10; ++k) {
            auto* glyph = dynamic_cast<engine::Sprite*>(game->childByTag(tagBase + k));
            if (!glyph) break;
            const engine::Rect cell = glyph->frame()->pixelRect();
            value += int(cell.origin.x / cell.size.width + 0.5f) * scale;
            scale *= 10;
        }
        return value;
    }
};

TEST_F(Frame, AStoredRecordChoosesTheStartLevelAndOddValuesAreClamped) {
    ASSERT_TRUE(start());
    struct Case {
        int saved, best, level, shownBest;
    } cases[] = {{0, 0, 1, 0}, {7, 120, 8, 120}, {20, 5, 20, 5}, {21, -9, 20, 0}};
    for (const Case& c : cases) {
        StandIn* game = enter(c.saved, c.best);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getLevel(), c.level) << c.saved;
        EXPECT_EQ(digits(game, MinigameFrame::kTagLevelDigits), c.level) << c.saved;
        EXPECT_EQ(digits(game, MinigameFrame::kTagBestDigits), c.shownBest) << c.best;
        EXPECT_EQ(digits(game, MinigameFrame::kTagScoreDigits), 0);
        EXPECT_EQ(game->plays, 1) << "play starts once the HP bar has filled";
        EXPECT_FLOAT_EQ(game->getHp(), 100);
    }
}

TEST_F(Frame, ANumberIsRedrawnInPlaceAndALongerOneLeavesNoDigitsBehind) {
    ASSERT_TRUE(start());
    StandIn* game = enter();
    game->drawScore(12345, MinigameFrame::kDigitsScore, game->fromTop(531, 67));
    for (int k = 0; k < 5; ++k) EXPECT_NE(game->childByTag(MinigameFrame::kTagScoreDigits + k), nullptr) << k;
    auto* last = game->childByTag(MinigameFrame::kTagScoreDigits);
    auto* middle = game->childByTag(MinigameFrame::kTagScoreDigits + 2);
    EXPECT_GT(last->position().x, middle->position().x);
    EXPECT_NEAR(middle->position().x, game->fromTop(531, 67).x, 0.01f);
    game->drawScore(7, MinigameFrame::kDigitsScore, game->fromTop(531, 67));
    EXPECT_EQ(digits(game, MinigameFrame::kTagScoreDigits), 7);
    EXPECT_EQ(game->childByTag(MinigameFrame::kTagScoreDigits + 1), nullptr);
    // Rising numbers stand beside each other and go by themselves.
    const std::size_t before = game->children().size();
    game->drawScore(42, MinigameFrame::kRisingPoints, {300, 500});
    game->drawScore(42, MinigameFrame::kRisingPoints, {300, 500});
    EXPECT_EQ(game->children().size(), before + 4);
    wait(1.2f);
    EXPECT_EQ(game->children().size(), before);
}

TEST_F(Frame, LevelNineteenAdvancesToTwentyAndCompletingTwentyEndsTheGameForGood) {
    ASSERT_TRUE(start());
    StandIn* game = enter(18, 0);
    ASSERT_EQ(game->getLevel(), 19);
    game->score(30);
    game->advanceLevel();
    EXPECT_TRUE(shows("minigame_common/gameInfo/leveltip_text.png"));
    EXPECT_EQ(game->getLevel(), 20);
    EXPECT_EQ(game->getSavedLevel(), 19);
    EXPECT_EQ(engine::store::getInt("WhackLEVEL"), 19);
    EXPECT_EQ(engine::store::getInt("WhackSCORE"), 30 + 95);
    wait(2.5f);
    game->advanceLevel();
    EXPECT_TRUE(game->isComplete());
    EXPECT_EQ(label(), "Game complete!");
    EXPECT_EQ(engine::store::getInt("WhackLEVEL"), 20);
    EXPECT_EQ(engine::store::getInt("WhackSCORE"), 30 + 95 + 100);
    EXPECT_TRUE(game->getCloud()->visible());
    EXPECT_FALSE(game->getOkItem()->parent()->visible());
    // The words stand in the middle of their card.
    {
        const engine::Rect card = game->getCompletePad()->boundingBox();
        const engine::Vec2 words = game->childByTag(MinigameFrame::kTagLabel)->position();
        EXPECT_TRUE(game->getCompletePad()->visible());
        EXPECT_LT(std::hypot(words.x - card.midX(), words.y - card.midY()),
                  std::min(card.size.width, card.size.height) / 4);
    }
    // Nothing left on the field can cost HP or end the game again.
    const float hp = game->getHp();
    game->changeHp(-100, 15);
    game->showGameOver();
    EXPECT_FLOAT_EQ(game->getHp(), hp);
    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(label(), "Game complete!");
}

TEST_F(Frame, GameOverKeepsTheBestScoreAndOkStartsAgainAtLevelOne) {
    ASSERT_TRUE(start());
    StandIn* game = enter(4, 10);
    game->score(25);
    const int resets = game->resets;
    game->changeHp(-60, 15);
    EXPECT_FALSE(game->isGameOver());
    game->changeHp(-60, 15);
    EXPECT_TRUE(game->isGameOver());
    EXPECT_FLOAT_EQ(game->getHp(), 0);
    EXPECT_EQ(label(), "Game Over");
    EXPECT_TRUE(game->getPopupPad()->visible());
    EXPECT_FALSE(game->getLevelSelectItem()->enabled());
    EXPECT_EQ(engine::store::getInt("WhackSCORE"), 25);
    EXPECT_EQ(game->resets, resets + 1);
    EXPECT_EQ(digits(game, MinigameFrame::kTagScoreDigits), 25) << "the score stays until OK";
    wait(7);  // the bar follows at 15 percent a second
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ProgressBar*>(game->childByTag(MinigameFrame::kTagHpBar))->percentage(), 0);

    tap(centreOf(game->getOkItem()));
    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(label(), "");
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_FLOAT_EQ(game->getHp(), 100);
    EXPECT_EQ(digits(game, MinigameFrame::kTagBestDigits), 25);
    EXPECT_EQ(digits(game, MinigameFrame::kTagLevelDigits), 1);
    EXPECT_TRUE(game->getLevelSelectItem()->enabled());
    EXPECT_EQ(game->plays, 2) << "play restarts at once after OK";
    EXPECT_EQ(game->getSavedLevel(), 4);
}

TEST_F(Frame, AStepOfEarlierPlayIsDroppedByAGameOverARestartAndALevelChoice) {
    ASSERT_TRUE(start());
    StandIn* game = enter(3);
    int fired = 0;
    game->playLater(1, [&] { ++fired; });
    game->changeHp(-100, 15);
    wait(0.5f);
    tap(centreOf(game->getOkItem()));
    game->playLater(1, [&] { ++fired; });
    game->GameRestart();
    game->playLater(1, [&] { ++fired; });
    tap(centreOf(game->getLevelSelectItem()));
    tap(centreOf(game->getLevelSelectItem()));
    wait(1.5f);
    EXPECT_EQ(fired, 0);
    game->playLater(0.5f, [&] { ++fired; });
    wait(0.7f);
    EXPECT_EQ(fired, 1) << "a step of the current round still runs";
}

TEST_F(Frame, PlayStillBeginsWhenThePlayerTapsOrChoosesALevelWhileTheBarFills) {
    ASSERT_TRUE(start());
    engine::Director::shared().replaceScene(MinigameFrame::sceneOf<StandIn>());
    wait(0.2f);
    StandIn* game = screen<StandIn>();
    ASSERT_NE(game, nullptr);
    // An early miss moves the bar, and the panel is opened and closed at once.
    game->changeHp(-5, 15);
    tap(centreOf(game->getLevelSelectItem()));
    tap(centreOf(game->getLevelSelectItem()));
    EXPECT_EQ(game->plays, 0);
    wait(1.2f);
    EXPECT_EQ(game->plays, 1);
    wait(1);
    EXPECT_EQ(game->plays, 1);
}

TEST_F(Frame, TheSliderPicksALevelAndClosingThePanelStartsItWithScoreZero) {
    ASSERT_TRUE(start());
    StandIn* game = enter(7, 3);
    game->score(40);
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    EXPECT_FALSE(game->isSpawning());
    engine::Node* tip = game->childByTag(MinigameFrame::kTagTip);
    ASSERT_TRUE(tip->visible());
    // Dragged to the top, the tip stops at level 8: seven levels are completed.
    const engine::Vec2 from = centreOf(tip);
    drag(from, {{from.x, from.y + 100}, {from.x, 1100}});
    EXPECT_EQ(game->getSelectedLevel(), 8);
    EXPECT_EQ(digits(game, MinigameFrame::kTagLevelDigits), 8);
    EXPECT_EQ(game->getMarksLit(), 2);
    // Then down to level 5, and a tap outside the pad starts it.
    drag(centreOf(tip), {{from.x, 239}});
    EXPECT_EQ(game->getSelectedLevel(), 5);
    const int touches = game->playTouches;
    tap(engine::Vec2{500, 600});
    EXPECT_FALSE(game->levelPanelOpen());
    EXPECT_TRUE(game->isSpawning());
    EXPECT_EQ(game->getLevel(), 5);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(digits(game, MinigameFrame::kTagScoreDigits), 0);
    EXPECT_EQ(digits(game, MinigameFrame::kTagBestDigits), 40);
    EXPECT_EQ(game->readyPoses, 1);
    EXPECT_EQ(game->playTouches, touches + 1);
    EXPECT_EQ(engine::store::getInt("WhackLEVEL"), 7) << "choosing a level writes nothing";
}

TEST_F(Frame, TheSwitchesAnswerOnTheirIconsPlaceShownOrNotAndNeverReachPlay) {
    ASSERT_TRUE(start());
    StandIn* game = enter();
    const int touches = game->playTouches;
    const engine::Vec2 music = centreOf(game->getMusicOnPicture());
    tap(music);
    EXPECT_FALSE(game->getMusicOnPicture()->visible());
    tap(music);
    EXPECT_TRUE(game->getMusicOnPicture()->visible());
    EXPECT_TRUE(played("minigame_common/sound/ReggaeBGM.mp3")) << "the game's own music starts again";
    tap(centreOf(game->getSoundOnPicture()));
    EXPECT_FALSE(game->getSoundOnPicture()->visible());
    tap(centreOf(game->getSoundOnPicture()));
    EXPECT_TRUE(game->getSoundOnPicture()->visible());
    EXPECT_EQ(game->playTouches, touches);

    // Pause holds the game's steps; play lets them go on.
    int fired = 0;
    game->playLater(0.5f, [&] { ++fired; });
    tap(centreOf(game->getPausePicture()));
    EXPECT_TRUE(game->isPaused());
    wait(1);
    EXPECT_EQ(fired, 0);
    tap(centreOf(game->getPlayPicture()));
    EXPECT_FALSE(game->isPaused());
    wait(0.7f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(game->playTouches, touches);

    // With the level panel open, the pause button pauses and also closes the panel.
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    tap(centreOf(game->getPausePicture()));
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(game->levelPanelOpen());
}

// A game with no music of its own and pads of its own, which adds to the pause and the level panel.
class Quiet : public StandIn {
public:
    Quiet() : StandIn(quietSetup()) {}
    static MinigameSetup quietSetup() {
        MinigameSetup setup = setupOf();
        setup.music.clear();
        setup.hud.scorePadPicture = "zumihero/Score_pad.png";
        setup.hud.levelPadPicture = "zumihero/Level_pad.png";
        setup.hud.levelPanelPicture = "zumihero/LevelSel_pad.png";
        return setup;
    }
    int pauses = 0, resumes = 0, panelOpenings = 0;
    void pauseGame() override { ++pauses, MinigameFrame::pauseGame(); }
    void resumeGame() override { ++resumes, MinigameFrame::resumeGame(); }
    void openLevelPanel() override { ++panelOpenings, MinigameFrame::openLevelPanel(); }
};

TEST_F(Frame, AGameMayGoWithoutMusicShowItsOwnPadsAndAddToPauseAndPanel) {
    ASSERT_TRUE(start({640, 1136}, 10, false));
    engine::Director::shared().replaceScene(
        engine::tiledFade(1, MinigameFrame::sceneOf<Quiet>(), engine::Corner::BottomLeft));
    wait(2.2f);
    EXPECT_FALSE(played("minigame_common/sound/ReggaeBGM.mp3"));
    auto* game = screen<Quiet>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(shows("zumihero/Score_pad.png"));
    EXPECT_TRUE(shows("zumihero/Level_pad.png"));
    EXPECT_FALSE(shows("minigame_common/gameInfo/Score_pad.png"));
    tap(centreOf(game->getPausePicture()));
    tap(centreOf(game->getPlayPicture()));
    EXPECT_EQ(game->pauses, 1);
    EXPECT_EQ(game->resumes, 1);
    tap(centreOf(game->getLevelSelectItem()));
    EXPECT_EQ(game->panelOpenings, 1);
    EXPECT_TRUE(shows("zumihero/LevelSel_pad.png"));
    EXPECT_EQ(game->getTip(), game->childByTag(MinigameFrame::kTagTip));
    EXPECT_TRUE(game->getMusicOffPicture() && game->getSoundOffPicture());
}

TEST_F(Frame, AGameMayRaiseItsPanelGoWithoutPauseShowItsOwnOkAndPlayAgainAfterItsEnd) {
    ASSERT_TRUE(start({640, 1136}, 10, false));
    engine::store::setInt("WhackLEVEL", 7);
    engine::Director::shared().replaceScene(
        engine::tiledFade(1, MinigameFrame::sceneOf<Raised>(), engine::Corner::BottomLeft));
    wait(2.2f);
    auto* game = screen<Raised>();
    ASSERT_NE(game, nullptr);
    // No pause button: a touch where it would stand goes to play.
    EXPECT_EQ(game->getPausePicture(), nullptr);
    EXPECT_EQ(game->getPlayPicture(), nullptr);
    EXPECT_FALSE(shows("minigame_common/button/pause.png"));
    const int touches = game->playTouches;
    tap(game->fromTop(50, 250));
    EXPECT_EQ(game->playTouches, touches + 1);

    // The panel's tip opens at the level played, raised; the slider counts its steps from the raised foot.
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    engine::Node* tip = game->getTip();
    EXPECT_NEAR(centreOf(tip).y, 160 + 79 + 3 * 79 / 5.f + Raised::kRaise, 0.5f) << "level 8, raised";
    const engine::Vec2 from = centreOf(tip);
    drag(from, {{from.x, 239 + Raised::kRaise}});
    EXPECT_EQ(game->getSelectedLevel(), 5);
    EXPECT_NEAR(centreOf(tip).y, 239 + Raised::kRaise, 0.5f);
    drag(centreOf(tip), {{from.x, 170}});
    EXPECT_EQ(game->getSelectedLevel(), 1) << "below the raised foot is level 1";
    EXPECT_NEAR(centreOf(tip).y, 160 + Raised::kRaise, 0.5f);
    tap(engine::Vec2{500, 600});
    ASSERT_FALSE(game->levelPanelOpen());

    // The OK button shows the game's own picture while pressed.
    auto* ok = dynamic_cast<engine::SpriteItem*>(game->getOkItem());
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->pressedLook(), nullptr);
    EXPECT_EQ(ok->pressedLook()->info().picture, "doveriri/btn_ok.png");
    EXPECT_NE(ok->normalLook()->info().picture, "doveriri/btn_ok.png");

    // Completed, the game ends; played again from its own screen, the cloud goes and the level button is back.
    game->advanceLevel();
    EXPECT_FALSE(shows("minigame_common/gameInfo/leveltip_text.png")) << "a game may go without the level-up picture";
    while (game->getLevel() < 20) game->advanceLevel();
    game->advanceLevel();
    ASSERT_TRUE(game->isComplete());
    EXPECT_FALSE(game->getLevelSelectItem()->enabled());
    game->playAgain();
    EXPECT_FALSE(game->isComplete());
    EXPECT_FALSE(game->getCloud()->visible());
    EXPECT_FALSE(game->getCompletePad()->visible());
    EXPECT_TRUE(game->getLevelSelectItem()->enabled());
    game->showGameOver();
    EXPECT_TRUE(game->isGameOver()) << "a game played again can end again";
}

TEST_F(Frame, AGameForADeviceOnItsSideTurnsInAWideWindowAndTakesTouchesWhereTheyLand) {
    ASSERT_TRUE(start({1136, 640}, 10, false));
    engine::Director::shared().replaceScene(
        engine::tiledFade(1, MinigameFrame::sceneOf<Sideways>(), engine::Corner::BottomLeft));
    wait(2.2f);
    auto* game = screen<Sideways>();
    ASSERT_NE(game, nullptr);
    // Laid out in the window stood upright: 640 by 1136, the tall layout, turned a quarter clockwise.
    EXPECT_TRUE(game->isTallLayout());
    EXPECT_NEAR(game->at(640, 1136).x, 640, 0.01f);
    EXPECT_NEAR(game->toWorldSpace({0, 0}).y, 640, 0.01f) << "its foot is the window's left edge";
    EXPECT_NEAR(game->toWorldSpace({0, 0}).x, 0, 0.01f);
    EXPECT_NEAR(game->toWorldSpace({640, 1136}).x, 1136, 0.01f);
    EXPECT_NEAR(game->toWorldSpace({640, 1136}).y, 0, 0.01f);
    const int touches = game->playTouches;
    tap(engine::Vec2{500, 200});
    EXPECT_EQ(game->playTouches, touches + 1);
    EXPECT_NEAR(game->touched().x, 440, 0.01f);
    EXPECT_NEAR(game->touched().y, 500, 0.01f);
    // The back button answers where it shows.
    tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(Frame, AnAchievementPaysAtOnceShowsOnTheFirstBackAndTheNextBackGoesHome) {
    ASSERT_TRUE(start());
    StandIn* game = enter();
    Pet* pet = GameApplication::sharedInstance()->getPet();
    const AchievementItem item = AchievementManager::sharedInstance()->achievementWithId(23001);
    ASSERT_GT(item.reward, 0);
    const float coins = pet->getCoins();
    game->report = {23001};
    game->submitNewAchievement();
    EXPECT_FLOAT_EQ(pet->getCoins(), coins + float(item.reward));
    EXPECT_EQ(pet->getCurrentTitle(), item.title);
    EXPECT_EQ(game->getPendingAchievements(), std::vector<int>{23001});
    game->report = {23001};
    game->submitNewAchievement();
    EXPECT_FLOAT_EQ(pet->getCoins(), coins + float(item.reward)) << "paid once while it waits to be shown";

    tap(centreOf(game->getBackItem()));
    EXPECT_EQ(screen<StandIn>(), game) << "the first back shows the popup and stays";
    EXPECT_TRUE(game->getPendingAchievements().empty());
    EXPECT_TRUE(AchievementManager::sharedInstance()->isAcvievementReceived(item));

    // Even with the whole director held, the way home arrives running.
    engine::Director::shared().pause();
    tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_NE(screen<MainScreen>(), nullptr);
    EXPECT_EQ(screen<StandIn>(), nullptr);
}

TEST_F(Frame, AGameCanHoldTheWholeDirectorAndKeepItsAchievementsForTheOkAfterAGameOver) {
    ASSERT_TRUE(start());
    engine::Director& director = engine::Director::shared();
    director.replaceScene(engine::tiledFade(1, MinigameFrame::sceneOf<Holding>(), engine::Corner::BottomLeft));
    wait(2.2f);
    auto* game = screen<Holding>();
    ASSERT_NE(game, nullptr);

    tap(centreOf(game->getPausePicture()));
    EXPECT_TRUE(director.paused());
    // Paused by its button, the game stays held when the level panel closes.
    tap(centreOf(game->getLevelSelectItem()));
    tap(centreOf(game->getLevelSelectItem()));
    EXPECT_TRUE(director.paused());
    tap(centreOf(game->getPlayPicture()));
    EXPECT_FALSE(director.paused());
    tap(centreOf(game->getLevelSelectItem()));
    EXPECT_TRUE(director.paused());
    tap(centreOf(game->getLevelSelectItem()));
    EXPECT_FALSE(director.paused());

    // A level advance keeps the achievement waiting; the OK after a game over shows it.
    game->report = {23001};
    game->advanceLevel();
    EXPECT_EQ(game->getPendingAchievements(), std::vector<int>{23001});
    game->changeHp(-100, 15);
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(game->getPendingAchievements(), std::vector<int>{23001});
    wait(0.5f);
    tap(centreOf(game->getOkItem()));
    EXPECT_TRUE(game->getPendingAchievements().empty());

    // Another waiting achievement does not hold the way home.
    game->report = {23002};
    game->submitNewAchievement();
    ASSERT_FALSE(game->getPendingAchievements().empty());
    tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_EQ(screen<Holding>(), nullptr);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

// Each game reports under its own number, so the fifth level it reaches is its own first step, paid at once
// and received once its popup shows.
TEST_F(Frame, EachGameReachesItsOwnFirstLevelStep) {
    ASSERT_TRUE(start());
    struct Game {
        const char* name;
        engine::Scene* (*scene)();
        int number;
    };
    const Game games[] = {
        {"whack-a-mouse", &CCatchMouseGameScene::scene, 0}, {"fish catching", &ZumiFishGameScene::scene, 1},
        {"climbing", &CZumiClimbGameScene::scene, 2},       {"hero", &CZumiHeroGameScene::scene, 4},
        {"piano", &CZumiPianoGameScene::scene, 5},          {"word game", &CDoveRiriGameScene::scene, 6},
    };
    AchievementManager* manager = AchievementManager::sharedInstance();
    Pet* pet = GameApplication::sharedInstance()->getPet();
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        engine::Director::shared().replaceScene(g.scene());
        wait(2.2f);
        auto* game = screen<MinigameFrame>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->setup().number, g.number);
        const AchievementItem item = manager->achievementWithId(23001 + g.number * 10);
        ASSERT_GT(item.id, 0);
        ASSERT_FALSE(manager->isAcvievementReceived(item));
        const float coins = pet->getCoins();
        while (game->getLevel() < 5 && !game->isComplete()) game->advanceLevel();
        const auto& pending = game->getPendingAchievements();
        EXPECT_NE(std::find(pending.begin(), pending.end(), item.id), pending.end());
        EXPECT_GE(pet->getCoins(), coins + float(item.reward));
        game->showPendingAchievements();
        EXPECT_TRUE(manager->isAcvievementReceived(item));
    }
}

}  // namespace
