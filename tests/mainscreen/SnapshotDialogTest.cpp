// The camera button's photo: saved as it is taken, framed on its card, handed to the host by each share button,
// and never passed on as an older photo when it could not be saved.
#include <fstream>
#include <optional>
#include <vector>

#include "HomeFixture.h"
#include "engine/platform/Host.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/SnapshotDialog.h"
#include "pet/PetState.h"

namespace {

using engine::host::Argument;
using engine::host::Call;

// Puts a recording handler in the host's place for the length of each test, so a test can take a
// photo, press the share buttons and then read back what the host was asked to do.
class Snapshots : public PicturedHomeTest {
protected:
    void SetUp() override {
        PicturedHomeTest::SetUp();
        // A skip or fatal failure in the base's SetUp only returns from that function, so without
        // this check the code would go on to open a home screen on a half-prepared fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::host::setHandler([this](const Call& call) -> std::optional<engine::host::Result> {
            calls.push_back(call);
            return engine::host::Result();
        });
        home = goHome();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        // The handler holds this fixture's pointer and must be gone before the fixture is, or a
        // later host call would write into a destroyed vector.
        engine::host::setHandler(nullptr);
        PicturedHomeTest::TearDown();
    }
    // Returns null when no dialog of this type hangs under the tag, so callers assert on the
    // result before using it.
    SnapshotPopup* takePhoto() {
        home->takeASnapshotHandler(nullptr);
        tick(0.5f);
        return dynamic_cast<SnapshotPopup*>(home->childByTag(mainscreen::kTagSnapshotDialog));
    }
    static void pressAll(SnapshotPopup* dialog) {
        dialog->sendButtonHandle(nullptr, engine::ControlEvent::Tapped);
        dialog->facebookButtonHandle(nullptr, engine::ControlEvent::Tapped);
        dialog->twitterButtonHandle(nullptr, engine::ControlEvent::Tapped);
        dialog->likeButtonHandle(nullptr, engine::ControlEvent::Tapped);
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.method);
        return names;
    }

    MainScreen* home = nullptr;
    // Starts empty in each test, because GoogleTest builds a new fixture object for every one.
    std::vector<Call> calls;
};

// In the order pressAll presses the buttons. The like must stay last, since the failed-save test
// drops the final entry.
const std::vector<std::string> kShares{"emailShare", "facebookShare", "twitterShare", "likeScreenshot"};

TEST_F(Snapshots, ThePhotoIsSavedAsTakenAndEveryShareHandsOnItsPath) {
    SnapshotPopup* dialog = takePhoto();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShown());
    const std::string path = file(SnapshotPopup::kFileName);
    EXPECT_EQ(dialog->getScreenshotPath(), path);
    // A JPEG of the whole window.
    std::optional<std::string> bytes = engine::files::read(path);
    ASSERT_TRUE(bytes);
    engine::Image photo = engine::images::decodeJpeg(*bytes);
    ASSERT_FALSE(photo.empty());
    // Only the proportions are compared, about 0.563, so a photo at another pixel density passes
    // while a cropped one fails.
    EXPECT_NEAR(float(photo.width) / float(photo.height), 640.0f / 1136.0f, 0.01f);

    pressAll(dialog);
    // The whole list is compared, so taking the photo must not have called the host itself.
    ASSERT_EQ(methods(), kShares);
    for (const Call& call : calls) {
        ASSERT_FALSE(call.arguments.empty()) << call.method;
        EXPECT_EQ(call.arguments[0], Argument(path)) << call.method;
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(calls[i].arguments.size(), 2u) << calls[i].method;
        EXPECT_EQ(calls[i].arguments[1], Argument(std::string("See how my Zumira looks :)"))) << calls[i].method;
    }
    EXPECT_EQ(calls[3].arguments.size(), 1u);
}

TEST_F(Snapshots, APhotoThatCouldNotBeSavedSharesNoOlderOne) {
    const std::string path = file(SnapshotPopup::kFileName);
    // The temporary stream closes at the end of this statement, so the old file is complete on
    // disk before the photo is taken.
    std::ofstream(path) << "yesterday's photo";
    // Matching part of the path also fails a write to a longer name that contains the photo's file
    // name.
    engine::files::setWriteFault(
        [](const std::string& target) { return target.find(SnapshotPopup::kFileName) != std::string::npos; });
    SnapshotPopup* dialog = takePhoto();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getScreenshotPath(), "");
    pressAll(dialog);
    // The message goes alone, and there is no picture to like.
    ASSERT_EQ(methods(), std::vector<std::string>(kShares.begin(), kShares.end() - 1));
    // The dialog reports a missing photo as an empty string, but the host must get null.
    for (const Call& call : calls) EXPECT_EQ(call.arguments[0], Argument(nullptr)) << call.method;
}

TEST_F(Snapshots, ThePhotoKeepsItsMarginAndTheShareButtonsShareOneHeight) {
    SnapshotPopup* dialog = takePhoto();
    ASSERT_NE(dialog, nullptr);
    // On this high-density screen, 20 points of the card show round the photo.
    const engine::Size card = dialog->getBackground()->contentSize();
    engine::Sprite* photo = dialog->getPhotoSprite();
    // The content size is unscaled, so the scale gives the drawn width: a card 500 wide needs a
    // photo of 460.
    EXPECT_NEAR(photo->contentSize().width * photo->scaleX(), card.width - 40, 0.01f);
    EXPECT_NEAR(photo->contentSize().height * photo->scaleY(), card.height - 40, 0.01f);

    engine::SpriteFrame* measure = engine::sheets::frame("send.png");
    ASSERT_NE(measure, nullptr);
    float right = 0;
    for (engine::Button* button : {dialog->getSendButton(), dialog->getFacebookButton(), dialog->getTwitterButton()}) {
        // A picture 80 high against a measure of 60 needs a scale of 0.75.
        EXPECT_NEAR(button->contentSize().height * button->scaleY(), measure->originalSize().height, 0.01f);
        EXPECT_GT(button->position().x, right);  // left to right, apart
        right = button->position().x + button->contentSize().width * button->scaleX();
    }
    // Measured back from the like button's x by its whole unscaled width: at x 500 and 80 wide,
    // the others must end before 420.
    EXPECT_LT(right, dialog->getLikeButton()->position().x - dialog->getLikeButton()->contentSize().width);
}

TEST_F(Snapshots, TheBackKeyClosesThePhotoBeforeAnythingElse) {
    SnapshotPopup* dialog = takePhoto();
    ASSERT_NE(dialog, nullptr);
    home->backKeyPressed();
    home->backKeyPressed();  // while it scales away
    // No time passes between the two presses, so the second meets a dialog still closing and must
    // not end the app.
    EXPECT_FALSE(engine::Director::shared().ended());
    tick(0.5f);
    EXPECT_EQ(home->childByTag(mainscreen::kTagSnapshotDialog), nullptr);
}

}  // namespace
