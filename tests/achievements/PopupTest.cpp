// The achievement popup as a player meets it: it fits every screen, closes by OK or by itself over a game, keeps
// open while sharing, and the grant queues it once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementPopup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSlice.h"
#include "ui/NotificationCenter.h"
#include "ui/UiFixture.h"

using namespace engine;

namespace {

// The reward of 250 is also the text "+250" by which the layout test finds the coins label, so the
// two must change together.
AchievementItem gourmet() {
    return {
        5003, "Gourmet", "Food", "Gourmet", "Eat every kind of food 10 times.", 250, "achievements/food/all/03.png"};
}

// The corners of a node's box on screen.
Rect onScreen(Node* node) {
    // Two opposite corners are taken through the node's transform, so scaling and parents are
    // included. The minimum and the absolute difference keep the size positive if the node is
    // mirrored.
    Size s = node->contentSize();
    Vec2 a = node->toWorldSpace({0, 0}), b = node->toWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class AchievementPopups : public UiTest {
protected:
    void TearDown() override {
        AchievementManager::discardInstance();
        UiTest::TearDown();
    }
    // May return null after a failed expectation that does not stop the test, so a caller that
    // cannot be sure of its item checks the result. The 0.3 seconds let the popup appear before
    // anything is measured or tapped.
    AchievementPopup* shown(AchievementItem item = gourmet()) {
        AchievementPopup* popup = AchievementPopup::createWithAchievement(item);
        EXPECT_NE(popup, nullptr);
        if (popup) popup->appearOnParent(scene, NotificationCenter::kStaticZOrder);
        seconds(0.3f);
        return popup;
    }
    Button* okOf(AchievementPopup* popup) {
        return dynamic_cast<Button*>(popup->getBackground()->childByTag(AchievementPopup::kOkTag));
    }
};

TEST_F(AchievementPopups, TheWindowAndItsShareButtonsFitEveryScreen) {
    for (Size window : {Size{640, 1136}, Size{640, 960}, Size{768, 1024}, Size{1080, 1920}, Size{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        // Takes down the window of the previous round, or the one from the fixture's own setup in
        // the first round, before building the next. The last window is left to the normal
        // teardown.
        TearDown();
        setUpWindow(window);
        AchievementPopup* popup = shown();
        ASSERT_NE(popup, nullptr);
        Node* frame = popup->getBackground();
        std::vector<Rect> parts = {onScreen(frame)};
        for (Node* child : frame->children())
            if (auto* menu = dynamic_cast<Menu*>(child))
                for (Node* item : menu->children()) parts.push_back(onScreen(item));
        // The window frame is entry 0 and the three share buttons follow; the checks below rely on
        // that order. The OK button is a direct child of the frame and is not among them.
        ASSERT_EQ(parts.size(), 4u);
        for (const Rect& r : parts) {
            EXPECT_GE(r.origin.x, 0);
            EXPECT_GE(r.origin.y, 0);
            EXPECT_LE(r.origin.x + r.size.width, window.width);
            EXPECT_LE(r.origin.y + r.size.height, window.height);
        }
        // The share buttons hang below the window on its tab, which reaches up under the window's edge.
        Node* tab = frame->childByTag(AchievementPopup::kShareTabTag);
        ASSERT_NE(tab, nullptr);
        const Rect held = onScreen(tab);
        // The tab's upper edge lies above the window's lower edge, so the two overlap and no gap
        // shows between them.
        EXPECT_GT(held.maxY(), parts[0].minY());
        for (std::size_t i = 1; i < parts.size(); ++i) {
            EXPECT_LT(parts[i].minY(), parts[0].minY());
            EXPECT_TRUE(held.contains(parts[i].origin) && held.contains({parts[i].maxX(), parts[i].maxY()}))
                << "share button " << i;
        }
        // The window covers the same share of every screen, with its text at one size for it.
        EXPECT_NEAR(parts[0].size.width / window.width, 0.8f, 0.01f);
        auto* headline = dynamic_cast<Label*>(frame->childByTag(AchievementPopup::kHeadlineTag));
        ASSERT_NE(headline, nullptr);
        // The font size is multiplied by the frame's scale to get the size on screen. The headline
        // takes 44 of 640 points in width, which is 105.6 on a window 1536 wide.
        EXPECT_NEAR(headline->fontSize() * frame->scaleX() / window.width, 44.f / 640, 0.01f);
        // The coins sit above the OK button.
        Rect ok = onScreen(okOf(popup));
        for (Node* child : frame->children()) {
            auto* reward = dynamic_cast<Label*>(child);
            if (reward && reward->string() == "+250") {
                EXPECT_GT(onScreen(reward).minY(), ok.maxY());
            }
        }
    }
}

TEST_F(AchievementPopups, OkClosesItAndTheQueueMovesOn) {
    AchievementManager* manager = AchievementManager::sharedInstance();
    manager->achievements = {gourmet()};
    // The Ref keeps the queue alive for the whole test, whatever the scene does with it.
    Ref<NotificationCenter> queue = NotificationCenter::createWithParent(scene, {640, 960});
    manager->showPopup(gourmet(), queue);
    EXPECT_TRUE(manager->lastPopupShown);
    seconds(0.3f);
    // showPopup() does not hand the popup back, so it is looked up among the children of the
    // scene.
    AchievementPopup* popup = nullptr;
    for (Node* child : scene->children())
        if (auto* p = dynamic_cast<AchievementPopup*>(child)) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getAchievement().title, "Gourmet");
    auto* headline = dynamic_cast<Label*>(popup->getBackground()->childByTag(AchievementPopup::kHeadlineTag));
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->string(), "New achievement");
    // A second grant of the same achievement queues nothing.
    manager->showPopup(gourmet(), queue);
    EXPECT_FALSE(manager->lastPopupShown);
    // The refused second grant has cleared the flag. It is set by hand so that the check after the
    // tap shows that closing the popup clears it too.
    manager->lastPopupShown = true;

    tap(middleOf(okOf(popup)));
    seconds(0.5f);
    EXPECT_EQ(noticesNamed("kNotificationAchievementDialogDismissed"), 1u);
    EXPECT_FALSE(manager->lastPopupShown);
    EXPECT_EQ(queue->staticCount(), 0u);
}

TEST_F(AchievementPopups, InAGameItClosesByItselfUnlessTheKittenIsShared) {
    AchievementPopup* popup = shown();
    popup->setAutoclose();
    // The popup closes three seconds after setAutoclose(): it is still there at 2.9 and gone at
    // 3.1.
    seconds(2.9f);
    EXPECT_TRUE(popup->isShown());
    seconds(0.2f);
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(effects.size(), 1u);

    popup = shown();
    popup->setAutoclose();
    seconds(1.0f);
    // Sharing after one second cancels the closing. Another three seconds bring the time to 4.0,
    // well past the limit, and the popup must still be open.
    popup->twitterActionhandle(nullptr);
    seconds(3.0f);
    EXPECT_TRUE(popup->isShown());
}

TEST_F(AchievementPopups, OnlyTheFrameTurnsHalfTransparent) {
    AchievementPopup* popup = shown();
    popup->setSemitransparent();
    EXPECT_EQ(popup->getBackground()->opacity(), 128);
    // The window and the tab under it; what they hold stays opaque.
    for (Node* child : popup->getBackground()->children())
        EXPECT_EQ(child->opacity(), child->tag() == AchievementPopup::kShareTabTag ? 128 : 255);
    // The dimming layer is hidden as well, so the scene behind the popup is not darkened.
    EXPECT_FALSE(popup->getDimLayer()->visible());
}

TEST_F(AchievementPopups, AnAchievementWithoutATitleMakesNoPopupAndPausesNoGame) {
    AchievementItem untitled = gourmet();
    untitled.title.clear();
    // A missing title gives no popup object at all, so the in-game path has to cope with null: it
    // queues nothing and leaves the flag false.
    EXPECT_EQ(AchievementPopup::createWithAchievement(untitled), nullptr);
    AchievementManager* manager = AchievementManager::sharedInstance();
    Ref<NotificationCenter> queue = NotificationCenter::createWithParent(scene, {640, 960});
    manager->showPopupInGame(untitled, queue);
    EXPECT_FALSE(manager->lastPopupShown);
    EXPECT_EQ(queue->staticCount(), 0u);
}

TEST(AchievementShare, TheLineJoinsLeadInNameAndTitle) {
    // The lead-in brings its own trailing space; the function adds none between it and the name.
    EXPECT_EQ(AchievementPopup::shareText("My #Zumira kitten ", "Tom", "Gourmet"),
              "My #Zumira kitten Tom has gained new achievement - Gourmet");
}

}  // namespace
