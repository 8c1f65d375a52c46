// Every outdoor place built from its baked pictures on a GL context, at each light: nothing it asks for is
// missing, its marks and clouds stand where the player will look for them, and the field fetches its clouds once.
// With ZUMIRA_PLACE_SHOTS set to a folder, each place is also drawn there at several screen sizes for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "mainscreen/Places.h"
#include "watch/ZumiWatchGameScene.h"

namespace {

double localClock(int hour) {
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 5, t.tm_mday = 1, t.tm_hour = hour, t.tm_isdst = -1;
    return double(std::mktime(&t));
}

struct Hour {
    int hour;
    const char* name;
};
constexpr Hour kHours[] = {{6, "dusk"}, {12, "day"}, {22, "night"}};
constexpr const char* kPlaceNames[] = {"home", "garden", "field", "lake", "road", "town", "forest"};

std::vector<std::string>& missing() {
    static std::vector<std::string> names;
    return names;
}

class PlacesArt : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        engine::files::setAssetRoot(root);
        engine::files::setSearchPaths({"graph/hd"});
        if (!engine::files::exists(engine::files::fullPath("mainscreen_garden_bg-iphone5.plist")))
            GTEST_SKIP() << "the places are not baked";
        missing().clear();
        engine::files::setMissingAssetHandler([](const std::string& name) { missing().push_back(name); });
        window({640, 1136});
        // The marks' frames come from the sheet that the home screen keeps loaded.
        addSpriteSheets("main", 0, false);
    }
    void TearDown() override {
        scene = nullptr;
        place = nullptr;
        engine::Director::shared().purge();
        engine::Object::drainReleasePool();
        engine::sheets::clear();
        engine::textures::purgeUnused();
        engine::files::setMissingAssetHandler(nullptr);
        engine::files::setAssetRoot("");
    }

    static engine::OffscreenGL& gl(engine::Size size) {
        static engine::OffscreenGL context;
        if (!context.ready())
            context.init(int(size.width), int(size.height));
        else if (context.width() != int(size.width) || context.height() != int(size.height))
            context.resize(int(size.width), int(size.height));
        return context;
    }
    void window(engine::Size size) {
        size_ = size;
        ASSERT_TRUE(gl(size).ready()) << "no GL ES 2.0 context";
        gl(size).bind();
        engine::Director::shared().setWinSize(size, size);
        InitGlobal(size);
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        engine::Director::shared().tick(0);
    }
    // The place as the home screen puts it up: stretched to the window, its clouds going.
    void show(int index, int hour) {
        engine::clock::simulate(localClock(hour));
        place = places()[index].build();
        engine::Sprite* background = place->getCurrentTimeBg();
        background->setScale(SCALE_X, SCALE_Y);
        scene->addChild(background, 100);
        place->startAnimationWithDayTime(place->getCurrentDayTime());
    }
    void play(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) engine::Director::shared().tick(1 / 60.f);
    }
    void shot(const std::string& path) {
        gl(size_).bind();
        engine::Director::shared().frame(0);
        engine::Image image;
        image.width = gl(size_).width();
        image.height = gl(size_).height();
        image.pixels = gl(size_).pixels();
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
        ASSERT_TRUE(engine::files::writeAtomic(path, engine::images::encodePng(image)));
    }
    engine::Node* markOf(DayTime time, int tag) {
        for (engine::Node* child : place->background(time)->children())
            if (child->tag() == tag || (!child->children().empty() && child->childByTag(tag))) return child;
        return nullptr;
    }

    engine::Size size_;
    engine::Ref<engine::Scene> scene;
    engine::Ref<DayTimeOfLocation> place;
};

TEST_F(PlacesArt, EveryPlaceFindsAllItsPicturesInEachLight) {
    for (int index = kPlaceGarden; index < kPlaceCount; ++index)
        for (const Hour& hour : kHours) {
            show(index, hour.hour);
            play(2);
            engine::Sprite* background = place->getPrevTimeBg();
            EXPECT_EQ(background->contentSize().width, 640) << kPlaceNames[index];
            EXPECT_EQ(background->contentSize().height, 1136) << kPlaceNames[index];
            EXPECT_TRUE(missing().empty()) << kPlaceNames[index] << " at " << hour.name << ": " << missing().front();
            missing().clear();
            scene->removeAllChildren();
        }
}

TEST_F(PlacesArt, TheLakeMarkBlinksAtTheJettyInEveryLight) {
    for (const Hour& hour : kHours) {
        show(kPlaceLake, hour.hour);
        const DayTime time = place->getCurrentDayTime();
        play(0.1f);
        engine::Node* mark = markOf(time, 7802);
        ASSERT_NE(mark, nullptr) << hour.name;
        scene->removeAllChildren();
        EXPECT_FLOAT_EQ(mark->position().x, 64);
        EXPECT_NEAR(mark->position().y, 504.384, 0.01);
    }
}

