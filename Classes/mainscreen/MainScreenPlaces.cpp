// The places and the home room: moving between places, putting a place's background up with the cat's size and
// tint, the minute's check of the time of day, the minigame marks, and the furniture of the room.
#include <cmath>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "app/ShopItems.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/CareRules.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/PlaceHooks.h"
#include "mainscreen/Places.h"
#include "mainscreen/RoomSlots.h"
#include "pet/CatRecolor.h"
#include "pet/PetState.h"
#include "pet/ZumiCat.h"
#include "ui/MenuItemSpriteWithThirdState.h"
#include "ui/MinimizableMenu.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationPopup.h"
#include "ui/PopupView.h"

using namespace mainscreen;

namespace {

// A trip out or home counts, and hands on its title at the counter's marks.
void countTrip(const care::Counter& counter) {
    // The count is saved first and read back for the test, so titleAt sees the number that
    // includes this trip: a stored 4 is judged as 5.
    Settings::setGameData(counter.key, Settings::isGameDate(counter.key) + 1);
    if (const char* title = care::titleAt(counter, Settings::isGameDate(counter.key))) submitAchievement(title, 100);
}

// The marks carry one of these tags, and runMinigameMenuButtonHandle ignores a tap from an item
// with another tag.
constexpr int kFieldMinigameTag = 7801, kLakeMinigameTag = 7802, kWatchTag = 7803;

// A delta brightness with the time of day's offset, as the static overlays take it: whole degrees of the wheel.
int overlayDelta(float delta, int offset) {
    // The sum is cut to a whole number before the remainder is taken: 350.6 with an offset of 20
    // gives 370, then 10. The remainder keeps its sign, so -30.5 with an offset of 10 gives -20,
    // not 340.
    return int(delta + float(offset)) % 360;
}

}  // namespace

// Gives null for an index that placeOrHome would change and for a place with no builder, so
// callers must test the result. The index test comes first because it guards the access to
// places().
DayTimeOfLocation* MainScreen::getBackground(int index) {
    if (placeOrHome(index) != index) return nullptr;
    const PlaceInfo& info = places()[index];
    if (!info.build) return nullptr;
    // The marks are made by the screen that is up when the place is built, so their taps reach it.
    DayTimeOfLocation::setMinigameButtonMaker([](int tag) -> engine::Sprite* {
        // The screen is looked up when a mark is made, not captured here, so the stored maker
        // holds no pointer to a screen that may be gone by then.
        MainScreen* screen = MainScreen::getInstance();
        return screen ? screen->createMinigameAnimatedButtonWithTag(tag) : nullptr;
    });
    return info.build();
}

// The place is the item's tag less kPlaceMenuTagBase. The click sound and the closing of the menu
// come before the checks, so a refused choice also leaves the menu shut and its button released.
void MainScreen::placeActionHandler(engine::MenuItem* sender) {
    if (!sender) return;
    const int tag = sender->tag();
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    if (placeMenu) placeMenu->minimize();
    if (mainMenu)
        if (auto* button = dynamic_cast<MenuItemSpriteWithThirdState*>(mainMenu->childByTag(kTagPlaceButton)))
            button->unpushed();

    // Choosing the place already shown ends here, so it adds nothing to the trip counters.
    if (tag == kPlaceMenuTagBase + bgSection) return;
    // Refused before bgSection changes, so the place, the walking state and the counters stay as
    // they were.
    if (pet && pet->isInStateWithTag(kPetStateSick)) {
        const std::string text = pet->getName() + " is sick and does not want to go outside!";
        if (notificationCenter) notificationCenter->push(NotificationPopup::createWithMessage(text.c_str()));
        return;
    }
    const int place = tag - kPlaceMenuTagBase;
    if (placeOrHome(place) != place) return;
    // The new place is set at once, while the old background stays up for another quarter second.
    // Until the swap, bgSection and shownPlace can disagree; changeDayTime keeps out of that gap
    // by looking for the change action.
    bgSection = place;
    bgRow = 0;
    if (backgroundSprite) backgroundSprite->stopAllActions();

    // The black overlay goes up at 0 s, the swap happens under it at 0.25 s, and the last delay
    // keeps the action, and so its tag, alive until 0.5 s. While the tag is found, the arrows, the
    // swipe and the time-of-day check do nothing.
    engine::Action* change =
        engine::sequence({engine::call([this] { showBlackOverlay(); }), engine::delay(0.25f), engine::call([this] {
                              stopCloudsAnimation();
                              changeBackgroundFrame();
                              hideBlackOverlay();
                          }),
                          engine::delay(0.25f)});
    change->setTag(kActionTagBackgroundChange);
    // An earlier change still under way is dropped, and the new one is not running yet, so it is
    // not hit. If the earlier one had not swapped its background, nothing is lost: the new action
    // draws from bgSection, which already names the latest choice.
    stopActionByTag(kActionTagBackgroundChange);
    run(change);

    // The walk, the counters and the achievements count at once; the fade only shows it.
    const bool outdoors = isOutdoors(place);
    // The state is tested first, so going from one outdoor place to another does not add walking a
    // second time.
    if (pet) {
        if (outdoors && !pet->isInStateWithTag(kPetStateWalking)) pet->addStateWithTag(kPetStateWalking);
        if (!outdoors && pet->isInStateWithTag(kPetStateWalking)) pet->removeStateWithTag(kPetStateWalking);
    }
    if (outdoors) {
        countTrip(care::kFirstForay);
    } else {
        countTrip(care::kFirstComeback);
        if (roomArrowsMenu) roomArrowsMenu->setEnabled(true);
    }
    const int id = outdoors ? placehooks::submitGoOutsideAchievement() : placehooks::submitGoHomeAchievement();
    processAchievements({id});
}

