#pragma once
// The photo of the home screen that the camera button takes: shown on a white card, saved as a JPEG in the
// writable directory as soon as it is taken, and handed to the host to mail, post or like.
#include <string>

#include "engine/core/Object.h"
#include "ui/PopupView.h"
#include "ui/SpriteDuplicateInterface.h"

namespace engine {
class Button;
class Control;
class RenderTarget;
class Sprite;
enum class ControlEvent;
}  // namespace engine

class SnapshotPopup : public PopupView, public SpriteDuplicateInterface {
public:
    static constexpr const char* kSheetName = "popups_backgrounds";
    static constexpr const char* kSwatchSheetName = "changeColorPopup";
    static constexpr const char* kFileName = "zumira_screenshot.jpg";
    static constexpr const char* kShareText = "See how my Zumira looks :)";

    // Null without a photo, or when the card cannot be built.
    static SnapshotPopup* createWithSnapshot(engine::RenderTarget* snapshot);
    virtual bool initWithSnapshot(engine::RenderTarget* snapshot);
    ~SnapshotPopup() override;

    void loadResources();
    void unloadResources();
    void onExit() override;

    void closeButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void sendButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void facebookButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void twitterButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void likeButtonHandle(engine::Control* sender, engine::ControlEvent event);

    // The saved photo's path; empty when it could not be written, so that no older photo is passed on as this one.
    const std::string& getScreenshotPath() const { return screenshotPath; }
    engine::Sprite* getPhotoSprite() const { return photoSprite; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::Button* getSendButton() const { return sendButton; }
    engine::Button* getFacebookButton() const { return facebookButton; }
    engine::Button* getTwitterButton() const { return twitterButton; }
    engine::Button* getLikeButton() const { return likeButton; }

    engine::NodeInfo info() const override { return {"SnapshotPopup"}; }

private:
    bool savePhoto();

    engine::Ref<engine::RenderTarget> snapshotTexture;
    engine::Sprite* photoSprite = nullptr;  // the nodes below are held by the dialog's tree
    engine::Button *closeButton = nullptr, *sendButton = nullptr, *facebookButton = nullptr;
    engine::Button *twitterButton = nullptr, *likeButton = nullptr;
    std::string screenshotPath;
};
