/*
 * Runs actions on nodes frame by frame and checks what they leave behind: positions, scale,
 * opacity, pictures and numbers of calls. A test gives a node an action with run and then lets
 * time pass with tick or seconds; run by itself changes nothing yet. The waits are mostly a little
 * longer than the actions, so that an end is surely reached before it is checked. Several tests
 * change the node or its actions from inside a running step, or keep an action after its node is
 * gone, and there it matters who holds a Ref.
 */
#include <cmath>
#include <vector>

#include "SceneFixture.h"
#include "engine/actions/Actions.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::SceneTest;
using Actions = SceneTest;

// The scene keeps the node, so the bare pointer is good only while the node stays a child. The
// tests that use a node after taking it off the scene hold it in a Ref.
Node* onScene(Scene* scene) {
    Node* node = Node::create();
    scene->addChild(node);
    return node;
}

TEST_F(Actions, AnActionTakesItsFirstStepOnTheNextFrame) {
    Node* node = onScene(scene);
    int calls = 0;
    node->run(sequence({call([&] { ++calls; }), moveTo(0.5f, {100, 0})}));
    EXPECT_EQ(calls, 0);  // not inside run()
    // The first frame fires the call and begins the move, but no time has counted for the move
    // yet, so the node is still at its start. After 0.25 of 0.5 seconds it is halfway, and after
    // 0.55 the action is finished and gone from the node.
    tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), (Vec2{0, 0}));
    seconds(0.25f);
    EXPECT_NEAR(node->position().x, 50, 0.5);
    seconds(0.3f);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
    EXPECT_EQ(node->runningActions(), 0u);
}

