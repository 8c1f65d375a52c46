// The hero game played as a player would, on the real game without a window: heads on the melody's beat,
// taps on the rings, the combo, misses and escapes, a level's end, pause, the level panel, game over and OK,
// the completion of level 20 and the way home.
#include <cmath>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/hero/CZumiHeroGameScene.h"
#include "minigames/hero/HeroRules.h"
#include "support/MinigameDrive.h"

namespace {

using Hero = CZumiHeroGameScene;

class HeroGame : public support::MinigameDrive {
protected:
    // Enters the game with these records and lets the HP bar fill, so that the first level has started.
    Hero* enter(int savedLevel = 0, engine::Size size = {640, 1136}) {
        if (!startOnce(size)) return nullptr;
        engine::store::setInt("HeroLEVEL", savedLevel);
        engine::Director::shared().replaceScene(engine::tiledFade(1, Hero::scene(), engine::Corner::BottomLeft));
        wait(0.9f);
        // The melody starts as the HP bar is full, a second after the game came in.
        heard.clear();
        melodyStart = -1;
        for (int frame = 0; frame < 60 && melodyStart < 0; ++frame) wait(1.f / 60);
        return screen<Hero>();
    }
    Hero* game() const { return screen<Hero>(); }

    // Every wait's and tap's report is kept until the test clears it; the start of the melody is noted by the
    // clock.
    void afterStep() override {
        for (const json& line : said) {
            heard.push_back(line);
            if (line.contains("host") && line["host"] == "playZumiHeroMelody")
                melodyStart = engine::clock::nowPrecise();
        }
    }
    bool told(const std::string& method) const {
        for (const json& line : heard)
            if (line.contains("host") && line["host"] == method) return true;
        return false;
    }
    bool heardSound(const std::string& file) const {
        for (const json& line : heard)
            if (line.contains("sound") && line["sound"] == file) return true;
        return false;
    }

    std::vector<engine::Sprite*> heads(bool visibleOnly = true) const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : game()->children())
            if (child->tag() > Hero::kHeadTagBase && child->tag() <= Hero::kHeadTagBase + 5 &&
                (!visibleOnly || child->visible()))
                out.push_back(static_cast<engine::Sprite*>(child));
        return out;
    }
    static int laneOf(engine::Node* head) { return head->tag() - Hero::kHeadTagBase; }

    // Plays for up to `seconds`: waits for each head to reach its ring and taps the ring then, unless `taps`
    // is off. Stops early at a game over, the completion or a new level.
    void play(float seconds, bool taps = true) {
        Hero* hero = game();
        const int startLevel = hero->getLevel();
        const double until = engine::clock::nowPrecise() + seconds;
        while (engine::clock::nowPrecise() < until && !hero->isGameOver() && !hero->isComplete() &&
               hero->getLevel() == startLevel) {
            closePopups();
            double soonest = 0.25;
            engine::Sprite* next = nullptr;
            for (engine::Sprite* head : heads()) {
                const double arrives = (head->position().y - hero->hitPoint(laneOf(head)).y) / speed(hero);
                if (arrives > -0.02 && arrives < soonest) soonest = std::max(0.0, arrives), next = head;
            }
            const double left = until - engine::clock::nowPrecise();
            if (soonest > left) {
                wait(float(left));
                break;
            }
            if (soonest > 0.008) wait(float(soonest));
            if (next && taps && next->visible()) tap(hero->hitPoint(laneOf(next)));
            if (!next || !taps) wait(1.f / 60);
        }
    }
    // How fast the heads come down, in points a second.
    static double speed(Hero* hero) {
        const hero::Lanes& lanes = hero::lanes(hero->isTallLayout());
        const double fitY = engine::Director::shared().winSize().height / (hero->isTallLayout() ? 1136.0 : 960.0);
        return (lanes.start[0].y - lanes.hit[0].y) * fitY / hero::hitTime(hero->getLevel(), hero->isTallLayout());
    }
    // Closes the achievement popups that a level's end or a game over brought up, as a player would.
    void closePopups() { MinigameDrive::closePopups(20, 0.4f); }
    // Plays on, tapping every head, until the level changes or the game ends.
    void playLevel() { play(120); }

    // Watches each of the first heads cross its line, frame by frame, with a pause of three seconds after the
    // sixth and the game minimised for five after the ninth, and holds each crossing to the time of its note in
    // the melody, which was held as long.
    void crossOnTheNotes(engine::Size size) {
        Hero* hero = enter(0, size);
        ASSERT_NE(hero, nullptr);
        ASSERT_GE(melodyStart, 0);
        const std::vector<hero::Record> notes = hero->getLauncher().records();
        ASSERT_GT(notes.size(), 12u);
        std::map<engine::Node*, bool> crossed;
        std::vector<double> crossings;
        double paused = 0;
        while (crossings.size() < 12) {
            std::map<engine::Node*, float> before;
            for (engine::Sprite* head : heads(false)) before[head] = head->position().y;
            wait(1.f / 60);
            for (engine::Sprite* head : heads(false)) {
                const float y = head->position().y, line = hero->hitPoint(laneOf(head)).y;
                auto was = before.find(head);
                if (was != before.end() && was->second > line && y <= line && !crossed[head]) {
                    crossed[head] = true;
                    crossings.push_back(engine::clock::nowPrecise() - melodyStart - paused);
                }
            }
            if (crossings.size() == 9 && paused < 4) {
                // Minimised for five seconds: the melody is held, and so are the heads.
                run("background");
                EXPECT_FALSE(drive.melodies().playing());
                run("skip 5");
                run("foreground");
                EXPECT_TRUE(drive.melodies().playing());
                paused += 5;
            }
            if (crossings.size() == 6 && paused == 0) {
                heard.clear();
                tap(hero->getPausePicture()->position());
                EXPECT_TRUE(told("pauseZumiHeroMelody"));
                const double from = engine::clock::nowPrecise();
                wait(3);
                heard.clear();
                tap(hero->getPlayPicture()->position());
                EXPECT_TRUE(told("resumeZumiHeroMelody"));
                paused = engine::clock::nowPrecise() - from;
            }
        }
        for (std::size_t i = 0; i < crossings.size(); ++i)
            EXPECT_NEAR(crossings[i], notes[i].time, 0.15) << "head " << i;
    }

    double melodyStart = -1;
    std::vector<json> heard;
};

