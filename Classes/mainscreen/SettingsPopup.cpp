/*
 * Builds the settings dialog and keeps it in step with the pet and the stored settings. Building
 * loads the sheet, then lays out the sound pad, the track pad, the scrap button and the cat's
 * card; each showing reloads the sheet if it has gone and refills the card from the pet. The
 * switches and sliders write to the shared Settings as they change, and the close button
 * synchronizes them. The sheet has to be loaded before pictures are made from it, and it is let go
 * of when the dialog leaves the screen.
 */
#include "mainscreen/SettingsPopup.h"

#include <cstdio>

#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NineSlice.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "mainscreen/MainScreen.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/proximanovaextrabold.ttf";
constexpr const char* kBackground = "settings_bg.png";  // a frame of the dialog's sheet
// Names and titles of this many bytes or more are set in the smaller size.
constexpr std::size_t kLongText = 13;

// The pattern must take exactly one long long. The buffer holds "Level " and the longest such
// number, 6 + 20 characters and the closing null; snprintf cuts a longer text instead of
// overrunning.
std::string format(const char* pattern, long long value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The figure after the slash grows by 20 a level: a pet at level 3 with 45 experience reads
// "45/160". The cast drops any fraction. The pet must not be null, so callers test it first.
std::string experienceText(const Pet* pet) {
    return std::to_string(int(pet->getXP())) + "/" + std::to_string(20 * pet->getLevel() + 100);
}

std::string coinsText(const Pet* pet) {
    return std::to_string(static_cast<unsigned long>(pet->getCoins()));
}

// Every switch shares one set of pictures. The on state shows the picture of a setting that is off, so that a
// switch set "on" for a setting that is off reads the right way round to the player.
Switch* settingSwitch(bool settingOn) {
    auto* sw = Switch::create(Sprite::create("switch_mask.png"), Sprite::create("switch_off.png"),
                              Sprite::create("switch_on.png"), Sprite::create("switch_thumb.png"));
    // The change handlers undo this inversion by storing the opposite of the switch's state;
    // altering one side alone would turn the settings round.
    sw->setOn(!settingOn);
    return sw;
}

// The track runs a little past both ends, so that the thumb can reach silence and full volume easily.
Slider* volumeSlider(float volume) {
    auto* slider = Slider::create(Sprite::create("slider_empty.png"), Sprite::create("slider_empty.png"),
                                  Sprite::create("scroller_sound.png"));
    slider->setRange(-0.15f, 1.125f);
    slider->setLimits(0, 1);
    slider->setValue(volume);
    return slider;
}

Label* padLabel(const char* text, float size, Size box, TextAlign align) {
    return Label::create(text, kFont, size, box, align, VerticalAlign::Center);
}

}  // namespace

SettingsPopup* SettingsPopup::createWithPet(Pet* pet) {
    return engine::createWith<SettingsPopup>(&SettingsPopup::initWithPet, pet);
}

// Length is counted in bytes, so an accented letter in UTF-8 counts as two or more. At k = 2 a
// name of 12 bytes is set at 28.8, one of 13 at 24.
float SettingsPopup::nameFontSize(const std::string& name, float k) {
    return name.size() >= kLongText ? 12 * k : 14.4f * k;
}

float SettingsPopup::titleFontSize(const std::string& title, float k) {
    return title.size() >= kLongText ? 11.2f * k : 14.4f * k;
}

