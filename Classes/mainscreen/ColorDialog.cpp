/*
 * Builds a dialog that borrows the live kitten from the screen below and recolours it as swatches
 * are tapped. Each tap goes through one handler, which stores the chosen index and then colours
 * the kitten from the store. OK returns the kitten to its lender and notes where the dialog stood;
 * the exit that follows opens the naming dialog there.
 */
#include "mainscreen/ColorDialog.h"

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Store.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NineSlice.h"
#include "mainscreen/NameDialog.h"
#include "pet/Pet.h"
#include "pet/PetColors.h"
#include "ui/MenuExtension.h"
#include "ui/MenuItemSpriteWithThirdState.h"
#include "ui/ScrollViewEx.h"

using namespace engine;

bool isChangeCatColor = false;

namespace colordialog {
const char* backgroundsSheet() {
    return isTallScreen() ? "popups_backgrounds-iphone5" : "popups_backgrounds";
}
}  // namespace colordialog

namespace {
// Where the kitten stood before the dialog borrowed it. One memory for every colour dialog: only one is ever
// open, and a new one takes the kitten from wherever it is.
struct PetPlace {
    Node* parent = nullptr;  // the screen that lent the kitten, alive while the dialog is over it
    Vec2 position;
    float scale = 1;
    int tag = kNoTag, z = 0;
};
// The parent is a plain pointer that keeps nothing alive. A null parent means there is no kitten
// to give back.
PetPlace lentFrom;

void addSheet(const std::string& name) {
    sheets::add(name + ".plist", name + ".pvr.ccz");
}
}  // namespace

ChangeColorPopup* ChangeColorPopup::createWithPet(Pet* pet) {
    return engine::createWith<ChangeColorPopup>(&ChangeColorPopup::initWithPet, pet);
}

void ChangeColorPopup::loadResources() {
    addSheet(colordialog::kSheet);
    addSheet(colordialog::backgroundsSheet());
}

bool ChangeColorPopup::initWithPet(Pet* newPet) {
    // The sheets are loaded before any of the sprites below are made, as those draw from them.
    loadResources();
    auto* back = Sprite::create("color_background.png");
    if (!back) return false;
    back->setPosition({winSize.width / 2, winSize.height / 2});
    // Both failing returns come before the kitten is touched, so a dialog that could not be built
    // leaves it on its own screen.
    if (!initWithBackground(back, 0.1f) || !newPet) return false;
    pet = newPet;

    Sprite* sprite = pet->getPetSprite();
    // The place is noted before the lines below change the kitten's position and scale. A kitten
    // without a parent leaves the record empty, and OK then has nothing to restore.
    lentFrom = {};
    if (sprite && sprite->parent())
        lentFrom = {sprite->parent(), sprite->position(), pet->getScale(), sprite->tag(), sprite->z()};
    // Whatever the kitten was playing ends here: its last step would put it back in its place on the home
    // screen, over this dialog's OK.
    if (sprite) sprite->stopAllActions();
    pet->setDefaultFrame();
    // Positions inside the dialog are in points before the stretch, hence the division: a window
    // 640 wide with a factor of 2 gives 0.725 * 640 / 2 = 232.
    if (sprite) sprite->setPosition({0.725f * winSize.width / SCALE_X, 0.29f * winSize.height / SCALE_Y});
    pet->setScale(1.5f);

    const Size size = back->contentSize();
    auto* box = Sprite::create(isTallScreen() ? "dialogue box_iphone5.png" : "dialogue box.png");
    if (box) {
        box->setPosition({0.5f * size.width, 0.775f * size.height});
        if (auto* words = Sprite::create("dialogue text.png")) {
            const Size boxSize = box->contentSize();
            words->setPosition({boxSize.width / 2, boxSize.height / 2});
            box->addChild(words);
        }
    }

    auto* ok = Button::create(NineSliceSprite::create("ok button.png"));
    ok->setFitsTitle(false);
    ok->setAnchor({0.5f, 0.5f});
    ok->setPosition({0.5f * size.width, 0.125f * size.height});
    ok->setTouchPriority(0);
    ok->on(ControlEvent::Tapped, [this](Control* sender, ControlEvent event) { okButtonHandle(sender, event); });

    const bool tall = isTallScreen();
    const float x = 0.054f * winSize.width / SCALE_X;
    Node* fur = swatchPanel(false, {x, (tall ? 0.47f : 0.49f) * winSize.height / SCALE_Y});
    Node* eyes = swatchPanel(true, {x, (tall ? 0.263f : 0.27f) * winSize.height / SCALE_Y});

    // A new kitten starts in the first colours until a swatch says otherwise.
    store::setInt(kFurColorIndexKey, 0);
    // Both stored indexes go back to 0 together with the kitten's colours, so the store and the
    // picture agree even if OK is tapped before any swatch. No swatch is shown as chosen yet.
    store::setInt(kEyesColorIndexKey, 0);
    const ColorItemInstance& first = petColors[0];
    pet->setColors(first.hue, first.deltaBrightness, first.hue, first.deltaBrightness);

    addChild(ok);
    if (box) addChild(box);
    addChild(fur);
    addChild(eyes);
    // The kitten itself moves into the dialog, not a copy, so the recolouring acts on the real
    // pet.
    pet->addToParent(this, colordialog::kPetSpriteZ, colordialog::kPetSpriteTag);
    return true;
}

