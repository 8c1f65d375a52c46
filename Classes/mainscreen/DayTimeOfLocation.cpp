#include "mainscreen/DayTimeOfLocation.h"

#include <utility>

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Parallax.h"
#include "mainscreen/CloudMotions.h"
#include "pet/AnimationHelper.h"

using namespace engine;

namespace {

DayTimeOfLocation::MinigameButtonMaker& buttonMaker() {
    static DayTimeOfLocation::MinigameButtonMaker maker;
    return maker;
}

constexpr int kFieldMinigameTag = 7801;
constexpr int kLakeMinigameTag = 7802;

// The background's own points: the window without the background's stretch.
float designWidth() {
    return winSize.width / SCALE_X;
}
float designHeight() {
    return winSize.height / SCALE_Y;
}
Vec2 design(float fx, float fy) {
    return {fx * designWidth(), fy * designHeight()};
}

Sprite* frameSprite(const std::string& frame) {
    return Sprite::create("#" + frame);
}

Sprite* cloudSprite(const std::string& frame, Vec2 anchor, int z = 0) {
    Sprite* cloud = frameSprite(frame);
    cloud->setAnchor(anchor);
    cloud->setZ(z);
    return cloud;
}

// The mark blinks every half a second wherever its place puts it.
Action* blinkLoop(Vec2 at) {
    return repeatForever(
        sequence({place(at), AnimationHelper::createAnimation("exclamation0", 30, 1 / 48.f), delay(0.5f)}));
}

struct Mark {
    Ref<Sprite> button;
    Ref<Action> blink;
};
// `at` is given the button's size, since the field's mark stands against the right edge. The mark's frames are in
// the shared sheet that stays loaded.
Mark exclamationMark(int tag, const std::function<Vec2(Size)>& at) {
    Sprite* button = DayTimeOfLocation::createMinigameButton(tag);
    return {button, blinkLoop(at(button->contentSize()))};
}

Mark lakeMark() {
    return exclamationMark(kLakeMinigameTag, [](Size) { return design(0.1f, isTallScreen() ? 0.444f : 0.464f); });
}
Mark fieldMark() {
    return exclamationMark(kFieldMinigameTag, [](Size button) {
        return Vec2{designWidth() - button.width, (isTallScreen() ? 0.475f : 0.495f) * designHeight()};
    });
}

// Two copies of one cloud crossing the sky at one speed, the second entering when the first is partway over.
// Every later crossing of the second copy enters from the same height as its first.
void driftingPair(DayTimeOfLocation::Variant& v, const std::string& frame, float time, float y, int z = 0) {
    for (int copy = 0; copy < 2; ++copy) {
        Sprite* cloud = cloudSprite(frame, {0, 1}, z);
        const float w = cloud->contentSize().width, at = y * designHeight();
        Action* motion = copy == 0 ? clouds::driftLoop(w, time, at, designWidth())
                                   : sequence({clouds::delayedDriftStart(w, time, at, designWidth()),
                                               clouds::driftLoop(w, time, at, designWidth())});
        v.clouds.push_back(cloud);
        v.actions.push_back(motion);
    }
}

// A cloud that swells into view and back again, and its twin half a cycle later.
void puffingPair(DayTimeOfLocation::Variant& v, const std::string& frame, Vec2 anchor, clouds::Puff puff, float rest,
                 float twinDelay) {
    v.clouds.push_back(cloudSprite(frame, anchor));
    v.actions.push_back(clouds::puffLoop(puff, rest));
    v.clouds.push_back(cloudSprite(frame, anchor));
    v.actions.push_back(clouds::delayedPuff(puff, twinDelay, rest, puff.at));
}

void addMark(DayTimeOfLocation::Variant& v, const Mark& mark) {
    v.clouds.push_back(mark.button.get());
    v.actions.push_back(mark.blink.get());
}

}  // namespace

