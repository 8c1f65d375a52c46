// The piano game played as a player plays it, on a window held sideways: melodies repeated round by round, a
// wrong key, a countdown that runs out, the free piano, the level panel, level 20 and the way home; and every
// shipped melody held to its limits.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/GameApplication.h"
#include "app/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/piano/CZumiPianoGameScene.h"
#include "pet/Pet.h"
#include "support/MinigameDrive.h"

namespace {

class Piano : public support::MinigameDrive {
protected:
    CZumiPianoGameScene* enter() {
        tap("actions.png");
        wait(0.6f);
        if (!tap("games0001.png")) return nullptr;
        wait(1);
        if (!tap("piano.png")) return nullptr;
        wait(1.2f);
        return screen<CZumiPianoGameScene>();
    }
    // A node's box on the window, however the layer is turned.
    static engine::Rect onWindow(engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (engine::Vec2 corner : {box.origin, engine::Vec2{box.maxX(), box.minY()},
                                    engine::Vec2{box.minX(), box.maxY()}, engine::Vec2{box.maxX(), box.maxY()}}) {
            const engine::Vec2 p = node->parent()->toWorldSpace(corner);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
    // Waits for the player's turn, then taps the round's notes back.
    bool playRound(CZumiPianoGameScene* game) {
        for (int i = 0; i < 600 && (game->isInputLocked() || game->listenShown() || game->getPlayerIndex() != 0 ||
                                    game->getRoundLength() < game->getDemoLength());
             ++i)
            wait(0.05f);
        if (game->listenShown() || game->isInputLocked()) return false;
        closePopups();
        const int notes = game->getRoundLength();
        for (int i = 0; i < notes; ++i) {
            tap(game->toWorldSpace(game->keyPosition(game->getMelody()[std::size_t(i)].tone - 1)));
            wait(0.05f);
        }
        return game->getPlayerIndex() == notes;
    }
    // A level file of our own, found before the shipped ones.
    void ownLevel(int level, const std::string& text) {
        const std::string own = dir / "own";
        std::filesystem::create_directories(own);
        std::ofstream(own + "/ZumiPiano_Level" + std::to_string(level) + ".txt") << text;
        const auto root = std::filesystem::path(engine::files::fullPath("x")).parent_path();
        engine::files::setSearchPaths({std::filesystem::relative(own, root).string(), "graph/hd"});
    }
    void TearDown() override { engine::files::setSearchPaths({"graph/hd"}); }
};

TEST_F(Piano, RoundsGrowByANoteAndAWrongKeyCostsASecondAndAStep) {
    ASSERT_TRUE(start({640, 1136}, 45));
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_FALSE(GameApplication::sharedInstance()->getShouldResumeBackgroundMusic());
    // The first demo plays one note, the listen sign showing; taps meanwhile are ignored.
    wait(0.3f);
    tap(game->keyPosition(0));
    EXPECT_EQ(game->getScore(), 0);
    ASSERT_TRUE(playRound(game));
    EXPECT_EQ(game->getScore(), 10);
    wait(1.5f);
    EXPECT_EQ(game->getDemoLength(), 2);
    EXPECT_EQ(game->getCountdown(), 7);
    ASSERT_TRUE(playRound(game));
    EXPECT_EQ(game->getScore(), 10 + 20);

    // Round three: a wrong key first.
    wait(1.5f);
    for (int i = 0; i < 400 && (game->listenShown() || game->getRoundLength() < 3); ++i) wait(0.05f);
    const int wrong = game->getMelody()[0].tone == 1 ? 1 : 0;
    const float hp = game->getHp();
    const int countdown = game->getCountdown();
    tap(game->keyPosition(wrong));
    EXPECT_TRUE(played("minigame_common/sound/MouseMiss.mp3"));
    EXPECT_EQ(game->getCountdown(), countdown - 1);
    EXPECT_NEAR(game->getHp(), hp - 100.f / 8, 1e-3);
    EXPECT_EQ(game->getScore(), 30);
}

TEST_F(Piano, ACountdownThatRunsOutEndsTheGameAndOkStartsAgain) {
    ASSERT_TRUE(start({640, 1136}, 45));
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playRound(game));
    // Round two counts down from 7 and, with single-precision steps, ends at the eighth second.
    for (int i = 0; i < 400 && !game->isGameOver(); ++i) wait(0.1f);
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(label(game), "Game  Over");
    EXPECT_EQ(game->getCountdown(), -1);
    EXPECT_EQ(game->getScore(), 10) << "the score stays on show";
    EXPECT_EQ(engine::store::getInt("PianoSCORE"), 10);
    closePopups();
    tap(centreOf(game->getOkItem()));
    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getLevel(), 1);
    ASSERT_TRUE(playRound(game));
}

TEST_F(Piano, ExtraTapsThatEndTheGameAfterARoundLeaveNoNextRoundUnderThePopup) {
    ASSERT_TRUE(start({640, 1136}, 45));
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playRound(game));
    // Each extra tap is a step of 100 / 6: seven of them end the game in the wait before the next round.
    for (int i = 0; i < 8; ++i) tap(game->keyPosition(0));
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(game->getHp(), 0);
    wait(1.5f);
    EXPECT_EQ(game->getHp(), 0) << "the next round does not refill HP under the popup";
    EXPECT_FALSE(game->getLevelSelectItem()->enabled());
    EXPECT_FALSE(game->listenShown());
    EXPECT_EQ(label(game), "Game  Over");
}

