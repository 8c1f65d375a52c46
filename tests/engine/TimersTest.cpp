#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::SceneTest;
using Timers = SceneTest;

// Counts its runs and remembers what each was handed.
class Ticker : public Node {
public:
    static Ticker* create() { return engine::create<Ticker>(); }
    void tick(float dt) {
        handed.push_back(dt);
        if (onTick) onTick();
    }
    void other(float) { ++others; }
    std::vector<float> handed;
    int others = 0;
    std::function<void()> onTick;
};

Ticker* ticker(Scene* scene) {
    Ticker* t = Ticker::create();
    scene->addChild(t);
    return t;
}

TEST_F(Timers, FirstRunComesAfterTheDelayThenEveryInterval) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        int runsIn1s, runsIn3s;
    };
    const Case cases[] = {
        {0.5f, kEndless, 0, 2, 6},  // no delay: the first run after one interval
        {0.5f, kEndless, 0.75f, 1, 5},
        {180, 0, 0.01f, 1, 1},  // a repeat count of 0 runs once
        {0.5f, 2, 0, 2, 3},     // two more after the first
    };
    for (const Case& c : cases) {
        Ticker* t = ticker(scene);
        t->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
        EXPECT_TRUE(t->isScheduled(&Ticker::tick));
        seconds(1.1f);
        EXPECT_EQ(t->handed.size(), c.runsIn1s) << c.interval << " " << c.delay;
        seconds(2);
        EXPECT_EQ(t->handed.size(), c.runsIn3s) << c.interval << " " << c.delay;
        t->removeFromParent();
    }
}

TEST_F(Timers, ATimerOfAFortyEighthRunsFortyEightTimesASecondAtSixtyFrames) {
    Ticker* t = ticker(scene);
    t->schedule(&Ticker::tick, 1 / 48.f);
    seconds(10);
    EXPECT_NEAR(static_cast<int>(t->handed.size()), 480, 1);
    EXPECT_FLOAT_EQ(t->handed.front(), 1 / 48.f);
}

TEST_F(Timers, SchedulingAgainChangesOnlyTheInterval) {
    Ticker* t = ticker(scene);
    t->schedule(&Ticker::tick, 1.0f, 1, 0);
    seconds(0.5f);
    t->schedule(&Ticker::tick, 0.25f, kEndless, 5);  // same timer: repeat and delay stay
    seconds(0.1f);
    EXPECT_EQ(t->handed.size(), 1u);  // half a second waited is more than the new interval: one run, no burst
    seconds(0.3f);
    EXPECT_EQ(t->handed.size(), 2u);  // and one more, as the repeat count said
    seconds(2);
    EXPECT_EQ(t->handed.size(), 2u);
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
}

TEST_F(Timers, ATimerMayUnscheduleOrRescheduleItselfAndOthersFromItsRun) {
    Ticker* t = ticker(scene);
    t->schedule(&Ticker::tick, 0.1f);
    t->schedule(&Ticker::other, 0.1f);
    t->onTick = [t] {
        t->unschedule(&Ticker::tick);
        t->unschedule(&Ticker::other);
        // The common once-only pattern: the timer is gone, so this makes a new one with a fresh delay.
        t->scheduleOnce(&Ticker::other, 0.5f);
    };
    seconds(0.2f);
    EXPECT_EQ(t->handed.size(), 1u);
    EXPECT_EQ(t->others, 0);
    seconds(0.5f);
    EXPECT_EQ(t->others, 1);
}

TEST_F(Timers, ARunThatRemovesItsOwnNodeIsSafe) {
    Ticker* t = ticker(scene);
    Ticker* sibling = ticker(scene);
    sibling->schedule(&Ticker::tick, 0.1f);
    t->schedule(&Ticker::tick, 0.1f);
    t->onTick = [t, sibling] {
        sibling->removeFromParent();  // destroyed before its own run this frame
        t->removeFromParent();
    };
    seconds(0.5f);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Timers, TimersWaitOffTheSceneAndWhilePausedWithoutCatchingUp) {
    Ref<Ticker> t = Ticker::create();
    t->schedule(&Ticker::tick, 0.5f);
    seconds(2);
    EXPECT_TRUE(t->handed.empty());  // not in the running scene
    scene->addChild(t);
    seconds(0.5f + kFrame);
    EXPECT_EQ(t->handed.size(), 1u);

    Director::shared().pause();
    seconds(3);
    Director::shared().resume();
    tick();
    EXPECT_EQ(t->handed.size(), 1u);

    // A frame that took ten seconds (the game in the background) counts as a short one.
    tick(10);
    EXPECT_EQ(t->handed.size(), 1u);
    t->pauseTimersAndActions();
    seconds(1);
    EXPECT_EQ(t->handed.size(), 1u);
    t->resumeTimersAndActions();
    seconds(0.5f);
    EXPECT_EQ(t->handed.size(), 2u);
}

TEST_F(Timers, AnUpdateRunsEveryFrameWithTheFrameTime) {
    struct Updating : Node {
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    auto* node = engine::create<Updating>();
    scene->addChild(node);
    node->updateEveryFrame();
    seconds(1);
    EXPECT_NEAR(node->total, 1, 1e-4);
    node->stopUpdating();
    seconds(1);
    EXPECT_NEAR(node->total, 1, 1e-4);
}

}  // namespace
}  // namespace engine
