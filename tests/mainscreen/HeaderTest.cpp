#include <gmock/gmock.h>

#include "HomeFixture.h"
#include "app/GameApplication.h"
#include "engine/core/Boxed.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "support/Sharpness.h"
#include "ui/AlertPopup.h"
#include "ui/NotificationCenter.h"

using namespace mainscreen;

TEST(Header, TheLevelBannerShowsEveryDigitOfTheLevel) {
    EXPECT_EQ(MainScreen::levelDigits(5), (std::vector<int>{5}));
    EXPECT_EQ(MainScreen::levelDigits(10), (std::vector<int>{1, 0}));
    EXPECT_EQ(MainScreen::levelDigits(100), (std::vector<int>{1, 0, 0}));
}

TEST(Header, TheFloatingLabelCountsTheExperienceGainedAcrossALevel) {
    EXPECT_EQ(MainScreen::experienceGained(0, 10, 1, 1), 10);
    // 115 of the 120 that level 1 needs, then 10 more: level 2 with 5 left over.
    EXPECT_EQ(MainScreen::experienceGained(115, 5, 1, 2), 10);
    // 200 at once from nothing: level 2 with 80 left over, more than the bar held before.
    EXPECT_EQ(MainScreen::experienceGained(0, 80, 1, 2), 200);
}

TEST(Header, NamesAndTitlesOfThirteenBytesTakeTheSmallerFont) {
    InitGlobal(engine::Size{640, 1136});
    EXPECT_GT(MainScreen::nameFontSize("Twelve bytes"), MainScreen::nameFontSize("Thirteen byte"));
}

TEST_F(HomeTest, ASleepingCatsHomeRestsItsFoodAndPlaceButtons) {
    cat->addStateWithTag(kPetStateSleeping);
    MainScreen* home = goHome();
    auto button = [home](int tag) { return dynamic_cast<engine::MenuItem*>(home->nodeAtTagPath({kTagMainMenu, tag})); };
    EXPECT_FALSE(button(kTagFoodButton)->enabled());
    EXPECT_FALSE(button(kTagPlaceButton)->enabled());
    EXPECT_TRUE(button(kTagShopButton)->enabled());
    // Back from the dressed view, the kitten is still asleep.
    home->dressCat(true);
    home->dressCat(false);
    EXPECT_TRUE(button(kTagPetButton)->enabled());
    EXPECT_FALSE(button(kTagFoodButton)->enabled());
    EXPECT_FALSE(button(kTagPlaceButton)->enabled());
    // Waking in the dressed view frees the place button; food waits until the kitten itself is back.
    home->dressCat(true);
    cat->removeStateWithTag(kPetStateSleeping);
    EXPECT_TRUE(button(kTagPlaceButton)->enabled());
    EXPECT_FALSE(button(kTagFoodButton)->enabled());
    home->dressCat(false);
    EXPECT_TRUE(button(kTagFoodButton)->enabled());
}

TEST_F(HomeTest, CoinChangesFloatTheirDifferenceButNotTheFirstCoins) {
    MainScreen* home = goHome();
    auto floating = [home] {
        int n = 0;
        for (engine::Node* child : home->children())
            if (child->z() == kZFloatingLabels) ++n;
        return n;
    };
    cat->setCoins(0);
    tick(2);
    const int before = floating();
    cat->setCoins(40);
    EXPECT_EQ(floating(), before);
    cat->setCoins(60);
    EXPECT_EQ(floating(), before + 1);
}

TEST_F(HomeTest, ANewStateAlertQueuesItsCloudExceptTheFirstAfterAMinigame) {
    GameApplication app;
    MainScreen* home = goHome();
    NotificationCenter* queue = home->getNotificationCenter();
    ASSERT_NE(queue, nullptr);
    const std::size_t before = queue->messageCount();
    engine::Ref<engine::BoxedString> text = engine::BoxedString::create("Mochi is sleepy.");
    app.showNewPetStateAlerts = false;
    home->newPetStateOccuriedObserverHandle(text);
    EXPECT_EQ(queue->messageCount(), before);
    EXPECT_TRUE(app.showNewPetStateAlerts);
    home->newPetStateOccuriedObserverHandle(text);
    ASSERT_EQ(queue->messageCount(), before + 1);
    EXPECT_NE(dynamic_cast<AlertPopup*>(queue->getCurrentMessage()), nullptr);
}

TEST_F(HomeTest, ALevelUpFloatsAllTheExperienceItGained) {
    MainScreen* home = goHome();
    auto floated = [home] {
        std::vector<std::string> texts;
        for (engine::Node* child : home->children())
            if (child->z() == kZFloatingLabels)
                for (engine::Node* part : child->children())
                    if (auto* label = dynamic_cast<engine::Label*>(part)) texts.push_back(label->string());
        return texts;
    };
    ASSERT_EQ(cat->getLevel(), 1);
    cat->setXP(0);
    tick(2);
    // More than the bar held before, and the level rises.
    cat->setXP(200);
    EXPECT_EQ(cat->getLevel(), 2);
    EXPECT_EQ(floated(), (std::vector<std::string>{"+200 XP"}));
    tick(3);
    // A gain that lands on the next level exactly still shows what it brought.
    cat->setXP(140);
    EXPECT_EQ(cat->getLevel(), 3);
    EXPECT_EQ(cat->getXP(), 0);
    EXPECT_EQ(floated(), (std::vector<std::string>{"+60 XP"}));
    tick(3);
    // A plain reset to nothing floats nothing.
    cat->setXP(10);
    tick(3);
    cat->setXP(0);
    EXPECT_TRUE(floated().empty());
}

TEST_F(PicturedHomeTest, TheLevelBannerReadsAsOneWordAndKeepsWithinAPhonesWidthUpToTheTopLevel) {
    cat->setName("Mochi");
    for (int level : {6, 100}) {
        SCOPED_TRACE(level);
        MainScreen* home = goHome();
        cat->setLevel(level);
        home->showUpdateLevelPopup(nullptr, true);
        tick(0);
        engine::Node* banner = nullptr;
        for (engine::Node* child : home->children())
            if (child->z() == kZFloatingLabels && child->children().size() >= 2) banner = child;
        ASSERT_NE(banner, nullptr);
        const engine::Rect box = onScreen(banner);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), 640);
        // The first digit follows the word a space after it: "Level" is about twice as wide as the banner is
        // high, and a picture as wide as the old one left a gap of half a word.
        const engine::Rect word = onScreen(banner->children()[0]), digit = onScreen(banner->children()[1]);
        ASSERT_GT(digit.size.width, 0);
        EXPECT_LT(digit.minX() - word.minX(), 2.5f * word.size.height);
        EXPECT_GT(digit.minX() - word.minX(), 2 * word.size.height);
    }
}

TEST_F(PicturedHomeTest, OnASmallWindowTheLevelBannersDigitsAreDrawnNoLargerThanTheyWereMade) {
    // A window 640 points wide takes the light pictures; the banner shows its word and digits at twice the layouts'
    // scale.
    support::LightSet light;
    MainScreen* home = goHome();
    cat->setLevel(12);
    home->showUpdateLevelPopup(nullptr, true);
    support::LightPictures pictures;
    for (int frame = 0; frame < 30; ++frame) {
        tick(1.0f / 60);
        pictures.look(home);
    }
    EXPECT_THAT(pictures.magnified(), testing::IsEmpty());
}
