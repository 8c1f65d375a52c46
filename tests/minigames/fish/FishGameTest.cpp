// Fish catching played on the real game without a window, touch by touch, as a player would: the paw goes
// where the fish are seen, and the test reads what the screen shows and what the game stored.
#include <algorithm>
#include <cmath>
#include <string>

#include "achievements/AchievementPopup.h"
#include "app/GameApplication.h"
#include "app/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/fish/FishRules.h"
#include "minigames/fish/ZumiFishGameScene.h"
#include "pet/Pet.h"
#include "support/MinigameDrive.h"
#include "ui/TouchTrail.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;
using namespace fishrules;

namespace {

constexpr float kFrame = 1 / 60.0f;

class FishGame : public support::MinigameDrive {
protected:
    ZumiFishGameScene* enter(int savedLevel = 0, int best = 0) {
        engine::store::setInt("FishLEVEL", savedLevel);
        engine::store::setInt("FishSCORE", best);
        engine::Director::shared().replaceScene(
            engine::tiledFade(1, ZumiFishGameScene::scene(), engine::Corner::BottomLeft));
        wait(2.2f);
        return game();
    }
    ZumiFishGameScene* game() const { return screen<ZumiFishGameScene>(); }

    void touch(const char* verb, int id, Vec2 p) {
        run(std::string(verb) + " " + std::to_string(id) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    void tapNode(Node* node) { tap(centreOf(node)); }

    // Where the paw's catching box stands for a strike at q: the paw hangs from the finger.
    Rect strikeBox(ZumiFishGameScene* g, Vec2 q) const {
        engine::Sprite* paw = g->getPaw();
        const engine::Size size = paw->contentSize();
        const float sx = 0.5f * g->pond().sx, sy = 0.5f * g->pond().sy;
        const Rect bounds{{q.x - paw->anchor().x * size.width * sx, q.y - paw->anchor().y * size.height * sy},
                          {size.width * sx, size.height * sy}};
        return pawBox(g->pond(), bounds);
    }
    // A point whose strike covers the centre of `box`.
    Vec2 strikeFor(ZumiFishGameScene* g, const Rect& box) const {
        const Rect atOrigin = strikeBox(g, {0, 0});
        return box.center() - atOrigin.center();
    }
    // Whether a strike at q would touch a shark or startle another fish.
    bool clear(ZumiFishGameScene* g, Vec2 q, Node* target) const {
        const Rect paw = strikeBox(g, q);
        for (Node* other : g->getFishLayer()->children()) {
            if (other == target || !other->visible()) continue;
            const int kind = kindOf(other->tag());
            const Rect box = other->boundingBox();
            if (isShark(kind) && paw.intersects(creatureBox(g->pond(), kind, box))) return false;
            if (!isShark(kind) && (paw.intersects(nearBox(g->pond(), box)) || paw.intersects(box))) return false;
        }
        return true;
    }
    // The first fish well inside the pond that a strike can reach alone, and where to strike it.
    Node* reachableFish(ZumiFishGameScene* g, Vec2& q) const {
        const auto& pond = g->pond();
        for (Node* fish : g->getFishLayer()->children()) {
            if (!fish->visible() || isShark(kindOf(fish->tag()))) continue;
            const Rect box = fish->boundingBox();
            if (box.minX() < 20 || box.maxX() > pond.w - 20) continue;
            const Vec2 at = strikeFor(g, creatureBox(pond, kindOf(fish->tag()), box));
            if (clear(g, at, fish)) {
                q = at;
                return fish;
            }
        }
        return nullptr;
    }
    // Waits for a fish that can be caught alone, puts a finger on it and lifts it a frame later.
    bool catchOne(ZumiFishGameScene* g) {
        for (int tries = 0; tries < 600; ++tries) {
            Vec2 q;
            if (reachableFish(g, q)) {
                const int hits = g->getHitsInLevel(), level = g->getLevel();
                touch("down", 1, q);
                wait(kFrame);
                run("up 1");
                wait(kFrame);
                if (g->getHitsInLevel() != hits || g->getLevel() != level || g->isComplete()) return true;
            }
            wait(kFrame);
        }
        ADD_FAILURE() << "no fish to catch: " << g->getCreaturesAlive() << " alive, hp " << g->getHp();
        return false;
    }
    // A touch on open water, away from every creature.
    Vec2 emptyWater(ZumiFishGameScene* g) const {
        for (float y = 350; y < 800; y += 40)
            for (float x = 160; x < 480; x += 40)
                if (clear(g, {x, y}, nullptr)) return {x, y};
        return {};
    }
    void emptySwipe(ZumiFishGameScene* g) {
        Vec2 q;
        for (int tries = 0; tries < 300 && (q = emptyWater(g)) == Vec2{}; ++tries) wait(kFrame);
        touch("down", 2, q);
        wait(kFrame);
        run("up 2");
        wait(kFrame);
    }
    // Closes the achievement popups that the game shows, by their OK buttons; how many there were.
    int closePopups(ZumiFishGameScene* g) {
        int closed = 0;
        wait(0.3f);
        for (int i = 0; i < 20; ++i) {
            AchievementPopup* popup = nullptr;
            for (Node* child : g->children())
                if (auto* p = dynamic_cast<AchievementPopup*>(child); p && p->isRunning()) popup = p;
            auto* ok = popup ? popup->getBackground()->childByTag(AchievementPopup::kOkTag) : nullptr;
            if (!ok) break;
            tap(ok->parent()->toWorldSpace(ok->boundingBox().center()));
            wait(0.5f);
            ++closed;
        }
        return closed;
    }
    static Pet* pet() { return GameApplication::sharedInstance()->getPet(); }
    static int hiddenCreatures(ZumiFishGameScene* g) {
        int hidden = 0;
        for (Node* creature : g->getFishLayer()->children()) hidden += creature->visible() ? 0 : 1;
        return hidden;
    }
    static int streaksOnScreen(ZumiFishGameScene* g) {
        int count = 0;
        for (Node* child : g->children()) count += dynamic_cast<TouchTrail*>(child) ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(FishGame, TheGameChooserOpensThePondAndTheEleventhCatchAdvancesTheLevel) {
    ASSERT_TRUE(start());
    engine::store::setInt("FishLEVEL", 0);
    engine::store::setInt("FishSCORE", 0);
    pet()->setPlayful(100);
    // The star button opens the actions, whose games button opens the chooser; the fish tile is the second.
    tap(Vec2{580, 60});
    wait(0.5f);
    ASSERT_TRUE(tap("games0001.png"));
    wait(1);
    tap(Vec2{256, 806});
    wait(3);
    ZumiFishGameScene* g = game();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getLevel(), 1);
    EXPECT_GT(g->getFishLayer()->children().size(), 0u);

    const float coins = pet()->getCoins(), xp = pet()->getXP();
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(catchOne(g)) << i;
        EXPECT_EQ(g->getScore(), 5 * i);
    }
    // The tenth catch of a level pays 2 coins and 2 experience; the eleventh advances instead.
    EXPECT_EQ(pet()->getCoins(), coins + 2);
    EXPECT_EQ(pet()->getXP(), xp + 2);
    ASSERT_TRUE(catchOne(g));
    EXPECT_EQ(g->getLevel(), 2);
    EXPECT_EQ(g->getScore(), 11 * 5 + 43);
    EXPECT_EQ(g->getHitsInLevel(), 0);
    EXPECT_EQ(pet()->getCoins(), coins + 2);
    EXPECT_EQ(engine::store::getInt("FishSCORE"), 98);
    EXPECT_EQ(engine::store::getInt("FishLEVEL"), 1);
    // Caught fish leave the pond; only the living swim in it.
    wait(0.3f);
    EXPECT_EQ(hiddenCreatures(g), 0);
    EXPECT_EQ(int(g->getFishLayer()->children().size()), g->getCreaturesAlive());
}

TEST_F(FishGame, AnEmptySwipeCostsFiveAndASharksBiteTwenty) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter(15);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getLevel(), 16);
    emptySwipe(g);
    EXPECT_FLOAT_EQ(g->getHp(), 95);