// Lays the dialog out once; later changes to the pet reach the card through refreshCard. The owner
// may be null, and the card then keeps its placeholders. It fails before any control is made if
// the background is missing or initWithBackground refuses it.
bool SettingsPopup::initWithPet(Pet* owner) {
    const float k = float(kPictureDensityFactor);
    const bool tall = isTallScreen();
    Settings* settings = Settings::sharedSettings();
    pet = owner;
    // The background is a frame of this sheet, so loading has to come before the first
    // Sprite::create.
    loadResources();

    auto* bg = Sprite::create(kBackground);
    if (!bg) return false;
    bg->setPosition({0.5f * winSize.width, 0.5f * winSize.height});
    if (!initWithBackground(bg, 0.1f)) return false;
    // Its screen keeps the closed dialog, whose pictures would keep their large sheet's pixels for nothing.
    if (bg->frame()) bg->frame()->texture()->unloadWhenUndrawn();
    const Size size = bg->contentSize();
    const float W = winSize.width, H = winSize.height;

    auto* close = Button::create(NineSliceSprite::create("ok button.png"));
    close->setFitsTitle(false);
    close->setAnchor({0.5f, 0.5f});
    close->setPosition({0.5f * size.width, (tall ? 0.21f : 0.23f) * size.height});
    close->on(ControlEvent::Tapped, [this](Control* s, ControlEvent e) { closeButtonHandler(s, e); });

    const Size q{0.32f * size.width, 16 * k + 2};

    // Sound and music, each a switch and a volume.
    auto* soundPad = Sprite::create("btnpad middle.png");
    soundPad->setPosition({0.5f * W / SCALE_X, 0.61458333f * H / SCALE_Y});
    const Size m = soundPad->contentSize();
    sfxSwitch = settingSwitch(settings->isSFXOn());
    // Two rows, at three quarters and one quarter of the pad's height. Later controls take their x
    // or y from ones already placed, so moving a switch moves its row or column along.
    sfxSwitch->setPosition({0.35f * m.width, 0.75f * m.height});
    sfxSwitch->on(ControlEvent::Changed, [this](Control* s, ControlEvent e) { sfxSwitchHandler(s, e); });
    musicSwitch = settingSwitch(settings->isAudioOn());
    musicSwitch->setPosition({sfxSwitch->position().x, 0.25f * m.height});
    musicSwitch->on(ControlEvent::Changed, [this](Control* s, ControlEvent e) { bgMusicSwitchHandler(s, e); });
    sfxSlider = volumeSlider(settings->getSFXVolume());
    sfxSlider->setPosition({0.75f * m.width, sfxSwitch->position().y});
    sfxSlider->on(ControlEvent::Changed, [this](Control* s, ControlEvent e) { sfxSliderHandler(s, e); });
    musicSlider = volumeSlider(settings->getAudioVolume());
    musicSlider->setPosition({sfxSlider->position().x, musicSwitch->position().y});
    musicSlider->on(ControlEvent::Changed, [this](Control* s, ControlEvent e) { bgMusicSliderHandler(s, e); });
    auto* sound = padLabel("Sound", 16 * k, q, TextAlign::Center);
    sound->setAnchor({0.5f, sfxSwitch->anchor().y});
    sound->setPosition({0.136f * m.width, sfxSwitch->position().y});
    auto* music = padLabel("Music", 16 * k, q, TextAlign::Center);
    music->setAnchor({0.5f, musicSwitch->anchor().y});
    music->setPosition({sound->position().x, musicSwitch->position().y});
    soundPad->addChild(sound, 1);
    soundPad->addChild(sfxSwitch, 1);
    soundPad->addChild(music, 1);
    soundPad->addChild(musicSwitch, 1);
    soundPad->addChild(sfxSlider, 1);
    soundPad->addChild(musicSlider, 1);

    // The choice of background track, on a pad squeezed to half width; its children stretch back.
    auto* trackPad = Sprite::create("btnpad top.png");
    trackPad->setPosition({0.48f * W / SCALE_X, 0.43f * H / SCALE_Y});
    trackPad->setScaleX(0.48f);
    trackPad->setAnchor({1, 0.5f});
    const Size t = trackPad->contentSize();
    backMusicSwitch = settingSwitch(settings->isAlternativeBackMusic());
    backMusicSwitch->setPosition({0.5f * t.width, 0.33f * t.height});
    // 1 / 0.48 cancels the parent's squeeze, as 0.48 * 2.083 is about 1, so the switch keeps its
    // shape. The two factors must change together, here and on the label below. Positions need no
    // correction, being fractions of the unsqueezed width.
    backMusicSwitch->setScaleX(1 / 0.48f);
    backMusicSwitch->on(ControlEvent::Changed, [this](Control* s, ControlEvent e) { backMusicSwitchHandler(s, e); });
    auto* change = padLabel("Change BGM", 16 * k, {0.5f * W, 16 * k + 7}, TextAlign::Center);
    change->setAnchor({0.5f, 0.5f});
    change->setPosition({0.5f * t.width, 0.66f * t.height});
    change->setScaleX(1 / 0.48f);
    trackPad->addChild(backMusicSwitch, 1);
    trackPad->addChild(change, 1);

    // Scrapping the cat, in red beside the track choice.
    // The pad is stretched to half its width rather than squeezed, so that its corners and its label keep their
    // shape and it takes touches only where it shows.
    auto* scrap = Button::create(NineSliceSprite::create("btnpad top.png"));
    scrap->setFitsTitle(false);
    scrap->setBackgroundSize({0.5f * t.width, t.height});
    scrap->setColor({255, 0, 0, 255});
    scrap->setAnchor({0, 0.5f});
    scrap->setPosition({0.5f * size.width, 0.43f * H / SCALE_Y});
    scrap->on(ControlEvent::Tapped, [this](Control* s, ControlEvent e) { resetButtonHandler(s, e); });
    auto* scrapLabel = padLabel("Scrap cat", 24 * k, {}, TextAlign::Center);
    scrapLabel->setAnchor({0.5f, 0.5f});
    scrapLabel->setPosition({0.25f * t.width, 0.5f * t.height});
    scrap->addChild(scrapLabel);
    addChild(scrap);

    // The cat's card.
    auto* card = Sprite::create("btnpad top.png");
    card->setPosition({0.5f * W / SCALE_X, 0.78125f * H / SCALE_Y});
    const Size c = card->contentSize();
    const Vec2 p{0.11f * c.width, 0.5f * c.height};
    auto* iconPad = Sprite::create("pet icon pad.png");
    iconPad->setPosition(p);
    const Size pad = iconPad->contentSize();
    const float x0 = p.x + 0.7f * pad.width;
    // Without a pet or an icon an empty sprite takes the place, which gives refreshCard an anchor,
    // position and scale to copy once there is an icon.
    petIconCopy = pet && pet->getIcon() ? duplicateSpriteByTextureOf(pet->getIcon()) : Sprite::create();
    petIconCopy->setPosition(p);
    // The name and title given here are placeholders: onEnter replaces them through refreshCard,
    // and they stay only when there is no pet.
    nameLabel = padLabel("Zumi Cat", 14.4f * k, q, TextAlign::Left);
    nameLabel->setAnchor({0, 0.5f});
    nameLabel->setPosition({x0, p.y + 0.23f * pad.height});
    titleLabel = padLabel("Kitten", 14.4f * k, q, TextAlign::Left);
    titleLabel->setAnchor({0, 0.5f});
    titleLabel->setPosition({x0, p.y - 0.07f * pad.height});
    levelLabel = padLabel(format("Level %lld", pet ? pet->getLevel() : 1).c_str(), 14.4f * k, {q.width, 16 * k + 2},
                          TextAlign::Left);
    levelLabel->setAnchor({0, 0.5f});
    levelLabel->setPosition({x0, p.y - 0.35f * pad.height});
    xpLabel = padLabel(pet ? experienceText(pet).c_str() : "", 16 * k, q, TextAlign::Center);
    xpLabel->setAnchor({0, nameLabel->anchor().y});
    xpLabel->setPosition({0.65f * c.width, nameLabel->position().y});
    auto* xp = padLabel("XP", 14 * k, {0.1f * c.width, 0.25f * c.height}, TextAlign::Right);
    xp->setAnchor({1, xpLabel->anchor().y});
    // Anchored at its right edge on the point where the figures' box begins, so the two meet
    // there. The coin and the coins pad meet at the same x.
    xp->setPosition(xpLabel->position());
    auto* coinsPad = Sprite::create("bigprogress pad.png");
    coinsPad->setAnchor({xpLabel->anchor().x, levelLabel->anchor().y});
    coinsPad->setPosition({xpLabel->position().x, levelLabel->position().y});
    auto* coin = Sprite::create("coin1.png");
    coin->setAnchor({xp->anchor().x, coinsPad->anchor().y});
    coin->setPosition({xp->position().x, coinsPad->position().y});
    const Size coins = coinsPad->contentSize();
    coinsLabel =
        padLabel(pet ? coinsText(pet).c_str() : "0", 14 * k, {0.96f * coins.width, coins.height}, TextAlign::Right);
    coinsLabel->setAnchor({0, 0.5f});
    coinsLabel->setPosition({0, 0.45f * coins.height});
    coinsLabel->setColor({255, 255, 0, 255});
    coinsPad->addChild(coinsLabel);
    card->addChild(iconPad, 0);
    card->addChild(petIconCopy, 1);
    card->addChild(nameLabel);
    card->addChild(titleLabel);
    card->addChild(levelLabel);
    card->addChild(xp);
    card->addChild(xpLabel);
    card->addChild(coin);
    card->addChild(coinsPad);

    addChild(close, 1);
    addChild(soundPad, 1);
    addChild(trackPad, 1);
    addChild(card, 1);
    return true;
}