TEST_F(Actions, EachMotionEndsExactlyWhereItSays) {
    struct Case {
        const char* name;
        // A function and not an action, so that the action is made only when its own node is ready
        // to run it.
        Action* (*make)();
        Vec2 position;
        float scale, rotation;
    };
    // The results follow from the common start below: position (50, 50), scale 2, rotation 30. So
    // moveBy ends at (50 + 10, 50 - 20) = (60, 30), scaleBy at 2 * 3 = 6, and rotateBy at 30 + 400
    // = 430, which is not wrapped to a single turn.
    const Case cases[] = {
        {"moveBy",
         [] {
             return moveBy(0.3f, {10, -20});
         },
         {60, 30},
         2,
         0},
        {"bezierTo",
         [] {
             return bezierTo(0.3f, {{0, 100}, {100, 100}, {7, 8}});
         },
         {7, 8},
         2,
         0},
        {"bezierBy",
         [] {
             return bezierBy(0.3f, {{0, 100}, {100, 100}, {7, 8}});
         },
         {57, 58},
         2,
         0},
        {"jumpBy",
         [] {
             return jumpBy(0.3f, {30, 0}, 40, 3);
         },
         {80, 50},
         2,
         0},
        {"scaleBy", [] { return scaleBy(0.3f, 3); }, {50, 50}, 6, 0},
        {"rotateBy", [] { return rotateBy(0.3f, 400); }, {50, 50}, 2, 430},
        {"rotateTo the short way", [] { return rotateTo(0.3f, -20); }, {50, 50}, 2, -20},
        {"eased",
         [] {
             // Some easings run past the target on their way, so these two rows check that even
             // nested ones land exactly on it.
             return easeBackOut(easeInOut(moveTo(0.3f, {1, 2}), 2));
         },
         {1, 2},
         2,
         0},
        {"bounced",
         [] {
             return easeBounceOut(easeElasticOut(moveTo(0.3f, {1, 2})));
         },
         {1, 2},
         2,
         0},
    };
    for (const Case& c : cases) {
        Node* node = onScene(scene);
        node->setPosition({50, 50});
        node->setScale(2);
        node->setRotation(30);
        node->run(c.make());
        seconds(0.2f);
        // Singles out the rotateTo row while it is still turning. From 30 to -20 is 50 degrees
        // back or 310 degrees round, and only the way round would show more than 30 here.
        if (c.rotation == -20) {
            EXPECT_LT(node->rotation(), 30) << "turns back, not round";
        }
        seconds(0.2f);
        EXPECT_NEAR(node->position().x, c.position.x, 1e-3) << c.name;
        EXPECT_NEAR(node->position().y, c.position.y, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(node->scale(), c.scale) << c.name;
        // Zero marks a row that makes no claim about rotation; a node that is not turned still
        // stands at 30.
        if (c.rotation != 0) {
            EXPECT_NEAR(node->rotation(), c.rotation, 1e-3) << c.name;
        }
        EXPECT_EQ(node->runningActions(), 0u) << c.name;
    }
}

// Both fades ignore the opacity they find: fadeIn drops 200 to 0 on its first frame, and fadeOut
// lifts 10 to 255. fadeTo has no start of its own and goes on from the current value.
TEST_F(Actions, FadeInStartsFromNothingAndFadeOutFromFull) {
    Node* node = onScene(scene);
    node->setOpacity(200);
    node->run(fadeIn(1));
    tick();
    EXPECT_EQ(node->opacity(), 0);
    seconds(1);
    EXPECT_EQ(node->opacity(), 255);
    node->setOpacity(10);
    node->run(fadeOut(1));
    tick();
    EXPECT_EQ(node->opacity(), 255);
    seconds(1);
    EXPECT_EQ(node->opacity(), 0);
    node->run(fadeTo(0.5f, 100));
    seconds(0.6f);
    EXPECT_EQ(node->opacity(), 100);
}

TEST_F(Actions, NoDurationEndsAtOnceAndAnEndlessRepeatOfItRunsOnceAFrame) {
    Node* node = onScene(scene);
    node->run(moveTo(0, {5, 5}));
    // A negative duration counts as none, so the scale is reached on the first frame too.
    node->run(scaleTo(-1, 3));
    tick();
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(node->runningActions(), 0u);

    int calls = 0;
    node->run(repeatForever(call([&] { ++calls; })));
    node->run(repeatForever(sequence({delay(0), call([&] { ++calls; })})));
    // Two repeats, one call a frame each, ten frames: 20. An endless repeat of something without
    // length has to give way after one round, or the frame would never end.
    tick(kFrame, 10);
    EXPECT_EQ(calls, 20);
}

TEST_F(Actions, ASequenceMayEndInAnEndlessRepeat) {
    Node* node = onScene(scene);
    int beats = 0;
    Action* action =
        node->run(sequence({moveTo(0.5f, {10, 0}), repeatForever(sequence({delay(0.25f), call([&] { ++beats; })}))}));
    // A sequence is endless when its last part is, and callers can ask before they wait for it to
    // finish.
    EXPECT_TRUE(action->isEndless());
    EXPECT_FALSE(sequence({moveTo(0.5f, {10, 0})})->isEndless());
    seconds(0.6f);
    EXPECT_EQ(node->position(), (Vec2{10, 0}));
    EXPECT_EQ(beats, 0);
    // That makes 1.65 seconds in all. The move ends at 0.5, so the beats fall at 0.75, 1.0, 1.25
    // and 1.5, and the next would come at 1.75.
    seconds(1.05f);
    EXPECT_EQ(beats, 4);
    EXPECT_EQ(node->runningActions(), 1u);
}

TEST_F(Actions, RepeatsAndSpawnsRunTheirPartsTheRightNumberOfTimes) {
    Node* node = onScene(scene);
    int calls = 0;
    node->run(repeat(sequence({moveBy(0.1f, {1, 0}), call([&] { ++calls; })}), 3));
    node->run(repeat(call([&] { calls += 100; }), 2));
    node->run(spawn({scaleTo(0.2f, 2), sequence({delay(0.1f), call([&] { calls += 1000; })}), fadeTo(0, 7)}));
    seconds(1);
    // Each action adds a number of its own size, so the sum shows which one miscounted: 3 * 1 + 2
    // * 100 + 1 * 1000 = 1203.
    EXPECT_EQ(calls, 1203);
    EXPECT_NEAR(node->position().x, 3, 1e-4);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->opacity(), 7);
}

// The node leaves the scene in the middle of its own sequence, once through a call and once
// through removeSelf. In both cases the step after the removal must not run, so the shared counter
// stays at 0.
TEST_F(Actions, ACallThatRemovesItsOwnNodeEndsItsSequence) {
    Node* node = onScene(scene);
    int after = 0;
    node->run(sequence({delay(0.1f), call([node] { node->removeFromParent(); }), call([&] { ++after; })}));
    Node* other = onScene(scene);
    other->run(sequence({delay(0.1f), removeSelf(), call([&] { ++after; })}));
    seconds(0.5f);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(after, 0);
}

