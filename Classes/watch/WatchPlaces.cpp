// The place behind the alarm clock in the light of the hour, its clouds, the twenty-second cross-fade when the
// light changes, the mask pieces over the panels' lists, and the kitten: recoloured, breathing or still and
// dressed.
#include <algorithm>
#include <set>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/OutdoorPlaces.h"
#include "pet/AnimationHelper.h"
#include "pet/CatRecolor.h"
#include "watch/ZumiWatchGameScene.h"

using namespace engine;

namespace {

// Higher numbers are drawn over lower ones, so the cloudless copy lies beneath the background and
// the masks lie over both. kCatZ is not the cat's own depth here: redressCat adds it to each
// garment's order inside the cat.
constexpr int kCopyZ = 0, kBackgroundZ = 1, kCatZ = 3, kMaskZ = 5;
constexpr float kCrossFade = 20;
constexpr const char* kBreathing = "blink breathing0";
// 106 frames at the 24 a second used in animateCat make one breath cycle of about 4.4 seconds.
constexpr unsigned kBreathingFrames = 106;

// The alarm clock's places: drawn 640 wide and as high as the window's shape asks, which the scene's stretch fits
// to the window.
outdoors::Style watchStyle() {
    // A window 640 by 1136 has a ratio of 1.775 and gets the 1136 frame with the tall flag set;
    // 640 by 960 gives 1.5, so the 960 frame with the flag clear. A width of zero gives ratio 0
    // instead of a division by zero, and so the shorter frame.
    const Size window = Director::shared().winSize();
    const float ratio = window.width > 0 ? window.height / window.width : 0;
    return {
        .frame = {640, ratio > 1.6f ? 1136.f : 960.f, ratio >= 1.6f},
        .drift = outdoors::Drift::Crossing,
        .minigameMarks = false,
        .fieldCloudsLater = false,
        .gardenNightTravel = 640,
        .fieldDusk = {.fade = 5, .grow = 10, .rest = 5, .twinDelay = 7.5f, .twin = outdoors::Twin::LateEach},
        .fieldDayTurns = {40, 52, 68},
        .fieldStarWaits = {4, 4.5f, 3, 5, 5.2f, 3.5f, 4.7f},
        .lakeBackCloudY = 0.9f,
        .townDayTwin = outdoors::Twin::LateOnce,
    };
}

DayTimeOfLocation* createDefaultBackgrounds() {
    // The sheet is added just for the creation of the place and removed with the same arguments,
    // so the two calls must stay paired around it.
    addSpriteSheets("mainscreen_default_bg", 0, true);
    auto* place = DayTimeOfLocation::create({"default_dawn.png"}, {"default_day.png"}, {"default_night.png"});
    removeSpriteSheets("mainscreen_default_bg", 0, true);
    return place;
}

DayTimeOfLocation* createGardenBackgrounds() {
    return outdoors::garden(watchStyle());
}

DayTimeOfLocation* createFieldBackgrounds() {
    return outdoors::field(watchStyle());
}

DayTimeOfLocation* createLakeBackgrounds() {
    return outdoors::lake(watchStyle());
}

// The road, like the forest below, takes no style, so changes to watchStyle do not reach these two
// places.
DayTimeOfLocation* createSuburbanBackgrounds() {
    return outdoors::road();
}

DayTimeOfLocation* createTownBackgrounds() {
    return outdoors::town(watchStyle());
}

DayTimeOfLocation* createForestBackrounds() {
    return outdoors::forest();
}

// A sprite without a picture, standing where the old node stood. It lets the black place keep real
// nodes in backgroundNode and backgroundCopy, which placeActionHandler uses without a null check.
// A null old node leaves the anchor and position at their defaults.
Sprite* emptyLike(const Node* old) {
    Sprite* sprite = Sprite::create();
    sprite->setCascadeOpacity(true);
    if (old) {
        sprite->setAnchor(old->anchor());
        sprite->setPosition(old->position());
    }
    return sprite;
}

}  // namespace

// --- Places ----------------------------------------------------------------------------------------------------------

std::vector<Ref<DayTimeOfLocation>> CZumiWatchGameScene::getWatchBackgrounds(int place) {
    // The case numbers are the tags of the place list built in buildPickers, so both must keep the
    // same order. The result holds one place or none, and each call builds a new one. Callers test
    // for an empty result before they index it with backgroundIndex.
    DayTimeOfLocation* location = nullptr;
    switch (place) {
    case 0: location = createDefaultBackgrounds(); break;
    case 1: location = createGardenBackgrounds(); break;
    case 2: location = createFieldBackgrounds(); break;
    case 3: location = createLakeBackgrounds(); break;
    case 4: location = createSuburbanBackgrounds(); break;
    case 5: location = createTownBackgrounds(); break;
    case 6: location = createForestBackrounds(); break;
    default: return {};
    }
    if (!location) return {};
    return {Ref<DayTimeOfLocation>(location)};
}

