#pragma once
// The new kitten's colour dialog: the kitten large beside a scrolling row of fur swatches and one of eye
// swatches, recoloured live; its OK puts the kitten back and, once the dialog has gone, opens the naming dialog.
#include "engine/core/Object.h"
#include "engine/widgets/Control.h"
#include "ui/PopupView.h"

class MenuItemSpriteWithThirdState;
class Pet;

// Set by the colour dialog's OK; the home screen then recolours its cat overlays and clears it.
extern bool isChangeCatColor;

namespace colordialog {
inline constexpr int kFurSwatchTagBase = 27000;
inline constexpr int kEyesSwatchTagBase = 28000;
inline constexpr int kPetSpriteTag = 44444;
inline constexpr int kPetSpriteZ = 1;
inline constexpr int kSwatchRows = 2;
inline constexpr int kSwatchesPerRow = 6;
inline constexpr const char* kSheet = "changeColorPopup";
// The backgrounds sheet both new-kitten dialogs draw from, in its tall-screen or its usual form.
const char* backgroundsSheet();
}  // namespace colordialog

class ChangeColorPopup : public PopupView {
public:
    // Null when the background could not be set up or there is no pet.
    static ChangeColorPopup* createWithPet(Pet* pet);
    virtual bool initWithPet(Pet* pet);

    void loadResources();
    void okButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void changeFurColorHandle(engine::Object* item);
    void changeEyesColorHandle(engine::Object* item);
    void onExit() override;

    MenuItemSpriteWithThirdState* chosenFurSwatch() const { return selectedFurItem; }
    MenuItemSpriteWithThirdState* chosenEyesSwatch() const { return selectedEyesItem; }
    engine::NodeInfo info() const override { return {"ChangeColorPopup"}; }

private:
    engine::Node* swatchPanel(bool eyes, engine::Vec2 at);
    void changeColorHandle(engine::Object* item, bool eyes);

    engine::Ref<Pet> pet;
    MenuItemSpriteWithThirdState* selectedFurItem = nullptr;   // a swatch of the dialog's own
    MenuItemSpriteWithThirdState* selectedEyesItem = nullptr;  // a swatch of the dialog's own
    engine::Node* namingParent = nullptr;                      // the screen under the dialog, set by OK
    int namingZ = 0;
};