DayTimeOfLocation* DayTimeOfLocation::create(Variant dusk, Variant day, Variant night) {
    return engine::createWith<DayTimeOfLocation>(&DayTimeOfLocation::initWith, std::move(dusk), std::move(day),
                                                 std::move(night));
}

Ref<Sprite> DayTimeOfLocation::makeBackground(const Variant& variant) {
    Ref<Sprite> background = frameSprite(variant.background);
    for (const Ref<Node>& cloud : variant.clouds)
        if (cloud) background->addChild(cloud, cloud->z(), cloud->tag());
    if (!variant.top.empty()) {
        Sprite* top = frameSprite(variant.top);
        top->setAnchor({0.5f, 0.5f});
        const Size size = background->contentSize();
        top->setPosition({size.width / 2, size.height / 2});
        background->addChild(top, kTopLayerZ, kTopLayerTag);
    }
    background->setAnchor({0.5f, 0.5f});
    background->setPosition({winSize.width / 2, winSize.height / 2});
    background->setCascadeOpacity(true);
    return background;
}

bool DayTimeOfLocation::initWith(Variant dusk, Variant day, Variant night) {
    ENGINE_CHECK(!day.background.empty() && !night.background.empty(), "dayBg and nightBg properties are mandatory!");
    ENGINE_CHECK(night.clouds.size() == night.actions.size(),
                 "Night's clouds actions number doesn't matched with clouds.");
    ENGINE_CHECK(day.clouds.size() == day.actions.size(), "Day's clouds actions number doesn't matched with clouds.");
    for (const Variant* v : {&dusk, &day, &night})
        for (const Ref<Node>& cloud : v->clouds) ENGINE_CHECK(cloud != nullptr, "element type is wrong!");

    day_ = {makeBackground(day), day.clouds, day.actions};
    night_ = {makeBackground(night), night.clouds, night.actions};
    duskIsNight_ = dusk.background.empty();
    if (!duskIsNight_) dusk_ = {makeBackground(dusk), dusk.clouds, dusk.actions};
    getCurrentTimeBg();
    isField = false;
    return true;
}

DayTimeOfLocation::Light& DayTimeOfLocation::light(DayTime time) {
    return const_cast<Light&>(std::as_const(*this).light(time));
}

const DayTimeOfLocation::Light& DayTimeOfLocation::light(DayTime time) const {
    switch (time) {
    case kDayTimeDay: return day_;
    case kDayTimeNight: return night_;
    default: return duskIsNight_ ? night_ : dusk_;
    }
}

Sprite* DayTimeOfLocation::background(DayTime time) const {
    return light(time).background;
}

const DayTimeOfLocation::Clouds& DayTimeOfLocation::clouds(DayTime time) const {
    return light(time).clouds;
}

int DayTimeOfLocation::getlocalTimeHour() {
    return clock::localTime(clock::now()).tm_hour;
}

Sprite* DayTimeOfLocation::getCurrentTimeBg() {
    const DayTime now = dayTimeForHour(getlocalTimeHour());
    currentDayTime = prevDayTime = now;
    prevTimeBg = background(now);
    return prevTimeBg;
}

Sprite* DayTimeOfLocation::copyWithoutClouds(const Sprite* background) {
    if (!background) return Sprite::create();
    Sprite* copy = background->frame() ? Sprite::create(background->frame()) : Sprite::create();
    copy->setAnchor(background->anchor());
    copy->setPosition(background->position());
    copy->setCascadeOpacity(true);
    if (auto* top = dynamic_cast<Sprite*>(background->childByTag(kTopLayerTag))) {
        Sprite* topCopy = top->frame() ? Sprite::create(top->frame()) : Sprite::create();
        topCopy->setAnchor(top->anchor());
        topCopy->setPosition(top->position());
        copy->addChild(topCopy, top->z(), kTopLayerTag);
    }
    return copy;
}

Sprite* DayTimeOfLocation::getCurrentTimeBgWithoutClouds() const {
    return copyWithoutClouds(background(dayTimeForHour(getlocalTimeHour())));
}