TEST_F(Actions, AStepMayStopItsOwnActionOrStartAnother) {
    Node* node = onScene(scene);
    Action* moving = node->run(repeatForever(moveBy(0.1f, {1, 0})));
    moving->setTag(7);
    EXPECT_EQ(node->actionByTag(7), moving);
    // The step changes the node's set of actions while that set is being run. The endless move
    // covers 1 unit in 0.1 s, so stopping it at 0.25 s leaves x near 2.5; it neither finishes its
    // lap nor goes back.
    node->run(sequence({delay(0.25f), call([node] {
                            node->stopActionByTag(7);
                            node->run(moveBy(0.1f, {0, 10}));
                        })}));
    seconds(0.5f);
    EXPECT_NEAR(node->position().x, 2.5f, 0.2f);
    EXPECT_NEAR(node->position().y, 10, 1e-4);
    EXPECT_EQ(node->actionByTag(7), nullptr);
}

TEST_F(Actions, AKeptActionRunsAgainAndItsCopyRunsBesideIt) {
    Node* node = onScene(scene);
    Node* other = onScene(scene);
    Ref<Action> pulse = sequence({scaleTo(0.1f, 2), scaleTo(0.1f, 1), moveBy(0.1f, {1, 0})});
    node->run(pulse);
    // One action drives one target at a time, so the second node gets a copy. The original may run
    // again once it has ended, which is why half a second passes before its next run.
    other->run(pulse->clone());
    seconds(0.5f);
    node->run(pulse);
    seconds(0.5f);
    EXPECT_NEAR(node->position().x, 2, 1e-4);
    EXPECT_NEAR(other->position().x, 1, 1e-4);
    EXPECT_EQ(pulse->target(), nullptr);

    Ref<Action> back = moveBy(0.1f, {5, 5})->reverse();
    other->run(back);
    seconds(0.2f);
    // The node stood at 1 after its pulse, and the reversed move takes 5 away.
    EXPECT_NEAR(other->position().x, -4, 1e-4);
}

// The Ref keeps the node alive while no scene holds it. Time spent off the scene does not count
// for its actions: a whole second passes, and the move still needs its full half second after the
// node is added.
TEST_F(Actions, ActionsWaitWhileTheNodeIsOffTheScene) {
    Ref<Node> node = Node::create();
    node->run(moveTo(0.5f, {10, 0}));
    seconds(1);
    EXPECT_EQ(node->position(), (Vec2{}));
    scene->addChild(node);
    seconds(0.6f);
    EXPECT_EQ(node->position(), (Vec2{10, 0}));
    node->run(moveTo(0.5f, {20, 0}));
    node->removeFromParent(false);  // kept, not cleaned up: the move waits
    seconds(1);
    EXPECT_EQ(node->position(), (Vec2{10, 0}));
    scene->addChild(node);
    seconds(0.6f);
    EXPECT_EQ(node->position(), (Vec2{20, 0}));
    node->run(moveTo(0.5f, {30, 0}));
    node->removeFromParent();  // cleaned up: the move is gone
    scene->addChild(node);
    seconds(0.6f);
    EXPECT_EQ(node->position(), (Vec2{20, 0}));
}

TEST_F(Actions, BlinkLeavesTheNodeAsItFoundItAndTintReachesItsColour) {
    Node* node = onScene(scene);
    Action* blinking = node->run(blink(1, 4));
    // Four blinks in one second last 0.25 s each and start hidden, so 0.1 s falls in the hidden
    // part. Stopping there must bring the node back into view.
    seconds(0.1f);
    EXPECT_FALSE(node->visible());
    node->stop(blinking);
    EXPECT_TRUE(node->visible());
    node->run(tintTo(0.2f, {10, 20, 30}));
    seconds(0.3f);
    EXPECT_EQ(node->color(), (Color{10, 20, 30, 255}));
}

