// The cat with its baked sheets on a GL context: its animations keep their frames, its reactions take their
// real time and end where the rules say, and its icon is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "PetFixture.h"
#include "app/GameApplication.h"
#include "engine/GLTest.h"
#include "engine/render/Texture.h"

namespace {

// The one GL context of the test program, shared with the drawing tests.
struct SharedGL : testing_support::GLTest {
    using GLTest::gl;
};

// Plays the cat's real animations on a GL context and recognises them by the name of the frame its
// sprite shows. SetUp needs the asset root from the environment and skips the test when the sheets
// are not baked; it then binds the context, loads the cat and puts it on the home screen as a
// named, happy kitten. The tests start a reaction, move the clock on by its length, and check the
// frames, the touch switch and the place the cat ends in. Idle animations come at random, so those
// tests poll in small steps instead of waiting a fixed time.
class RealCat : public PetTest {
protected:
    void SetUp() override {
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        engine::files::setAssetRoot(root);
        engine::files::setSearchPaths({"graph/hd"});
        // GoogleTest still calls TearDown after a skip or a failed ASSERT in here, even though
        // PetTest::SetUp has not run by then.
        if (!engine::files::exists(engine::files::fullPath("cat_animation1.plist")))
            GTEST_SKIP() << "the cat's sheets are not baked";
        ASSERT_TRUE(SharedGL::gl().ready()) << "no GL ES 2.0 context";
        // GL calls need a current context, so it is bound before the cat's resources are loaded.
        SharedGL::gl().bind();
        PetTest::SetUp();
        app.loadCatResources();
        start();
        cat->setName("Mochi");
        cat->removeStateWithTag(kPetStateInit);
        cat->setLastStatsComputeTimeInInitState();
        showAtHome();
    }
    void TearDown() override {
        PetTest::TearDown();
        // The sheets go first, so that textures held only by them count as unused when the purge
        // runs.
        engine::sheets::clear();
        engine::textures::purgeUnused();
        engine::files::setSearchPaths({});
        engine::files::setAssetRoot("");
    }
    // Gives an empty string when the sprite has no frame. The tests compare with rfind(prefix, 0),
    // which matches only at the start of the name.
    std::string shownFrame() const {
        engine::SpriteFrame* frame = cat->getPetSprite()->frame();
        return frame ? frame->name() : "";
    }
    GameApplication app;
};

TEST_F(RealCat, TheAnimationSheetsAreLetGoButTheAnimationsStillPlay) {
    EXPECT_EQ(engine::sheets::frame("lick0001.png"), nullptr);
    EXPECT_NE(engine::sheets::frame("normal to hungry0001.png"), nullptr);  // the happy-to-hungry sheet stays
    PetState* happy = PetState::getStateWithTag(kPetStateHappy, cat->getAllStates());
    // The state's action is shared, also with Dirty, so a clone is run and the original stays as
    // it is. The clone still finds its frames although the sheet is gone from the lookup.
    cat->getPetSprite()->run(happy->getAnimations()[4].action->clone());
    tick(0.05f);
    tick(0.1f);
    EXPECT_EQ(shownFrame().rfind("lick0", 0), 0u) << shownFrame();
}

TEST_F(RealCat, AnAnimationOfARangeShowsOnlyThoseFramesAndPutsTheStillOneBack) {
    engine::Sprite* sprite = engine::Sprite::create("#normal to hungry0001.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    sprite->run(AnimationHelper::createAnimation("normal to hungry0", 3, 5, 1 / 24.f));
    std::set<std::string> seen;
    // Three frames at 1/24 s last 0.125 s. Twelve steps of 1/48 s cover 0.25 s, so each frame is
    // seen for about two steps and the animation has ended before the last check.
    for (int i = 0; i < 12; ++i) {
        tick(1 / 48.f);
        seen.insert(sprite->frame()->name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"normal to hungry0001.png", "normal to hungry0003.png",
                                           "normal to hungry0004.png", "normal to hungry0005.png"}));
    EXPECT_EQ(sprite->frame()->name(), "normal to hungry0001.png");
}

TEST_F(RealCat, AFedKittenThatIsStillHungryLooksHungryAgainInItsPlace) {
    // 95 is hungry enough that the meal does not end the hunger, so the cat must come back to its
    // hungry look.
    cat->setHunger(95);
    cat->eating();
    EXPECT_TRUE(cat->isEating());
    EXPECT_FALSE(cat->isUserInteractionEnabled());
    // The meal runs for 82 frames at 24 a second, about 3.42 s; the extra 0.2 s lets its ending
    // take effect.
    play(82 / 24.0 + 0.2);
    EXPECT_FALSE(cat->isEating());
    EXPECT_TRUE(cat->isUserInteractionEnabled());
    EXPECT_EQ(cat->getPetSprite()->position(), (engine::Vec2{320, 0.14f * 960}));
    EXPECT_EQ(shownFrame().rfind("normal to hungry0", 0), 0u) << shownFrame();
}

TEST_F(RealCat, AWakeUpLeavesTheTouchesToTheHomeScreen) {
    cat->addStateWithTag(kPetStateSleeping);
    cat->removeStateWithTag(kPetStateSleeping);
    EXPECT_TRUE(cat->isSleepingTohappyRunning() || !cat->isUserInteractionEnabled());
    // The two waits bracket the wake-up: after 0.5 s the touches are still off, and after 1.5 s in
    // all they are back.
    play(0.5);
    EXPECT_FALSE(cat->isUserInteractionEnabled());
    play(1);
    EXPECT_FALSE(cat->isSleepingTohappyRunning());
    EXPECT_TRUE(cat->isUserInteractionEnabled());  // given back by the home screen's handler
}

TEST_F(RealCat, AnIdleAnimationTakesTheTouchesAndGivesThemBack) {
    bool tookThem = false;
    // 1200 steps of 0.1 s are two minutes. The touches going off is the sign that an idle
    // animation has begun.
    for (int i = 0; i < 1200 && !tookThem; ++i) {
        play(0.1);
        tookThem = !cat->isUserInteractionEnabled();
    }
    ASSERT_TRUE(tookThem) << "no idle animation in two minutes";
    // The longest idle animation lasts under five seconds.
    bool gaveThemBack = false;
    for (int i = 0; i < 50 && !gaveThemBack; ++i) {
        play(0.1);
        gaveThemBack = cat->isUserInteractionEnabled();
    }
    EXPECT_TRUE(gaveThemBack);
}

TEST_F(RealCat, EachReactionPlaysItsOwnFrames) {
    struct Case {
        const char* what;
        std::function<void(ZumiCat*)> act;
        std::vector<std::string> prefixes;  // one of them shows
    } cases[] = {
        {"recovering, not hungry",
         [](ZumiCat* c) {
             // Hunger picks the recovery: at exactly 10 the cat counts as not hungry, and at 10.5
             // in the next case it plays the other one.
             c->setHunger(10);
             c->addStateWithTag(kPetStateSick);
             c->removeStateWithTag(kPetStateSick);
         },
         {"sick2 to normal0"}},
        {"recovering, a little hungry",
         [](ZumiCat* c) {
             c->setHunger(10.5f);
             c->addStateWithTag(kPetStateSick);
             c->removeStateWithTag(kPetStateSick);
         },
         {"sick1 to normal0"}},
        {"stroked", [](ZumiCat* c) { c->caressed(); }, {"meow0", "front 340"}},
        {"stroked while sick",
         [](ZumiCat* c) {
             c->addStateWithTag(kPetStateSick);
             c->caressed();
         },
         {"meow sick10", "meow sick20"}},
        {"waking", [](ZumiCat* c) { c->sleepyToHappy(); }, {"sleepy2 to norm0"}},
    };
    // The cases share one cat and run in order, so what one leaves behind, such as the hunger of
    // 10.5, is still there for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(cat.get());
        tick(0.05f);
        tick(0.05f);
        std::string frame = shownFrame();
        bool known = false;
        for (const std::string& prefix : c.prefixes) known = known || frame.rfind(prefix, 0) == 0;
        EXPECT_TRUE(known) << frame;
        play(5);
        // Ending a sickness that a case left starts a recovery animation of its own, so two more
        // seconds pass before the next case.
        if (cat->isInStateWithTag(kPetStateSick)) cat->removeStateWithTag(kPetStateSick);
        play(2);
    }
}

