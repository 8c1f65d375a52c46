/*
 * Builds the window that announces an achievement and turns its share buttons into messages for
 * the host. AchievementPopupLayout works out the lengths from the window width, and
 * initWithAchievement places the frame, picture, texts, coin row and share buttons by them.
 * setAutoclose and setSemitransparent adapt a finished popup for use over a game. The closing
 * timer and the OK button both end in okButtonHandle, while sharing stops the timer through its
 * tag.
 */
#include "achievements/AchievementPopup.h"

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/NineSlice.h"
#include "pet/Pet.h"
#include "ui/UiStyle.h"

using namespace engine;

namespace {

constexpr Rect kWindowCaps{24, 24, 198, 2};
constexpr float kWindowInset = 24;
constexpr float kAppearFromScale = 0.1f;
constexpr Color kHeadlineGreen{56, 169, 37, 255};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr const char* kCoinPicture = "shop/coin graphic at bottom.png";
constexpr const char* kTwitterPicture = "achievements/twitter.png";
constexpr const char* kFacebookPicture = "achievements/facebook.png";
constexpr const char* kEmailPicture = "achievements/email.png";
// The lead-ins end in a space because shareText joins the kitten's name directly to them.
constexpr const char* kTaggedLeadIn = "My #Zumira kitten ";
constexpr const char* kLeadIn = "My Zumira kitten ";

bool isWide(Size window) {
    return window.width == 768 || window.width == 1536;
}

}  // namespace

AchievementPopupLayout AchievementPopupLayout::forWindow(Size window, float popupScale, int highDensity) {
    // A tablet shows the phone's window: halved lengths and the small tablet's halved text left it a third of
    // the screen there, and on the large one the full-size text and button overran the halved window.
    const int density = isWide(window) ? 2 : highDensity;
    // A scale of zero or less counts as 1. A window 640 wide at scale 2 gives w = 320, hence W =
    // 256, H = 240, P = 64 and I = 204.8, leaving side margins L of 25.6.
    const float w = window.width / (popupScale > 0 ? popupScale : 1.f);
    AchievementPopupLayout l{};
    l.W = 0.8f * w;
    l.H = 0.75f * w;
    l.m = 0.025f * w;
    l.s = 0.05f * w;
    l.t = l.m * 2.2f;
    l.I = l.W * 0.8f;
    l.L = (l.W - l.I) * 0.5f;
    l.P = 0.2f * w;
    l.density = float(density);
    l.headlineSize = 22.f * l.density;
    l.titleSize = 15.f * l.density;
    l.descriptionSize = 13.f * l.density;
    return l;
}

AchievementPopup* AchievementPopup::createWithAchievement(AchievementItem item) {
    return createWithAchievement(std::move(item), kNewHeadline);
}

AchievementPopup* AchievementPopup::createWithAchievement(AchievementItem item, std::string headline) {
    return engine::createWith<AchievementPopup>(&AchievementPopup::initWithAchievement, std::move(item),
                                                std::move(headline));
}