SettingsPopup::~SettingsPopup() {
    // Timers and actions stop before the nodes they may touch are removed. The purge comes last,
    // when the removed pictures no longer hold their textures.
    pet = nullptr;
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    textures::purgeUnused();
}

void SettingsPopup::loadResources() {
    // A missing sheet is reported and the dialog is built all the same, with whatever pictures it can find.
    const SheetFiles files = sheetFiles(kSheetName, 0, false);
    const bool found = files::exists(files::fullPath(files.plist)) && files::exists(files::fullPath(files.texture));
    const std::string missing = std::string(kSheetName) + " was not found";
    // The sheet counts as found only with both its plist and its texture; otherwise nothing is
    // added.
    if (ENGINE_CHECK(found, missing.c_str())) addSpriteSheets(kSheetName, 0, isTallScreen());
}

void SettingsPopup::unloadResources() {
    removeSpriteSheets(kSheetName, 0, isTallScreen());
}

// The background's frame stands for the whole sheet when asking whether it is loaded. The first
// showing can still find what initWithPet loaded; a later one comes after onExit removed it. The
// card is refilled each time, as the pet may have changed meanwhile.
void SettingsPopup::onEnter() {
    PopupView::onEnter();
    // Shown again: the sheet that it let go of when it closed comes back before its first frame is drawn.
    if (!sheets::frame(kBackground)) loadResources();
    refreshCard();
}