Node* ChangeColorPopup::swatchPanel(bool eyes, Vec2 at) {
    // The tag carries the colour's index: 27003 is fur swatch 3 and 28003 is eye swatch 3. The
    // bases lie 1000 apart, so a panel must stay below 1000 swatches for the tags to remain
    // distinct.
    const int base = eyes ? colordialog::kEyesSwatchTagBase : colordialog::kFurSwatchTagBase;
    std::vector<MenuItem*> items;
    for (int i = 0; i < petColorsCount; ++i) {
        const ColorItemInstance& entry = petColors[std::size_t(i)];
        auto* item =
            MenuItemSpriteWithThirdState::create(Sprite::create(entry.normalFrame), Sprite::create(entry.selectedFrame),
                                                 [this, eyes](MenuItem* sender) { changeColorHandle(sender, eyes); });
        item->setTag(base + i);
        items.push_back(item);
    }
    auto* menu = MenuForScrollViewEx::create(items);
    menu->setContentSize({0.8f * winSize.width / SCALE_X, 0.17f * winSize.height / SCALE_Y});
    menu->setAnchor({0.5f, 0.5f});
    // The list is {6, 6}, places for twelve swatches, so the two constants and the length of the
    // colour table belong together.
    menu->alignItemsInColumnsWithArray(std::vector<int>(colordialog::kSwatchRows, colordialog::kSwatchesPerRow), 5);

    auto* container = Layer::create();
    container->setAnchor({0, 0});
    container->setPosition({0, 0});
    container->setContentSize({0.7f * winSize.width / SCALE_X, menu->contentSize().height});
    menu->setPosition({container->contentSize().width / 2, container->contentSize().height / 2});
    container->addChild(menu);

    // The view is 0.4 of the window's width and the container 0.7, so the rest is reached by
    // scrolling: at 320 points, 128 are in view out of 224.
    const Size view{0.4f * winSize.width / SCALE_X, 0.146f * winSize.height / SCALE_Y};
    auto* scroll = ScrollViewEx::create(view, container);
    scroll->setPosition(at);
    scroll->setContainerSize(container->contentSize());
    scroll->setMenuContent(menu);
    scroll->setDirection(ScrollDirection::Horizontal);
    const float k = float(kPictureDensityFactor);
    // The content is taller than the view, so the offset lines up their top edges, lifted by a
    // small margin. With a view 70 high, content 82 high and k at 1 it is 70 - 82 + 5 = -7.
    scroll->setOffset({0, view.height - container->contentSize().height + 5 * k});
    // The touch area is given in world points, so the stretch is multiplied back in. It is worked
    // out once from `at`; moving the panel later would need a new rectangle.
    menu->setValidTouchRectInWorldSpace({at.x * SCALE_X, at.y * SCALE_Y, view.width * SCALE_X, view.height * SCALE_Y});
    return scroll;
}

void ChangeColorPopup::changeFurColorHandle(Object* item) {
    changeColorHandle(item, false);
}

void ChangeColorPopup::changeEyesColorHandle(Object* item) {
    changeColorHandle(item, true);
}

void ChangeColorPopup::changeColorHandle(Object* object, bool eyes) {
    auto* item = dynamic_cast<MenuItemSpriteWithThirdState*>(object);
    if (!item || !pet) return;
    // Taking off the base turns the tag back into an index, 28004 into 4, before it is stored and
    // used to look up a colour.
    const int index =
        sanitizedColorIndex(item->tag() - (eyes ? colordialog::kEyesSwatchTagBase : colordialog::kFurSwatchTagBase));
    store::setInt(eyes ? kEyesColorIndexKey : kFurColorIndexKey, index);
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);

    MenuItemSpriteWithThirdState*& chosen = eyes ? selectedEyesItem : selectedFurItem;
    // The old swatch is released before the new one is pushed, so tapping the chosen swatch again
    // leaves it pushed. In the other order it would end up released.
    if (chosen) chosen->unpushed();
    item->pushed();
    chosen = item;

    // Both colours are read back, so a fur tap keeps the eyes as they were chosen. The index has
    // to be stored before this point, or the kitten would show the previous choice.
    const CatColors colors = CatColors::stored();
    pet->setColors(colors.furHue, colors.furDelta, colors.eyesHue, colors.eyesDelta);
}

void ChangeColorPopup::okButtonHandle(Control* /*sender*/, ControlEvent /*event*/) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    isChangeCatColor = true;
    closedByUser = true;
    // The naming dialog takes the same screen and height once this one has gone; a dialog that leaves for
    // any other reason (the game closing) opens nothing.
    namingParent = parent();
    // Parent and height are read before disappear(), since a dialog taken off its screen no longer
    // has them.
    namingZ = z();
    disappear();
    if (!pet) return;
    if (lentFrom.parent) {
        if (Sprite* sprite = pet->getPetSprite()) sprite->setPosition(lentFrom.position);
        pet->setScale(lentFrom.scale);
        pet->addToParent(lentFrom.parent, lentFrom.z, lentFrom.tag);
        // Clearing the parent makes a second OK tap skip the return.
        lentFrom.parent = nullptr;
    }
    pet->setIcon(nullptr);
}

void ChangeColorPopup::onExit() {
    PopupView::onExit();
    Node* home = namingParent;
    // Taken into a local and cleared first, so a further exit does not open a second naming
    // dialog.
    namingParent = nullptr;
    if (home && pet)
        if (NamePopup* naming = NamePopup::createWithPet(pet.get())) naming->appearOnParent(home, namingZ);
    // The purge comes after the naming dialog is made, so the backgrounds both dialogs draw from
    // are already in use again and need no reloading.
    textures::purgeUnused();
}
