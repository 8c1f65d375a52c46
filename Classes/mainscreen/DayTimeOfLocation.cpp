/*
 * Keeps the dusk, day and night backgrounds of one outdoor place, each with its clouds and their
 * prepared motions, and picks between them by the local hour. The place makers hand in variants,
 * from which the backgrounds are assembled once; starting a light then runs copies of its motions
 * and stopping it halts them. Dusk falls back to night when it has no background of its own. The
 * field's clouds can come later, loaded the first time their light is started.
 */
#include "mainscreen/DayTimeOfLocation.h"

#include <utility>

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "mainscreen/OutdoorPlaces.h"

using namespace engine;

namespace {

// A static inside a function is built on first use, so a maker can be registered during start-up
// whatever order the source files are initialised in.
DayTimeOfLocation::MinigameButtonMaker& buttonMaker() {
    static DayTimeOfLocation::MinigameButtonMaker maker;
    return maker;
}

Sprite* frameSprite(const std::string& frame) {
    return Sprite::create("#" + frame);
}

// The home's places: drawn 640 points wide at the tall screens' 1136 points high, the clouds standing in the
// window's points before the background's stretch.
outdoors::Style homeStyle() {
    // Built afresh at each call, so it takes the window size and stretch of the moment. The three
    // day turns come to 80, 104 and 136.
    return {
        .frame = {winSize.width / SCALE_X, winSize.height / SCALE_Y, isTallScreen()},
        .drift = outdoors::Drift::StaggeredTwins,
        .minigameMarks = true,
        .fieldCloudsLater = true,
        .gardenNightTravel = winSize.width / SCALE_Y,
        .fieldDusk = {.fade = 10, .grow = 20, .rest = 10, .twinDelay = 15, .twin = outdoors::Twin::LateFirst},
        .fieldDayTurns = {80, 80 * 1.3f, 80 * 1.7f},
        .fieldStarWaits = {4, 4.5f, 3, 5, 5.2f, 5.5f, 5},
        .lakeBackCloudY = 0.85f,
        .townDayTwin = outdoors::Twin::LateFirst,
    };
}

}  // namespace

DayTimeOfLocation* DayTimeOfLocation::create(Variant dusk, Variant day, Variant night) {
    return engine::createWith<DayTimeOfLocation>(&DayTimeOfLocation::initWith, std::move(dusk), std::move(day),
                                                 std::move(night));
}

Ref<Sprite> DayTimeOfLocation::makeBackground(const Variant& variant) {
    Ref<Sprite> background = frameSprite(variant.background);
    // Each cloud keeps its own z, which decides whether it passes beneath the top layer added
    // below; a cloud meant to go behind needs a z under kTopLayerZ.
    for (const Ref<Node>& cloud : variant.clouds)
        if (cloud) background->addChild(cloud, cloud->z(), cloud->tag());
    if (!variant.top.empty()) {
        Sprite* top = frameSprite(variant.top);
        top->setAnchor({0.5f, 0.5f});
        const Size size = background->contentSize();
        // Centre on centre: on a background of 640 by 1136 the top layer stands at 320, 568.
        top->setPosition({size.width / 2, size.height / 2});
        background->addChild(top, kTopLayerZ, kTopLayerTag);
    }
    background->setAnchor({0.5f, 0.5f});
    background->setPosition({winSize.width / 2, winSize.height / 2});
    // Lets a fade of the background take its clouds and top layer along.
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

    // The light holds the same cloud nodes that were just hung on the background, so an action run
    // on them moves what is on screen.
    day_ = {makeBackground(day), day.clouds, day.actions};
    night_ = {makeBackground(night), night.clouds, night.actions};
    // An empty dusk background means night is shown at dusk. dusk_ then stays without a sprite,
    // and light() must not hand it out.
    duskIsNight_ = dusk.background.empty();
    if (!duskIsNight_) dusk_ = {makeBackground(dusk), dusk.clouds, dusk.actions};
    // Called for what it records, the current light and its background, so it has to come after
    // the lights are filled.
    getCurrentTimeBg();
    // Late cloud loading stays off until the flag is set after creation.
    isField = false;
    return true;
}

DayTimeOfLocation::Light& DayTimeOfLocation::light(DayTime time) {
    // The const version holds the one switch. Casting its result back is allowed because this
    // object is not const here.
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
    // Current and previous become the same light, so a caller that wants the old one has to read
    // it before this call.
    currentDayTime = prevDayTime = now;
    prevTimeBg = background(now);
    return prevTimeBg;
}

Sprite* DayTimeOfLocation::copyWithoutClouds(const Sprite* background) {
    // A missing background or frame still yields an empty sprite, so callers get a node in each
    // case.
    if (!background) return Sprite::create();
    Sprite* copy = background->frame() ? Sprite::create(background->frame()) : Sprite::create();
    copy->setAnchor(background->anchor());
    copy->setPosition(background->position());
    copy->setCascadeOpacity(true);
    // Only the child with the top layer's tag is copied, which is how the clouds are left out; a
    // cloud must not carry that tag. Anchor, position and z are carried over, while a changed
    // scale or opacity is not.
    if (auto* top = dynamic_cast<Sprite*>(background->childByTag(kTopLayerTag))) {
        Sprite* topCopy = top->frame() ? Sprite::create(top->frame()) : Sprite::create();
        topCopy->setAnchor(top->anchor());
        topCopy->setPosition(top->position());
        copy->addChild(topCopy, top->z(), kTopLayerTag);
    }
    return copy;
}