// Rebuilds the view from bgSection: the cat's size, then the colours and background, then the
// furniture, then the dressed picture. It draws at once with no fade of its own; callers that want
// one wrap it in an action.
void MainScreen::changeBackgroundFrame() {
    // A place or row that the game could not have stored (an edited or damaged save) shows the home.
    if (placeOrHome(bgSection) != bgSection || bgRow != 0) bgSection = bgRow = 0;
    const float W = winSize.width, H = winSize.height;
    // touchBegan also asks whether this menu is visible, so hiding it here switches off the
    // arrows' touch areas too.
    if (roomArrowsMenu)
        roomArrowsMenu->setVisible(bgSection == kPlaceHome && GameManager::getInstance()->numberOfRooms >= 2);

    const int level = pet ? pet->getLevel() : 0;
    auto* cat = dynamic_cast<ZumiCat*>(pet.get());
    const bool home = bgSection == kPlaceHome;
    if (pet) pet->setScaleAddendum(-0.1f);
    if (home) engine::log("Pet Level = %d", level);
    // The kitten grows with its level up to 20; outdoors it stands a little nearer.
    const float grown = home ? (level <= 19 ? 0.7f + 0.3f * float(level) / 20 : 1.0f)
                             : (level <= 19 ? 0.8f + 0.3f * float(level) / 20 : 1.1f);
    // At level 10 grown is 0.7 + 0.15 = 0.85 at home and 0.95 outdoors; from level 20 it is 1.0
    // and 1.1. Without a pet the level counts as 0. The head's height includes the scale, so that
    // it stays on the body as the cat grows.
    if (catBodyOverlay && catHeadOverlay) {
        const float s = 2 * SCALE * grown;
        catBodyOverlay->setScale(s);
        catHeadOverlay->setScale(s);
        catHeadOverlay->setPosition({W / 2, 0.139f * H + 0.24f * W * s / 1.43f});
    }

    const CatColors own = CatColors::fromIndices(furColorIndex, eyesColorIndex);
    if (home) {
        // The cat's own colours end any day-time fade: indoors there is no dusk.
        if (pet)
            pet->setColors(pet->getFurColorHue(), pet->getFurColorDeltaBrightness(), pet->getEyesColorHue(),
                           pet->getEyesColorDeltaBrightness());
        for (engine::Sprite* overlay : {catBodyOverlay.get(), catHeadOverlay.get()})
            if (overlay) applyCatColors(overlay, own);

        const bool tall = isTallScreen() && !isTablet();
        engine::Sprite* wallpaper = engine::Sprite::create("room/basic wallpaper.png");
        const engine::Size old = backgroundSprite ? backgroundSprite->contentSize() : wallpaper->contentSize();
        for (const char* file : {tall ? "room/basic ceiling ip5.png" : "room/basic ceiling.png",
                                 tall ? "room/basic floor ip5.png" : "room/basic floor.png",
                                 tall ? "room/molding ip5.png" : "room/molding.png"}) {
            engine::Sprite* part = engine::Sprite::create(file);
            part->setPosition({old.width / 2, old.height / 2});
            wallpaper->addChild(part);
        }
        setBg(wallpaper);
        // With no shown place, changeDayTime and stopCloudsAnimation have nothing to work on while
        // the cat is at home.
        shownPlace = nullptr;
        shownDayTime = 0;
        addFurniture();
    } else if (DayTimeOfLocation* place = getBackground(bgSection)) {
        setBg(place->getCurrentTimeBg());
        const DayTime time = place->getCurrentDayTime();
        place->startAnimationWithDayTime(time);
        // The place and the time drawn are remembered together: changeDayTime compares against
        // this time and needs it to stop the right animation.
        shownPlace = place;
        shownDayTime = time;
        const int fur = furBrightnessFor(time), eyes = eyesBrightnessFor(time);
        // The cat takes the offsets as from-and-to pairs, fur then eyes; starting from 0 means
        // starting from its own colours. The overlays below get the sum of own delta and offset
        // instead.
        if (cat) cat->setBrightness(0, 0, fur, 0, eyes);
        engine::log("Fur brightness delta : %.1f", double(fur));
        engine::log("Eyes brightness delta : %.1f", double(eyes));
        const CatColors tinted{own.furHue, float(overlayDelta(own.furDelta, fur)), own.eyesHue,
                               float(overlayDelta(own.eyesDelta, eyes))};
        for (engine::Sprite* overlay : {catBodyOverlay.get(), catHeadOverlay.get()})
            if (overlay) applyCatColors(overlay, tinted);
        // Outdoors this call just clears the room: addFurniture removes the old pieces and then
        // returns.
        addFurniture();
    }
    if (dressedCatSprite) {
        // The dressed picture stands where the cat stands, at its size for this place.
        if (pet) {
            // Read after setScaleAddendum above, so the picture takes over the size the pet has
            // now.
            dressedCatSprite->setScale(pet->getScale());
            dressedCatSprite->setPosition(pet->getPetSpritePosition());
        }
        updateStaticCatFurColor();
    }
    // Done last, when the old background has left the screen and its textures may have no other
    // user.
    engine::textures::purgeUnused();
}

