#pragma once
// The home screen's options: the cat's card, the sound and music switches and volumes, the choice of background
// track and the button that scraps the cat. Made once for a screen and shown again and again; while closed it
// holds none of its sheet's pixels.
#include "engine/core/Object.h"
#include "ui/PopupView.h"
#include "ui/SpriteDuplicateInterface.h"

namespace engine {
class Control;
class Label;
class Slider;
class Sprite;
class Switch;
enum class ControlEvent;
}  // namespace engine
class Pet;

// Posted when the dialog is closed with its close button.
inline constexpr const char* kActionsPopupDidDisappear = "kActionsPopupDidDisappear";

class SettingsPopup : public PopupView, public SpriteDuplicateInterface {
public:
    static constexpr const char* kSheetName = "popups_backgrounds";

    static SettingsPopup* createWithPet(Pet* pet);
    virtual bool initWithPet(Pet* pet);
    ~SettingsPopup() override;

    void loadResources();
    void unloadResources();
    void onEnter() override;
    void onExit() override;

    void closeButtonHandler(engine::Control* sender, engine::ControlEvent event);
    void resetButtonHandler(engine::Control* sender, engine::ControlEvent event);
    void sfxSwitchHandler(engine::Control* sender, engine::ControlEvent event);
    void bgMusicSwitchHandler(engine::Control* sender, engine::ControlEvent event);
    void backMusicSwitchHandler(engine::Control* sender, engine::ControlEvent event);
    void sfxSliderHandler(engine::Control* sender, engine::ControlEvent event);
    void bgMusicSliderHandler(engine::Control* sender, engine::ControlEvent event);
    void vibrationSwitchHandler(engine::Control* sender, engine::ControlEvent event);
    void autoFeedSwitchHandler(engine::Control* sender, engine::ControlEvent event);
    void reminderSwitchHandler(engine::Control* sender, engine::ControlEvent event);
    void autoWalkSwitchHandler(engine::Control* sender, engine::ControlEvent event);

    engine::NodeInfo info() const override { return {"SettingsPopup"}; }

    // The card's font sizes, in points at density 1: long names and titles are set smaller to fit the card.
    static float nameFontSize(const std::string& name, float k);
    static float titleFontSize(const std::string& title, float k);

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getXpLabel() const { return xpLabel; }
    engine::Label* getCoinsLabel() const { return coinsLabel; }
    engine::Switch* getSfxSwitch() const { return sfxSwitch; }
    engine::Switch* getMusicSwitch() const { return musicSwitch; }
    engine::Switch* getBackMusicSwitch() const { return backMusicSwitch; }
    engine::Slider* getSfxSlider() const { return sfxSlider; }
    engine::Slider* getMusicSlider() const { return musicSlider; }

private:
    void refreshCard();

    engine::Ref<Pet> pet;
    engine::Sprite* petIconCopy = nullptr;  // the nodes below are held by the dialog's tree
    engine::Label *nameLabel = nullptr, *titleLabel = nullptr, *levelLabel = nullptr;
    engine::Label *xpLabel = nullptr, *coinsLabel = nullptr;
    engine::Switch *sfxSwitch = nullptr, *musicSwitch = nullptr, *backMusicSwitch = nullptr;
    engine::Slider *sfxSlider = nullptr, *musicSlider = nullptr;
};