void SettingsPopup::onExit() {
    PopupView::onExit();
    // The frames go before the purge, because a texture that they still refer to would not count
    // as unused.
    unloadResources();
    textures::purgeUnused();
}

void SettingsPopup::refreshCard() {
    if (!pet) return;
    const float k = float(kPictureDensityFactor);
    if (pet->getIcon() && petIconCopy) {
        // A new copy at each call lets the card follow a change of the pet's icon. It takes over
        // the old copy's anchor, position, scale and z before that one is removed, since removal
        // may free the old sprite and leave nothing to read.
        Sprite* copy = duplicateSpriteByTextureOf(pet->getIcon());
        copy->setAnchor(petIconCopy->anchor());
        copy->setPosition(petIconCopy->position());
        copy->setScaleX(petIconCopy->scaleX());
        copy->setScaleY(petIconCopy->scaleY());
        if (Node* parent = petIconCopy->parent()) {
            parent->addChild(copy, petIconCopy->z());
            petIconCopy->removeFromParent();
        }
        petIconCopy = copy;
    }
    coinsLabel->setString(coinsText(pet));
    nameLabel->setString(pet->getName());
    nameLabel->setFontSize(nameFontSize(pet->getName(), k));
    titleLabel->setFontSize(titleFontSize(pet->getCurrentTitle(), k));
    titleLabel->setString(pet->getCurrentTitle());
    levelLabel->setString(format("Level %lld", pet->getLevel()));
    // The experience is shown fresh too: a card that kept the figure it was built with would disagree with the
    // header after the first care action.
    xpLabel->setString(experienceText(pet));
}

// Synchronizing waits until here, so a slider being dragged does not set it off at every step. The
// notification is posted after disappear has been called, so listeners hear of a closing already
// under way.
void SettingsPopup::closeButtonHandler(Control*, ControlEvent) {
    disappear();
    notifications::post(kActionsPopupDidDisappear);
    Settings::sharedSettings()->synchronize();
}

// Nothing is erased here: the main screen asks for confirmation first. Without a main screen the
// tap does nothing.
void SettingsPopup::resetButtonHandler(Control*, ControlEvent) {
    if (MainScreen* screen = MainScreen::getInstance()) screen->showConfirmResetAlert();
}

namespace {
// The cast is unchecked, so a handler that uses this may only be attached to a Switch; slid asks
// the same for a Slider.
bool switchedOn(Control* sender) {
    return static_cast<Switch*>(sender)->isOn();
}
float slid(Control* sender) {
    return static_cast<Slider*>(sender)->value();
}
}  // namespace

// A switch that reads on means effects off, to match settingSwitch. The sound manager is told as
// well as the settings, so both calls must pass the same value.
void SettingsPopup::sfxSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setSFXOn(!switchedOn(sender));
    MySoundManager::shared()->setSFXOn(!switchedOn(sender));
}

void SettingsPopup::bgMusicSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setAudioOn(!switchedOn(sender));
}

void SettingsPopup::backMusicSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setAlternativeBackMusic(!switchedOn(sender));
}

void SettingsPopup::sfxSliderHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setSFXVolume(slid(sender));
}

void SettingsPopup::bgMusicSliderHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setAuidioVolume(slid(sender));
}

// This handler and the three below invert like the others, so a switch given to them has to start
// at the setting's opposite, as settingSwitch makes it, or it would store the reverse of what it
// shows.
void SettingsPopup::vibrationSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setVibrationOn(!switchedOn(sender));
}

void SettingsPopup::autoFeedSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setAutoFeedOn(!switchedOn(sender));
}

void SettingsPopup::reminderSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setRemindersOn(!switchedOn(sender));
}

void SettingsPopup::autoWalkSwitchHandler(Control* sender, ControlEvent) {
    Settings::sharedSettings()->setAutoWalkOn(!switchedOn(sender));
}
