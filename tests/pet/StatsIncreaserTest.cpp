// Rewards from the minigames: paid to the kitten, shown rising and fading, with the coin sound if wanted.
#include "pet/StatsIncreaser.h"

#include <gtest/gtest.h>

#include "PetFixture.h"
#include "app/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/text/Label.h"

namespace {

// Pays rewards through StatsIncreaser and checks the pet's stats, the rising label and the sounds
// asked for. The audio output is silent, and a listener notes the effects in played instead. The
// pet comes from a GameApplication held by the fixture, so it is there only as long as app is.
class Rewards : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        engine::audio::setOutput(engine::audio::Output::Silent);
        engine::audio::setListener([this](engine::audio::Kind kind, const std::string& file, bool) {
            // Music is left out, so played can be compared as a whole.
            if (kind == engine::audio::Kind::Effect) played.push_back(file);
        });
        app.loadCatAndResources();
        pet = app.getPet();
        ASSERT_NE(pet, nullptr);
    }
    void TearDown() override {
        // The listener holds this and must not outlive the fixture.
        engine::audio::setListener(nullptr);
        PetTest::TearDown();
    }
    engine::Label* label() const {
        // The label sits in a group node, not directly in the scene, so the search goes two levels
        // down. Null means no reward is on screen.
        for (engine::Node* group : scene->children())
            for (engine::Node* child : group->children())
                if (auto* l = dynamic_cast<engine::Label*>(child)) return l;
        return nullptr;
    }
    GameApplication app;
    Pet* pet = nullptr;
    std::vector<std::string> played;
};

TEST_F(Rewards, CoinsArePaidWholeAndRiseAsALabelThatGoesAway) {
    float before = pet->getCoins();
    // 2.9 is cut to 2 both in what is paid and in the label.
    StatsIncreaser::sharedInstance()->showStatsIncreasingAnimation(scene, 2.9f, true);
    EXPECT_EQ(pet->getCoins(), before + 2);
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->string(), "+2");
    EXPECT_EQ(played, (std::vector<std::string>{"coin-drop.mp3"}));
    play(1.2);
    EXPECT_EQ(label(), nullptr);
}

TEST_F(Rewards, ExperienceCanLevelTheKittenUpQuietlyOrWithALabel) {
    pet->removeStateWithTag(kPetStateInit);
    // False pays experience instead of coins: level 1 takes 120 of the 125 and 5 are left.
    StatsIncreaser::sharedInstance()->increaseStatsQuietly(125, false);
    EXPECT_EQ(pet->getLevel(), 2);
    EXPECT_EQ(pet->getXP(), 5);
    EXPECT_EQ(label(), nullptr);
    StatsIncreaser::sharedInstance()->showStatsIncreasingAnimation(scene, 10, false, false);
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->string(), "+10 XP");
    EXPECT_TRUE(played.empty());
}

TEST_F(Rewards, TheCoinSoundKeepsToTheSoundSwitch) {
    Settings::sharedSettings()->setSFXOn(false);
    StatsIncreaser::sharedInstance()->showStatsIncreasingAnimation(scene, 5, true, true);
    EXPECT_TRUE(played.empty());
}

}  // namespace
