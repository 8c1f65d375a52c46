// Stats, states and what the kitten announces, as the home screen sees them.
#include <gtest/gtest.h>

#include <map>

#include "PetFixture.h"
#include "app/GameManager.h"
#include "engine/core/Boxed.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Store.h"
#include "pet/PetNotifications.h"

namespace {

// Drives one kitten through its setters and checks its current states, its stats after clamping,
// and the notifications sent on the way. SetUp brings the kitten to a named, happy start and only
// then begins to listen, so nothing from the set-up is recorded. What arrives afterwards lands in
// heard by name and, sorted by payload type, in said, oldLevel or oldXp. Tests that compare the
// whole of heard clear it first. The last tests work on pickIdleAnimation and on states made by
// hand, without the kitten's own stats.
class PetStateSet : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        start();
        cat->setName("Mochi");
        // Leaving the init state puts the kitten in Happy alone, which is the starting point the
        // tests below count on.
        cat->removeStateWithTag(kPetStateInit);
        for (const char* name : {petnotes::kHungryChanged, petnotes::kHealthChanged, petnotes::kLevelChanged,
                                 petnotes::kXpChanged, petnotes::kStatesChanged, petnotes::kWentSick}) {
            // The name is captured by value because the loop variable is gone by the time a
            // notification arrives.
            engine::notifications::observe(this, name, [this, name](engine::Object* object) {
                heard.push_back(name);
                // The payload's type picks the field. A null payload fails all three casts and
                // leaves only the name in heard.
                if (auto* text = dynamic_cast<engine::Boxed<std::string>*>(object)) said.push_back(text->value());
                if (auto* level = dynamic_cast<engine::BoxedInt*>(object)) oldLevel = level->value();
                if (auto* xp = dynamic_cast<engine::BoxedFloat*>(object)) oldXp = xp->value();
            });
        }
    }
    void TearDown() override {
        // The listeners hold this, so they must go before the fixture does. Removing them first
        // also keeps them from hearing the base tear-down.
        engine::notifications::forgetAll(this);
        PetTest::TearDown();
    }
    // Keeps the order of the kitten's own list, so the comparisons check the order of the states
    // as well as which ones there are.
    std::vector<int> tags() const {
        std::vector<int> t;
        for (const auto& s : cat->getCurrentStates()) t.push_back(s->getTag());
        return t;
    }
    std::vector<std::string> heard, said;
    // -1 means nothing was heard. 0 would not do for oldXp, since 0 is a real answer that the
    // experience test expects.
    int oldLevel = -1;
    float oldXp = -1;
};

TEST_F(PetStateSet, AHungryKittenLeavesHappyAndComesBackWhenFed) {
    EXPECT_EQ(tags(), (std::vector<int>{kPetStateHappy}));
    cat->setHunger(95);
    EXPECT_EQ(tags(), (std::vector<int>{kPetStateHungry}));
    EXPECT_EQ(said.back(), "Mochi looks hungry.");
    cat->setHunger(50);
    EXPECT_EQ(tags(), (std::vector<int>{kPetStateHappy}));
    EXPECT_EQ(said.back(), "Mochi is happy again!");

    cat->addStateWithTag(kPetStateDirty);
    // Hungry drives out Happy but leaves Dirty in place. Both stay current, and the shown state is
    // chosen between them by priority, not by order.
    cat->setHunger(95);
    EXPECT_EQ(tags(), (std::vector<int>{kPetStateDirty, kPetStateHungry}));
    EXPECT_EQ(cat->getShownState()->getTag(), kPetStateHungry);

    // Every change is announced, even one that changes nothing.
    heard.clear();
    // 120 is cut to 100. The kitten was hungry at 95 already, so no change of states is announced
    // with it.
    cat->setHunger(120);
    EXPECT_EQ(cat->getHunger(), 100);
    EXPECT_EQ(heard, (std::vector<std::string>{petnotes::kHungryChanged}));
}

