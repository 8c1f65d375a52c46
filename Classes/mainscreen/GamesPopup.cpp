/*
 * Builds the minigame chooser as a popup of eight tiles in rows of four, with a level label over
 * each tile but the first. The tiles live in a menu kept in a global, the labels in the popup
 * itself, and tag and index in kGameEntries tie the two together. init locks nothing: whoever
 * opens the popup calls the lock and unlock methods afterwards with the cat's level. A tap on a
 * tile either replaces the running scene with the chosen one or, with a cat too tired to play,
 * closes the chooser.
 */
#include "mainscreen/GamesPopup.h"

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/NineSlice.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/PlaceHooks.h"
#include "pet/Pet.h"
#include "pet/PetState.h"
#include "ui/MenuExtension.h"

using namespace engine;

// Null until a first chooser has been built. init overwrites it, so lock calls belong on the popup
// built last, whose labels match this menu.
MenuExtension* buttonsMenu = nullptr;

namespace {
constexpr const char* kSheetName = "popups_backgrounds";

// Prefers the home screen's pet and falls back to the application's. The result is null when
// neither has one, so callers must check it.
Pet* thePet() {
    if (MainScreen* screen = MainScreen::getInstance(); screen && screen->getPet()) return screen->getPet();
    return GameApplication::sharedInstance() ? GameApplication::sharedInstance()->getPet() : nullptr;
}
}  // namespace

GamesPopup* GamesPopup::create() {
    return engine::create<GamesPopup>();
}

void GamesPopup::loadResources() {
    // unloadResources must pass the same name, index and tall flag, or it would not name the sheet
    // added here. The main sheet is added only when the title's frame is not already available,
    // and unloadResources leaves it loaded.
    addSpriteSheets(kSheetName, 0, isTallScreen());
    if (!sheets::frame("minigame text.png")) addSpriteSheets("main", 0, false);
}

void GamesPopup::unloadResources() {
    removeSpriteSheets(kSheetName, 0, isTallScreen());
}

bool GamesPopup::init() {
    const float k = float(kPictureDensityFactor);
    const bool tall = isTallScreen();
    const float W = winSize.width, H = winSize.height;
    loadResources();

    auto* bg = Sprite::create("games_bg.png");
    // Without the background there is no size to lay the close button out in, so init fails before
    // the menu global or any label is touched.
    if (!bg) return false;
    bg->setPosition({W / 2, H / 2});
    if (!initWithBackground(bg, 0.1f)) return false;
    const Size size = bg->contentSize();

    auto* title = Sprite::create("minigame text.png");
    title->setAnchor({0, 0});
    title->setPosition({W * 0.09375f / SCALE_X, H * (tall ? 0.79f : 0.77f) / SCALE_Y});

    auto* close = Button::create(NineSliceSprite::create("close.png"));
    close->setFitsTitle(false);
    const Size cs = close->contentSize();
    close->setPosition(
        {size.width * 0.96875f - cs.width * 0.35f, size.height * (tall ? 0.857f : 0.835f) - cs.height * 0.1f});
    close->on(ControlEvent::Tapped, [this](Control* s, ControlEvent e) { closeButtonHandle(s, e); });

    std::vector<MenuItem*> items;
    for (const GameEntry& entry : kGameEntries) {
        auto* item = SpriteItem::create(Sprite::create(entry.picture), Sprite::create(entry.greyPicture),
                                        Sprite::create(entry.greyPicture),
                                        [this](MenuItem* sender) { gameChoosedButtonHandle(sender); });
        // The tag is the tile's identity from here on: the lock methods find the tile by it, and
        // the tap handler picks the scene by it.
        item->setTag(entry.tag);
        items.push_back(item);
    }
    const float spacing = 10 * k;
    const Vec2 start{W * 0.09375f / SCALE_X, H * (tall ? 0.655f : 0.625f) / SCALE_Y};
    buttonsMenu = MenuExtension::create(items);
    buttonsMenu->setAnchor({0, 0});
    buttonsMenu->setPosition({0, 0});
    buttonsMenu->alignByRows(4, start, spacing);

    addChild(title);
    addChild(close);
    addChild(buttonsMenu);

    // Each lock's label is centred on its entry's cell.
    const MenuItem* last = items[5];
    // One tile's width plus the gap is the step for columns and rows alike, so the labels line up
    // only while the tiles are square and equally large.
    const float s = last->contentSize().width * last->scaleX() + spacing;
    const float c = s - spacing / 2;
    for (std::size_t i = 1; i < kGameEntries.size(); ++i) {
        auto* label = Label::create(kGameEntries[i].label, "fonts/proximanovabold.ttf", 30);
        label->setColor({255, 255, 255, 255});
        // A stroke and a shadow heavy enough to read over the grey tile's own picture.
        label->enableStroke({40, 22, 8, 255}, 3 * k);
        label->enableShadow({0, -1.5f * k}, 0.5f, 2);
        label->setAnchor({0.5f, 0.5f});
        // Entry 5, for example, falls in column 1 of row 1: one step right of the start and one
        // step down, as y grows upwards. Entry 0 has no label, which is why entry i keeps its own
        // at i - 1.
        const float column = float(i % 4), row = float(i / 4);
        label->setPosition({start.x + column * s + c / 2, start.y - row * s + c / 2});
        labels[i - 1] = label;
        addChild(label);
    }
    return true;
}