TEST_F(Piano, TheFreePianoOnlySingsAndLeavingItStartsLevelOne) {
    ASSERT_TRUE(start({640, 1136}, 45));
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playRound(game));
    wait(1.5f);
    // Refused while the listen sign shows.
    for (int i = 0; i < 100 && !game->listenShown(); ++i) wait(0.02f);
    ASSERT_TRUE(game->listenShown());
    tap(centreOf(game->getPianoIconOff()));
    EXPECT_FALSE(game->pianoMode());
    for (int i = 0; i < 400 && game->listenShown(); ++i) wait(0.05f);
    tap(centreOf(game->getPianoIconOff()));
    ASSERT_TRUE(game->pianoMode());
    EXPECT_EQ(game->getLevel(), 0);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->childByTag(CZumiPianoGameScene::kTagTitle), nullptr);
    tap(game->keyPosition(3));
    EXPECT_TRUE(played("zumipiano/tones/4L.mp3"));
    // A key sounds as the finger lands, even when the finger slides on before it lifts.
    const engine::Vec2 key = game->keyPosition(2);
    drag(key, {{key.x + 4, key.y}, {key.x + 8, key.y}});
    EXPECT_TRUE(played("zumipiano/tones/3L.mp3"));
    const float hp = game->getHp();
    wait(3);
    EXPECT_EQ(game->getHp(), hp) << "no countdown runs";
    tap(centreOf(game->getLevelSelectItem()));
    EXPECT_FALSE(game->levelPanelOpen());
    tap(centreOf(game->getPianoIcon()));
    EXPECT_FALSE(game->pianoMode());
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_NE(game->childByTag(CZumiPianoGameScene::kTagTitle), nullptr);
    ASSERT_TRUE(playRound(game));
}