TEST_F(PetStateSet, AnAlreadyEnteredStateIsNotEnteredTwiceAndUnknownTagsChangeNothing) {
    heard.clear();
    cat->addStateWithTag(kPetStateHappy);
    EXPECT_TRUE(heard.empty());
    // Three different misses: 9 belongs to no state, -1 is removed without ever being entered, and
    // Dirty exists but is not current.
    cat->addStateWithTag(9);
    cat->removeStateWithTag(-1);
    cat->removeStateWithTag(kPetStateDirty);
    EXPECT_EQ(tags(), (std::vector<int>{kPetStateHappy}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(PetStateSet, FallingSickCapsHealthAndSaysSo) {
    heard.clear();
    cat->addStateWithTag(kPetStateSick);
    EXPECT_EQ(cat->getHealth(), 20);
    // The order matters here: the health is cut to 20 and announced first, and the change of
    // states comes last.
    EXPECT_EQ(heard,
              (std::vector<std::string>{petnotes::kHealthChanged, petnotes::kWentSick, petnotes::kStatesChanged}));
    EXPECT_EQ(said.back(), "Seems to Mochi is sick. Take care of him.");
    // While sick, health is held between 1 and 20: 50 becomes 20 and 0 becomes 1. Once the
    // sickness is removed, 50 is kept as it is.
    cat->setHealth(50);
    EXPECT_EQ(cat->getHealth(), 20);
    cat->setHealth(0);
    EXPECT_EQ(cat->getHealth(), 1);
    cat->removeStateWithTag(kPetStateSick);
    cat->setHealth(50);
    EXPECT_EQ(cat->getHealth(), 50);
}

TEST_F(PetStateSet, ExperienceLevelsUpOnceAndTheKittenGrows) {
    float before = cat->getScale();
    // Level 1 takes 120 points, so 130 gives level 2 with 10 left over.
    cat->setXP(130);
    EXPECT_EQ(cat->getLevel(), 2);
    EXPECT_FLOAT_EQ(cat->getXP(), 10);
    // The notifications carry the values from before the change: level 1 and no experience.
    EXPECT_EQ(oldLevel, 1);
    EXPECT_EQ(oldXp, 0);
    EXPECT_GT(cat->getScale(), before);
    // One call climbs one level at most. The 260 left is more than the 120 that level 1 took, yet
    // the kitten stops at 3.
    cat->setXP(400);
    EXPECT_EQ(cat->getLevel(), 3);
    EXPECT_FLOAT_EQ(cat->getXP(), 260);
    // Inside a minigame the level-up is kept for the way home.
    cat->setIsInMinigame(true);
    cat->setXP(500);
    EXPECT_TRUE(cat->hasLevelledUp());
}

TEST_F(PetStateSet, PlayfulnessReachingAHundredIsNoticedOnlyOnTheWayUp) {
    cat->setPlayful(100);
    EXPECT_FALSE(cat->hasReachedPlayfulness100());
    // The mark is set by the step from below 100 to 100 or more. 100.5 counts as reaching it,
    // though the stored value is cut to 100.
    cat->setPlayful(99.5f);
    cat->setPlayful(100.5f);
    EXPECT_EQ(cat->getPlayful(), 100);
    EXPECT_TRUE(cat->hasReachedPlayfulness100());
}

TEST_F(PetStateSet, CoinsGoToTheMoneyStoreInWholeCoins) {
    cat->setCoins(12345678);
    EXPECT_EQ(GameManager::getInstance()->money, 9999999);
    cat->setCoins(10.7f);
    EXPECT_EQ(GameManager::getInstance()->money, 10);
    // The fixture's coins keeps the fraction, while the kitten and the money store drop it: 10.7
    // becomes 10, not 11.
    EXPECT_FLOAT_EQ(coins, 10.7f);
    EXPECT_EQ(cat->getCoins(), 10);
    restart();
    EXPECT_EQ(cat->getCoins(), 10);
}

TEST_F(PetStateSet, TheNameCodeFillsTheKittenUp) {
    cat->setName("quixfarblet");
    EXPECT_TRUE(cat->cheatNameDetectedAndApplied());
    EXPECT_EQ(tags(), (std::vector<int>{kPetStateHungry}));
    EXPECT_EQ(cat->getHunger(), 100);
    EXPECT_EQ(cat->getStrength(), 1000);
    // The code is matched with its case, and the flag follows the latest name, so this near miss
    // clears it.
    cat->setName("Quixfarblet");
    EXPECT_FALSE(cat->cheatNameDetectedAndApplied());
}

TEST_F(PetStateSet, OverlaysComeAndGoWithTheSprite) {
    cat->addStateWithTag(kPetStateDirty);
    cat->addStateWithTag(kPetStateSick);
    PetState* dirty = PetState::getStateWithTag(kPetStateDirty, cat->getAllStates());
    PetState* sick = PetState::getStateWithTag(kPetStateSick, cat->getAllStates());
    // The overlays hang on the scene beside the cat, not on the cat itself, so taking the cat away
    // has to take them off as well. A state without overlays would pass here too; the count of 4
    // below rules that out for the dirt.
    auto shown = [&](PetState* s) {
        for (engine::Sprite* o : s->getAllSpriteOverlays())
            if (o->parent() != scene.get()) return false;
        return true;
    };
    // Already dirty and sick when shown: the dirt, the flies and the thermometer come with the cat.
    showAtHome();
    EXPECT_TRUE(shown(dirty));
    EXPECT_TRUE(shown(sick));
    EXPECT_EQ(dirty->getAllSpriteOverlays().size(), 4u);
    cat->removeFromParent();
    for (engine::Sprite* o : dirty->getAllSpriteOverlays()) EXPECT_EQ(o->parent(), nullptr);
    // A loaded kitten shown on a new screen.
    ASSERT_TRUE(save());
    restart();
    showAtHome();
    // The old pointer came from the states of the kitten before the restart, so the state is
    // looked up again.
    dirty = PetState::getStateWithTag(kPetStateDirty, cat->getAllStates());
    EXPECT_TRUE(shown(dirty));
    cat->removeStateWithTag(kPetStateDirty);
    for (engine::Sprite* o : dirty->getAllSpriteOverlays()) EXPECT_EQ(o->parent(), nullptr);
}

TEST_F(PetStateSet, TheShownStateIsTheOneOfHighestPriority) {
    const PetStates& all = cat->getAllStates();
    auto of = [&](std::initializer_list<int> tags) {
        PetStates set;
        for (int t : tags) set.emplace_back(PetState::getStateWithTag(t, all));
        PetState* top = PetState::getStateWithMaxPriority(set);
        // -1 stands for no state to show. Init and Walking give it on their own, as does an empty
        // set.
        return top ? top->getTag() : -1;
    };
    EXPECT_EQ(of({kPetStateInit}), -1);
    EXPECT_EQ(of({kPetStateWalking}), -1);
    EXPECT_EQ(of({}), -1);
    EXPECT_EQ(of({kPetStateWalking, kPetStateHappy}), kPetStateHappy);
    EXPECT_EQ(of({kPetStateHappy, kPetStateHungry, kPetStateSleepy}), kPetStateSleepy);
    EXPECT_EQ(of({kPetStateSleepy, kPetStateSleeping, kPetStateSick}), kPetStateSleeping);
    EXPECT_NE(PetState::getStateWithTag(kPetStatePlaying, all), nullptr);
    EXPECT_EQ(PetState::getStateWithTag(9, all), nullptr);
    EXPECT_STREQ(PetState::getStateWithTag(kPetStateInit, all)->getDescription(), "Unknown pet state");
    // Dirty plays Happy's very own licking.
    PetState* happy = PetState::getStateWithTag(kPetStateHappy, all);
    PetState* dirty = PetState::getStateWithTag(kPetStateDirty, all);
    // Both lists hold the same action object. The positions 4 and 2 are part of the check, so
    // reordering either list breaks it.
    EXPECT_EQ(happy->getAnimations()[4].action.get(), dirty->getAnimations()[2].action.get());
}

TEST_F(PetStateSet, TheRarestIdleAnimationThatFiresWins) {
    // Numbers 0 and 4 fire, and 0.025 is rarer than 0.1, so 4 wins.
    EXPECT_EQ(pickIdleAnimation({0.1f, 0.1f, 0.02f, 0.05f, 0.025f}, {true, false, false, false, true}).index, 4);
    EXPECT_EQ(pickIdleAnimation({0.1f, 0.1f, 0.02f, 0.05f, 0.025f}, {true, true, false, false, false}).index, 1);
    // On equal chances the later one wins: numbers 1 and 2 both have 1/120, and 2 is picked.
    IdlePick hungry = pickIdleAnimation({1, 1 / 120.f, 1 / 120.f}, {true, true, true});
    EXPECT_EQ(hungry.index, 2);
    EXPECT_EQ(pickIdleAnimation({0.1f}, {false}).index, -1);
    // The winner and lastFired can differ: number 0 wins as the rarer, but number 1 fired after it
    // and leaves its 0.1.
    IdlePick last = pickIdleAnimation({0.02f, 0.1f}, {true, true});
    EXPECT_EQ(last.index, 0);
    EXPECT_EQ(last.lastFired, 0.1f);  // "blinkState" keeps the last that fired
}

TEST_F(PetStateSet, ARollWhereNothingFiresKeepsTheLastBlinkStateAndNoAnimationsSayZero) {
    PetState* state = PetState::createWithTag(kPetStateHappy, 1, nullptr);
    // A chance of 1 fires on any roll, and one of 1e-9 practically never does, which makes the
    // random pick predictable here.
    state->setAnimations({{1, nullptr, 1}});
    ASSERT_NE(state->getRandomAnimation(), nullptr);
    EXPECT_EQ(engine::store::getFloat("blinkState"), 1.f);
    state->setAnimations({{1e-9f, nullptr, 1}});
    EXPECT_EQ(state->getRandomAnimation(), nullptr);
    EXPECT_EQ(engine::store::getFloat("blinkState"), 1.f);
    state->setAnimations({});
    EXPECT_EQ(state->getRandomAnimation(), nullptr);
    EXPECT_EQ(engine::store::getFloat("blinkState"), 0.f);
}

}  // namespace

namespace {

TEST_F(PetStateSet, AnOverlayWithoutASpriteIsRefusedRatherThanShown) {
    PetState* state = PetState::createWithTag(kPetStateDirty, 1, nullptr);
    // The empty overlay has no sprite and is dropped. The second has a sprite but no action, and
    // that is enough to be kept.
    state->setOverlayAnimations({Overlay{}, Overlay{engine::create<engine::Sprite>(), nullptr}});
    EXPECT_EQ(state->getAllSpriteOverlays().size(), 1u);
}

}  // namespace
