/*
 * Runs scenes that write their lifecycle calls and input to a shared log, then compares it with
 * the exact order expected for plain changes, transitions and transitions cut short.
 * replaceScene() only asks for a change and the next tick makes it, so the tests ask, tick and
 * then read, clearing the log between steps. The later tests look instead at paused actions, frame
 * times and the number of live objects.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/actions/Actions.h"
#include "engine/input/Device.h"
#include "engine/input/Touch.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::SceneTest;
using Log = std::vector<std::string>;

// A scene that writes down its lifecycle and the input that reaches its layer.
class Screen : public Scene {
public:
    static Screen* create(Log* log, std::string name) {
        Screen* screen = engine::create<Screen>();
        screen->log_ = log, screen->name_ = std::move(name);
        // The layer points back at its screen without owning it; a counted reference here would
        // form a cycle, since the screen holds the layer as its child.
        struct Pad : Layer {
            Screen* owner = nullptr;
            // The comma writes the note and then returns true, which claims the touch.
            bool touchBegan(Touch*) override { return owner->note("touch"), true; }
            void backKeyPressed() override { owner->note("back"); }
        };
        auto* pad = engine::create<Pad>();
        pad->owner = screen;
        pad->setTouchEnabled(true);
        pad->setBackKeyEnabled(true);
        screen->addChild(pad);
        return screen;
    }
    void note(const std::string& what) { log_->push_back(name_ + " " + what); }
    // On the way in the base class runs before the note, on the way out after it. So "enter" is
    // written when the base has finished entering, and "exit" before it starts to leave.
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEntranceDone() override {
        Scene::onEntranceDone();
        note("entered");
    }
    void onExitBegins() override {
        note("leaving");
        Scene::onExitBegins();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }

private:
    Log* log_ = nullptr;
    std::string name_;
};

class Scenes : public SceneTest {
protected:
    Log log;  // outlives the scenes, which still write to it as they are purged
};

// One touch and one back key press. A scene that hears both adds exactly two lines, as the end of
// the touch is not logged.
void input() {
    touches::began(1, {5, 5});
    touches::ended(1, {5, 5});
    device::backPressed();
}

TEST_F(Scenes, ATransitionLeavesTheOldSceneOnlyAfterTheNewOneHasEntered) {
    Director& director = Director::shared();
    director.replaceScene(Screen::create(&log, "home"));
    EXPECT_TRUE(log.empty());  // between frames, not at once
    tick();
    EXPECT_EQ(log, (Log{"home enter", "home entered"}));

    log.clear();
    director.replaceScene(Transition::create(1, Screen::create(&log, "game")));
    tick();
    EXPECT_EQ(log, (Log{"home leaving", "game enter"}));
    EXPECT_TRUE(director.inTransition());
    input();  // nobody hears it meanwhile
    // Halfway through the one-second transition the log still has its 2 lines, so the input above
    // was dropped and not kept for later. Another 0.6 makes 1.1 seconds, past the end.
    seconds(0.5f);
    EXPECT_EQ(log.size(), 2u);
    seconds(0.6f);
    EXPECT_EQ(log, (Log{"home leaving", "game enter", "home exit", "game entered"}));
    EXPECT_FALSE(director.inTransition());

    log.clear();
    input();
    EXPECT_EQ(log, (Log{"game touch", "game back"}));
}

TEST_F(Scenes, AChangeWithoutTransitionLeavesThenEnters) {
    Director::shared().replaceScene(Screen::create(&log, "loading"));
    tick();
    // Drops the lines of the first scene's own entrance, leaving just the change under test.
    log.clear();
    Director::shared().replaceScene(Screen::create(&log, "home"));
    tick();
    EXPECT_EQ(log, (Log{"loading leaving", "loading exit", "home enter", "home entered"}));
}

TEST_F(Scenes, ATransitionReplacedBeforeItsEndLeavesNoSceneBehind) {
    Director::shared().replaceScene(Screen::create(&log, "home"));
    tick();
    Director::shared().replaceScene(Transition::create(1, Screen::create(&log, "game")));
    tick();
    log.clear();
    Director::shared().replaceScene(Screen::create(&log, "alarm"));
    tick();
    // Home was told it was leaving when the transition began, and that line has been cleared, so
    // only its exit is left. Game had entered without its entrance being done, yet it still gets
    // both leaving calls.
    EXPECT_EQ(log, (Log{"home exit", "game leaving", "game exit", "alarm enter", "alarm entered"}));
    log.clear();
    // The cut-short transition had input turned off; the new scene must hear it again.
    input();
    EXPECT_EQ(log, (Log{"alarm touch", "alarm back"}));
}

TEST_F(Scenes, APausedDirectorTakesInputWhileItsActionsWait) {
    Screen* home = Screen::create(&log, "home");
    Director::shared().replaceScene(home);
    tick();
    log.clear();
    home->run(moveTo(0.5f, {10, 0}));
    Director::shared().pause();
    // Twice the length of the move, so a position still at zero shows that the action did not
    // advance at all.
    seconds(1);
    input();
    EXPECT_EQ(log, (Log{"home touch", "home back"}));
    EXPECT_EQ(home->position(), (Vec2{}));
    Director::shared().resume();
    seconds(0.6f);
    EXPECT_EQ(home->position(), (Vec2{10, 0}));
}

TEST_F(Scenes, AFrameAfterTheBackgroundCountsAsAnOrdinaryOne) {
    Node* node = Node::create();
    scene->addChild(node);
    node->run(moveTo(1, {100, 0}));
    tick();
    Director::shared().stopAnimation();
    Director::shared().startAnimation();
    tick(30);  // half a minute away
    // The move covers 100 in a second. Had the 30 seconds away counted, the node would be at its
    // end, 100, and not one frame along.
    EXPECT_NEAR(node->position().x, 100 * kFrame, 1e-3);
    tick(30);  // a stall in play is capped
    EXPECT_EQ(Director::shared().deltaTime(), Director::kLongestFrame);
    EXPECT_NEAR(node->position().x, 100 * (kFrame + Director::kLongestFrame), 1e-3);
}

TEST_F(Scenes, ScenesThatComeAndGoLeaveNothingBehind) {
    std::size_t settled = 0;
    for (int round = 0; round < 20; ++round) {
        Screen* screen = Screen::create(&log, "round");
        Node* mover = Node::create();
        screen->addChild(mover);
        // Actions that hold nodes, and a node that holds the action that holds it.
        Ref<Action> kept = repeatForever(sequence({onTarget(screen, fadeTo(0.05f, 100)), moveBy(0.05f, {1, 0})}));
        // This action never ends by itself, so it can only be freed when the scene that runs it
        // goes.
        mover->run(kept);
        // Starts a further action from inside a running one. The rotation lasts a second, so it is
        // still going when the objects are counted.
        mover->run(sequence({delay(0.02f), callWithNode([](Node* n) { n->run(rotateBy(1, 90)); })}));
        Director::shared().replaceScene(Transition::create(0.1f, screen));
        // Longer than the 0.1 second transition, so the previous round's scene has been left by
        // the time of the count.
        seconds(0.3f);
        input();
        // Taken in round 1, the first in which one of these screens replaces another. Every later
        // round makes the same swap, so the count must not change.
        if (round == 1) settled = Object::liveObjects();
        if (round > 1) {
            EXPECT_EQ(Object::liveObjects(), settled) << "round " << round;
        }
    }
}

TEST_F(Scenes, ReleasedObjectsGoAtTheEndOfTheFrame) {
    std::size_t before = Object::liveObjects();
    // Nothing takes a reference to this node, yet it lives until the frame ends, which gives a
    // caller time to add a new node to a parent.
    Node::create();
    EXPECT_EQ(Object::liveObjects(), before + 1);
    tick();
    EXPECT_EQ(Object::liveObjects(), before);
}

}  // namespace
}  // namespace engine