bool AchievementPopup::initWithAchievement(AchievementItem item, std::string headline) {
    achievement = std::move(item);
    const AchievementPopupLayout l = AchievementPopupLayout::forWindow(winSize, SCALE, highDensityFactor());
    const float hd = l.density;

    auto* window = NineSliceSprite::create(uiStyle::kWindowFrame, kWindowCaps);
    window->setInsets({kWindowInset, kWindowInset, kWindowInset, kWindowInset});
    window->setAnchor({0.5f, 0.5f});
    window->setPosition({winSize.width / 2, winSize.height / 2});
    window->setContentSize({l.W, l.H});
    window->setTag(kWindowTag);
    // The frame is set up before the title is tested. An item without a title, such as the one
    // achievementWithId returns for an unknown id, makes the set-up fail here.
    if (!initWithBackground(window, kAppearFromScale, true) || achievement.title.empty()) return false;
    dimLayer->setVisible(false);

    auto* ok = Button::create(NineSliceSprite::create(uiStyle::kOkButtonFrame));
    ok->setFitsTitle(false);
    // The button is drawn for high-density screens; on the others it shrinks with the fonts.
    ok->setScale(hd / 2);
    ok->setAnchor({0.5f, 0});
    ok->setPosition({l.W / 2, 1.6f * l.s});
    ok->setTag(kOkTag);
    ok->on(ControlEvent::Tapped, [this](Control* sender, ControlEvent event) { okButtonHandle(sender, event); });

    auto* picture = Sprite::create(achievement.image);
    const float pictureWidth = picture->contentSize().width;
    // Scales the picture to the width P whatever its own size; a picture of width 0 keeps scale 1
    // rather than divide by zero.
    picture->setScale(pictureWidth > 0 ? l.P / pictureWidth : 1.f);
    picture->setAnchor({0.5f, 0.5f});
    picture->setPosition({l.L + l.P / 2, l.H - l.s - l.P / 2 - l.t});
    addChild(picture, 1);
    // The scaled height, needed for the title's box: that box is as tall as the picture and starts
    // Ph / 2 below the picture's middle, so the title is centred beside it. A 128 by 64 picture
    // with P = 64 gives Ph = 32.
    const float Ph = picture->contentSize().height * picture->scaleY();

    auto* headlineLabel = Label::create(headline, uiStyle::kMessageFont, l.headlineSize, {l.W, 2 * l.t},
                                        TextAlign::Center, VerticalAlign::Center);
    headlineLabel->setColor(kHeadlineGreen);
    headlineLabel->enableStroke(kBlack, hd);
    headlineLabel->setAnchor({0.5f, 0.5f});
    headlineLabel->setPosition({l.W / 2, l.H - l.s - 0.3f * l.t});
    addChild(headlineLabel, 0, kHeadlineTag);

    auto* title = Label::create(achievement.title, uiStyle::kMessageFont, l.titleSize, {l.I - l.P, Ph},
                                TextAlign::Center, VerticalAlign::Center);
    title->setColor(uiStyle::kMessageBrown);
    title->setAnchor({0, 0});
    title->setPosition({l.L + l.P, l.H - l.s - l.P / 2 - l.t - Ph / 2});
    addChild(title);
    addChild(ok, 0, kOkTag);

    // D0 is the description's lower edge: the top of the OK button plus P / 2, the height of the
    // coin. The text gets what is left up to the underside of a square picture, so a taller button
    // takes room from it.
    const float D0 = ok->contentSize().height * ok->scaleY() + 1.6f * l.s + l.P / 2;
    auto* description =
        Label::create(achievement.description, uiStyle::kMessageFont, l.descriptionSize,
                      {l.W - 3 * l.m, l.H - l.s - l.P - l.t - D0}, TextAlign::Center, VerticalAlign::Center);
    description->setColor(uiStyle::kMessageBrown);
    description->setAnchor({0.5f, 0});
    description->setPosition({l.W / 2, D0});
    addChild(description);

    // The coin ends and the reward begins at this point, by their anchors of 1 and 0, so the pair
    // stays joined here however many digits the reward has.
    const Vec2 middle{l.W / 2, 2.7f * l.s + l.P / 2};
    auto* coin = Sprite::create(kCoinPicture);
    const float coinHeight = coin->contentSize().height;
    coin->setScale(coinHeight > 0 ? l.P / 2 / coinHeight : 1.f);
    coin->setAnchor({1, 0.5f});
    coin->setPosition(middle);
    addChild(coin);

    auto* reward = Label::create("+" + std::to_string(achievement.reward), uiStyle::kMessageFont, l.titleSize);
    reward->setColor(kWhite);
    // As thick as the headline's, so that the white figure reads on the cream window.
    reward->enableStroke(uiStyle::kMessageBrown, hd);
    reward->setAnchor({0, 0.5f});
    reward->setPosition(middle);
    addChild(reward);

    // Comes to -0.125 of w, below the window's lower edge: w = 320 gives 16 - 56 = -40.
    const float y = l.s - 1.75f * l.P / 2;
    auto shareItem = [&](const char* picture, float x, void (AchievementPopup::*handler)(MenuItem*)) {
        auto* item = ImageItem::create(picture, picture, picture,
                                       [this, handler](MenuItem* sender) { (this->*handler)(sender); });
        const float width = item->contentSize().width;
        item->setScale(width > 0 ? l.P / 2 / width : 1.f);
        item->setPosition({x, y});
        return static_cast<MenuItem*>(item);
    };
    auto* share = Menu::create({shareItem(kTwitterPicture, -l.W / 4, &AchievementPopup::twitterActionhandle),
                                shareItem(kFacebookPicture, 0, &AchievementPopup::facebookActionhandle),
                                shareItem(kEmailPicture, l.W / 4, &AchievementPopup::emailActionhandle)});
    share->setPosition({l.W / 2, 0});
    addChild(share, 1);

    // The share buttons hang below the window; a tab of the window's own frame, tucked under its lower edge,
    // holds them, so that they read as the popup's and not as buttons of the screen behind it.
    const float margin = 1.5f * l.m;
    auto* tab = NineSliceSprite::create(uiStyle::kWindowFrame, kWindowCaps);
    tab->setInsets({kWindowInset, kWindowInset, kWindowInset, kWindowInset});
    tab->setAnchor({0.5f, 1});
    tab->setPosition({l.W / 2, kWindowInset});
    // Width: the outer buttons' centres lie W / 2 apart, plus half a button and a margin on each
    // side. Height: from the tucked-in top down to a margin below the buttons. With w = 320 that
    // is 128 + 32 + 24 = 184 by 24 + 68 = 92.
    tab->setContentSize({l.W / 2 + l.P / 2 + 2 * margin, kWindowInset - (y - l.P / 4 - margin)});
    tab->setTag(kShareTabTag);
    addChild(tab, -1);
    return true;
}