// Puts a new background in the old one's place, taking over its parent, tag, anchor and position.
// These are read before the old sprite is removed, since removal would cut its link to the parent.
// With no old background it is centred on the screen itself; a null sprite leaves the old one up.
void MainScreen::setBg(engine::Sprite* sprite) {
    if (!sprite) return;
    engine::Node* parent = backgroundSprite ? backgroundSprite->parent() : this;
    if (!parent) parent = this;
    const int tag = backgroundSprite ? backgroundSprite->tag() : engine::kNoTag;
    const engine::Vec2 anchor = backgroundSprite ? backgroundSprite->anchor() : engine::Vec2{0.5f, 0.5f};
    const engine::Vec2 position =
        backgroundSprite ? backgroundSprite->position() : engine::Vec2{winSize.width / 2, winSize.height / 2};
    // Holds a reference across the removal: if the sprite is the very one already up, taking it
    // off its parent must not free it before it is added again.
    engine::Ref<engine::Sprite> keep = sprite;
    if (backgroundSprite) backgroundSprite->removeFromParent(true);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    sprite->setScale(SCALE_X, SCALE_Y);
    // The home wallpaper carries ceiling, floor and molding as children; changeBgOpacity fades
    // just the parent, and the cascade takes them along.
    sprite->setCascadeOpacity(true);
    parent->addChild(sprite, kZBackground, tag);
    backgroundSprite = sprite;
}

// Swaps the background when the place reports another time of day than the one drawn. It does
// nothing at home or before a place has been shown.
void MainScreen::changeDayTime(float) {
    if (!shownPlace || placeOrHome(bgSection) == kPlaceHome) return;
    const int old = shownDayTime;
    engine::Sprite* background = shownPlace->getCurrentTimeBg();
    const int now = shownPlace->getCurrentDayTime();
    // During a change of place shownPlace may be about to be replaced, so the swap waits.
    // shownDayTime is left alone, so a later call still sees the difference and catches up.
    if (old == now || actionByTag(kActionTagBackgroundChange)) return;
    // The old animation is stopped while its background is still up, and the new one starts once
    // the new background is in place.
    shownPlace->stopAnimationWithDayTime(old);
    setBg(background);
    shownPlace->startAnimationWithDayTime(now);
    shownDayTime = now;
    if (auto* cat = dynamic_cast<ZumiCat*>(pet.get()))
        cat->setBrightness(20, furBrightnessFor(DayTime(old)), furBrightnessFor(DayTime(now)),
                           eyesBrightnessFor(DayTime(old)), eyesBrightnessFor(DayTime(now)));
    if (dressedCatSprite) updateStaticCatFurColor();
}