    // Wait for a shark well inside the pond and put the paw on its body.
    Node* shark = nullptr;
    for (int tries = 0; tries < 1200 && !shark; ++tries) {
        for (Node* c : g->getFishLayer()->children()) {
            const Rect box = creatureBox(g->pond(), kindOf(c->tag()), c->boundingBox());
            if (isShark(kindOf(c->tag())) && c->visible() && stateOf(c->tag()) == kSwimming && box.minX() > 40 &&
                box.maxX() < 600)
                shark = c;
        }
        if (!shark) wait(kFrame);
    }
    ASSERT_NE(shark, nullptr);
    const engine::Ref<Node> held(shark);
    const int sharks = g->getSharksAlive();
    const Vec2 q = strikeFor(g, creatureBox(g->pond(), kindOf(shark->tag()), shark->boundingBox()));
    touch("down", 1, q);
    wait(kFrame);
    EXPECT_FALSE(shark->visible());
    EXPECT_EQ(g->getSharksAlive(), sharks - 1);
    run("up 1");
    // The bite counts as a catch for the swipe, so its end costs nothing more.
    EXPECT_FLOAT_EQ(g->getHp(), 75);
    // A spent shark leaves the pond once its bite is over.
    wait(0.4f);
    EXPECT_EQ(held->parent(), nullptr);
}

TEST_F(FishGame, PauseHoldsThePondAndThePanelStartsTheChosenLevel) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter(7);
    ASSERT_NE(g, nullptr);
    engine::Director& director = engine::Director::shared();
    tapNode(g->getPausePicture());
    EXPECT_TRUE(director.paused());
    EXPECT_TRUE(g->getPlayPicture()->visible());
    const std::size_t creatures = g->getFishLayer()->children().size();
    const Vec2 somewhere = creatures ? g->getFishLayer()->children().front()->position() : Vec2{};
    wait(1);
    if (creatures) {
        EXPECT_EQ(g->getFishLayer()->children().front()->position(), somewhere);
    }
    // No paw strikes and no streaks while paused.
    touch("down", 3, {320, 600});
    EXPECT_FALSE(g->isPawStrikeActive());
    EXPECT_EQ(g->getStreakCount(), 0u);
    run("up 3");
    tapNode(g->getPlayPicture());
    EXPECT_FALSE(director.paused());

