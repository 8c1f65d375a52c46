/*
 * Follows a new kitten through the colour dialog to the name dialog that comes after it. Each test
 * builds the home screen with an unnamed kitten, finds the dialog among the screen's children, and
 * works its swatches or its OK handler directly. The outcome is read in three places that must
 * agree: the stored colour indices, the cat's hues and the swatches' pushed state.
 */
#include "HomeFixture.h"
#include "engine/storage/Store.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/NameDialog.h"
#include "pet/PetColors.h"
#include "pet/PetState.h"
#include "ui/MenuItemSpriteWithThirdState.h"

namespace {
// Looks at direct children only and returns the first of the class, or null.
template <typename T>
T* findOn(engine::Node* parent) {
    for (engine::Node* child : parent->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// Searches the whole tree below the node, depth first, and does not test the node itself. A match
// deep under an early child wins over a shallow one under a later child.
engine::Node* findTag(engine::Node* node, int tag) {
    for (engine::Node* child : node->children()) {
        if (child->tag() == tag) return child;
        if (engine::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
}

// Fur and eyes each have a base tag with the colour's index added, so index 3 is found at base +
// 3.
MenuItemSpriteWithThirdState* swatch(ChangeColorPopup* dialog, int base, int index) {
    return dynamic_cast<MenuItemSpriteWithThirdState*>(findTag(dialog, base + index));
}
}  // namespace

TEST_F(HomeTest, ANewKittenGetsTheColourDialogInTheFirstColours) {
    // A leftover choice, so that the zero read below proves a reset.
    engine::store::setInt(kFurColorIndexKey, 5);
    MainScreen* home = goHome();
    auto* dialog = findOn<ChangeColorPopup>(home);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::store::getInt(kFurColorIndexKey), 0);
    EXPECT_EQ(engine::store::getInt(kEyesColorIndexKey), 0);
    EXPECT_EQ(cat->getFurColorHue(), petColors[0].hue);
    // While the dialog is up, the kitten's sprite hangs on the dialog's background and not on the
    // home screen.
    EXPECT_EQ(cat->getPetSprite()->parent(), dialog->getBackground());
    // Colour 0 is in force, yet no swatch is marked until the player picks one.
    EXPECT_EQ(dialog->chosenFurSwatch(), nullptr);
    for (int i = 0; i < petColorsCount; ++i) {
        EXPECT_NE(swatch(dialog, colordialog::kFurSwatchTagBase, i), nullptr) << i;
        EXPECT_NE(swatch(dialog, colordialog::kEyesSwatchTagBase, i), nullptr) << i;
    }
}

TEST_F(HomeTest, SwatchesRecolourTheKittenLiveAndKeepOneChosenEach) {
    MainScreen* home = goHome();
    auto* dialog = findOn<ChangeColorPopup>(home);
    ASSERT_NE(dialog, nullptr);
    auto* fur3 = swatch(dialog, colordialog::kFurSwatchTagBase, 3);
    auto* fur6 = swatch(dialog, colordialog::kFurSwatchTagBase, 6);
    auto* eyes9 = swatch(dialog, colordialog::kEyesSwatchTagBase, 9);

    fur3->trigger();
    eyes9->trigger();
    EXPECT_EQ(engine::store::getInt(kFurColorIndexKey), 3);
    EXPECT_EQ(engine::store::getInt(kEyesColorIndexKey), 9);
    EXPECT_EQ(cat->getFurColorHue(), petColors[3].hue);
    EXPECT_EQ(cat->getEyesColorHue(), petColors[9].hue);

    // The fur changes alone: the eyes keep their colour, and the first fur swatch gives up its mark.
    fur6->trigger();
    EXPECT_EQ(cat->getFurColorHue(), petColors[6].hue);
    EXPECT_EQ(cat->getEyesColorHue(), petColors[9].hue);
    EXPECT_FALSE(fur3->isPushed());
    EXPECT_TRUE(fur6->isPushed());
    EXPECT_TRUE(eyes9->isPushed());
    // A second tap on the chosen swatch must not switch it off.
    fur6->trigger();
    EXPECT_TRUE(fur6->isPushed());
    EXPECT_EQ(dialog->chosenFurSwatch(), fur6);
}

TEST_F(HomeTest, ColourOkPutsTheKittenBackAndThenAsksForItsName) {
    MainScreen* home = goHome();
    auto* dialog = findOn<ChangeColorPopup>(home);
    ASSERT_NE(dialog, nullptr);
    // Read before OK, while the position is still relative to the dialog.
    const engine::Vec2 place = cat->getPetSprite()->position();
    // Cleared first, so that the true below can only come from the handler.
    isChangeCatColor = false;
    dialog->okButtonHandle(nullptr, engine::ControlEvent::Tapped);
    EXPECT_TRUE(isChangeCatColor);
    EXPECT_EQ(cat->getPetSprite()->parent(), home);
    EXPECT_NE(cat->getPetSprite()->position(), place);  // where it stood in the dialog
    // Untouched swatches leave the first colours.
    EXPECT_EQ(engine::store::getInt(kFurColorIndexKey), 0);
    // The change of dialogs takes time; one second covers it.
    tick(1);
    EXPECT_EQ(findOn<ChangeColorPopup>(home), nullptr);
    EXPECT_NE(findOn<NamePopup>(home), nullptr);
    EXPECT_TRUE(cat->getIsInitState());
}

TEST_F(HomeTest, ColourDialogNeedsAPet) {
    EXPECT_EQ(ChangeColorPopup::createWithPet(nullptr), nullptr);
    EXPECT_EQ(NamePopup::createWithPet(nullptr), nullptr);
}