void AchievementPopup::okButtonHandle(Control* sender, ControlEvent event) {
    NotificationPopup::okButtonHandle(sender, event);
}

void AchievementPopup::removeFromParent(bool cleanup) {
    NotificationPopup::removeFromParent(cleanup);
}

// The popup closes after both waits together. The tag is what lets shareTextFor cancel the
// sequence, so it has to be set on the action that runs.
void AchievementPopup::setAutoclose() {
    Action* closing = sequence({delay(kAutoCloseDelay), delay(kAutoCloseHold), call([this] { autoClose(); })});
    closing->setTag(kAutoCloseActionTag);
    run(closing);
}

// Closes by the same path as a tap on OK but with no sender, so okButtonHandle has to accept a
// null one.
void AchievementPopup::autoClose() {
    okButtonHandle(nullptr, ControlEvent::Tapped);
}

// Among the direct children the frames alone are set to 128 of 255, about half; texts and pictures
// keep their own setting.
void AchievementPopup::setSemitransparent() {
    for (Node* child : children())
        if (auto* frame = dynamic_cast<NineSliceSprite*>(child)) frame->setOpacity(128);
    // The share buttons' tab is of the frame too.
    if (background)
        if (Node* tab = background->childByTag(kShareTabTag)) tab->setOpacity(128);
}

std::string AchievementPopup::shareText(const std::string& leadIn, const std::string& petName,
                                        const std::string& title) {
    return leadIn + petName + " has gained new achievement - " + title;
}

// Besides composing the text this cancels automatic closing, so call it for an actual share and
// not to preview the message. Without an application or a pet the name is left empty.
std::string AchievementPopup::shareTextFor(const char* leadIn) {
    // Sharing keeps the popup open, also one that was about to close by itself.
    stopActionByTag(kAutoCloseActionTag);
    GameApplication* app = GameApplication::sharedInstance();
    Pet* pet = app ? app->getPet() : nullptr;
    return shareText(leadIn, pet ? pet->getName() : std::string(), achievement.title);
}

// The hashtag lead-in goes to Twitter alone; the Facebook and e-mail handlers pass the plain one.
void AchievementPopup::twitterActionhandle(MenuItem*) {
    twitterShareAndroid(shareTextFor(kTaggedLeadIn));
}

void AchievementPopup::facebookActionhandle(MenuItem*) {
    facebookShareAndroid(shareTextFor(kLeadIn));
}

void AchievementPopup::emailActionhandle(MenuItem*) {
    emailShareAndroid(shareTextFor(kLeadIn));
}