Sprite* DayTimeOfLocation::getPrevTimeBgWithoutClouds() const {
    return copyWithoutClouds(prevTimeBg);
}

void DayTimeOfLocation::startAnimationWithDayTime(int time) {
    if (time != kDayTimeDusk && time != kDayTimeDay && time != kDayTimeNight) return;
    const auto dayTime = static_cast<DayTime>(time);
    if (isField && dayTime == kDayTimeDay && day_.clouds.empty()) loadFieldDayClouds();
    if (isField && dayTime == kDayTimeDusk && !duskIsNight_ && dusk_.clouds.empty()) loadFieldDuskClouds();
    const Light& shown = light(dayTime);
    // Each start runs a fresh copy of a motion, so it begins from its first step; a cloud already under way
    // goes on as it is rather than run two motions at once.
    for (std::size_t i = 0; i < shown.clouds.size() && i < shown.actions.size(); ++i)
        if (shown.clouds[i] && shown.actions[i] && shown.clouds[i]->runningActions() == 0)
            shown.clouds[i]->run(shown.actions[i]->clone());
}

void DayTimeOfLocation::stopAnimationWithDayTime(int time) {
    if (time != kDayTimeDusk && time != kDayTimeDay && time != kDayTimeNight) return;
    for (const Ref<Node>& cloud : light(static_cast<DayTime>(time)).clouds)
        if (cloud) cloud->stopAllActions();
}

void DayTimeOfLocation::adoptClouds(Light& target, Clouds clouds, CloudActions actions) {
    // Clouds come after the top layer but keep their own z, so they still pass beneath it.
    for (const Ref<Node>& cloud : clouds) target.background->addChild(cloud, cloud->z(), cloud->tag());
    target.clouds = std::move(clouds);
    target.actions = std::move(actions);
}

void DayTimeOfLocation::addSpriteSheets(const std::string& name, int index, bool tallSwitch) {
    ::addSpriteSheets(name, index, tallSwitch);
}

void DayTimeOfLocation::removeSpriteSheets(const std::string& name, int index, bool tallSwitch) {
    ::removeSpriteSheets(name, index, tallSwitch);
}

void DayTimeOfLocation::setMinigameButtonMaker(MinigameButtonMaker maker) {
    buttonMaker() = std::move(maker);
}

Sprite* DayTimeOfLocation::createMinigameButton(int tag) {
    Sprite* button = buttonMaker() ? buttonMaker()(tag) : nullptr;
    if (!button) {
        button = frameSprite("exclamation0001.png");
        button->setAnchor({0, 0});
        button->setTag(tag);
    }
    button->setZ(2);
    return button;
}

// The builders. Every place is drawn 640 points wide at the tall screens' 1136 points high; the clouds stand in
// those points, which the background's stretch fits to the window.