// The hour is the device's local one, so a change of time zone can change the light as well.
int CZumiWatchGameScene::getTimes() {
    return dayTimeForHour(clock::localTime(clock::now()).tm_hour);
}

// Takes both pictures from the place and centres them, but adds neither to the scene;
// setBackGroundFrame does that. The scale is set outright here, while setBg multiplies the
// sprite's own scale by the stretch.
void CZumiWatchGameScene::installBackground(DayTimeOfLocation* place) {
    location = place;
    Sprite* background = place->getCurrentTimeBg();
    dayTimeShown = place->getCurrentDayTime();
    Sprite* copy = place->getCurrentTimeBgWithoutClouds();
    // The background has to leave the parent it may already have before the scene can take it as a
    // child.
    background->removeFromParent(false);
    for (Sprite* s : {background, copy}) {
        s->setScale(scaleX, scaleY);
        s->setAnchor({0.5f, 0.5f});
        s->setPosition({screenSize.width / 2, screenSize.height / 2});
        s->setCascadeOpacity(true);
    }
    backgroundNode = background;
    backgroundCopy = copy;
}

// Builds the first pair of nodes, so it must run before placeActionHandler, which dereferences
// both. The black place and an unknown number get empty, centred sprites and no location, which
// also turns stopCloudsAnimation into a no-op.
void CZumiWatchGameScene::setBackGroundFrame() {
    std::vector<Ref<DayTimeOfLocation>> places =
        placeShown == watch::kBlack ? std::vector<Ref<DayTimeOfLocation>>{} : getWatchBackgrounds(placeShown);
    if (places.empty()) {
        backgroundNode = emptyLike(nullptr);
        backgroundNode->setAnchor({0.5f, 0.5f});
        backgroundNode->setPosition({screenSize.width / 2, screenSize.height / 2});
        backgroundCopy = emptyLike(backgroundNode);
        location = nullptr;
    } else {
        installBackground(places[std::size_t(backgroundIndex)].get());
        location->startAnimationWithDayTime(dayTimeShown);
    }
    addChild(backgroundCopy, kCopyZ);
    addChild(backgroundNode, kBackgroundZ);
    textures::purgeUnused();
}

// Swaps the background while keeping the old anchor and position, which are read before the old
// node is removed because it may not outlive the removal. The stretch multiplies the sprite's own
// scale, so passing the same sprite twice would stretch it twice.
void CZumiWatchGameScene::setBg(Sprite* sprite) {
    const Vec2 anchor = backgroundNode ? backgroundNode->anchor() : Vec2{0.5f, 0.5f};
    const Vec2 at = backgroundNode ? backgroundNode->position() : Vec2{screenSize.width / 2, screenSize.height / 2};
    if (backgroundNode) backgroundNode->removeFromParent(true);
    sprite->removeFromParent(false);
    sprite->setAnchor(anchor);
    sprite->setPosition(at);
    sprite->setScale(sprite->scaleX() * scaleX, sprite->scaleY() * scaleY);
    sprite->setCascadeOpacity(true);
    addChild(sprite, kBackgroundZ);
    backgroundNode = sprite;
}

// Works like setBg but also hands on the old copy's visibility. During a change of place the copy
// is hidden first, and the new one must stay hidden until the last step of the sequence shows it.
void CZumiWatchGameScene::setBgCopyUnderlying(Sprite* sprite) {
    const Vec2 anchor = backgroundCopy ? backgroundCopy->anchor() : Vec2{0.5f, 0.5f};
    const Vec2 at = backgroundCopy ? backgroundCopy->position() : Vec2{screenSize.width / 2, screenSize.height / 2};
    const bool shown = backgroundCopy ? backgroundCopy->visible() : true;
    if (backgroundCopy) backgroundCopy->removeFromParent(true);
    sprite->setAnchor(anchor);
    sprite->setPosition(at);
    sprite->setScale(sprite->scaleX() * scaleX, sprite->scaleY() * scaleY);
    sprite->setCascadeOpacity(true);
    sprite->setVisible(shown);
    addChild(sprite, kCopyZ);
    backgroundCopy = sprite;
}

// Stops the clouds of the light held in dayTimeShown, so it must run before location or
// dayTimeShown is replaced; afterwards it would address the new place or the wrong light.
void CZumiWatchGameScene::stopCloudsAnimation() {
    if (location) location->stopAnimationWithDayTime(dayTimeShown);
}

