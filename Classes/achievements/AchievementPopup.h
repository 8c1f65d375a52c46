#pragma once
// One achievement in a framed window: a green headline, its badge, title and description, the coins it paid,
// an OK button and three buttons that share a line about the kitten.
#include <string>

#include "achievements/AchievementItem.h"
#include "engine/core/Geometry.h"
#include "engine/widgets/MenuItem.h"
#include "ui/NotificationPopup.h"

// The window's measures for a screen, in the points the popup is laid out in before it scales in.
struct AchievementPopupLayout {
    float W, H, m, s, t, I, L, P;
    float density;  // of the text, its outline and the OK button: 2 as on a high-density phone, or 1
    float headlineSize, titleSize, descriptionSize;

    // The lengths follow the screen's width in layout points (its width over the common popup scale), so that
    // the window, once scaled in, covers the same share of every screen, tablets too.
    static AchievementPopupLayout forWindow(engine::Size window, float popupScale, int highDensity);
};

class AchievementPopup : public NotificationPopup {
public:
    static constexpr int kHeadlineTag = 101, kOkTag = 102, kWindowTag = 103, kShareTabTag = 104;
    static constexpr int kAutoCloseActionTag = 200;
    static constexpr float kAutoCloseDelay = 2.5f, kAutoCloseHold = 0.5f;
    static constexpr const char* kNewHeadline = "New achievement";
    static constexpr const char* kCompletedHeadline = "Completed";

    static AchievementPopup* createWithAchievement(AchievementItem item);
    static AchievementPopup* createWithAchievement(AchievementItem item, std::string headline);

    void removeFromParent(bool cleanup = true) override;
    void okButtonHandle(engine::Control* sender, engine::ControlEvent event) override;
    // False when the window cannot be set up or the achievement has no title.
    virtual bool initWithAchievement(AchievementItem item, std::string headline);

    // Closes by itself 3 s from now, unless the player touches a button first.
    void setAutoclose();
    void autoClose();
    // Only the frame turns half transparent; what stands on it stays opaque.
    void setSemitransparent();

    void twitterActionhandle(engine::MenuItem* sender);
    void facebookActionhandle(engine::MenuItem* sender);
    void emailActionhandle(engine::MenuItem* sender);

    const AchievementItem& getAchievement() const { return achievement; }
    // The line a share button hands over.
    static std::string shareText(const std::string& leadIn, const std::string& petName, const std::string& title);

    engine::NodeInfo info() const override { return {"AchievementPopup"}; }

private:
    std::string shareTextFor(const char* leadIn);
    AchievementItem achievement;
};