DayTimeOfLocation* DayTimeOfLocation::createGardenBackgrounds() {
    addSpriteSheets("mainscreen_garden_bg", 0, true);
    addSpriteSheets("mainscreen_garden_clouds", 0, false);

    Variant dusk{"garden_dawn_bottom_layer.png", {}, {}, "garden_top_layer.png"};
    puffingPair(dusk, "garden_dawn_clouds.png", {1, 0}, {design(0.8f, 0.7f), 0.25f, 5, 10, 1.0f}, 5, 7.5f);

    Variant day{"garden_day_btm_layer.png", {}, {}, "garden_day_top_layer.png"};
    for (int group = 0; group < 2; ++group) {
        Parallax* bank = clouds::gardenCloudBank();
        const float width = bank->contentSize().width;
        Action* crossing = spawn({moveBy(20, {1.5f * width, 0}), sequence({fadeIn(10), fadeOut(10)})});
        const Vec2 start{0, 0.5f * designHeight()};
        day.clouds.push_back(bank);
        day.actions.push_back(group == 0 ? repeatForever(sequence({fadeOut(0), place(start), crossing, delay(5)}))
                                         : repeatForever(sequence({fadeOut(0), place(start), delay(10), crossing})));
    }

    Variant night{"garden_night_bottom_layer.png", {}, {}, "garden_night_top_layer.png"};
    {
        auto* group = Parallax::create();
        Sprite* mirrored = frameSprite("garden_night_cloud1.png");
        mirrored->setFlipX(true);
        const float wn = mirrored->contentSize().width, y = 0.225f * designHeight();
        group->setContentSize({2 * wn, winSize.height});
        group->add(mirrored, 1, {1, 1}, {1.5f * wn, y});
        group->add(frameSprite("garden_night_cloud1.png"), 1, {1, 1}, {0.5f * wn, y});
        const float width = group->contentSize().width;
        night.clouds.push_back(group);
        night.actions.push_back(repeatForever(
            sequence({place({-width, 0.5f * designHeight()}), moveBy(25, {width + winSize.width / SCALE_Y, 0})})));
    }

    auto* place = create(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_garden_bg", 0, true);
    removeSpriteSheets("mainscreen_garden_clouds", 0, false);
    return place;
}

DayTimeOfLocation* DayTimeOfLocation::createFieldBackgrounds() {
    addSpriteSheets("mainscreen_field_bg", 0, true);
    addSpriteSheets("mainscreen_field_clouds", 1, false);
    addSpriteSheets("mainscreen_field_clouds", 2, false);
    addSpriteSheets("mainscreen_stars_bg", 0, false);

    Variant night{"field night bg.png", {}, {}, "stars static image.png"};
    struct Star {
        float x, y, rest;
        const char* prefix;
    };
    constexpr Star stars[] = {
        {590, 876, 4, "star10"},    {549, 915, 4.5f, "star20"}, {491, 910, 3, "star30"}, {367, 989, 5, "star40"},
        {206, 937, 5.2f, "star50"}, {119, 889, 5.5f, "star60"}, {44, 884, 5, "star70"},
    };
    for (const Star& star : stars) {
        night.clouds.push_back(frameSprite(AnimationHelper::frameName(star.prefix, 1)));
        night.actions.push_back(
            clouds::twinkleLoop(design(star.x / 640, star.y / 1136), star.rest, star.prefix, 10, 1 / 12.f));
    }
    addMark(night, fieldMark());

    auto* place = create({"dawn sky background.png", {}, {}, "dawn sky foreground.png"},
                         {"field day bottom layer.png", {}, {}, "field day top layer.png"}, std::move(night));
    place->setIsField();
    removeSpriteSheets("mainscreen_field_bg", 0, true);
    removeSpriteSheets("mainscreen_stars_bg", 0, false);
    return place;
}

void DayTimeOfLocation::loadFieldDayClouds() {
    addSpriteSheets("mainscreen_field_clouds", 2, false);
    Clouds clouds;
    CloudActions actions;
    if (sheets::frame("field_day_cloud1.png")) {
        const Vec2 centre = design(0.5f, isTallScreen() ? 0.35f : 0.3f);
        const float turns[] = {80, 80 * 1.3f, 80 * 1.7f};
        for (int i = 0; i < 3; ++i) {
            Sprite* wheel = frameSprite("field_day_cloud" + std::to_string(i + 1) + ".png");
            wheel->setPosition(centre);
            clouds.push_back(wheel);
            actions.push_back(clouds::spinLoop(turns[i]));
        }
    }
    const Mark mark = fieldMark();
    clouds.push_back(mark.button.get());
    actions.push_back(mark.blink.get());
    adoptClouds(day_, std::move(clouds), std::move(actions));
    removeSpriteSheets("mainscreen_field_clouds", 2, false);
}

void DayTimeOfLocation::loadFieldDuskClouds() {
    addSpriteSheets("mainscreen_field_clouds", 1, false);
    Variant dusk;
    if (sheets::frame("field dawn cloud2.png")) {
        const clouds::Puff puff{design(0.5f, 0.7f), 0.1f, 10, 20, 0.8f};
        dusk.clouds.push_back(cloudSprite("field dawn cloud2.png", {1, 0}));
        dusk.actions.push_back(clouds::puffLoop(puff, 10));
        dusk.clouds.push_back(cloudSprite("field dawn cloud2.png", {1, 0}));
        dusk.actions.push_back(clouds::delayedPuff(puff, 15, 10, puff.at));
        dusk.clouds.push_back(cloudSprite("field dawn cloud1.png", {0, 0}));
        dusk.actions.push_back(clouds::puffLoop(puff, 10));
        dusk.clouds.push_back(cloudSprite("field dawn cloud1.png", {0, 0}));
        dusk.actions.push_back(clouds::delayedPuff(puff, 15, 10, puff.at));
    }
    addMark(dusk, fieldMark());
    adoptClouds(dusk_, std::move(dusk.clouds), std::move(dusk.actions));
    removeSpriteSheets("mainscreen_field_clouds", 1, false);
}

DayTimeOfLocation* DayTimeOfLocation::createLakeBackgrounds() {
    addSpriteSheets("mainscreen_lake_bg", 0, true);
    addSpriteSheets("mainscreen_lake_clouds", 0, false);

    Variant dusk{"lake dawn bottom layer.png", {}, {}, "lake dawn front layer.png"};
    driftingPair(dusk, "lake dawn cloud back1.png", 56, isTallScreen() ? 0.8f : 0.85f, 0);
    driftingPair(dusk, "lake dawn cloud front.png", 40, 0.9f, 1);
    Variant day{"lake day bottom layer.png", {}, {}, "lake day top layer.png"};
    driftingPair(day, "lake day cloud.png", 35, 0.9f);
    Variant night{"lake night bottom layer.png", {}, {}, "lake night top layer.png"};
    driftingPair(night, "lake night cloud.png", 30, 1.0f);
    // Each light has a mark of its own, so that the one on screen is always a child of the shown background.
    for (Variant* v : {&dusk, &day, &night}) addMark(*v, lakeMark());

    auto* place = create(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_lake_bg", 0, true);
    removeSpriteSheets("mainscreen_lake_clouds", 0, false);
    return place;
}

DayTimeOfLocation* DayTimeOfLocation::createSuburbanBackgrounds() {
    addSpriteSheets("mainscreen_suburban_bg", 0, true);
    auto* place = create({"road dawn.png"}, {"road day.png"}, {"road night.png"});
    removeSpriteSheets("mainscreen_suburban_bg", 0, true);
    return place;
}

DayTimeOfLocation* DayTimeOfLocation::createTownBackgrounds() {
    addSpriteSheets("mainscreen_town_bg", 0, true);
    addSpriteSheets("mainscreen_town_clouds", 0, false);

    Variant dusk{"town dawn btm layer.png", {}, {}, "town dawn top layer.png"};
    driftingPair(dusk, "cloud.png", 40, 0.9f);
    Variant day{"town btm layer.png", {}, {}, "town day top layer.png"};
    const bool tall = isTallScreen();
    puffingPair(day, "cloud2.png", {1, 0}, {design(0.68f, tall ? 0.7f : 0.75f), 0.25f, 5, 10, 1.0f}, 5, 7.5f);
    puffingPair(day, "cloud1.png", {0, 0}, {design(0.61f, tall ? 0.67f : 0.72f), 0.25f, 5, 10, 1.0f}, 5, 7.5f);

    auto* place = create(std::move(dusk), std::move(day), {"town night.png"});
    removeSpriteSheets("mainscreen_town_bg", 0, true);
    removeSpriteSheets("mainscreen_town_clouds", 0, false);
    return place;
}

DayTimeOfLocation* DayTimeOfLocation::createForestBackrounds() {
    addSpriteSheets("mainscreen_forest_bg", 0, true);
    auto* place = create({"forest dawn.png"}, {"forest day.png"}, {"forest night.png"});
    removeSpriteSheets("mainscreen_forest_bg", 0, true);
    return place;
}