TEST_F(HeroGame, TheChooserOpensTheGameAtLevelOneWithItsFirstMelody) {
    ASSERT_TRUE(start());
    tap("actions.png");
    wait(0.8f);
    tap("games0001.png");
    wait(1.2f);
    heard.clear();
    ASSERT_TRUE(tap("hero.png"));
    wait(2.3f);
    Hero* hero = game();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getLevel(), 1);
    EXPECT_TRUE(told("playZumiHeroMelody"));
    EXPECT_TRUE(shows("zumihero/bg_big.png"));
    EXPECT_TRUE(shows("zumihero/cat heads ip5.png"));
    // The heads pass under the rings, and the HP bar stands over its follower, all under the end pad.
    auto z = [hero](int tag) { return hero->childByTag(tag)->z(); };
    EXPECT_LT(0, z(MinigameFrame::kTagHpFollower));
    EXPECT_LE(z(MinigameFrame::kTagHpFollower), z(MinigameFrame::kTagHpBar));
    EXPECT_LT(z(MinigameFrame::kTagHpBar), hero->getPopupPad()->z());
}

TEST_F(HeroGame, HeadsCrossTheLineOnTheirNotesEvenAcrossAPauseTall) {
    crossOnTheNotes({640, 1136});
}

TEST_F(HeroGame, HeadsCrossTheLineOnTheirNotesEvenAcrossAPauseShort) {
    crossOnTheNotes({640, 960});
}

TEST_F(HeroGame, TappingEveryHeadScoresCombosAndEndsTheLevelIntoTheNext) {
    Hero* hero = enter(0);
    ASSERT_NE(hero, nullptr);
    const double playfulBefore = hero->getPet()->getPlayful();
    play(30);
    ASSERT_FALSE(hero->isGameOver());
    EXPECT_FLOAT_EQ(hero->getHp(), 100);
    // Level 1 gives one point a hit; the first combo comes at the 19th hit, as the count starts at one.
    EXPECT_GE(hero->getScore(), 19 + 11);
    EXPECT_LT(hero->getPet()->getPlayful(), playfulBefore);
    heard.clear();
    playLevel();
    wait(0.1f);
    closePopups();
    wait(0.1f);
    EXPECT_EQ(hero->getLevel(), 2);
    EXPECT_EQ(engine::store::getInt("HeroLEVEL"), 1);
    EXPECT_TRUE(told("playZumiHeroMelody"));
    EXPECT_FLOAT_EQ(hero->getHp(), 100);
}

TEST_F(HeroGame, AMissAndAnEscapeEachCostFiveAndAGameOverWaitsForOk) {
    Hero* hero = enter(0);
    ASSERT_NE(hero, nullptr);
    heard.clear();
    tap(engine::Vec2{320, 600});  // the meadow: no head there
    EXPECT_TRUE(heardSound("minigame_common/sound/HeroMiss.mp3"));
    EXPECT_FLOAT_EQ(hero->getHp(), 95);
    EXPECT_EQ(hero->getHitsInRow(), 0);
    // The music icon is no head either: it costs 5 too, and mutes the melody as the finger lifts.
    tap(hero->getMusicOnPicture()->position());
    EXPECT_FLOAT_EQ(hero->getHp(), 90);
    EXPECT_TRUE(told("setZumiHeroMute"));
    EXPECT_TRUE(drive.melodies().muted());
    EXPECT_EQ(engine::store::getInt(Hero::kMusicKey, -1), 0);
    // Then the player watches: every head gets away.
    play(60, false);
    ASSERT_TRUE(hero->isGameOver());
    EXPECT_EQ(label(), "Game  Over");
    EXPECT_TRUE(told("stopZumiHeroMelody"));
    // Taps do nothing now, and heads still out leave without a cost.
    tap(hero->hitPoint(3));
    wait(3);
    EXPECT_FLOAT_EQ(hero->getHp(), 0);
    heard.clear();
    pressButton(hero->getOkItem());
    EXPECT_EQ(hero->getLevel(), 1);
    EXPECT_EQ(hero->getScore(), 0);
    EXPECT_FALSE(hero->isGameOver());
    EXPECT_TRUE(told("playZumiHeroMelody"));
}

