/*
 * Lays a text field over a name box, with the cat in its stored colours below, and takes the typed
 * name when OK is tapped. Touches open and close the keyboard, while the field asks back through
 * mayInsert and mayCloseKeyboard, so keyboardOpen is written from both sides. OK puts the name
 * through refusal: a bad one brings a message over the main screen and leaves the dialog up, a
 * good one goes into the pet, which is serialized and synchronized before the dialog disappears.
 */
#include "mainscreen/NameDialog.h"

#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NineSlice.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/MainScreen.h"
#include "pet/CatRecolor.h"
#include "pet/Pet.h"
#include "pet/PetState.h"
#include "ui/NotificationPopup.h"
#include "ui/UiStyle.h"

using namespace engine;

namespace {
constexpr int kZMessage = 9000;
constexpr const char* kCatPicture = "default_frames/meow0001.png";
}  // namespace

namespace namedialog {
const char* refusal(std::string_view name) {
    // The length counts bytes, not letters: with a limit of 13, seven two-byte letters make 14 and
    // are refused, while thirteen one-byte letters pass.
    if (name.empty()) return kEmptyNameMessage;
    if (name.size() > kMaxNameBytes) return kLongNameMessage;
    return nullptr;
}
}  // namespace namedialog

NamePopup* NamePopup::createWithPet(Pet* pet) {
    return engine::createWith<NamePopup>(&NamePopup::initWithPet, pet);
}

void NamePopup::loadResources() {
    const std::string sheet = colordialog::backgroundsSheet();
    sheets::add(sheet + ".plist", sheet + ".pvr.ccz");
}

bool NamePopup::initWithPet(Pet* newPet) {
    loadResources();
    auto* back = Sprite::create("namescreen_bg.png");
    if (!back) return false;
    back->setPosition({winSize.width / 2, winSize.height / 2});
    if (!initWithBackground(back, 0.1f) || !newPet) return false;
    pet = newPet;

    auto* ok = Button::create(NineSliceSprite::create("ok button.png"));
    ok->setFitsTitle(false);
    ok->setAnchor({0.5f, 0.5f});
    ok->setPosition({0.5f * winSize.width / SCALE_X, 0.136f * winSize.height / SCALE_Y});
    ok->setTouchPriority(0);
    ok->on(ControlEvent::Tapped, [this](Control* sender, ControlEvent event) { okButtonHandle(sender, event); });

    nameBox = Sprite::create("namebox.png");
    if (!nameBox) return false;
    nameBox->setPosition(
        {0.5f * winSize.width / SCALE_X, (isTallScreen() ? 0.647f : 0.67f) * winSize.height / SCALE_Y});

    const Size box = nameBox->contentSize();
    const float k = float(kPictureDensityFactor);
    field = TextField::create("", uiStyle::kMessageFont, 25 * k, {0.95f * box.width, 0.95f * box.height},
                              TextAlign::Center);
    field->setPosition({nameBox->position().x, nameBox->position().y * 0.98f});
    field->setColor(uiStyle::kMessageBrown);
    field->setDelegate(this);
    field->setPlaceholder("Enter name");

    addChild(nameBox);
    addChild(field);
    addChild(ok);
    // Must follow the placing of nameBox, whose height the cat is measured from; without a box no
    // cat is added.
    addCatSprite();
    return true;
}

void NamePopup::addCatSprite() {
    auto* cat = Sprite::create(kCatPicture);
    if (!cat || !nameBox) return;
    cat->setScale(1.5f);
    cat->setAnchor({0.5f, 0});
    cat->setVisible(true);
    // The cat is anchored at its feet, so the drop below the box's centre is counted in scaled
    // heights. With h * s = 200, a factor of 1.3 puts the feet 260 below and the head 60 below;
    // 1.15 gives 230 and 30.
    const float h = cat->contentSize().height, s = cat->scale();
    const float y0 = nameBox->position().y;
    const float w = winSize.width;
    // The tablet's wide window leaves room for the kitten beside the box's left end; phones stand it below.
    if (w == 768 || w == 1536)
        cat->setPosition({0.207f * w / SCALE_X, y0 - 1.3f * h * s});
    else if (isTallScreen())
        cat->setPosition({0.5f * w / SCALE_X, y0 - 1.3f * h * s});
    else
        cat->setPosition({0.5f * w / SCALE_X, y0 - 1.15f * h * s});
    applyStoredCatColors(cat);
    addChild(cat, namedialog::kCatSpriteZ);
}

bool NamePopup::touchBegan(Touch* touch) {
    PopupView::touchBegan(touch);
    if (!field) return true;
    const Vec2 local = field->toNodeSpace(touch->location());
    const Size size = field->contentSize();
    const bool inside = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    // Only a touch inside the field opens the keyboard, but once it is open a touch anywhere asks
    // to close it.
    if (!keyboardOpen && inside) {
        keyboardOpen = true;
        field->openKeyboard();
    } else if (keyboardOpen) {
        keyboardOpen = false;
        // An empty field keeps its keyboard; the flag then follows what the field says.
        if (!field->closeKeyboard()) keyboardOpen = field->editing();
    }
    return true;
}

bool NamePopup::mayInsert(TextField* sender, std::string_view text) {
    // Looks at the bytes already in the field, not at the incoming ones, so a piece of several
    // bytes can still carry the text past the limit; okButtonHandle measures the whole name again.
    // A newline passes even when the field is full.
    return text == "\n" || sender->text().size() < namedialog::kMaxNameBytes;
}

bool NamePopup::mayCloseKeyboard(TextField* sender) {
    if (sender->text().empty()) return false;
    keyboardOpen = false;
    return true;
}

void NamePopup::okButtonHandle(Control* /*sender*/, ControlEvent /*event*/) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    if (!pet || !field) return;
    const std::string name = field->text();
    if (const char* message = namedialog::refusal(name)) {
        // The reference keeps a closed message alive, so having a parent is what tells that it is
        // still on screen.
        if (refusalShown && refusalShown->parent()) return;
        if (MainScreen* home = MainScreen::getInstance())
            if (NotificationPopup* popup = NotificationPopup::createWithMessage(message)) {
                popup->appearOnParent(home, kZMessage);
                refusalShown = popup;
            }
        return;
    }
    // The state and the name are changed before serialize, so that what is synchronized already
    // holds them; the notification goes out after that.
    pet->removeStateWithTag(kPetStateInit);
    pet->setName(name);
    pet->cheatNameDetectedAndApplied();
    pet->setLastStatsComputeTimeInInitState();
    pet->synchronize(pet->serialize());
    notifications::post("kPetUpdateAllStatsNotification");
    closedByUser = true;
    // The name is not empty by now, so mayCloseKeyboard will not refuse.
    if (field->editing()) field->closeKeyboard();
    disappear();
}

void NamePopup::onExit() {
    PopupView::onExit();
    // Takes out the sheet that loadResources added and the colour dialog's own as well. Purging
    // the textures comes last, once both sheets are gone.
    sheets::remove(std::string(colordialog::backgroundsSheet()) + ".plist");
    sheets::remove(std::string(colordialog::kSheet) + ".plist");
    unscheduleAll();
    stopAllActions();
    textures::purgeUnused();
}