    // The level panel holds the pond too; its slider stops one above the highest level done.
    tapNode(g->getLevelSelectItem());
    EXPECT_TRUE(g->levelPanelOpen());
    EXPECT_TRUE(director.paused());
    const Vec2 tip = centreOf(g->getTip());
    touch("down", 4, tip);
    touch("move", 4, {tip.x, 700});
    run("up 4");
    EXPECT_EQ(g->getSelectedLevel(), 8);
    tap(Vec2{400, 700});
    EXPECT_FALSE(g->levelPanelOpen());
    EXPECT_FALSE(director.paused());
    EXPECT_EQ(g->getLevel(), 8);
    EXPECT_EQ(g->getScore(), 0);
}

TEST_F(FishGame, AGameOverWaitsForOkWhichRestartsAtLevelOneWithAnEmptyPond) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter(4, 30);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(catchOne(g));
    const int score = g->getScore();
    for (int i = 0; i < 30 && !g->isGameOver(); ++i) emptySwipe(g);
    ASSERT_TRUE(g->isGameOver());
    EXPECT_EQ(label(g), "Game  Over");
    EXPECT_TRUE(g->getOkItem()->isReallyVisible());
    EXPECT_EQ(engine::store::getInt("FishSCORE"), std::max(30, score));
    EXPECT_EQ(engine::store::getInt("FishLEVEL"), 4);
    // A swipe after the end costs nothing and ends nothing again.
    emptySwipe(g);
    EXPECT_FLOAT_EQ(g->getHp(), 0);

    const std::size_t pending = g->getPendingAchievements().size();
    EXPECT_GT(pending, 0u);
    tapNode(g->getOkItem());
    // The achievements reached in play show now, and play waits under them.
    EXPECT_EQ(g->getPendingAchievements().size(), 0u);
    EXPECT_GT(closePopups(g), 0);
    EXPECT_FALSE(g->isGameOver());
    EXPECT_EQ(g->getLevel(), 1);
    EXPECT_EQ(g->getScore(), 0);
    EXPECT_FLOAT_EQ(g->getHp(), 100);
    EXPECT_EQ(g->getCreaturesAlive(), int(g->getFishLayer()->children().size()));
    EXPECT_LE(g->getFishLayer()->children().size(), 1u);
    wait(1);
    EXPECT_TRUE(catchOne(g));
}

