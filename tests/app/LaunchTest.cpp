/*
 * Runs the application through launch, loading, going to the background and coming back, without a
 * real window, host or sound. The fixture supplies a silent audio output, a host that knows only
 * the device identifier, and observers that record the two background notifications. Launching
 * starts the loading scene, and the tests advance the director by hand until the pet exists, or
 * leave it still to test the time before that.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppTest.h"
#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/LoadingScene.h"
#include "app/SaveDigest.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Value.h"

namespace {

class Launch : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Assets and saves share the test's directory, so the placeholder track below is found as
        // an asset.
        engine::files::setAssetRoot(dir_);
        put("POL-green-tea-long.mp3", "");  // the silent output only needs the track to exist
        engine::audio::setOutput(engine::audio::Output::Silent);
        engine::host::setHandler([](const engine::host::Call& call) -> std::optional<engine::host::Result> {
            if (call.method == "deviceId") return std::string("ab12");
            return std::nullopt;
        });
        for (const char* name : {"kApplicationDidComeToBackround", "kApplicationWillComeToForeground"})
            engine::notifications::observe(this, name, [this, name](engine::Object*) { posted.push_back(name); });
        // The layouts' own size, which makes SCALE exactly 1.
        engine::Director::shared().setWinSize({640, 1136}, {640, 1136});
        app = std::make_unique<GameApplication>();
    }
    void TearDown() override {
        // The observers capture this fixture and append to posted, so they have to go before it
        // does.
        engine::notifications::forgetAll(this);
        engine::host::setHandler(nullptr);
        app.reset();
        engine::Director::shared().purge();
        engine::files::setAssetRoot("");
        saves::setDeviceId("");
        AppTest::TearDown();
    }
    // Advances the director in steps of a sixtieth of a second without waiting: 0.3 seconds is
    // about 18 ticks.
    static void seconds(float s) {
        for (float t = 0; t < s; t += 1 / 60.f) engine::Director::shared().tick(1 / 60.f);
    }
    // Looks only at the running scene's direct children, and is false when no scene is running.
    static bool loading() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return false;
        for (engine::Node* child : scene->children())
            if (dynamic_cast<LoadingScene*>(child)) return true;
        return false;
    }

    std::unique_ptr<GameApplication> app;
    std::vector<std::string> posted;
};

TEST_F(Launch, StartsOnTheLoadingSceneWithTheDeviceIdentifierAndTheFlagsSet) {
    // Set to true beforehand so that the launch has something to clear.
    engine::store::setBool("MainScreenDressedCatShown", true);
    ASSERT_TRUE(app->launched());
    EXPECT_EQ(GameApplication::sharedInstance(), app.get());
    EXPECT_EQ(app->getDeviceId(), "ab12");
    EXPECT_EQ(saves::deviceId(), "ab12");  // every digest from now on starts with it
    EXPECT_TRUE(app->showNewPetStateAlerts);
    EXPECT_TRUE(app->refreshNotificationButtonOnClear);
    EXPECT_TRUE(app->startMusicOnMainScreenEnter);
    EXPECT_TRUE(app->getShouldResumeBackgroundMusic());
    EXPECT_TRUE(engine::store::has("MainScreenDressedCatShown"));
    // The default is true, so false can only come from a stored value, not from a missing key.
    EXPECT_FALSE(engine::store::getBool("MainScreenDressedCatShown", true));
    EXPECT_EQ(WIN_W, 640);
    EXPECT_FLOAT_EQ(SCALE, 1);
    EXPECT_FLOAT_EQ(engine::Director::shared().animationInterval(), 1 / 60.f);

    seconds(0.05f);
    EXPECT_TRUE(loading());
    EXPECT_EQ(app->getPet(), nullptr);
    seconds(0.3f);  // both steps have run: the cat is loaded and the loading scene has handed over
    EXPECT_FALSE(loading());
    ASSERT_NE(app->getPet(), nullptr);
    EXPECT_TRUE(engine::files::exists(path("pet.plist")));  // a new cat is saved at once
}

TEST_F(Launch, GoingToTheBackgroundSavesTheCatWithItsDigest) {
    ASSERT_TRUE(app->launched());
    seconds(0.3f);
    ASSERT_NE(app->getPet(), nullptr);
    // Removed because loading already saved the new pet; a file found afterwards must have been
    // written by enteredBackground.
    engine::files::remove(path("pet.plist"));
    app->enteredBackground();
    auto saved = engine::parsePlist(contents("pet.plist"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["pet_level"].asInt(), 1);
    // The fixture's handler supplied the identifier at launch, so the digest computed here starts
    // with the same one as the saved digest.
    EXPECT_EQ(engine::store::getString("petStatsStringHash"), saves::digest("1010025100"));
    if (have("plistutil")) {
        EXPECT_NE(run("plistutil -i '" + path("pet.plist") + "' -f bin -o - | wc -c"), "0\n");
    }
}

TEST_F(Launch, AHostWithoutTheIdentifierStillLaunches) {
    // Replaces the fixture's handler with one that has no methods at all; the identifier is then
    // empty and launching still succeeds.
    engine::host::setHandler([](const engine::host::Call&) { return std::nullopt; });
    ASSERT_TRUE(app->launched());
    EXPECT_EQ(app->getDeviceId(), "");
}

TEST_F(Launch, GoingToTheBackgroundBeforeThereIsAPetSavesTheSettingsAndPauses) {
    ASSERT_TRUE(app->launched());
    // No tick has run since the launch, so the loading steps have not created the pet.
    EXPECT_EQ(app->getPet(), nullptr);
    // Changed in memory so that the file check below shows that going to the background writes the
    // settings.
    Settings::sharedSettings()->setAutoFeedOn(true);
    ASSERT_TRUE(engine::audio::musicPlaying());

    app->enteredBackground();
    EXPECT_EQ(posted, (std::vector<std::string>{"kApplicationDidComeToBackround"}));
    EXPECT_FALSE(engine::Director::shared().animating());
    EXPECT_FALSE(engine::audio::musicPlaying());
    EXPECT_NE(contents("settings.plist").find("<key>kSettingsAutoFeedOn</key><true/>"), std::string::npos);

    app->willEnterForeground();
    EXPECT_EQ(posted.back(), "kApplicationWillComeToForeground");
    EXPECT_TRUE(engine::Director::shared().animating());
    EXPECT_TRUE(engine::audio::musicPlaying());
}

TEST_F(Launch, TheMusicStaysPausedWhenItIsOffOrMayNotResume) {
    ASSERT_TRUE(app->launched());
    Settings* settings = Settings::sharedSettings();
    ASSERT_TRUE(engine::audio::musicPlaying());

    // Audio is still on here, so this flag alone has to keep the music from resuming.
    app->setShouldResumeBackgroundMusic(false);
    app->enteredBackground();
    app->willEnterForeground();
    EXPECT_FALSE(engine::audio::musicPlaying());

    // Resuming is allowed again, which leaves the audio setting as the condition under test.
    app->setShouldResumeBackgroundMusic(true);
    settings->setAudioOn(false);
    app->enteredBackground();
    app->willEnterForeground();
    EXPECT_FALSE(engine::audio::musicPlaying());
}

}  // namespace
