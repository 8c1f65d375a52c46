// A new cat: the colour dialog, the naming dialog, and scrapping the cat for a new one.
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "ui/TwoButtonPopup.h"

using namespace mainscreen;

void MainScreen::showConfirmResetAlert() {
    TwoButtonPopup* popup = TwoButtonPopup::createWithMessage(
        "Are you sure you want to discard your current cat and start over with a new one?");
    // Its yes asks for the reset, which gameResetHandle hears.
    if (popup) popup->appearOnParent(this, kZConfirmations);
}

void MainScreen::gameResetHandle(engine::Object*) {
    if (!pet) return;
    if (settingsPopup) homehooks::closeSettingsDialog(settingsPopup);
    // Each state is left one by one, so that its overlays (flies, the thermometer) and timers (the sickness)
    // go with it: the new kitten starts clean.
    std::vector<int> tags;
    for (const auto& state : pet->getCurrentStates()) tags.push_back(state->getTag());
    for (int tag : tags) pet->removeStateWithTag(tag);
    pet->removeAllStates();
    pet->addStateWithTag(kPetStateHappy);
    pet->addStateWithTag(kPetStateInit);
    pet->resetStats();
    // The stats are written straight in: give the kitten, and the pictures that stand in for it, a new kitten's size.
    pet->setScaleAddendum(-0.1f);
    scaleCatOverlays();
    if (!pet->synchronize(pet->serialize())) engine::log("The new kitten could not be saved");
    // The dressed picture stands in for the cat: put the cat, its overlays, the toggle and the menu back as the
    // living view has them, then drop the picture.
    if (dressedCatSprite) {
        if (dressedCatSprite->visible()) dressCat(false);
        dressedCatSprite->removeFromParent();
        dressedCatSprite = nullptr;
    }
    isDressedCatShown = false;
    engine::store::setBool("MainScreenDressedCatShown", false);
    if (engine::Sprite* sprite = pet->getPetSprite()) sprite->setVisible(true);
    if (pet->getParent() != this) setPet(pet);
    pet->setGroomed(false);
    pet->setUserInteractionEnable(true);
    setSleepingButtons(false);
    setGroomButtonEnabled(pet->getPlayful() > 1);
    updatePetInfoStatsObserverHandle(nullptr);
    showColourDialog();
}

void MainScreen::showColourDialog() {
    if (!pet) return;
    if (ChangeColorPopup* dialog = ChangeColorPopup::createWithPet(pet)) dialog->appearOnParent(this, kZDialogs);
}