TEST_F(Piano, TheLevelPanelHoldsTheDirectorAndKeepsTheScore) {
    ASSERT_TRUE(start({640, 1136}, 45));
    engine::store::setInt("PianoLEVEL", 3);
    // With the music off, leaving must still let the application resume its music later.
    Settings::sharedSettings()->setAudioOn(false);
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 4);
    ASSERT_TRUE(playRound(game));
    const int scored = game->getScore();
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    EXPECT_TRUE(engine::Director::shared().paused());
    // On the tall screen the panel stands 86 points higher: the tip marks level 4 there.
    EXPECT_NEAR(game->getTip()->position().y, 160 + 3 * 79 / 4.f + 86, 0.01);
    // A drag to the bottom of the slider chooses level 1; a touch outside the pad closes the panel there.
    const engine::Vec2 tip = centreOf(game->getTip());
    drag(tip, {{tip.x, tip.y - 100}, {tip.x, 0}});
    EXPECT_EQ(game->getSelectedLevel(), 1);
    // The pause button's place holds the hidden play picture: a touch there is not outside, and pauses nothing.
    tap(centreOf(game->getPausePicture()));
    EXPECT_TRUE(game->levelPanelOpen());
    EXPECT_FALSE(game->isPaused());
    tap(engine::Vec2{400, 600});
    EXPECT_FALSE(game->levelPanelOpen());
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(game->getScore(), scored);

    // The back key with the panel open goes home, with the director running.
    for (int i = 0; i < 400 && game->listenShown(); ++i) wait(0.05f);
    wait(0.5f);
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(engine::Director::shared().paused());
    run("back");
    wait(1.5f);
    // Achievements still to show hold the first press; the next one leaves.
    if (screen<CZumiPianoGameScene>()) {
        closePopups();
        run("back");
        wait(1.5f);
    }
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_NE(screen<MainScreen>(), nullptr);
    EXPECT_TRUE(GameApplication::sharedInstance()->getShouldResumeBackgroundMusic());
}

TEST_F(Piano, LevelTwentyRepeatedCompletesTheGameForGood) {
    ASSERT_TRUE(start({640, 1136}, 45));
    engine::store::setInt("PianoLEVEL", 19);
    ownLevel(20, "0.3-2L\n0.8-6S");
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 20);
    ASSERT_EQ(game->getMelody().size(), 2u);
    Pet* pet = GameApplication::sharedInstance()->getPet();
    const float xp = pet->getXP(), playful = pet->getPlayful();
    const bool noPetLevelUp = xp + 160 < 20 * float(pet->getLevel()) + 100;
    ASSERT_TRUE(playRound(game));
    wait(1.5f);
    ASSERT_TRUE(playRound(game));
    const int taps = 200 * 3;  // 10 x 20 a right key, three of them
    const int left = game->getCountdown();
    wait(1.3f);
    closePopups();
    ASSERT_TRUE(game->isComplete());
    EXPECT_EQ(label(game), "Game  complete!");
    // The words stand in the middle of their card.
    {
        const engine::Rect card = game->getCompletePad()->boundingBox();
        const engine::Vec2 words = game->childByTag(MinigameFrame::kTagLabel)->position();
        EXPECT_TRUE(game->getCompletePad()->visible());
        EXPECT_LT(std::hypot(words.x - card.midX(), words.y - card.midY()),
                  std::min(card.size.width, card.size.height) / 4);
    }
    EXPECT_EQ(game->getLevel(), 20);
    EXPECT_EQ(engine::store::getInt("PianoLEVEL"), 20);
    EXPECT_EQ(game->getScore(), taps + 3 * left + 30);
    EXPECT_EQ(engine::store::getInt("PianoSCORE"), game->getScore());
    // Each round of the two-note melody pays (20 x 20 x 2 / 2) / 5 = 80 experience; the last level no playfulness.
    if (noPetLevelUp) {
        EXPECT_FLOAT_EQ(pet->getXP(), xp + 160);
    }
    EXPECT_FLOAT_EQ(pet->getPlayful(), playful);
    wait(3);
    EXPECT_TRUE(game->isComplete());
    EXPECT_FALSE(game->listenShown()) << "no demo starts under the cloud";
    tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(Piano, AMelodyRepeatedPaysItsBonusAndTheNextLevelStartsTwoSecondsLater) {
    ASSERT_TRUE(start({640, 1136}, 45));
    ownLevel(1, "0.3-4S");
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getLevel(), 1);
    Pet* pet = GameApplication::sharedInstance()->getPet();
    const float xp = pet->getXP(), playful = pet->getPlayful();
    ASSERT_TRUE(playRound(game));
    const int left = game->getCountdown();
    wait(1.3f);
    // 10 for the key, three points a second left and 30; the first levels pay 2 at a melody's end.
    EXPECT_EQ(game->getLevel(), 2);
    EXPECT_EQ(game->getScore(), 10 + 3 * left + 30);
    EXPECT_EQ(engine::store::getInt("PianoLEVEL"), 1);
    EXPECT_EQ(engine::store::getInt("PianoSCORE"), game->getScore());
    EXPECT_FLOAT_EQ(pet->getXP(), xp + 2);
    EXPECT_FLOAT_EQ(pet->getPlayful(), std::max(playful - 4, 0.f));
    EXPECT_EQ(game->getCountdown(), 0);
    wait(2.1f);
    EXPECT_EQ(game->getCountdown(), 6) << "level 2 starts with a round of one note";
    EXPECT_EQ(game->getScore(), 10 + 3 * left + 30) << "the score goes on";
}