TEST_F(HeroGame, ThePanelFreezesTheHeadsAndAChosenLevelStartsAfreshWithNoOldEndPending) {
    engine::store::setInt("HeroLEVEL", 0);
    Hero* hero = enter(6);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->getLevel(), 7);
    // Play the level to its last head, so that its end is due.
    while (!hero->levelEnding() && !hero->isGameOver()) play(2);
    ASSERT_TRUE(hero->levelEnding());
    pressButton(hero->getLevelSelectItem());
    EXPECT_TRUE(hero->levelPanelOpen());
    EXPECT_TRUE(engine::Director::shared().paused());
    heard.clear();
    tap(engine::Vec2{500, 600});  // outside the pad
    EXPECT_FALSE(hero->levelPanelOpen());
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_TRUE(told("playZumiHeroMelody"));
    EXPECT_EQ(hero->getScore(), 0);
    EXPECT_FLOAT_EQ(hero->getHp(), 100);
    // The old level's end never comes: the chosen level plays on.
    wait(4);
    EXPECT_EQ(hero->getLevel(), 7);
    EXPECT_FALSE(hero->levelEnding());
    EXPECT_GT(heads().size(), 0u);
}

TEST_F(HeroGame, LeavingWithThePanelOpenBringsTheHomeScreenUpRunning) {
    Hero* hero = enter(3);
    ASSERT_NE(hero, nullptr);
    pressButton(hero->getLevelSelectItem());
    ASSERT_TRUE(engine::Director::shared().paused());
    heard.clear();
    pressButton(hero->getBackItem());
    for (int tries = 0; tries < 3 && game(); ++tries) {
        closePopups();
        if (game()) pressButton(game()->getBackItem());
    }
    wait(1.5f);
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_NE(screen<MainScreen>(), nullptr);
    EXPECT_TRUE(told("stopZumiHeroMelody"));
}

// Entering paused the home's track; the way home leaves it paused in its place, for the fade to resume.
TEST_F(HeroGame, TheWayHomeLeavesTheHomesPausedTrackToTheFade) {
    Hero* hero = enter();
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(engine::audio::musicPlaying()) << "entering paused the home's track";
    hero->closeButtonHandle();
    ASSERT_NE(game(), nullptr) << "the fade has not begun";
    // A stopped track would not come back on resuming it.
    engine::audio::resumeMusic();
    EXPECT_EQ(engine::audio::playingMusic(), "POL-green-tea-long.mp3");
    engine::audio::pauseMusic();
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
    EXPECT_EQ(engine::audio::playingMusic(), "POL-green-tea-long.mp3");
}

TEST_F(HeroGame, CompletingLevelTwentyShowsTheCloudStopsTheMelodyAndTheBackButtonLeadsHome) {
    Hero* hero = enter(19);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->getLevel(), 20);
    heard.clear();
    playLevel();
    ASSERT_TRUE(hero->isComplete());
    EXPECT_EQ(label(), "Game  complete!");
    EXPECT_TRUE(hero->getCloud()->visible());
    // The words stand in the middle of their card.
    {
        const engine::Rect card = hero->getCompletePad()->boundingBox();
        const engine::Vec2 words = hero->childByTag(MinigameFrame::kTagLabel)->position();
        EXPECT_TRUE(hero->getCompletePad()->visible());
        EXPECT_LT(std::hypot(words.x - card.midX(), words.y - card.midY()),
                  std::min(card.size.width, card.size.height) / 4);
    }
    // Raised above the middle, the cloud still covers the field down to the bottom edge.
    const engine::Rect cover = hero->getCloud()->boundingBox();
    EXPECT_LE(cover.minY(), 0.f);
    EXPECT_GE(cover.maxY(), engine::Director::shared().winSize().height);
    EXPECT_TRUE(told("stopZumiHeroMelody"));
    EXPECT_EQ(engine::store::getInt("HeroLEVEL"), 20);
    EXPECT_GE(engine::store::getInt("HeroSCORE"), 140);
    wait(3);
    EXPECT_TRUE(heads().empty());
    // Achievements reached on the way show first; the next press leaves.
    pressButton(hero->getBackItem());
    for (int tries = 0; tries < 3 && game(); ++tries) {
        closePopups();
        if (game()) pressButton(game()->getBackItem());
    }
    wait(1.5f);
    EXPECT_EQ(game(), nullptr);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

}  // namespace