void GamesPopup::lockButtons() {
    if (!buttonsMenu) return;
    for (const GameEntry& entry : kGameEntries)
        if (auto* item = dynamic_cast<MenuItem*>(buttonsMenu->childByTag(entry.tag))) item->setEnabled(false);
    for (Label* label : labels)
        if (label) label->setVisible(true);
}

// Labels are only ever shown here, never hidden, so those of reached entries stay as an earlier
// unlockButtons left them. At level 5 all eight tiles are disabled, and the labels from "Lv. 10"
// to "Lv. 50" are shown.
void GamesPopup::lockButtons(int level) {
    if (!buttonsMenu) return;
    for (std::size_t i = 0; i < kGameEntries.size(); ++i) {
        if (auto* item = dynamic_cast<MenuItem*>(buttonsMenu->childByTag(kGameEntries[i].tag))) item->setEnabled(false);
        if (i > 0 && level <= kGameEntries[i].openAbove && labels[i - 1]) labels[i - 1]->setVisible(true);
    }
}

void GamesPopup::unlockButtons(int level) {
    if (!buttonsMenu) return;
    for (std::size_t i = 0; i < kGameEntries.size(); ++i) {
        // The bound is exclusive: the entry with openAbove 4 stays as it is at level 4 and opens
        // at level 5, the number on its label. Nothing is locked here, so entries above the level
        // keep their former state.
        if (level <= kGameEntries[i].openAbove) continue;
        if (auto* item = dynamic_cast<MenuItem*>(buttonsMenu->childByTag(kGameEntries[i].tag))) item->setEnabled(true);
        if (i > 0 && labels[i - 1]) labels[i - 1]->setVisible(false);
    }
}

void GamesPopup::closeButtonHandle(Control*, ControlEvent) {
    close();
}

// Also called by homehooks::closeGameChooser and for a tired cat, so those ways out play the click
// as well.
void GamesPopup::close() {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    disappear();
}

void GamesPopup::gameChoosedButtonHandle(MenuItem* sender) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    const int tag = sender->tag();
    Scene* scene = placehooks::minigameScene(tag);
    Pet* pet = thePet();
    // This test comes before the one for a missing scene, so a tired cat gets its message whatever
    // the tile, the alarm clock excepted. Without a pet the test is skipped and the scene still
    // opens.
    if (tag != kAlarmClockTag && pet && pet->getPlayful() == 0) {
        if (MainScreen* screen = MainScreen::getInstance()) screen->showPetNotPlayfulPopup();
        close();
        return;
    }
    if (!scene) return;
    if (pet) pet->setIsInMinigame(true);
    Director::shared().replaceScene(tiledFade(1.0f, scene, Corner::BottomLeft));
    if (pet) {
        // Both sleep states are dropped whichever entry was chosen, the alarm clock included.
        pet->removeStateWithTag(kPetStateSleepy);
        pet->removeStateWithTag(kPetStateSleeping);
    }
}

void GamesPopup::onExit() {
    PopupView::onExit();
    unloadResources();
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    // The purge comes last because the popup's sprites hold their textures until the children are
    // removed; earlier, those textures would still count as used.
    textures::purgeUnused();
}