// Must run before changeBackgroundFrame, which overwrites shownPlace and with it the way to reach
// the old place's animation.
void MainScreen::stopCloudsAnimation() {
    if (shownPlace) shownPlace->stopAnimationWithDayTime(shownPlace->getPrevDayTime());
}

// The quarter second matches the delays in getPreviousBackground, so the fade out is over when the
// background is swapped.
void MainScreen::changeBgOpacity(bool visible) {
    if (backgroundSprite) backgroundSprite->run(visible ? engine::fadeIn(0.25f) : engine::fadeOut(0.25f));
}

// With one background a place, the arrows and the swipe only fade the same place out and in again.
void MainScreen::getPreviousBackground(engine::Object*, unsigned) {
    // Unlike a choice in the place menu, which replaces a running change, a swipe or arrow during
    // one is dropped.
    if (actionByTag(kActionTagBackgroundChange)) return;
    bgRow = 0;
    MySoundManager::shared()->onPlayEffect(kEffectWhip);
    engine::Action* change =
        engine::sequence({engine::call([this] { changeBgOpacity(false); }), engine::delay(0.25f), engine::call([this] {
                              // setBg puts a new sprite into backgroundSprite between the two
                              // fades, so the fade in runs on the new background, not on the one
                              // that faded out.
                              stopCloudsAnimation();
                              changeBackgroundFrame();
                              changeBgOpacity(true);
                          }),
                          engine::delay(0.25f)});
    change->setTag(kActionTagBackgroundChange);
    run(change);
}

void MainScreen::getNextBackground(engine::Object* sender, unsigned event) {
    getPreviousBackground(sender, event);
}

// The picture takes no taps itself: a menu with one item that has no image lies over it. Both get
// the picture's size and share its lower left corner, so the tap area matches the mark. The item's
// tag tells the handler which game to start.
engine::Sprite* MainScreen::createMinigameAnimatedButtonWithTag(int tag) {
    engine::Sprite* mark = engine::Sprite::create("#exclamation0001.png");
    mark->setZ(2);
    mark->setAnchor({0, 0});
    auto* item = engine::MenuItem::create([this](engine::MenuItem* sender) { runMinigameMenuButtonHandle(sender); });
    item->setTag(tag);
    item->setAnchor({0, 0});
    item->setPosition({0, 0});
    item->setContentSize(mark->contentSize());
    engine::Menu* menu = engine::Menu::create({item});
    menu->setAnchor({0, 0});
    menu->setPosition({0, 0});
    menu->setContentSize(mark->contentSize());
    mark->addChild(menu);
    return mark;
}

// True when something lies over the home view: the open shop, a node with one of the three dialog
// tags, the settings, or a visible popup that is a direct child of the screen.
bool MainScreen::isCoveredByDialog() const {
    if (isShopOpen) return true;
    for (int tag : {int(kTagShop), int(kTagGameChooser), int(kTagSnapshotDialog)})
        if (childByTag(tag)) return true;
    // The pointer alone proves nothing, as the settings popup can exist without being shown; it
    // must also have a parent and be visible.
    if (settingsPopup && settingsPopup->parent() && settingsPopup->visible()) return true;
    for (engine::Node* child : children())
        if (dynamic_cast<PopupView*>(child) && child->visible()) return true;
    return false;
}

void MainScreen::runMinigameMenuButtonHandle(engine::Object* sender) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) return;
    // The marks' menu is asked before any dialog's buttons; a mark under the shop or a dialog must not play.
    if (isCoveredByDialog()) return;
    const int tag = item->tag();
    // Tested before the experience is given, so an unknown tag earns nothing.
    if (tag != kFieldMinigameTag && tag != kLakeMinigameTag && tag != kWatchTag) return;
    if (pet) pet->setXP(pet->getXP() + 10);
    if (engine::Scene* game = placehooks::minigameScene(tag))
        engine::Director::shared().replaceScene(engine::tiledFade(1, game, engine::Corner::BottomLeft));
}