TEST_F(RealCat, TheIconIsDrawnInTheCatsColours) {
    // Clearing the icon makes the next getIcon draw a new one, here and again after the colours
    // have changed.
    cat->setIcon(nullptr);
    engine::Sprite* first = cat->getIcon();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->contentSize().width, 0);
    scene->addChild(first, 5, 77);
    cat->setColors(141, 0, 212, 0);
    cat->setIcon(nullptr);
    // A new icon takes the old one's place on screen.
    EXPECT_NE(cat->getIcon(), first);
    // Tag 77 was given to the first icon only, so finding the new one under it shows that it took
    // over the tag as well as the parent.
    EXPECT_EQ(scene->childByTag(77), cat->getIcon());
}

}  // namespace

namespace {

TEST_F(RealCat, TheNeedsPlayTheTwinAnimationThatFitsHowBadTheyAre) {
    struct Case {
        const char* need;
        std::function<void(ZumiCat*)> set;
        const char *plays, *never;
        int minutes;  // long enough for either twin to be picked a few times
    };
    // The order counts: the last case sets only the health and relies on the sickness entered by
    // the case before it.
    const Case cases[] = {
        {"starving", [](ZumiCat* c) { c->setHunger(100); }, "hungry20", "new hungry10", 8},
        {"hungry", [](ZumiCat* c) { c->setHunger(95); }, "new hungry10", "hungry20", 8},
        {"very sick", [](ZumiCat* c) { c->addStateWithTag(kPetStateSick), c->setHealth(5); }, "sick2 ing0",
         "sick1 ing0", 1},
        {"sick", [](ZumiCat* c) { c->setHealth(15); }, "sick1 ing0", "sick2 ing0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        c.set(cat.get());
        play(4);  // what the last case started has ended
        std::string still = cat->getShownState()->getDefaultFrameName();
        bool played = false;
        // 600 steps of 0.1 s make a minute, so 8 minutes are 4800 looks at the frame.
        for (int i = 0; i < c.minutes * 600; ++i) {
            play(0.1);
            std::string frame = shownFrame();
            // The resting frame says nothing about which twin was picked, so it is passed over.
            if (frame == still) continue;
            ASSERT_NE(frame.rfind(c.never, 0), 0u) << frame;
            played = played || frame.rfind(c.plays, 0) == 0;
        }
        EXPECT_TRUE(played) << "not once";
    }
}

}  // namespace
