#include "HomeFixture.h"
#include "app/MySoundManager.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "mainscreen/GamesPopup.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/SettingsPopup.h"

namespace {

class SettingsPopupTest : public HomeTest {
public:
    // A dialog of its own, shown over the home screen as the stats panel shows it.
    SettingsPopup* show() {
        MainScreen* home = goHome();
        popup = SettingsPopup::createWithPet(cat.get());
        popup->appearOnParent(home, mainscreen::kZDialogs);
        tick(0.5f);
        return popup.get();
    }
    void hide() {
        popup->disappear();
        tick(0.5f);
    }
    engine::Ref<SettingsPopup> popup;
};

TEST_F(SettingsPopupTest, EachSwitchShowsItsSettingAndStoresTheOppositeOfItsState) {
    Settings* settings = Settings::sharedSettings();
    settings->setSFXOn(true);
    settings->setAudioOn(false);
    settings->setAlternativeBackMusic(true);
    SettingsPopup* dialog = show();

    // A switch in its off state stands for a setting that is on.
    EXPECT_FALSE(dialog->getSfxSwitch()->isOn());
    EXPECT_TRUE(dialog->getMusicSwitch()->isOn());
    EXPECT_FALSE(dialog->getBackMusicSwitch()->isOn());

    dialog->getSfxSwitch()->setOn(true);
    dialog->getMusicSwitch()->setOn(false);
    dialog->getBackMusicSwitch()->setOn(true);
    EXPECT_FALSE(settings->isSFXOn());
    EXPECT_FALSE(MySoundManager::shared()->isSFXOn());
    EXPECT_TRUE(settings->isAudioOn());
    EXPECT_FALSE(settings->isAlternativeBackMusic());
}

TEST_F(SettingsPopupTest, AVolumeSliderPushedPastEitherEndStoresExactlyNoneOrAll) {
    SettingsPopup* dialog = show();
    Settings* settings = Settings::sharedSettings();
    struct Case {
        float pushed, stored;
    } cases[] = {{-0.15f, 0}, {1.125f, 1}, {0.4f, 0.4f}};
    for (const Case& c : cases) {
        dialog->getSfxSlider()->setValue(c.pushed);
        dialog->getMusicSlider()->setValue(c.pushed);
        EXPECT_FLOAT_EQ(settings->getSFXVolume(), c.stored) << c.pushed;
        EXPECT_FLOAT_EQ(settings->getAudioVolume(), c.stored) << c.pushed;
    }
}

TEST_F(SettingsPopupTest, TheCardShowsTheCatAsItIsNowEveryTimeItIsShown) {
    cat->setName("Whiskers");
    SettingsPopup* dialog = show();
    EXPECT_EQ(dialog->getNameLabel()->string(), "Whiskers");
    hide();

    // What changed while the dialog was away shows at the next showing, experience included.
    cat->setLevel(3);
    cat->setXP(42.7f);
    cat->setCoins(1234);
    cat->setName("Sir Pounce III");
    dialog->appearOnParent(MainScreen::getInstance(), mainscreen::kZDialogs);
    tick(0.5f);
    EXPECT_EQ(dialog->getLevelLabel()->string(), "Level 3");
    EXPECT_EQ(dialog->getXpLabel()->string(), "42/160");
    EXPECT_EQ(dialog->getCoinsLabel()->string(), "1234");
    EXPECT_EQ(dialog->getNameLabel()->string(), "Sir Pounce III");
}

TEST_F(SettingsPopupTest, OnTheSmallTabletTheCardsWordsKeepTheirSizeAgainstItsPictures) {
    cat->setName("Whiskers");
    const float onAPhone = show()->getNameLabel()->fontSize();
    hide();
    // The pictures have one size in points on every screen; so must the words written on them.
    engine::Director::shared().setWinSize({768, 1024}, {768, 1024});
    InitGlobal(engine::Size{768, 1024});
    EXPECT_FLOAT_EQ(show()->getNameLabel()->fontSize(), onAPhone);
}

TEST_F(SettingsPopupTest, LongNamesAndTitlesAreSetSmaller) {
    const float k = 2;
    EXPECT_FLOAT_EQ(SettingsPopup::nameFontSize("Thirteen char", k), 12 * k);
    EXPECT_FLOAT_EQ(SettingsPopup::nameFontSize("Twelve chars", k), 14.4f * k);
    EXPECT_FLOAT_EQ(SettingsPopup::titleFontSize("Thirteen char", k), 11.2f * k);
    EXPECT_FLOAT_EQ(SettingsPopup::titleFontSize("Twelve chars", k), 14.4f * k);
}

TEST_F(SettingsPopupTest, ClosingWritesTheSettingsFileEvenWhenNothingChanged) {
    SettingsPopup* dialog = show();
    std::filesystem::remove(Settings::path());
    dialog->closeButtonHandler(nullptr, engine::ControlEvent::Tapped);
    tick(0.5f);
    EXPECT_TRUE(std::filesystem::exists(Settings::path()));
    EXPECT_EQ(dialog->parent(), nullptr);
}

class SettingsSheet : public PicturedHomeTest {
protected:
    // Frames drawn, as a window draws them.
    static void play(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::shared().frame(1.0f / 60);
    }
    // The dialog as the window shows it.
    static engine::Image picture(engine::Node* dialog) {
        engine::Ref<engine::RenderTarget> target = engine::RenderTarget::create(winSize, 1);
        target->draw(engine::Director::shared().renderer(), dialog);
        return target->image();
    }
};

// Its home keeps the dialog while it is closed: the large sheet of its pictures goes all the same, and comes back
// whole when it opens again.
TEST_F(SettingsSheet, AClosedDialogHoldsNoSheetAndOpensAgainWithItWhole) {
    MainScreen* home = goHome();
    engine::Ref<SettingsPopup> dialog = SettingsPopup::createWithPet(cat.get());
    dialog->appearOnParent(home, mainscreen::kZDialogs);
    play(0.5f);
    auto* background = dynamic_cast<engine::Sprite*>(dialog->getBackground());
    ASSERT_TRUE(background && background->frame());
    engine::Texture* sheet = background->frame()->texture();
    const std::size_t open = engine::textures::bytes(), sheetBytes = sheet->bytes();
    const engine::Image shown = picture(dialog);
    ASSERT_FALSE(shown.empty());

    dialog->disappear();
    play(0.5f);
    ASSERT_EQ(dialog->parent(), nullptr);
    EXPECT_TRUE(sheet->unloaded());
    EXPECT_EQ(sheet->bytes(), 0u);
    EXPECT_LT(engine::textures::bytes(), open - sheetBytes * 9 / 10);

    dialog->appearOnParent(home, mainscreen::kZDialogs);
    play(0.5f);
    EXPECT_FALSE(sheet->unloaded());
    EXPECT_NE(engine::sheets::frame("settings_bg.png"), nullptr);
    EXPECT_TRUE(picture(dialog).pixels == shown.pixels);

    // The game chooser shares the sheet: it takes it back and, once closed, lets go of it again.
    dialog->disappear();
    engine::Ref<GamesPopup> chooser = GamesPopup::create();
    chooser->appearOnParent(home, mainscreen::kZDialogs);
    play(0.5f);
    EXPECT_FALSE(sheet->unloaded());
    chooser->close();
    play(0.5f);
    EXPECT_TRUE(sheet->unloaded());
}

}  // namespace
