// Stroking the kitten, and its reactions: whatever interrupts one, the kitten can be touched afterwards.
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "app/GameManager.h"
#include "engine/input/Touch.h"

namespace {

class CatTouch : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        start();
        cat->setName("Mochi");
        cat->removeStateWithTag(kPetStateInit);
        cat->setLastStatsComputeTimeInInitState();
        // The starting point for the exact figures below: one paid stroke takes playfulness from
        // 50 to 49 and health from 48 to 50.
        cat->setPlayful(50);
        cat->setHealth(48);
        showAtHome();
        tick(0.05f);
        // The middle of a 640-wide window, and 144.4 up from the bottom of a 960-high one, where a
        // touch lands on the cat.
        centre = {320, 0.14f * 960 + 10};
    }
    void TearDown() override {
        // A test that stops early may leave finger 1 down. The touch is ended here, before the
        // fixture is taken apart, so that the next test can begin its own.
        engine::touches::cancelled(1);
        PetTest::TearDown();
    }
    // A finger down on the cat, dragged sideways by `distance`, and lifted (or taken by the system).
    void stroke(float distance, bool cancelled = false) {
        // One move carries the whole drag, with a fixed 20 upwards, so the sideways distance alone
        // decides whether the stroke counts.
        engine::touches::began(1, centre);
        engine::touches::moved(1, {centre.x + distance, centre.y + 20});
        if (cancelled)
            engine::touches::cancelled(1);
        else
            engine::touches::ended(1, {centre.x + distance, centre.y + 20});
    }
    engine::Vec2 centre;
};

TEST_F(CatTouch, AStrokeFarEnoughPaysAndCheersTheKitten) {
    int money = GameManager::getInstance()->money;
    // 0.15 of a 640-wide window is 96: a shorter drag is only a touch.
    stroke(90);
    EXPECT_EQ(cat->getXP(), 0);
    stroke(97);
    // The total covers both drags, so the one of 90 paid nothing and the one of 97 paid once.
    EXPECT_EQ(cat->getXP(), 5);
    EXPECT_EQ(GameManager::getInstance()->money, money + 1);
    EXPECT_EQ(cat->getPlayful(), 49);
    EXPECT_EQ(cat->getHealth(), 50);
    EXPECT_EQ(cat->getLastTouchDate().time(), engine::clock::now());
}

// The drag of 120 is past the 96 needed, so only the low playfulness can refuse it. The refusal
// must not leave touch switched off.
TEST_F(CatTouch, AKittenTooTiredToPlayTakesNoStrokeButStaysTouchable) {
    cat->setPlayful(1);
    stroke(120);
    EXPECT_EQ(cat->getXP(), 0);
    EXPECT_EQ(cat->getPlayful(), 1);
    EXPECT_TRUE(cat->isUserInteractionEnabled());
}

TEST_F(CatTouch, ACancelledTouchTakesTheHandAwayAndLetsTheKittenIdleAgain) {
    engine::touches::began(1, centre);
    // The hand is in the scene only while the finger is down, so having a parent tells whether it
    // shows.
    EXPECT_NE(cat->getHandSprite()->parent(), nullptr);
    EXPECT_TRUE(cat->isPetted());
    engine::touches::cancelled(1);
    EXPECT_EQ(cat->getHandSprite()->parent(), nullptr);
    EXPECT_FALSE(cat->isPetted());
}

TEST_F(CatTouch, ATouchBesideTheCatIsNotItsOwn) {
    engine::touches::began(1, {20, 900});
    EXPECT_FALSE(cat->isPetted());
    EXPECT_EQ(cat->getHandSprite()->parent(), nullptr);
    engine::touches::ended(1, {20, 900});
}