class PianoSizes : public Piano, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(PianoSizes, TheSoundButtonAndTheTitleKeepClearOfTheHudAndEveryButtonStaysOnScreen) {
    {
        const engine::Size size = GetParam();
        ASSERT_TRUE(start(size, 45));
        CZumiPianoGameScene* game = enter();
        ASSERT_NE(game, nullptr) << size.width << "x" << size.height;
        engine::Node* pad = nullptr;
        engine::Node* bestPad = nullptr;
        for (engine::Node* child : game->children()) {
            if (child->info().picture == "minigame_common/gameInfo/Level_pad.png") pad = child;
            if (child->info().picture == "minigame_common/gameInfo/Score_pad.png" &&
                (!bestPad || child->position().y < bestPad->position().y))
                bestPad = child;
        }
        ASSERT_TRUE(pad && bestPad);
        engine::Sprite* sound = game->getSoundOnPicture();
        const engine::Rect box = sound->boundingBox();
        EXPECT_FALSE(box.intersects(pad->boundingBox())) << size.width << "x" << size.height;
        // It grows with the window as the pause button does.
        engine::Sprite* pause = game->getPausePicture();
        EXPECT_NEAR(onWindow(sound).size.width / onWindow(pause).size.width,
                    sound->contentSize().height / pause->contentSize().height, 0.01)
            << size.width << "x" << size.height;
        // The song title lies between the level button and the best score, over neither.
        const engine::Rect title = onWindow(game->childByTag(CZumiPianoGameScene::kTagTitle));
        EXPECT_FALSE(title.intersects(onWindow(game->getLevelSelectItem()))) << size.width << "x" << size.height;
        EXPECT_FALSE(title.intersects(onWindow(bestPad))) << size.width << "x" << size.height;
        const engine::Rect padBox = pad->boundingBox();
        for (int k = 0; k < 10; ++k)
            if (engine::Node* digit = game->childByTag(MinigameFrame::kTagLevelDigits + k)) {
                const engine::Rect d = digit->boundingBox();
                EXPECT_FALSE(box.intersects(d)) << size.width << "x" << size.height;
                EXPECT_TRUE(padBox.contains(d.origin) && padBox.contains({d.maxX(), d.maxY()}))
                    << "the level's digits stay on their pad at " << size.width << "x" << size.height;
            }
        const engine::Rect window{0, 0, size.width, size.height};
        for (engine::Node* button :
             {static_cast<engine::Node*>(sound), static_cast<engine::Node*>(game->getPausePicture()),
              static_cast<engine::Node*>(game->getPianoIconOff()), game->childByTag(CZumiPianoGameScene::kTagTitle)}) {
            const engine::Rect b = onWindow(button);
            EXPECT_TRUE(window.contains(b.origin) && window.contains({b.maxX(), b.maxY()}))
                << button->info().picture << " at " << size.width << "x" << size.height;
        }
        // It still switches the sound.
        tap(centreOf(sound));
        EXPECT_FALSE(Settings::sharedSettings()->isSFXOn());
        tap(centreOf(game->getSoundOffPicture()));
        EXPECT_TRUE(Settings::sharedSettings()->isSFXOn());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PianoSizes,
                         ::testing::Values(engine::Size{640, 1136}, engine::Size{640, 960}, engine::Size{768, 1024},
                                           engine::Size{1080, 1920}, engine::Size{1136, 640}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

// An achievement popup reads the way the turned game does, stays inside the window and closes by its button,
// whether the window stands upright or lies wide.
class PianoPopups : public PianoSizes {};

TEST_P(PianoPopups, AnAchievementPopupTurnsWithTheGame) {
    const engine::Size size = GetParam();
    // The achievements are the process's: each window starts from none received.
    AchievementModel::discardInstance();
    AchievementManager::discardInstance();
    ASSERT_TRUE(start(size, 45));
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    while (game->getLevel() < 5) game->advanceLevel();
    ASSERT_FALSE(game->getPendingAchievements().empty());
    game->showPendingAchievements();
    wait(0.6f);
    const std::optional<engine::Rect> headline = box("New achievement"), ok = box("small_okbutton.png");
    ASSERT_TRUE(headline && ok);
    const engine::Rect title = onWindow(game->childByTag(CZumiPianoGameScene::kTagTitle));
    EXPECT_EQ(headline->size.width > headline->size.height, title.size.width > title.size.height)
        << "the headline runs along the title";
    const engine::Rect window{0, 0, size.width, size.height};
    for (const engine::Rect& r : {*headline, *ok})
        EXPECT_TRUE(window.contains(r.origin) && window.contains({r.maxX(), r.maxY()}));
    closePopups();
    EXPECT_FALSE(shows("small_okbutton.png"));
}

INSTANTIATE_TEST_SUITE_P(Windows, PianoPopups, ::testing::Values(engine::Size{640, 1136}, engine::Size{1136, 640}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST_F(Piano, InAWideWindowTheStageTurnsToReadUprightAndPlaysByTouch) {
    ASSERT_TRUE(start({1136, 640}, 45));
    CZumiPianoGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isTallLayout()) << "laid out in the window stood upright";
    // The first key stands low on the left, the last low on the right, the title across the top.
    const engine::Vec2 first = game->toWorldSpace(game->keyPosition(0)),
                       last = game->toWorldSpace(game->keyPosition(6));
    EXPECT_LT(first.x, 568);
    EXPECT_GT(last.x, 568);
    EXPECT_LT(first.y, 320);
    EXPECT_NEAR(first.y, last.y, 1);
    EXPECT_GT(onWindow(game->childByTag(CZumiPianoGameScene::kTagTitle)).minY(), 500);
    // A round played by touch, then the level panel by its button and closed by a touch beside it.
    ASSERT_TRUE(playRound(game));
    EXPECT_GT(game->getScore(), 0);
    for (int i = 0; i < 400 && game->listenShown(); ++i) wait(0.05f);
    wait(0.5f);
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    tap(engine::Vec2{800, 300});
    EXPECT_FALSE(game->levelPanelOpen());
}

TEST_F(Piano, EveryShippedMelodyKeepsToItsLimits) {
    ASSERT_TRUE(start({640, 1136}, 45));
    std::size_t before = 0;
    for (int level = 1; level <= 20; ++level) {
        const std::string name = piano::fileName(level);
        const auto text = engine::files::read(engine::files::fullPath(name));
        ASSERT_TRUE(text) << name;
        EXPECT_LE(text->size(), 499u) << name;
        EXPECT_NE(text->back(), '\n') << name << " ends with its last note";
        const auto notes = piano::parseMelody(*text);
        // Every line is a time, "-", one of the seven keys and L or S, and nothing else.
        static const std::regex line{"[0-9]+(\\.[0-9]+)?-[1-7][LS]"};
        std::istringstream lines(*text);
        for (std::string l; std::getline(lines, l);) EXPECT_TRUE(std::regex_match(l, line)) << name << ": " << l;
        EXPECT_EQ(notes.size(), std::size_t(std::count(text->begin(), text->end(), '\n') + 1)) << name;
        EXPECT_GT(notes.size(), before) << name << " is no longer than the level before";
        before = notes.size();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_GE(notes[i].length, 1) << name;
            if (i > 0) {
                EXPECT_GT(notes[i].time, notes[i - 1].time) << name << " note " << i;
            }
        }
    }
}

}  // namespace