TEST_F(PlacesArt, TheFieldFetchesItsDayAndDuskCloudsOnceWithTheirMarks) {
    show(kPlaceField, 22);
    EXPECT_TRUE(place->clouds(kDayTimeDay).empty());
    EXPECT_TRUE(place->clouds(kDayTimeDusk).empty());
    EXPECT_EQ(place->clouds(kDayTimeNight).size(), 8u);  // seven stars and the mark
    place->startAnimationWithDayTime(kDayTimeDay);
    ASSERT_EQ(place->clouds(kDayTimeDay).size(), 4u);
    const engine::Node* first = place->clouds(kDayTimeDay)[0];
    place->startAnimationWithDayTime(kDayTimeDay);
    EXPECT_EQ(place->clouds(kDayTimeDay).size(), 4u);
    EXPECT_EQ(place->clouds(kDayTimeDay)[0], first);
    place->startAnimationWithDayTime(kDayTimeDusk);
    EXPECT_EQ(place->clouds(kDayTimeDusk).size(), 5u);
    EXPECT_EQ(place->clouds(kDayTimeDusk).back()->tag(), 7801);
    EXPECT_TRUE(missing().empty());
    // The wheels turn under the ground of the top layer; only the mark stands on it.
    for (int i = 0; i < 3; ++i) EXPECT_LT(place->clouds(kDayTimeDay)[i]->z(), DayTimeOfLocation::kTopLayerZ);
    EXPECT_GT(place->clouds(kDayTimeDay)[3]->z(), DayTimeOfLocation::kTopLayerZ);
}

// The alarm clock builds the same places in its own frame and fetches the field's clouds at once, so it lets go
// of every sheet it loaded; the home keeps the field's cloud sheets for their first dusk and day.
TEST_F(PlacesArt, TheAlarmClockBuildsEveryPlaceWholeAndLetsGoOfItsSheets) {
    for (int index = 0; index < kPlaceCount; ++index)
        for (const Hour& hour : kHours) {
            engine::clock::simulate(localClock(hour.hour));
            const auto built = CZumiWatchGameScene::getWatchBackgrounds(index);
            ASSERT_EQ(built.size(), 1u) << index;
            place = built[0];
            place->startAnimationWithDayTime(place->getCurrentDayTime());
            EXPECT_TRUE(missing().empty()) << index << " at " << hour.name << ": " << missing().front();
            missing().clear();
        }
    EXPECT_EQ(place->getPrevTimeBg()->contentSize().width, 640);
    const std::size_t fieldClouds[] = {4, 3, 7};  // dusk, day and night, and no mark to start a game
    engine::clock::simulate(localClock(12));
    place = CZumiWatchGameScene::getWatchBackgrounds(kPlaceField)[0];
    for (DayTime time : {kDayTimeDusk, kDayTimeDay, kDayTimeNight})
        EXPECT_EQ(place->clouds(time).size(), fieldClouds[time - kDayTimeDusk]);
    // The dusk's two clouds swell away from one point, the first to the left of it and the second to the right.
    const auto& dusk = place->clouds(kDayTimeDusk);
    ASSERT_EQ(dusk.size(), 4u);
    for (int i : {0, 1}) EXPECT_EQ(dusk[i]->anchor(), (engine::Vec2{1, 0})) << i;
    for (int i : {2, 3}) EXPECT_EQ(dusk[i]->anchor(), (engine::Vec2{0, 0})) << i;
    for (const char* frame : {"field dawn cloud2.png", "field_day_cloud1.png", "star10001.png", "cloud.png"})
        EXPECT_EQ(engine::sheets::frame(frame), nullptr) << frame;

    place = places()[kPlaceField].build();
    EXPECT_NE(engine::sheets::frame("field dawn cloud2.png"), nullptr);
    EXPECT_NE(engine::sheets::frame("field_day_cloud1.png"), nullptr);
}

TEST_F(PlacesArt, ShotsForReview) {
    const char* folder = std::getenv("ZUMIRA_PLACE_SHOTS");
    if (!folder) GTEST_SKIP() << "set ZUMIRA_PLACE_SHOTS to a folder to draw the places";
    std::filesystem::create_directories(folder);
    const engine::Size sizes[] = {{640, 1136}, {640, 960}, {768, 1024}, {1080, 1920}};
    for (engine::Size size : sizes)
        for (int index = kPlaceGarden; index < kPlaceCount; ++index)
            for (const Hour& hour : kHours) {
                if (size.width != 640 || size.height != 1136)
                    if (hour.hour != 12) continue;
                window(size);
                show(index, hour.hour);
                play(6);
                shot(std::string(folder) + "/" + kPlaceNames[index] + "-" + hour.name + "-" +
                     std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)) + ".png");
                scene = nullptr;
                place = nullptr;
                engine::Director::shared().purge();
                engine::Object::drainReleasePool();
            }
}

}  // namespace
