// Which light an outdoor place shows, and how its clouds start and stop with it.
#include <gtest/gtest.h>

#include <ctime>

#include "app/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscreen/DayTime.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "mainscreen/Places.h"

namespace {

using engine::Node;

// Seconds of a local time on 2026-06-01, whatever the machine's zone.
double localClock(int hour, int minute) {
    std::tm t{};
    // The year counts from 1900 and the month from 0, so 5 is June. With -1 for daylight saving,
    // mktime works out by itself whether it applies on that date.
    t.tm_year = 2026 - 1900, t.tm_mon = 5, t.tm_mday = 1, t.tm_hour = hour, t.tm_min = minute, t.tm_isdst = -1;
    return double(std::mktime(&t));
}

// Both sides of each change are tried: 4 and 5, 7 and 8, 17 and 18, 20 and 21. Hours outside the
// clock, 24 and -1, count as night.
TEST(DayTime, TheLightChangesOnTheHourAtFiveEightSixAndNine) {
    const struct {
        int hour;
        DayTime time;
    } table[] = {{0, kDayTimeNight},  {4, kDayTimeNight},  {5, kDayTimeDusk},   {7, kDayTimeDusk},
                 {8, kDayTimeDay},    {17, kDayTimeDay},   {18, kDayTimeDusk},  {20, kDayTimeDusk},
                 {21, kDayTimeNight}, {23, kDayTimeNight}, {24, kDayTimeNight}, {-1, kDayTimeNight}};
    for (auto [hour, time] : table) EXPECT_EQ(dayTimeForHour(hour), time) << hour;
}

// The two values move in opposite directions: fur goes from 0 to -10 and -30, eyes from 0 to 10
// and 20. Day leaves both as they are.
TEST(DayTime, TheKittenDarkensAtDuskAndMoreAtNightWhileItsEyesCatchTheLight) {
    EXPECT_EQ(furBrightnessFor(kDayTimeDay), 0);
    EXPECT_EQ(eyesBrightnessFor(kDayTimeDay), 0);
    EXPECT_EQ(furBrightnessFor(kDayTimeDusk), -10);
    EXPECT_EQ(eyesBrightnessFor(kDayTimeDusk), 10);
    EXPECT_EQ(furBrightnessFor(kDayTimeNight), -30);
    EXPECT_EQ(eyesBrightnessFor(kDayTimeNight), 20);
}

TEST(Places, APlaceTheGameCouldNotHaveStoredIsTheHome) {
    for (int index : {-1, 7, 1000}) EXPECT_EQ(placeOrHome(index), kPlaceHome) << index;
    EXPECT_EQ(placeOrHome(kPlaceForest), kPlaceForest);
    EXPECT_FALSE(isOutdoors(kPlaceHome));
    // An unknown index is not outdoors, which agrees with its being taken for the home.
    EXPECT_FALSE(isOutdoors(42));
    EXPECT_TRUE(isOutdoors(kPlaceLake));
}

TEST(Places, TheMenuListsTheForestBeforeTheTownAndOpensEachAtItsLevel) {
    const auto& table = places();
    // A place's number is also its row in the table, which is what lets the checks below index by
    // place. A row put in out of order would break that and the menu tags with it.
    for (int i = 0; i < kPlaceCount; ++i) {
        EXPECT_EQ(table[i].place, i);
        EXPECT_EQ(table[i].menuTag, kPlaceMenuTagBase + i);
        // Compares two truths, so it demands both that the home has no builder and that every
        // other place has one.
        EXPECT_EQ(table[i].build == nullptr, i == kPlaceHome);
    }
    EXPECT_EQ(table[kPlaceTown].menuPosition, 7);
    EXPECT_EQ(table[kPlaceForest].menuPosition, 6);
    // The stored level is the last one still locked: 9 here means open from 10, as the label says.
    EXPECT_EQ(table[kPlaceRoad].levelAbove, 9);
    EXPECT_EQ(table[kPlaceRoad].lockedLabel, "Lv. 10");
}

// Gives each test a running scene, a simulated clock and one place whose clouds move at a known
// speed.
class Location : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::shared().setWinSize({640, 1136}, {640, 1136});
        InitGlobal(engine::Size{640, 1136});
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        // A first tick of no length lets the director take up the scene without moving anything.
        engine::Director::shared().tick(0);
        // Noon is the default, so a test that sets no hour gets the day.
        at(12, 0);
    }
    void TearDown() override {
        // The fixture's hold on the scene goes first, then the director's, and the pool is emptied
        // last to free what was waiting in it.
        scene = nullptr;
        engine::Director::shared().purge();
        engine::Object::drainReleasePool();
    }
    void at(int hour, int minute) { engine::clock::simulate(localClock(hour, minute)); }

    // A cloud that walks right for ever, so a running motion shows as a moved cloud.
    static DayTimeOfLocation::Variant variant(const std::string& background, const std::string& top = "") {
        DayTimeOfLocation::Variant v{background, {}, {}, top};
        // Clouds and actions are pushed in pairs: the action at an index moves the cloud at that
        // index.
        v.clouds.push_back(Node::create());
        v.actions.push_back(engine::repeatForever(engine::moveBy(1, {60, 0})));
        return v;
    }
    DayTimeOfLocation* make(bool withDusk = true) {
        // An empty variant stands for a missing dusk. The night is given no top layer, on which
        // the test of the copy relies.
        place = DayTimeOfLocation::create(withDusk ? variant("dusk.png", "dusk top.png") : DayTimeOfLocation::Variant{},
                                          variant("day.png", "day top.png"), variant("night.png"));
        return place;
    }
    void show(engine::Sprite* background) {
        // Clears the scene first, so that just one background is on it.
        scene->removeAllChildren();
        scene->addChild(background, 100);
    }
    void play(float seconds) {
        // Steps in whole frames of a sixtieth of a second: 1 gives 60 ticks and 0.5 gives 30. The
        // added half keeps a product just under a whole number from losing a frame.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine::Director::shared().tick(1 / 60.f);
    }
    Node* cloud(DayTime time) const { return place->clouds(time).at(0); }

    engine::Ref<engine::Scene> scene;
    engine::Ref<DayTimeOfLocation> place;
};