// Replaces both pictures at once, without a fade. It does not stop the old place's clouds; the
// sequence in placeActionHandler has done so one step earlier.
void CZumiWatchGameScene::changeBackgroundFrame() {
    std::vector<Ref<DayTimeOfLocation>> places = getWatchBackgrounds(placeShown);
    if (places.empty()) return;
    Ref<DayTimeOfLocation> place = places[std::size_t(backgroundIndex)];
    Sprite* background = place->getCurrentTimeBg();
    location = place;
    setBg(background);
    setBgCopyUnderlying(place->getCurrentTimeBgWithoutClouds());
    dayTimeShown = place->getCurrentDayTime();
    place->startAnimationWithDayTime(dayTimeShown);
    textures::purgeUnused();
}

void CZumiWatchGameScene::placeActionHandler(int place) {
    if (place == placeShown) return;
    placeShown = place;
    backgroundIndex = 0;
    // This ends a cross-fade that is still running. Otherwise its closing call would later put the
    // previous place's picture under the new one.
    backgroundNode->stopAllActions();
    backgroundCopy->stopAllActions();
    if (place == watch::kBlack) {
        stopCloudsAnimation();
        location = nullptr;
        setBg(emptyLike(backgroundNode));
        setBgCopyUnderlying(emptyLike(backgroundCopy));
        // setBg and setBgCopyUnderlying have just multiplied in the window's stretch, and the
        // empty sprites go back to a plain scale of 1.
        backgroundNode->setScale(1);
        backgroundCopy->setScale(1);
        return;
    }
    // Only an earlier change of place stops: the scene's other actions (a snoozed alarm's loop, the menu's
    // fades) go on.
    stopActionByTag(kTagPlaceChange);
    // The order matters: the copy is hidden, the old clouds stop while location still points at
    // the old place, the pictures are swapped, and the copy is shown again. The tag lets a later
    // choice cancel this change.
    Action* change =
        sequence({call([this] { backgroundCopy->setVisible(false); }), call([this] { stopCloudsAnimation(); }),
                  call([this] { changeBackgroundFrame(); }), call([this] { backgroundCopy->setVisible(true); })});
    change->setTag(kTagPlaceChange);
    run(change);
}

void CZumiWatchGameScene::applicationWillEnterForegroundObserverHandle() {
    // Unscheduling first keeps a single timer. Starting afresh with a 0.01 second delay makes the
    // check run almost at once on return, then every 60 seconds, so the light catches up after a
    // long absence.
    unschedule(&CZumiWatchGameScene::changeDayTime);
    schedule(&CZumiWatchGameScene::changeDayTime, 60, kEndless, 0.01f);
}

// Builds a fresh place to learn the light of the present hour and drops it again if that light is
// already shown. The black place has no light to follow.
void CZumiWatchGameScene::changeDayTime(float) {
    if (placeShown == watch::kBlack) return;
    std::vector<Ref<DayTimeOfLocation>> places = getWatchBackgrounds(placeShown);
    if (places.empty()) return;
    Ref<DayTimeOfLocation> place = places[std::size_t(backgroundIndex)];
    if (place->getCurrentDayTime() == dayTimeShown) return;

    stopCloudsAnimation();
    Sprite* background = place->getCurrentTimeBg();
    location = place;
    setBg(background);
    // The new background starts transparent above the old light's cloudless copy, which is what
    // stays visible at first while the two fade against each other.
    backgroundNode->setOpacity(0);
    dayTimeShown = place->getCurrentDayTime();
    place->startAnimationWithDayTime(dayTimeShown);
    // The Ref is captured by the closing call below, which keeps the new copy alive through the
    // twenty seconds before it joins the scene.
    Ref<Sprite> fresh = place->getCurrentTimeBgWithoutClouds();

    backgroundNode->stopAllActions();
    backgroundCopy->stopAllActions();
    backgroundNode->run(fadeIn(kCrossFade));
    // The swap waits until the background is fully opaque, so the new copy appears unseen beneath
    // it. By the time setOpacity runs, backgroundCopy already names the fresh sprite, not the
    // faded one.
    backgroundCopy->run(sequence({fadeOut(kCrossFade), call([this, fresh] {
                                      setBgCopyUnderlying(fresh.get());
                                      backgroundCopy->setOpacity(255);
                                  })}));
}

// --- Masks over the panels' lists ------------------------------------------------------------------------------------

std::string CZumiWatchGameScene::getMaskName() const {
    // This follows the confirmed place and the present hour, not a place merely tapped in the
    // list, nor dayTimeShown.
    return watch::maskFile(committed_.background, getTimes());
}