// Waking is left to chance, hence 200 rounds and a tolerance: 0.07 either side of 0.9 accepts 166
// to 194 wakings.
TEST_F(CatTouch, ATouchWakesASleepingKittenNineTimesInTen) {
    int woke = 0;
    for (int i = 0; i < 200; ++i) {
        cat->addStateWithTag(kPetStateSleeping);
        engine::touches::began(1, centre);
        engine::touches::ended(1, centre);
        EXPECT_FALSE(cat->isPetted());  // never taken as a stroke
        if (!cat->isInStateWithTag(kPetStateSleeping)) ++woke;
        // Each round has to start alike. A waking kitten has its touch switched off while it
        // reacts, so without this reset the next touch could go unheard.
        cat->removeStateWithTag(kPetStateSleeping);
        cat->setUserInteractionEnable(true);
        tick(0.05f);
    }
    EXPECT_NEAR(woke / 200.0, 0.9, 0.07);
}

// The drag is long enough to pay, but the touch is spent on cheering the kitten up, so no
// experience comes of it.
TEST_F(CatTouch, ATouchOnASleepyKittenCheersItUpWithoutAStroke) {
    cat->removeStateWithTag(kPetStateHappy);
    cat->addStateWithTag(kPetStateSleepy);
    stroke(120);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHappy));
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateSleepy));
    EXPECT_EQ(cat->getXP(), 0);
}

TEST_F(CatTouch, ADragCancelledByTheHomeScreenCountsNothingMore) {
    engine::touches::began(1, centre);
    // Called with the finger still down: the move of 150 would otherwise pay as a stroke. It holds
    // for this touch only, as the later stroke earns its 5.
    cat->setShouldCancelCurrentTouchEvent();
    engine::touches::moved(1, {centre.x + 150, centre.y + 20});
    EXPECT_EQ(cat->getXP(), 0);
    EXPECT_EQ(cat->getHandSprite()->position(), centre);  // the hand stays where it was
    engine::touches::ended(1, {centre.x + 150, centre.y + 20});
    stroke(120);  // the next touch counts again
    EXPECT_EQ(cat->getXP(), 5);
}

// Four reactions by three ways of cutting them short, twelve pairs in all. A reaction switches
// touch off while it runs, so one that ends early must still switch it on again, or the kitten
// could no longer be touched.
TEST_F(CatTouch, AReactionCutShortLeavesTheKittenAbleToGoOn) {
    struct Case {
        const char* what;
        std::function<void(ZumiCat*)> start;
    } cases[] = {
        {"eating", [](ZumiCat* c) { c->eating(); }},
        {"waking", [](ZumiCat* c) { c->sleepingToHappy(); }},
        {"falling asleep", [](ZumiCat* c) { c->sleepyToSleeping(); }},
        {"a stroke",
         [](ZumiCat* c) {
             // Touch is switched off by hand before the call, so that this case also starts in the
             // state the loop checks for.
             c->setUserInteractionEnable(false);
             c->caressed();
         }},
    };
    struct Cut {
        const char* what;
        std::function<void(CatTouch*)> cut;
    } cuts[] = {
        {"the screen stops the cat's actions", [](CatTouch* t) { t->cat->getPetSprite()->stopAllActions(); }},
        {"the screen is left",
         [](CatTouch* t) {
             t->cat->removeFromParent();
             // The cat is put back on the home screen, since the pairs that follow use the same
             // one.
             t->showAtHome();
         }},
        {"another reaction starts", [](CatTouch* t) { t->cat->sleepyToHappy(); }},
    };
    for (const Case& c : cases) {
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(std::string(c.what) + ", then " + cut.what);
            c.start(cat.get());
            if (std::string(c.what) == "eating") {
                EXPECT_TRUE(cat->isEating());
            }
            EXPECT_FALSE(cat->isUserInteractionEnabled());
            // No time passes between the start and the cut, so the reaction is caught at its very
            // beginning.
            cut.cut(this);
            // Whatever the cut, the reaction that follows it (if any) runs to its end.
            play(3);
            EXPECT_FALSE(cat->isEating());
            EXPECT_TRUE(cat->isUserInteractionEnabled());
            EXPECT_FALSE(cat->isSleepingTohappyRunning());
            // A failed expectation does not stop the loop, so touch is restored here to keep one
            // bad pair from failing the next.
            cat->setUserInteractionEnable(true);
        }
    }
}

}  // namespace