TEST_F(Actions, AKeptActionOutlivesItsNodeAndRunsAgainOnAnother) {
    Ref<Action> kept = sequence({delay(0.05f), repeatForever(blink(0.2f, 2))});
    {
        // Once the node is off the scene it dies with this Ref at the closing brace, while the
        // action lives on in the outer one. The action must therefore not count on its target
        // still being there.
        Ref<Node> doomed = onScene(scene);
        doomed->run(kept);
        seconds(0.15f);
        doomed->removeFromParent(false);  // still running when it dies
    }
    tick();
    // Nothing of the dead node is touched when the kept action is stopped, down to the blink inside it.
    kept->stop();
    EXPECT_EQ(kept->target(), nullptr);
    Node* next = onScene(scene);
    next->run(kept);
    // Long enough to pass the delay of 0.05 s and reach the hidden part of the first blink.
    seconds(0.1f);
    EXPECT_FALSE(next->visible());
    next->stop(kept);
    EXPECT_TRUE(next->visible());
}

// The smallest node that progress actions can fill. It stores the number as given, so the test
// reads exactly what an action set.
struct Bar : Node, Progressable {
    float percent = 0;
    void setPercentage(float p) override { percent = p; }
    float percentage() const override { return percent; }
};

TEST_F(Actions, ProgressActionsFillABar) {
    auto* bar = engine::create<Bar>();
    scene->addChild(bar);
    bar->percent = 40;
    bar->run(progressTo(0.2f, 90));
    seconds(0.1f);
    EXPECT_GT(bar->percent, 40);
    EXPECT_LT(bar->percent, 90);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(bar->percent, 90);
    // Unlike progressTo, which started from the bar's own 40, this one sets its starting value on
    // the first frame, whatever the bar showed.
    bar->run(progressFromTo(0.2f, 100, 0));
    tick();
    EXPECT_FLOAT_EQ(bar->percent, 100);
    Node* plain = onScene(scene);
    plain->run(progressTo(0.1f, 50));  // logged; nothing to fill
    seconds(0.2f);
}

TEST_F(Actions, AnActionOnAnotherNodeIsAStepOfThisOnesSequence) {
    Node* node = onScene(scene);
    Node* other = onScene(scene);
    // The sequence waits for the move of the other node before it goes on to its own. After 0.25 s
    // the first move is done and the second has had only about 0.05 s, so the node is still short
    // of 1.
    node->run(sequence({onTarget(other, moveTo(0.2f, {9, 9})), moveTo(0.2f, {1, 1})}));
    seconds(0.25f);
    EXPECT_EQ(other->position(), (Vec2{9, 9}));
    EXPECT_EQ(node->position().x < 1, true);
    seconds(0.2f);
    EXPECT_EQ(node->position(), (Vec2{1, 1}));
    EXPECT_EQ(other->runningActions(), 0u);

    // Twice as fast.
    node->run(speed(moveTo(0.4f, {5, 5}), 2));
    seconds(0.25f);
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
}

// The test compares frames by pointer, so empty ones will do as long as they are different
// objects. After autorelease a frame lives on only if something else holds it, as the Ref named
// standing does below.
SpriteFrame* blankFrame() {
    auto* frame = new SpriteFrame();
    frame->autorelease();
    return frame;
}

TEST_F(Actions, AFrameAnimationShowsEachFrameInTurnAndMayGiveTheFirstPictureBack) {
    Sprite* cat = Sprite::create(blankFrame());
    scene->addChild(cat);
    Ref<SpriteFrame> standing = cat->frame();
    std::vector<SpriteFrame*> frames{blankFrame(), blankFrame(), blankFrame()};
    Ref<Animation> blinking = Animation::create(frames, 0.1f);

    cat->run(animate(blinking));
    tick();
    EXPECT_EQ(cat->frame(), frames[0]);
    // With 0.1 s for each picture, 0.15 s falls in the second one, and 0.35 s is past the end at
    // 0.3.
    seconds(0.15f);
    EXPECT_EQ(cat->frame(), frames[1]);
    seconds(0.2f);
    EXPECT_EQ(cat->frame(), frames[2]);  // it stays on the last frame

    blinking->setRestoresOriginalFrame(true);
    cat->setFrame(standing);
    Action* forever = cat->run(repeatForever(animate(blinking)));
    // A round lasts 0.3 s, so this is 0.05 s into the second one. Stopping in the middle must
    // bring back the standing picture as well.
    seconds(0.35f);
    EXPECT_EQ(cat->frame(), frames[0]);  // round again
    cat->stop(forever);
    EXPECT_EQ(cat->frame(), standing);

    Node* plain = onScene(scene);
    plain->run(animate(blinking));  // logged: only a sprite shows frames
    seconds(0.4f);
}

}  // namespace
}  // namespace engine