// Cuts two full-width strips from one picture, above and below the pad, so that list items
// scrolling past its edges are covered. Without a picture or pad nothing is added. Pieces from an
// earlier call are not removed here, so a second call adds more under the same tags.
void CZumiWatchGameScene::cropMask(int topTag, int bottomTag, Node* pad, float topMargin, float bottomMargin) {
    Texture* picture = textures::load(getMaskName());
    if (!picture || !pad) return;
    // One point of the picture covers c points of the design: 8 for black, 4 otherwise. Sizes are
    // divided by c when cutting and multiplied by it when drawing.
    const float c = committed_.background == watch::kBlack ? 8 : 4;
    const float W = screenSize.width, H = screenSize.height;
    const Rect box = pad->boundingBox();
    const float top = box.maxY(), bottom = box.minY();
    // The pictures are drawn for the tall design; a shorter window shows their middle, as it does the places.
    const float offset = std::max(0.f, (picture->size().height - designHeight() / c) / 2);
    const float density = picture->density();
    const auto piece = [&](float y, float width, float height, Vec2 anchor, Vec2 at, int tag) {
        // Rows count down from the picture's top, and density turns points into pixels. A pad
        // reaching past the window's edge would give a negative height, which is held at zero.
        const Rect pixels{{0, (y + offset) * density}, {width * density, std::max(height, 0.f) * density}};
        Sprite* mask = Sprite::create(picture, pixels);
        mask->setAnchor(anchor);
        mask->setPosition(at);
        mask->setScale(scaleX * c, scaleY * c);
        addChild(mask, kMaskZ, tag);
    };
    const float width = (W / scaleX) / c;
    // With H 1136, scaleY 1, c 4, the pad's top at 600 and a margin of 16, the cut is (1136 - 600
    // + 16) / 4 = 138 points high. Drawn four times larger it covers 552, so it laps 16 points
    // over the pad.
    piece(0, width, (H - top + topMargin * scaleY) / (scaleY * c), {0, 1}, {0, H}, topTag);
    const float y = (H - bottom + bottomMargin * scaleY) / (scaleY * c);
    piece(y, width, (bottom + bottomMargin * scaleY) / (scaleY * c), {0, 0}, {0, 0}, bottomTag);
}

// The strips span the whole window, so the colour pad's box alone sets the cut for the track and
// place lists beside it.
void CZumiWatchGameScene::cropModeTopBottomMask() {
    cropMask(kTagModeMaskTop, kTagModeMaskBottom, colorPad, 16, 16);
}

void CZumiWatchGameScene::cropAlarmTopBottomMask() {
    cropMask(kTagAlarmMaskTop, kTagAlarmMaskBottom, timePad, 3, 0);
}

// --- The cat ---------------------------------------------------------------------------------------------------------

void CZumiWatchGameScene::setCatColor(float) {
    // Unscheduling itself makes this a one-time step for each time it is scheduled.
    unschedule(&CZumiWatchGameScene::setCatColor);
    const int fur = store::getInt("fur_color_index", 0), eyes = store::getInt("eyes_color_index", 0);
    log("Main fur index : %d", fur);
    log("Main eyes index : %d", eyes);
    applyCatColors(catSprite, fur, eyes);
    // Recolouring while a panel is open must not bring the cat up behind it.
    catSprite->setVisible(!panelOpen());
}

// Builds and tags the endless loop but does not run it; the action is left in breathingAction.
void CZumiWatchGameScene::animateCat() {
    Action* breath = repeatForever(AnimationHelper::createAnimation(kBreathing, kBreathingFrames, 1 / 24.f));
    breath->setTag(kTagBreathing);
    breathingAction = breath;
}

// Borrowing the main screen's order keeps the clothes layered here as they are there.
int CZumiWatchGameScene::getZOrderByClothesTag(int id) {
    return MainScreen::getZOrderByClothesTag(id);
}

// Strips the cat first and then dresses it again from the equipped set, so taking something off
// needs no separate path. If the manager or its shop items are absent, the cat stays undressed.
void CZumiWatchGameScene::redressCat() {
    catSprite->removeAllChildren(true);
    GameManager* manager = GameManager::getInstance();
    if (!manager || !manager->shopItems) return;
    const std::set<int> worn = manager->equippedClothes;
    for (int id : worn) {
        const ShopItem item = manager->shopItems->getClothesItemWithId(id);
        if (item.image.empty()) continue;
        Sprite* clothes = Sprite::create(item.image);
        // An anchor outside the picture shifts it: at half scale a garment 400 wide moves 0.05 *
        // 400 * 0.5 = 10 points to the right, and it drops by a hundredth of its height.
        clothes->setAnchor({-0.05f, 0.01f});
        clothes->setPosition({0, 0});
        clothes->setScale(0.5f);
        catSprite->addChild(clothes, kCatZ + getZOrderByClothesTag(id));
    }
}