// Moves one room on and wraps at the end: with three rooms 0, 1, 2 and back to 0. The room number
// has to change before addFurniture, which reads the layout of the current room.
void MainScreen::goRightHandle() {
    GameManager* manager = GameManager::getInstance();
    manager->currentRoom = manager->currentRoom < manager->numberOfRooms - 1 ? manager->currentRoom + 1 : 0;
    if (manager->shopItems) manager->shopItems->updateSlots();
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    addFurniture();
}

void MainScreen::goLeftHandle() {
    GameManager* manager = GameManager::getInstance();
    // The mirror of goRightHandle: with three rooms, 0 wraps to 2. With a single room both ways
    // stay at 0.
    manager->currentRoom = manager->currentRoom <= 0 ? manager->numberOfRooms - 1 : manager->currentRoom - 1;
    if (manager->shopItems) manager->shopItems->updateSlots();
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    addFurniture();
}

// Clears the furniture and, at home, builds the current room again from its layout. It can be
// called repeatedly, since each run first removes what the last one added.
void MainScreen::addFurniture() {
    // The inner loop goes on until a tag finds no child, so that several nodes sharing one tag are
    // all removed.
    for (int tag = kFirstFurnitureTag; tag <= kLastFurnitureTag; ++tag)
        while (engine::Node* old = childByTag(tag)) old->removeFromParent(true);
    if (bgSection != kPlaceHome) return;

    GameManager* manager = GameManager::getInstance();
    const bool tablet = isTablet();
    const engine::Size window = winSize;
    int tag = kFirstFurnitureTag;
    bool ceilingPlaced = false;
    auto place = [&](engine::Sprite* sprite, const FurniturePlacement& p) {
        sprite->setScale(p.scaleX, p.scaleY);
        sprite->setFlipX(p.mirrored);
        sprite->setPosition(p.position);
        // Tags are handed out in sequence from kFirstFurnitureTag; that is how the next run finds
        // the pieces. They must stay within kLastFurnitureTag, or the piece would outlive its
        // room.
        addChild(sprite, p.z, tag++);
    };
    if (manager->shopItems && !manager->roomLayouts.empty()) {
        for (int id : manager->currentRoomLayout()["equipItems"]) {
            const ShopItem& item = manager->shopItems->getItemWithId(id);
            // An id of -1 marks an item the shop does not know; it is skipped and uses no tag.
            if (item.id == -1) {
                engine::log("Not found element");
                continue;
            }
            const FurnitureSprites sprites = placeFurniture(item, window, SCALE, tablet);
            if (item.slotIndex == kSlotTopCeiling) ceilingPlaced = true;
            engine::Sprite* sprite = engine::Sprite::create(item.image);
            if (sprite && sprite->frame()) {
                // A piece that comes as a pair takes two tags, the twin first: if the next free
                // tag is 5, the twin gets 5 and the piece itself 6.
                if (sprites.twin) place(engine::Sprite::create(item.image), *sprites.twin);
                place(sprite, sprites.item);
            } else {
                ++tag;  // a picture that cannot be shown still uses its tag
            }
            engine::log("equal Furniture - %s", item.image.c_str());
        }
    }
    engine::Sprite* floor = engine::Sprite::create(kDefaultFloor);
    // On tablets the floor is enlarged and stands on the window's lower edge; elsewhere it is
    // placed from the window's centre, 20 points higher.
    if (tablet) {
        floor->setScale(SCALE * 1.15f);
        floor->setAnchor({0.5f, 0});
        floor->setPosition({window.width / 2, 0});
    } else {
        floor->setScale(SCALE);
        floor->setPosition({window.width / 2, window.height / 2 + 20});
    }
    addChild(floor, kDefaultFloorZ, tag++);
    // The default ceiling is added just when no known item of the layout has the top ceiling slot;
    // the default floor above goes into every room.
    if (!ceilingPlaced) {
        engine::Sprite* ceiling = engine::Sprite::create(kDefaultCeiling);
        ceiling->setScale(tablet ? SCALE * 1.2f : SCALE, SCALE);
        ceiling->setPosition({window.width / 2, window.height / 2});
        addChild(ceiling, kDefaultCeilingZ, tag++);
    }
    // Comes last, so that the furniture, floor and ceiling are all in place when the picture of
    // the room is taken.
    saveRoomScreenshot();
}