TEST_F(Location, ThePlaceShowsTheLightOfTheHourItIsAskedIn) {
    // The last minute of daylight, so that one minute more brings the dusk.
    at(17, 59);
    make();
    EXPECT_EQ(place->getCurrentDayTime(), kDayTimeDay);
    EXPECT_EQ(place->getPrevTimeBg(), place->background(kDayTimeDay));
    at(18, 0);
    // Nothing changes by itself...
    EXPECT_EQ(place->getCurrentDayTime(), kDayTimeDay);
    // ...until the owner asks again.
    engine::Sprite* shown = place->getCurrentTimeBg();
    EXPECT_EQ(shown, place->background(kDayTimeDusk));
    EXPECT_EQ(place->getCurrentDayTime(), kDayTimeDusk);
    EXPECT_EQ(place->getPrevDayTime(), kDayTimeDusk);
    EXPECT_EQ(shown->anchor(), (engine::Vec2{0.5f, 0.5f}));
    // The middle of the 640 by 1136 window.
    EXPECT_EQ(shown->position(), (engine::Vec2{320, 568}));
}

TEST_F(Location, WithoutADuskThePlaceShowsItsNightAtDuskWithTheNightClouds) {
    at(6, 30);
    make(false);
    EXPECT_EQ(place->getCurrentTimeBg(), place->background(kDayTimeNight));
    show(place->getCurrentTimeBg());
    // Asked for dusk, the place must move the night's clouds, since those are the ones on the
    // background shown.
    place->startAnimationWithDayTime(kDayTimeDusk);
    play(1);
    // A second's walk is 60 units; asking for more than 30 leaves room for timing.
    EXPECT_GT(place->clouds(kDayTimeNight).at(0)->position().x, 30);
}

TEST_F(Location, CloudsMoveOnlyWhileTheirLightIsStartedAndStartAgainFromTheBeginning) {
    make();
    show(place->getCurrentTimeBg());
    // Neither 0 nor 7 starts the day's cloud, which still stands at 0 after a second.
    place->startAnimationWithDayTime(0);
    place->startAnimationWithDayTime(7);
    play(1);
    EXPECT_EQ(cloud(kDayTimeDay)->position().x, 0);

    place->startAnimationWithDayTime(kDayTimeDay);
    play(1);
    const float moved = cloud(kDayTimeDay)->position().x;
    EXPECT_NEAR(moved, 60, 1);
    EXPECT_EQ(cloud(kDayTimeNight)->position().x, 0);  // another light's clouds stay
    // Started again while under way, a cloud goes on with its one motion rather than run two that fight.
    place->startAnimationWithDayTime(kDayTimeDay);
    EXPECT_EQ(cloud(kDayTimeDay)->runningActions(), 1u);

    // Stopping with 0 is ignored in the same way: the cloud walks on past its earlier mark.
    place->stopAnimationWithDayTime(0);
    play(0.5f);
    EXPECT_GT(cloud(kDayTimeDay)->position().x, moved);
    place->stopAnimationWithDayTime(kDayTimeDay);
    // Measured after the stop, so any later movement shows as a difference.
    const float stopped = cloud(kDayTimeDay)->position().x;
    play(1);
    EXPECT_EQ(cloud(kDayTimeDay)->position().x, stopped);
}

TEST_F(Location, ACopyForACrossFadeHasTheTopLayerButNoClouds) {
    make();
    engine::Sprite* background = place->getCurrentTimeBg();
    engine::Sprite* copy = place->getCurrentTimeBgWithoutClouds();
    ASSERT_NE(copy, background);
    EXPECT_EQ(copy->anchor(), background->anchor());
    EXPECT_EQ(copy->position(), background->position());
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->children()[0]->tag(), DayTimeOfLocation::kTopLayerTag);
    EXPECT_EQ(copy->children()[0]->z(), DayTimeOfLocation::kTopLayerZ);
    // The original keeps its clouds under its top layer.
    EXPECT_EQ(background->children().size(), 2u);
    EXPECT_EQ(background->children().back()->tag(), DayTimeOfLocation::kTopLayerTag);
    // The night has no top layer, and so neither has its copy.
    at(22, 0);
    EXPECT_TRUE(place->getCurrentTimeBgWithoutClouds()->children().empty());
}

}  // namespace