TEST_F(FishGame, CompletingLevelTwentyStoresItAndLeavesOnlyTheWayHome) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter(19, 0);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getLevel(), 20);
    for (int swipes = 0; !g->isComplete() && swipes < 260 && !g->isGameOver(); ++swipes) ASSERT_TRUE(catchOne(g));
    ASSERT_TRUE(g->isComplete()) << "hp " << g->getHp();
    EXPECT_EQ(label(g), "Game  complete!");
    EXPECT_TRUE(g->getCloud()->visible());
    EXPECT_FALSE(g->getOkItem()->isReallyVisible());
    EXPECT_EQ(engine::store::getInt("FishLEVEL"), 20);
    // 201 catches of 24 points and the last level's bonus.
    EXPECT_EQ(engine::store::getInt("FishSCORE"), 201 * 24 + 100);
    // Nothing spawns any more, and nothing costs HP.
    const float hp = g->getHp();
    emptySwipe(g);
    EXPECT_FLOAT_EQ(g->getHp(), hp);

    tapNode(g->getBackItem());
    wait(1.5f);
    EXPECT_EQ(game(), nullptr);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(FishGame, LeavingWhilePausedBringsTheHomeScreenUpRunningWithTheRecords) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter(2, 10);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(catchOne(g));
    ASSERT_TRUE(catchOne(g));
    const int score = g->getScore();
    tapNode(g->getPausePicture());
    ASSERT_TRUE(engine::Director::shared().paused());
    tapNode(g->getBackItem());
    wait(1.5f);
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_NE(screen<MainScreen>(), nullptr);
    EXPECT_EQ(engine::store::getInt("FishSCORE"), std::max(10, score));
    EXPECT_EQ(engine::store::getInt("FishLEVEL"), 2);
}

TEST_F(FishGame, EveryFingerDrawsItsOwnStreakAndNoneOutlivesIt) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter();
    ASSERT_NE(g, nullptr);
    touch("down", 1, {100, 450});
    touch("down", 2, {420, 520});
    EXPECT_EQ(g->getStreakCount(), 2u);
    EXPECT_EQ(streaksOnScreen(g), 2);
    // A quick flick draws a streak behind the finger faster than it drains.
    for (int i = 1; i <= 4; ++i) touch("move", 1, {100.f + 100 * i, 450});
    int drawn = 0;
    for (Node* child : g->children()) {
        auto* streak = dynamic_cast<TouchTrail*>(child);
        if (!streak || streak->getPath().size() < 3) continue;
        ++drawn;
        EXPECT_EQ(streak->getPath().front(), (Vec2{500, 450}));
    }
    EXPECT_EQ(drawn, 1);
    // The paw strikes at the first touch of each move, the second finger's as well as the first's.
    touch("move", 2, {380, 520});
    EXPECT_EQ(g->getPaw()->position(), (Vec2{380, 520}));
    touch("move", 1, {520, 450});
    EXPECT_EQ(g->getPaw()->position(), (Vec2{520, 450}));
    // The first lift ends the swipe; the second finger's streak still leaves with its own lift.
    run("up 1");
    run("up 2");
    EXPECT_EQ(g->getStreakCount(), 0u);
    wait(1);
    EXPECT_EQ(streaksOnScreen(g), 0);

    // A finger that lifts while another has opened the level panel takes its streak along too.
    touch("down", 3, {300, 500});
    EXPECT_EQ(g->getStreakCount(), 1u);
    tapNode(g->getLevelSelectItem());
    ASSERT_TRUE(g->levelPanelOpen());
    run("up 3");
    EXPECT_EQ(g->getStreakCount(), 0u);
    tapNode(g->getLevelSelectItem());
    wait(1);
    EXPECT_EQ(streaksOnScreen(g), 0);
}

TEST_F(FishGame, ABestScoreOfFiveThousandMakesAProFishOnce) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter(0, 5000);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Settings::isGameDate("Pro fish"), 0);
    emptySwipe(g);
    EXPECT_EQ(Settings::isGameDate("Pro fish"), 1);
}

TEST_F(FishGame, ThePawFollowsASwipeForThirtyMovesAndNoFurther) {
    ASSERT_TRUE(start());
    ZumiFishGameScene* g = enter();
    ASSERT_NE(g, nullptr);
    touch("down", 1, {100, 400});
    for (int i = 1; i <= 34; ++i) {
        touch("move", 1, {100.f + 12 * i, 400 + 4.f * (i % 2)});
        if (i <= 30) {
            EXPECT_EQ(g->getPaw()->position().x, 100.f + 12 * i) << i;
        }
    }
    EXPECT_EQ(g->getPaw()->position().x, 100.f + 12 * 30);
    run("up 1");
}
