/*
 * Feeds hand-made touches to the dispatcher and checks which layers hear of them, and in what
 * order. Each test puts pads into the fixture's running scene, sends a finger through began, moved
 * and ended, then compares the log the pads share with the expected lines. A pad holds only a
 * pointer to that log, so the log must be alive whenever a touch is delivered.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::SceneTest;
using Touches = SceneTest;

// A layer that writes down what reaches it and claims touches as told.
class Pad : public Layer {
public:
    static Pad* create(std::vector<std::string>* log, std::string name, int priority, bool claims = true,
                       bool swallows = true) {
        Pad* pad = engine::create<Pad>();
        pad->log_ = log, pad->name_ = std::move(name), pad->claims = claims;
        pad->setTouchPriority(priority);
        pad->setSwallowsTouches(swallows);
        pad->setTouchEnabled(true);
        return pad;
    }
    // The line is logged before the callback runs, and `claims` is read after it, so a callback
    // that changes `claims` decides about this very touch.
    bool touchBegan(Touch*) override {
        log_->push_back(name_ + " began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch*) override { log_->push_back(name_ + " moved"); }
    void touchEnded(Touch*) override {
        log_->push_back(name_ + " ended");
        if (onEnded) onEnded();
    }
    void touchCancelled(Touch*) override { log_->push_back(name_ + " cancelled"); }
    // Called in TouchMode::All. It writes one line however many touches the vector holds, and a
    // pad named "all" therefore logs "all all began".
    void touchesBegan(const std::vector<Touch*>&) override { log_->push_back(name_ + " all began"); }
    void touchesEnded(const std::vector<Touch*>&) override { log_->push_back(name_ + " all ended"); }

    bool claims = true;
    std::function<void()> onBegan, onEnded;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

// Both calls use finger 1, so the end belongs to the touch just begun, and taps can follow one
// another.
void tap(Vec2 at = {100, 100}) {
    touches::began(1, at);
    touches::ended(1, at);
}

using Log = std::vector<std::string>;

// No pad claims the touch, so all six are asked and none logs an end. The order runs -129, -128,
// 1, 1, 2, 3; of the two at 1, "bottom menu" was added after "popup" and so comes first.
TEST_F(Touches, LowestPriorityIsAskedFirstAndAmongEqualsTheLastRegistered) {
    Log log;
    scene->addChild(Pad::create(&log, "cat", 3, false));
    scene->addChild(Pad::create(&log, "screen", 2, false));
    scene->addChild(Pad::create(&log, "menu", -128, false));
    scene->addChild(Pad::create(&log, "popup", 1, false));
    scene->addChild(Pad::create(&log, "bottom menu", 1, false));
    scene->addChild(Pad::create(&log, "colours", -129, false));
    tap();
    EXPECT_EQ(log,
              (Log{"colours began", "menu began", "bottom menu began", "popup began", "screen began", "cat began"}));
}

// The child is attached before the parent enters the scene, so one addChild registers both. At
// equal priority 0 the later registration, the child's, is asked first.
TEST_F(Touches, AParentRegistersBeforeItsChildrenSoTheyAreAskedFirst) {
    Log log;
    Pad* parent = Pad::create(&log, "parent", 0, false);
    parent->addChild(Pad::create(&log, "child", 0, false));
    scene->addChild(parent);
    tap();
    EXPECT_EQ(log, (Log{"child began", "parent began"}));
}

TEST_F(Touches, AClaimingReceiverGetsTheMovesAndTheEndAndASwallowerStopsTheRest) {
    Log log;
    // The screen passes the touch on the cat through by not claiming it.
    scene->addChild(Pad::create(&log, "cat", 3));
    scene->addChild(Pad::create(&log, "screen", 2, false));
    scene->addChild(Pad::create(&log, "list", 0, true, false));
    // The cat claims and swallows the first touch, so this pad must log nothing in the first half,
    // although its priority is lower than the cat's.
    Pad* all = Pad::create(&log, "all", 0);
    all->setTouchMode(TouchMode::All);
    scene->addChild(all);
    touches::began(1, {10, 10});
    touches::moved(1, {20, 10});
    touches::ended(1, {30, 10});
    EXPECT_EQ(log,
              (Log{"list began", "screen began", "cat began", "list moved", "cat moved", "list ended", "cat ended"}));

    // Nothing swallowed it: the receivers of all touches see it too.
    log.clear();
    scene->childByTag(kNoTag)->removeFromParent();  // the cat leaves
    tap();
    EXPECT_EQ(log, (Log{"list began", "screen began", "all all began", "list ended", "all all ended"}));
}

// Only the first of three taps may log. Visibility is restored before the scale goes to 0, so the
// last tap tests the scale alone; the opacity stays 0 throughout.
TEST_F(Touches, HiddenOrFlattenedReceiversTakeNoTouchButTransparentOnesDo) {
    Log log;
    Pad* pad = Pad::create(&log, "pad", 0);
    scene->addChild(pad);
    pad->setOpacity(0);
    tap();
    pad->setVisible(false);
    tap();
    pad->setVisible(true);
    pad->setScale(0);
    tap();
    EXPECT_EQ(log, (Log{"pad began", "pad ended"}));
}

TEST_F(Touches, AReceiverMayRemoveItselfOrOthersFromItsCallbacks) {
    Log log;
    Pad* popup = Pad::create(&log, "popup", 1);
    Pad* below = Pad::create(&log, "below", 2);
    Pad* ahead = Pad::create(&log, "ahead", 0, false);
    scene->addChild(popup);
    scene->addChild(below);
    scene->addChild(ahead);
    ahead->onBegan = [below] { below->removeFromParent(); };
    popup->onEnded = [popup] { popup->removeFromParent(); };  // the last reference goes here
    tap();
    EXPECT_EQ(log, (Log{"ahead began", "popup began", "popup ended"}));
    // The popup swallows the tap, so the log alone could not tell whether "below" had left. The
    // count can: only "ahead" remains.
    EXPECT_EQ(scene->children().size(), 1u);
    log.clear();
    tap();
    EXPECT_EQ(log, (Log{"ahead began"}));
}

TEST_F(Touches, AListThatTakesOverADragCancelsTheButtonUnderTheFinger) {
    Log log;
    // It is made without a log, so it must replace the began, moved and ended handlers of Pad,
    // which write through that pointer.
    struct List : Pad {
        bool touchBegan(Touch*) override { return true; }
        void touchMoved(Touch* touch) override {
            // The move from (10, 10) to (10, 40) covers 30, more than 10, so the list takes over.
            // It hears the move before the button does, which is why "button moved" is missing
            // from the log.
            if (touch->location().distance(touch->startLocation()) > 10) touches::takeOver(this, touch);
        }
        void touchEnded(Touch*) override {}
    };
    auto* list = engine::create<List>();
    list->setTouchPriority(touches::kListPriority);
    // Were the list to swallow, the button would never begin and there would be nothing to cancel.
    list->setSwallowsTouches(false);
    list->setTouchEnabled(true);
    scene->addChild(list);
    scene->addChild(Pad::create(&log, "button", touches::kControlPriority));
    touches::began(1, {10, 10});
    touches::moved(1, {10, 40});
    touches::ended(1, {10, 80});
    EXPECT_EQ(log, (Log{"button began", "button cancelled"}));
}

TEST_F(Touches, ATouchUnderWayIsCancelledWhenInputIsTurnedOff) {
    Log log;
    scene->addChild(Pad::create(&log, "pad", 0));
    touches::began(1, {1, 1});
    // Turning input off cancels the touch at once; the end and the tap that follow reach nobody.
    touches::setEnabled(false);
    touches::ended(1, {1, 1});
    tap();
    touches::setEnabled(true);
    EXPECT_EQ(log, (Log{"pad began", "pad cancelled"}));
}

TEST_F(Touches, ALayerRegistersOnlyWhileInTheRunningScene) {
    Log log;
    // The Ref keeps the pad alive while it is off the scene. Touches were enabled in create, yet
    // the first tap must miss it, as it has no running scene yet.
    Ref<Pad> pad = Pad::create(&log, "pad", 0);
    tap();
    scene->addChild(pad);
    pad->removeFromParent();
    tap();
    scene->addChild(pad);
    pad->setTouchEnabled(false);
    tap();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
