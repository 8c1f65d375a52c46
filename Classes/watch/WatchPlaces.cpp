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
#include "engine/widgets/Parallax.h"
#include "mainscreen/CloudMotions.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "mainscreen/MainScreen.h"
#include "pet/AnimationHelper.h"
#include "pet/CatRecolor.h"
#include "watch/ZumiWatchGameScene.h"

using namespace engine;

namespace {

constexpr int kCopyZ = 0, kBackgroundZ = 1, kCatZ = 3, kMaskZ = 5;
constexpr float kCrossFade = 20;
constexpr const char* kBreathing = "blink breathing0";
constexpr unsigned kBreathingFrames = 106;

// The design area that the place pictures are drawn for: 640 wide and as high as the window's shape asks.
struct Design {
    float height;
    bool tall;  // the builders' own test: at least 1.6 times as high as wide
    Vec2 point(float fx, float fy) const { return {fx * 640, fy * height}; }
};
Design design() {
    const Size window = Director::shared().winSize();
    const float ratio = window.width > 0 ? window.height / window.width : 0;
    return {ratio > 1.6f ? 1136.f : 960.f, ratio >= 1.6f};
}

using Variant = DayTimeOfLocation::Variant;

Sprite* frame(const std::string& name, Vec2 anchor = {0.5f, 0.5f}, int z = 0) {
    Sprite* sprite = Sprite::create("#" + name);
    sprite->setAnchor(anchor);
    sprite->setZ(z);
    return sprite;
}

void add(Variant& v, Node* cloud, Action* motion) {
    v.clouds.push_back(cloud);
    v.actions.push_back(motion);
}

// Comes in small, swells while it fades in and out, and rests.
Action* swell(float fade, float grow, float endScale) {
    return spawn({sequence({fadeIn(fade), fadeOut(fade)}), scaleTo(grow, endScale)});
}
Action* lateSwellLoop(Vec2 at, float startScale, float wait, float fade, float grow, float endScale) {
    return repeatForever(
        sequence({fadeOut(0), place(at), scaleTo(0, startScale), delay(wait), swell(fade, grow, endScale)}));
}
// Crosses from beyond the left edge to beyond the right one, and starts again.
Action* crossing(float width, float y, float time) {
    return repeatForever(sequence({place({-width, y}), moveBy(time, {width + 640, 0})}));
}

DayTimeOfLocation* createDefaultBackgrounds() {
    addSpriteSheets("mainscreen_default_bg", 0, true);
    auto* place = DayTimeOfLocation::create({"default_dawn.png"}, {"default_day.png"}, {"default_night.png"});
    removeSpriteSheets("mainscreen_default_bg", 0, true);
    return place;
}

DayTimeOfLocation* createGardenBackgrounds(const Design& d) {
    addSpriteSheets("mainscreen_garden_bg", 0, true);
    addSpriteSheets("mainscreen_garden_clouds", 0, false);
    Variant dusk{"garden_dawn_bottom_layer.png", {}, {}, "garden_top_layer.png"};
    const clouds::Puff puff{d.point(0.8f, 0.7f), 0.25f, 5, 10, 1};
    add(dusk, frame("garden_dawn_clouds.png", {1, 0}), clouds::puffLoop(puff, 5));
    add(dusk, frame("garden_dawn_clouds.png", {1, 0}), clouds::delayedPuff(puff, 7.5f, 5, puff.at));

    Variant day{"garden_day_btm_layer.png", {}, {}, "garden_day_top_layer.png"};
    for (int group = 0; group < 2; ++group) {
        Parallax* clouds = clouds::gardenCloudBank();
        const float width = clouds->contentSize().width;
        Action* across = spawn({moveBy(20, {1.5f * width, 0}), sequence({fadeIn(10), fadeOut(10)})});
        const Vec2 start = d.point(0, 0.5f);
        add(day, clouds,
            group == 0 ? repeatForever(sequence({fadeOut(0), place(start), across, delay(5)}))
                       : repeatForever(sequence({fadeOut(0), place(start), delay(10), across})));
    }

    Variant night{"garden_night_bottom_layer.png", {}, {}, "garden_night_top_layer.png"};
    auto* group = Parallax::create();
    Sprite* mirrored = frame("garden_night_cloud1.png");
    mirrored->setFlipX(true);
    const float w = mirrored->contentSize().width;
    group->setContentSize({2 * w, Director::shared().winSize().height});
    group->add(mirrored, 1, {1, 1}, {1.5f * w, 0.225f * d.height});
    group->add(frame("garden_night_cloud1.png"), 1, {1, 1}, {0.5f * w, 0.225f * d.height});
    const float width = group->contentSize().width;
    add(night, group, repeatForever(sequence({place({-width, 0.5f * d.height}), moveBy(25, {width + 640, 0})})));

    auto* place = DayTimeOfLocation::create(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_garden_bg", 0, true);
    removeSpriteSheets("mainscreen_garden_clouds", 0, false);
    return place;
}

DayTimeOfLocation* createFieldBackgrounds(const Design& d) {
    addSpriteSheets("mainscreen_field_bg", 0, true);
    addSpriteSheets("mainscreen_field_clouds", 1, false);
    addSpriteSheets("mainscreen_field_clouds", 2, false);
    addSpriteSheets("mainscreen_stars_bg", 0, false);

    Variant dusk{"dawn sky background.png", {}, {}, "dawn sky foreground.png"};
    const clouds::Puff puff{d.point(0.5f, 0.7f), 0.1f, 5, 10, 0.8f};
    for (const char* name : {"field dawn cloud2.png", "field dawn cloud1.png"}) {
        const Vec2 anchor = name[11] == '2' ? Vec2{1, 0} : Vec2{0, 0};
        add(dusk, frame(name, anchor), clouds::puffLoop(puff, 5));
        add(dusk, frame(name, anchor), lateSwellLoop(puff.at, 0.1f, 7.5f, 5, 10, 0.8f));
    }

    Variant day{"field day bottom layer.png", {}, {}, "field day top layer.png"};
    const float turns[] = {40, 52, 68};
    for (int i = 0; i < 3; ++i) {
        Sprite* wheel = frame("field_day_cloud" + std::to_string(i + 1) + ".png");
        wheel->setPosition(d.point(0.5f, d.tall ? 0.35f : 0.3f));
        add(day, wheel, clouds::spinLoop(turns[i]));
    }

    Variant night{"field night bg.png", {}, {}, "stars static image.png"};
    struct Star {
        float x, y, wait;
        const char* prefix;
    };
    constexpr Star stars[] = {
        {590, 876, 4, "star10"},    {549, 915, 4.5f, "star20"}, {491, 910, 3, "star30"},   {367, 989, 5, "star40"},
        {206, 937, 5.2f, "star50"}, {119, 889, 3.5f, "star60"}, {44, 884, 4.7f, "star70"},
    };
    for (const Star& star : stars)
        add(night, frame(AnimationHelper::frameName(star.prefix, 1)),
            clouds::twinkleLoop(d.point(star.x / 640, star.y / 1136), star.wait, star.prefix, 10, 1 / 12.f));

    auto* place = DayTimeOfLocation::create(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_field_bg", 0, true);
    removeSpriteSheets("mainscreen_field_clouds", 1, false);
    removeSpriteSheets("mainscreen_field_clouds", 2, false);
    removeSpriteSheets("mainscreen_stars_bg", 0, false);
    return place;
}

DayTimeOfLocation* createLakeBackgrounds(const Design& d) {
    addSpriteSheets("mainscreen_lake_bg", 0, true);
    addSpriteSheets("mainscreen_lake_clouds", 0, false);
    const auto drift = [&d](Variant& v, const char* name, float y, float time, int z = 0) {
        Sprite* cloud = frame(name, {0, 1}, z);
        add(v, cloud, crossing(cloud->contentSize().width, y * d.height, time));
    };
    Variant dusk{"lake dawn bottom layer.png", {}, {}, "lake dawn front layer.png"};
    drift(dusk, "lake dawn cloud back1.png", d.tall ? 0.8f : 0.9f, 56);
    drift(dusk, "lake dawn cloud front.png", 0.9f, 40, 1);
    Variant day{"lake day bottom layer.png", {}, {}, "lake day top layer.png"};
    drift(day, "lake day cloud.png", 0.9f, 35);
    Variant night{"lake night bottom layer.png", {}, {}, "lake night top layer.png"};
    drift(night, "lake night cloud.png", 1, 30);
    auto* place = DayTimeOfLocation::create(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_lake_bg", 0, true);
    removeSpriteSheets("mainscreen_lake_clouds", 0, false);
    return place;
}

DayTimeOfLocation* createSuburbanBackgrounds() {
    addSpriteSheets("mainscreen_suburban_bg", 0, true);
    auto* place = DayTimeOfLocation::create({"road dawn.png"}, {"road day.png"}, {"road night.png"});
    removeSpriteSheets("mainscreen_suburban_bg", 0, true);
    return place;
}

DayTimeOfLocation* createTownBackgrounds(const Design& d) {
    addSpriteSheets("mainscreen_town_bg", 0, true);
    addSpriteSheets("mainscreen_town_clouds", 0, false);
    Variant dusk{"town dawn btm layer.png", {}, {}, "town dawn top layer.png"};
    Sprite* first = frame("cloud.png", {0, 1});
    const float w = first->contentSize().width;
    add(dusk, first, crossing(w, 0.9f * d.height, 40));
    // The second starts a cloud's width further back and travels at the same speed.
    add(dusk, frame("cloud.png", {0, 1}),
        repeatForever(
            sequence({place({-2 * w, 0.9f * d.height}), moveBy(40 * (2 * w + 640) / (w + 640), {2 * w + 640, 0})})));

    Variant day{"town btm layer.png", {}, {}, "town day top layer.png"};
    const Vec2 high = d.point(0.68f, d.tall ? 0.7f : 0.75f), low = d.point(0.61f, d.tall ? 0.67f : 0.72f);
    const clouds::Puff puff1{high, 0.25f, 5, 10, 1}, puff3{low, 0.25f, 5, 10, 1};
    add(day, frame("cloud2.png", {1, 0}), clouds::puffLoop(puff1, 5));
    add(day, frame("cloud2.png", {1, 0}),
        sequence({fadeOut(0), place(high), scaleTo(0, 0.25f), delay(7.5f), swell(5, 10, 1)}));
    add(day, frame("cloud1.png", {0, 0}), clouds::puffLoop(puff3, 5));
    add(day, frame("cloud1.png", {0, 0}),
        sequence({fadeOut(0), place(low), scaleTo(0, 0.25f), delay(7.5f), swell(5, 10, 1)}));

    auto* place = DayTimeOfLocation::create(std::move(dusk), std::move(day), {"town night.png"});
    removeSpriteSheets("mainscreen_town_bg", 0, true);
    removeSpriteSheets("mainscreen_town_clouds", 0, false);
    return place;
}

DayTimeOfLocation* createForestBackrounds() {
    addSpriteSheets("mainscreen_forest_bg", 0, true);
    auto* place = DayTimeOfLocation::create({"forest dawn.png"}, {"forest day.png"}, {"forest night.png"});
    removeSpriteSheets("mainscreen_forest_bg", 0, true);
    return place;
}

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
    const Design d = design();
    DayTimeOfLocation* location = nullptr;
    switch (place) {
    case 0: location = createDefaultBackgrounds(); break;
    case 1: location = createGardenBackgrounds(d); break;
    case 2: location = createFieldBackgrounds(d); break;
    case 3: location = createLakeBackgrounds(d); break;
    case 4: location = createSuburbanBackgrounds(); break;
    case 5: location = createTownBackgrounds(d); break;
    case 6: location = createForestBackrounds(); break;
    default: return {};
    }
    if (!location) return {};
    return {Ref<DayTimeOfLocation>(location)};
}

int CZumiWatchGameScene::getTimes() {
    return dayTimeForHour(clock::localTime(clock::now()).tm_hour);
}

void CZumiWatchGameScene::installBackground(DayTimeOfLocation* place) {
    location = place;
    Sprite* background = place->getCurrentTimeBg();
    dayTimeShown = place->getCurrentDayTime();
    Sprite* copy = place->getCurrentTimeBgWithoutClouds();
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

void CZumiWatchGameScene::stopCloudsAnimation() {
    if (location) location->stopAnimationWithDayTime(dayTimeShown);
}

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
    backgroundNode->stopAllActions();
    backgroundCopy->stopAllActions();
    if (place == watch::kBlack) {
        stopCloudsAnimation();
        location = nullptr;
        setBg(emptyLike(backgroundNode));
        setBgCopyUnderlying(emptyLike(backgroundCopy));
        backgroundNode->setScale(1);
        backgroundCopy->setScale(1);
        return;
    }
    // Only an earlier change of place stops: the scene's other actions (a snoozed alarm's loop, the menu's
    // fades) go on.
    stopActionByTag(kTagPlaceChange);
    Action* change =
        sequence({call([this] { backgroundCopy->setVisible(false); }), call([this] { stopCloudsAnimation(); }),
                  call([this] { changeBackgroundFrame(); }), call([this] { backgroundCopy->setVisible(true); })});
    change->setTag(kTagPlaceChange);
    run(change);
}

void CZumiWatchGameScene::applicationWillEnterForegroundObserverHandle() {
    unschedule(&CZumiWatchGameScene::changeDayTime);
    schedule(&CZumiWatchGameScene::changeDayTime, 60, kEndless, 0.01f);
}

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
    backgroundNode->setOpacity(0);
    dayTimeShown = place->getCurrentDayTime();
    place->startAnimationWithDayTime(dayTimeShown);
    Ref<Sprite> fresh = place->getCurrentTimeBgWithoutClouds();

    backgroundNode->stopAllActions();
    backgroundCopy->stopAllActions();
    backgroundNode->run(fadeIn(kCrossFade));
    backgroundCopy->run(sequence({fadeOut(kCrossFade), call([this, fresh] {
                                      setBgCopyUnderlying(fresh.get());
                                      backgroundCopy->setOpacity(255);
                                  })}));
}

// --- Masks over the panels' lists ------------------------------------------------------------------------------------

std::string CZumiWatchGameScene::getMaskName() const {
    return watch::maskFile(committed_.background, getTimes());
}

void CZumiWatchGameScene::cropMask(int topTag, int bottomTag, Node* pad, float topMargin, float bottomMargin) {
    Texture* picture = textures::load(getMaskName());
    if (!picture || !pad) return;
    const float c = committed_.background == watch::kBlack ? 8 : 4;
    const float W = screenSize.width, H = screenSize.height;
    const Rect box = pad->boundingBox();
    const float top = box.maxY(), bottom = box.minY();
    // The pictures are drawn for the tall design; a shorter window shows their middle, as it does the places.
    const float offset = std::max(0.f, (picture->size().height - designHeight() / c) / 2);
    const float density = picture->density();
    const auto piece = [&](float y, float width, float height, Vec2 anchor, Vec2 at, int tag) {
        const Rect pixels{{0, (y + offset) * density}, {width * density, std::max(height, 0.f) * density}};
        Sprite* mask = Sprite::create(picture, pixels);
        mask->setAnchor(anchor);
        mask->setPosition(at);
        mask->setScale(scaleX * c, scaleY * c);
        addChild(mask, kMaskZ, tag);
    };
    const float width = (W / scaleX) / c;
    piece(0, width, (H - top + topMargin * scaleY) / (scaleY * c), {0, 1}, {0, H}, topTag);
    const float y = (H - bottom + bottomMargin * scaleY) / (scaleY * c);
    piece(y, width, (bottom + bottomMargin * scaleY) / (scaleY * c), {0, 0}, {0, 0}, bottomTag);
}

void CZumiWatchGameScene::cropModeTopBottomMask() {
    cropMask(kTagModeMaskTop, kTagModeMaskBottom, colorPad, 16, 16);
}

void CZumiWatchGameScene::cropAlarmTopBottomMask() {
    cropMask(kTagAlarmMaskTop, kTagAlarmMaskBottom, timePad, 3, 0);
}

// --- The cat ---------------------------------------------------------------------------------------------------------

void CZumiWatchGameScene::setCatColor(float) {
    unschedule(&CZumiWatchGameScene::setCatColor);
    const int fur = store::getInt("fur_color_index", 0), eyes = store::getInt("eyes_color_index", 0);
    log("Main fur index : %d", fur);
    log("Main eyes index : %d", eyes);
    applyCatColors(catSprite, fur, eyes);
    catSprite->setVisible(!panelOpen());
}

void CZumiWatchGameScene::animateCat() {
    Action* breath = repeatForever(AnimationHelper::createAnimation(kBreathing, kBreathingFrames, 1 / 24.f));
    breath->setTag(kTagBreathing);
    breathingAction = breath;
}

int CZumiWatchGameScene::getZOrderByClothesTag(int id) {
    return MainScreen::getZOrderByClothesTag(id);
}

void CZumiWatchGameScene::redressCat() {
    catSprite->removeAllChildren(true);
    GameManager* manager = GameManager::getInstance();
    if (!manager || !manager->shopItems) return;
    const std::set<int> worn = manager->equippedClothes;
    for (int id : worn) {
        const ShopItem item = manager->shopItems->getClothesItemWithId(id);
        if (item.image.empty()) continue;
        Sprite* clothes = Sprite::create(item.image);
        clothes->setAnchor({-0.05f, 0.01f});
        clothes->setPosition({0, 0});
        clothes->setScale(0.5f);
        catSprite->addChild(clothes, kCatZ + getZOrderByClothesTag(id));
    }
}