Sprite* DayTimeOfLocation::getCurrentTimeBgWithoutClouds() const {
    // Reads the clock anew but leaves the remembered light alone.
    return copyWithoutClouds(background(dayTimeForHour(getlocalTimeHour())));
}

Sprite* DayTimeOfLocation::getPrevTimeBgWithoutClouds() const {
    // Follows the remembered light, not the clock: if getCurrentTimeBg() last ran at 17 and it is
    // now 18, this copies the day background while the function above copies the dusk one.
    return copyWithoutClouds(prevTimeBg);
}

void DayTimeOfLocation::startAnimationWithDayTime(int time) {
    // Any other number is turned away before the cast, because light() would take it for dusk.
    if (time != kDayTimeDusk && time != kDayTimeDay && time != kDayTimeNight) return;
    const auto dayTime = static_cast<DayTime>(time);
    // An empty list means the clouds were not loaded yet; once loaded they stay, so later starts
    // skip this.
    if (isField && dayTime == kDayTimeDay && day_.clouds.empty()) loadFieldDayClouds();
    // When night stands in for dusk there is no dusk background to hang clouds on, so nothing is
    // loaded.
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
    // The clouds stay where they were halted. With no action left running, the next start begins
    // their motions from the first step.
    for (const Ref<Node>& cloud : light(static_cast<DayTime>(time)).clouds)
        if (cloud) cloud->stopAllActions();
}

void DayTimeOfLocation::adoptClouds(Light& target, Clouds clouds, CloudActions actions) {
    // Clouds come after the top layer but keep their own z, so they still pass beneath it.
    for (const Ref<Node>& cloud : clouds) target.background->addChild(cloud, cloud->z(), cloud->tag());
    // The nodes are hung on the background before the list is moved away, as a moved-from list
    // can't be relied on to hold them. The light's old lists are replaced, not added to, so this
    // suits a light that has no clouds yet.
    target.clouds = std::move(clouds);
    target.actions = std::move(actions);
}

// The leading colons in the body pick the global helper; without them the method would call itself
// without end.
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
    // With no maker registered, or one that returns null, a plain exclamation mark stands in and
    // gets the tag here. A maker's own button keeps the anchor and tag it came with; just the z is
    // set for both.
    Sprite* button = buttonMaker() ? buttonMaker()(tag) : nullptr;
    if (!button) {
        button = frameSprite("exclamation0001.png");
        button->setAnchor({0, 0});
        button->setTag(tag);
    }
    button->setZ(2);
    return button;
}

// The places of the home screen.

DayTimeOfLocation* DayTimeOfLocation::createGardenBackgrounds() {
    return outdoors::garden(homeStyle());
}

DayTimeOfLocation* DayTimeOfLocation::createFieldBackgrounds() {
    return outdoors::field(homeStyle());
}

void DayTimeOfLocation::loadFieldDayClouds() {
    // The sheet is registered while the cloud sprites are made and taken out once the background
    // has adopted them. Both calls pass the same name, index and switch, so the removal names the
    // sheet that was added.
    addSpriteSheets(outdoors::kFieldCloudSheet, outdoors::kFieldDayCloudSheet, false);
    Variant day = outdoors::fieldDayClouds(homeStyle());
    adoptClouds(day_, std::move(day.clouds), std::move(day.actions));
    removeSpriteSheets(outdoors::kFieldCloudSheet, outdoors::kFieldDayCloudSheet, false);
}

void DayTimeOfLocation::loadFieldDuskClouds() {
    addSpriteSheets(outdoors::kFieldCloudSheet, outdoors::kFieldDuskCloudSheet, false);
    // Just the clouds and motions of this variant are used; the background they join was built
    // when the place was created.
    Variant dusk = outdoors::fieldDuskClouds(homeStyle());
    adoptClouds(dusk_, std::move(dusk.clouds), std::move(dusk.actions));
    removeSpriteSheets(outdoors::kFieldCloudSheet, outdoors::kFieldDuskCloudSheet, false);
}

DayTimeOfLocation* DayTimeOfLocation::createLakeBackgrounds() {
    return outdoors::lake(homeStyle());
}

DayTimeOfLocation* DayTimeOfLocation::createSuburbanBackgrounds() {
    // Like forest() below, road() takes no style, so a change in homeStyle() does not reach these
    // two places.
    return outdoors::road();
}

DayTimeOfLocation* DayTimeOfLocation::createTownBackgrounds() {
    return outdoors::town(homeStyle());
}

DayTimeOfLocation* DayTimeOfLocation::createForestBackrounds() {
    return outdoors::forest();
}
