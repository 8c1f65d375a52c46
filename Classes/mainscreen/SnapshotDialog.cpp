#include "mainscreen/SnapshotDialog.h"

#include "app/Globals.h"
#include "app/HostBridge.h"
#include "app/MySoundManager.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NineSlice.h"

using namespace engine;

namespace {

// The gap between two share buttons.
constexpr float kShareGap = 10;

Button* pictureButton(const std::string& picture) {
    auto* button = Button::create(NineSliceSprite::create(picture));
    button->setFitsTitle(false);
    return button;
}

// The share button's right edge, where the next one starts.
float rightEdge(const Button* button) {
    return button->position().x + button->contentSize().width * button->scaleX();
}

}  // namespace

SnapshotPopup* SnapshotPopup::createWithSnapshot(RenderTarget* snapshot) {
    return engine::createWith<SnapshotPopup>(&SnapshotPopup::initWithSnapshot, snapshot);
}

void SnapshotPopup::loadResources() {
    addSpriteSheets(kSwatchSheetName, 0, false);
    // A missing window sheet is reported; the dialog then finds what it can among the pictures loaded already.
    const SheetFiles sheet = sheetFiles(kSheetName, 0, false);
    const bool found = files::exists(files::fullPath(sheet.plist)) && files::exists(files::fullPath(sheet.texture));
    const std::string missing = std::string(kSheetName) + " was not found";
    if (ENGINE_CHECK(found, missing.c_str())) addSpriteSheets(kSheetName, 0, isTallScreen());
}

void SnapshotPopup::unloadResources() {
    removeSpriteSheets(kSwatchSheetName, 0, false);
    removeSpriteSheets(kSheetName, 0, isTallScreen());
}

bool SnapshotPopup::initWithSnapshot(RenderTarget* snapshot) {
    const float k = float(kPictureDensityFactor);
    const float W = winSize.width, H = winSize.height;
    loadResources();

    auto* bg = Sprite::create("whitebg.png");
    if (!bg) return false;
    bg->setScaleX(SCALE_X / SCALE);
    bg->setScaleY(SCALE_Y / SCALE);
    bg->setPosition({0.5f * W, 0.5f * H});
    const Size size = bg->contentSize();
    if (!initWithBackground(bg, 0.1f) || !snapshot) return false;
    snapshotTexture = snapshot;

    // The photo fills the card but for a margin of 10 points, 20 on high-density screens, on every side.
    photoSprite = duplicateSpriteByTextureOf(snapshot->sprite());
    const Size s = photoSprite->contentSize();
    photoSprite->setPosition({0.5f * size.width, 0.5f * size.height});
    photoSprite->setScaleX((size.width - 20 * k) / s.width);
    photoSprite->setScaleY((size.height - 20 * k) / s.height);
    photoSprite->setFlipY(true);

    // The close button keeps its own proportions on the stretched card.
    closeButton = pictureButton("close.png");
    closeButton->setScaleX(SCALE / SCALE_X);
    closeButton->setScaleY(SCALE / SCALE_Y);
    closeButton->setAnchor({0.5f, 0.5f});
    closeButton->setPosition({size.width, size.height});
    closeButton->on(ControlEvent::Tapped, [this](Control* c, ControlEvent e) { closeButtonHandle(c, e); });

    // The share row under the card: three buttons of one height from the left, the like button on the right.
    SpriteFrame* measure = sheets::frame("send.png");
    const float h = measure ? measure->originalSize().height : 64 * k;
    const float y = 0.5f * H / SCALE_Y - 0.66f * size.height;
    auto shareButton = [&](const char* picture, float x) {
        Button* button = pictureButton(picture);
        const float own = button->contentSize().height;
        if (own > 0) button->setScale(h / own);
        button->setAnchor({0, 0.5f});
        button->setPosition({x, y});
        return button;
    };
    sendButton = shareButton("achievements/email.png", 0.3f * h);
    sendButton->on(ControlEvent::Tapped, [this](Control* c, ControlEvent e) { sendButtonHandle(c, e); });
    facebookButton = shareButton("achievements/facebook.png", rightEdge(sendButton) + kShareGap);
    facebookButton->on(ControlEvent::Tapped, [this](Control* c, ControlEvent e) { facebookButtonHandle(c, e); });
    twitterButton = shareButton("achievements/twitter.png", rightEdge(facebookButton) + kShareGap);
    twitterButton->on(ControlEvent::Tapped, [this](Control* c, ControlEvent e) { twitterButtonHandle(c, e); });

    likeButton = pictureButton("like.png");
    likeButton->setAnchor({1, 0.5f});
    likeButton->setPosition({0.97f * size.width, sendButton->position().y});
    likeButton->on(ControlEvent::Tapped, [this](Control* c, ControlEvent e) { likeButtonHandle(c, e); });

    addChild(photoSprite);
    addChild(closeButton);
    addChild(sendButton);
    addChild(twitterButton);
    addChild(facebookButton);
    addChild(likeButton);

    if (!savePhoto()) screenshotPath.clear();
    return true;
}

bool SnapshotPopup::savePhoto() {
    // The JPEG keeps the colours alone; it replaces the photo taken before.
    const std::string path = files::writableDir() + kFileName;
    if (!snapshotTexture->save(path)) {
        log("The photo could not be saved to %s; it will be shared without a picture", path.c_str());
        return false;
    }
    screenshotPath = path;
    return true;
}

SnapshotPopup::~SnapshotPopup() {
    snapshotTexture = nullptr;
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    textures::purgeUnused();
    // The card's picture goes from the cache too; the next dialog loads it afresh.
    textures::remove(sheetFiles(kSheetName, 0, isTallScreen()).texture);
}

void SnapshotPopup::onExit() {
    PopupView::onExit();
    unloadResources();
    textures::purgeUnused();
}

void SnapshotPopup::closeButtonHandle(Control*, ControlEvent) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    disappear();
}

void SnapshotPopup::sendButtonHandle(Control*, ControlEvent) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    emailShareAndroid(screenshotPath, kShareText);
}

void SnapshotPopup::facebookButtonHandle(Control*, ControlEvent) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    facebookShareAndroid(screenshotPath, kShareText);
}

void SnapshotPopup::twitterButtonHandle(Control*, ControlEvent) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    twitterShareAndroid(screenshotPath, kShareText);
}

void SnapshotPopup::likeButtonHandle(Control*, ControlEvent) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // A like is of the picture alone: with none saved there is nothing to like.
    if (screenshotPath.empty()) {
        log("No photo was saved to like");
        return;
    }
    likeScreenshot(screenshotPath);
}
