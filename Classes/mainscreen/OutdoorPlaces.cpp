/*
 * Assembles the outdoor backgrounds, each as three variants for dusk, day and night. A place loads
 * its sheets, fills the variants with clouds and their motions through the add helpers, hands them
 * to DayTimeOfLocation and only then unloads the sheets. The style's frame, timings and switches
 * steer the clouds and the minigame marks; the road and the forest have neither and take no style.
 * The field is the exception in unloading: when its clouds come later, their sheets stay loaded,
 * and fieldDuskClouds and fieldDayClouds make the full variants on demand.
 */
#include "mainscreen/OutdoorPlaces.h"

#include <functional>
#include <string>
#include <utility>

#include "app/Globals.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Parallax.h"
#include "mainscreen/CloudMotions.h"
#include "pet/AnimationHelper.h"

using namespace engine;

namespace outdoors {

namespace {

using Variant = DayTimeOfLocation::Variant;

// These tags must match the cases in placehooks::minigameScene, which turns a mark's tag into its
// game.
constexpr int kFieldMinigameTag = 7801;
constexpr int kLakeMinigameTag = 7802;

Sprite* picture(const std::string& frame) {
    return Sprite::create("#" + frame);
}

// The frame's sheet must be loaded by now, as the sprite is used at once without a null test.
Sprite* cloudPicture(const std::string& frame, Vec2 anchor, int z = 0) {
    Sprite* cloud = picture(frame);
    cloud->setAnchor(anchor);
    cloud->setZ(z);
    return cloud;
}

// Clouds and motions are two parallel lists: a motion belongs to the cloud at the same index.
// Adding through here keeps them in step.
void add(Variant& v, Node* cloud, Action* motion) {
    v.clouds.push_back(cloud);
    v.actions.push_back(motion);
}

// The mark blinks every half a second wherever its place puts it. `at` is given the button's size, since the
// field's mark stands against the right edge. Its frames are in the shared sheet that stays loaded.
void addMark(Variant& v, int tag, const std::function<Vec2(Size)>& at) {
    // `at` is called once, right here, and is not kept, so the callers' lambdas may hold the frame
    // by reference. The motion carries only the finished point.
    Sprite* button = DayTimeOfLocation::createMinigameButton(tag);
    add(v, button,
        repeatForever(sequence({place(at(button->contentSize())),
                                AnimationHelper::createAnimation("exclamation0", 30, 1 / 48.f), delay(0.5f)})));
}

void addLakeMark(Variant& v, const Frame& frame) {
    addMark(v, kLakeMinigameTag, [&frame](Size) { return frame.point(0.1f, frame.tall ? 0.444f : 0.464f); });
}

void addFieldMark(Variant& v, const Frame& frame) {
    // The x leaves one button's width free at the right: a button 100 wide in a frame 640 wide is
    // placed at 540.
    addMark(v, kFieldMinigameTag, [&frame](Size button) {
        return Vec2{frame.width - button.width, (frame.tall ? 0.475f : 0.495f) * frame.height};
    });
}

// A cloud crossing the sky at height `y` (a share of the frame's), the way the style sends its clouds round.
// `trailer`: with one cloud of each, a second follows this one a cloud's width behind.
void addDrift(Variant& v, const std::string& frame, float time, float y, int z, const Style& style,
              bool trailer = false) {
    // Clouds are anchored at their top left corner, so `at` is the height of the cloud's upper
    // edge; a `y` of 1 hangs it from the top of the frame.
    const float width = style.frame.width, at = y * style.frame.height;
    if (style.drift == Drift::StaggeredTwins) {
        // Every later crossing of the second enters from the same height as its first.
        for (int copy = 0; copy < 2; ++copy) {
            // Each copy needs a sprite and a motion of its own. The first loops straight away; the
            // second runs its delayed start once and then the same loop.
            Sprite* cloud = cloudPicture(frame, {0, 1}, z);
            const float w = cloud->contentSize().width;
            add(v, cloud,
                copy == 0
                    ? clouds::driftLoop(w, time, at, width)
                    : sequence({clouds::delayedDriftStart(w, time, at, width), clouds::driftLoop(w, time, at, width)}));
        }
        // Twins are finished here, so `trailer` has an effect only in the Crossing style.
        return;
    }
    Sprite* cloud = cloudPicture(frame, {0, 1}, z);
    const float w = cloud->contentSize().width;
    // The trailer's time grows with its distance to keep the speed equal. For w = 160, width = 640
    // and time = 40, this cloud covers 800 points at 20 a second; the trailer covers 960 in 40 *
    // 960 / 800 = 48 seconds, also 20 a second.
    add(v, cloud, clouds::crossingLoop(w, time, at, width));
    // The trailer starts a cloud's width further back and travels at the same speed.
    if (trailer)
        add(v, cloudPicture(frame, {0, 1}, z),
            clouds::crossingLoop(2 * w, time * (2 * w + width) / (w + width), at, width));
}

// A cloud that swells into view and back again, and its twin after it.
void addPuffs(Variant& v, const std::string& frame, Vec2 anchor, const clouds::Puff& puff, float rest, float twinDelay,
              Twin twin) {
    add(v, cloudPicture(frame, anchor), clouds::puffLoop(puff, rest));
    Action* late = nullptr;
    // Only LateFirst needs `rest`, because its later swells follow the first cloud's rhythm. A new
    // Twin value needs a case here, or a null motion would be stored beside the second cloud.
    switch (twin) {
    case Twin::LateFirst: late = clouds::delayedPuff(puff, twinDelay, rest, puff.at); break;
    case Twin::LateEach: late = repeatForever(clouds::latePuff(puff, twinDelay)); break;
    case Twin::LateOnce: late = clouds::latePuff(puff, twinDelay); break;
    }
    add(v, cloudPicture(frame, anchor), late);
}

// The field's background and top layer in each light, before any clouds.
Variant fieldPictures(DayTime time) {
    // The two empty lists between the pictures are the clouds and motions that `add` fills later.
    // The dawn pictures serve as dusk, and any light other than dusk and day gets the night sky.
    switch (time) {
    case kDayTimeDusk: return {"dawn sky background.png", {}, {}, "dawn sky foreground.png"};
    case kDayTimeDay: return {"field day bottom layer.png", {}, {}, "field day top layer.png"};
    default: return {"field night bg.png", {}, {}, "stars static image.png"};
    }
}

DayTimeOfLocation* build(Variant dusk, Variant day, Variant night) {
    return DayTimeOfLocation::create(std::move(dusk), std::move(day), std::move(night));
}

}  // namespace

DayTimeOfLocation* garden(const Style& style) {
    const Frame& f = style.frame;
    addSpriteSheets("mainscreen_garden_bg", 0, true);
    addSpriteSheets("mainscreen_garden_clouds", 0, false);

    Variant dusk{"garden_dawn_bottom_layer.png", {}, {}, "garden_top_layer.png"};
    // Fade 5, growth 10, rest 5: the twin's delay of 7.5 is half of growth and rest together, so
    // the two clouds take turns.
    addPuffs(dusk, "garden_dawn_clouds.png", {1, 0}, {f.point(0.8f, 0.7f), 0.25f, 5, 10, 1}, 5, 7.5f, Twin::LateFirst);

    Variant day{"garden_day_btm_layer.png", {}, {}, "garden_day_top_layer.png"};
    for (int group = 0; group < 2; ++group) {
        Parallax* bank = clouds::gardenCloudBank();
        const float width = bank->contentSize().width;
        // Both fades together last as long as the move, 10 + 10 = 20 seconds, so the bank is
        // invisible again when it stops. The loops below also begin with an instant fade out,
        // which hides the jump back to the start.
        Action* crossing = spawn({moveBy(20, {1.5f * width, 0}), sequence({fadeIn(10), fadeOut(10)})});
        // The first bank's round takes 20 + 5 = 25 seconds, the second's 10 + 20 = 30. The second
        // therefore starts 10 seconds behind, and the gap changes from round to round.
        const Vec2 start = f.point(0, 0.5f);
        add(day, bank,
            group == 0 ? repeatForever(sequence({fadeOut(0), place(start), crossing, delay(5)}))
                       : repeatForever(sequence({fadeOut(0), place(start), delay(10), crossing})));
    }

    Variant night{"garden_night_bottom_layer.png", {}, {}, "garden_night_top_layer.png"};
    auto* group = Parallax::create();
    Sprite* mirrored = picture("garden_night_cloud1.png");
    mirrored->setFlipX(true);
    // The two pictures are centred at 0.5 and 1.5 of a picture's width, so they meet at `wn` and
    // fill the group's 2 * wn. Mirroring one makes the edges at the seam match.
    const float wn = mirrored->contentSize().width, y = 0.225f * f.height;
    group->setContentSize({2 * wn, Director::shared().winSize().height});
    group->add(mirrored, 1, {1, 1}, {1.5f * wn, y});
    group->add(picture("garden_night_cloud1.png"), 1, {1, 1}, {0.5f * wn, y});
    // The group starts its own width left of the frame and ends at gardenNightTravel: with a width
    // of 800 and a travel of 640 it goes 1440 points, from -800 to 640.
    const float width = group->contentSize().width;
    add(night, group,
        repeatForever(sequence({place({-width, 0.5f * f.height}), moveBy(25, {width + style.gardenNightTravel, 0})})));

    auto* place = build(std::move(dusk), std::move(day), std::move(night));
    // The sheets go only after build, since the variants name their background and top layer by
    // frame until then. The arguments repeat those of the loading.
    removeSpriteSheets("mainscreen_garden_bg", 0, true);
    removeSpriteSheets("mainscreen_garden_clouds", 0, false);
    return place;
}

Variant fieldDuskClouds(const Style& style) {
    Variant dusk = fieldPictures(kDayTimeDusk);
    // One frame stands for the whole sheet: if it is missing, both clouds are left out and the
    // variant still has its pictures and, where wanted, its mark.
    if (sheets::frame("field dawn cloud2.png")) {
        const Style::FieldDusk& t = style.fieldDusk;
        const clouds::Puff puff{style.frame.point(0.5f, 0.7f), 0.1f, t.fade, t.grow, 0.8f};
        // Both clouds share one point and one timing. The first is anchored at its lower right
        // corner and the second at its lower left, so they swell away from each other to the two
        // sides.
        addPuffs(dusk, "field dawn cloud2.png", {1, 0}, puff, t.rest, t.twinDelay, t.twin);
        addPuffs(dusk, "field dawn cloud1.png", {0, 0}, puff, t.rest, t.twinDelay, t.twin);
    }
    if (style.minigameMarks) addFieldMark(dusk, style.frame);
    return dusk;
}

Variant fieldDayClouds(const Style& style) {
    Variant day = fieldPictures(kDayTimeDay);
    if (sheets::frame("field_day_cloud1.png")) {
        // All three wheels turn about this one centre, low in the frame; they differ in picture
        // and in turning time, wheel 1 taking fieldDayTurns[0] and so on.
        const Vec2 centre = style.frame.point(0.5f, style.frame.tall ? 0.35f : 0.3f);
        for (int i = 0; i < 3; ++i) {
            Sprite* wheel = picture("field_day_cloud" + std::to_string(i + 1) + ".png");
            wheel->setPosition(centre);
            add(day, wheel, clouds::spinLoop(style.fieldDayTurns[std::size_t(i)]));
        }
    }
    if (style.minigameMarks) addFieldMark(day, style.frame);
    return day;
}

DayTimeOfLocation* field(const Style& style) {
    addSpriteSheets("mainscreen_field_bg", 0, true);
    addSpriteSheets(kFieldCloudSheet, kFieldDuskCloudSheet, false);
    addSpriteSheets(kFieldCloudSheet, kFieldDayCloudSheet, false);
    addSpriteSheets("mainscreen_stars_bg", 0, false);

    // With later clouds, dusk and day start as bare pictures, without their marks too; those come
    // with the full variants. Night is always complete here.
    Variant dusk = style.fieldCloudsLater ? fieldPictures(kDayTimeDusk) : fieldDuskClouds(style);
    Variant day = style.fieldCloudsLater ? fieldPictures(kDayTimeDay) : fieldDayClouds(style);
    Variant night = fieldPictures(kDayTimeNight);
    struct Star {
        float x, y;  // in the points of the tall design
        const char* prefix;
    };
    constexpr Star stars[] = {
        {590, 876, "star10"}, {549, 915, "star20"}, {491, 910, "star30"}, {367, 989, "star40"},
        {206, 937, "star50"}, {119, 889, "star60"}, {44, 884, "star70"},
    };
    // Stars and waits are paired by index, so a star added or moved in the table needs the same
    // change in fieldStarWaits.
    static_assert(std::size(stars) == std::tuple_size_v<decltype(Style::fieldStarWaits)>);
    // Table points become shares of the 640 by 1136 design and are then spread over the frame. The
    // first star, at 590, 876, is at about 0.922 and 0.771, which in a frame of 768 by 1024 gives
    // 708 and about 790.
    for (std::size_t i = 0; i < std::size(stars); ++i)
        add(night, picture(AnimationHelper::frameName(stars[i].prefix, 1)),
            clouds::twinkleLoop(style.frame.point(stars[i].x / 640, stars[i].y / 1136), style.fieldStarWaits[i],
                                stars[i].prefix, 10, 1 / 12.f));
    if (style.minigameMarks) addFieldMark(night, style.frame);

    auto* place = build(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_field_bg", 0, true);
    if (style.fieldCloudsLater) {
        // The cloud sheets stay loaded for the first dusk and day.
        place->setIsField();
    } else {
        removeSpriteSheets(kFieldCloudSheet, kFieldDuskCloudSheet, false);
        removeSpriteSheets(kFieldCloudSheet, kFieldDayCloudSheet, false);
    }
    removeSpriteSheets("mainscreen_stars_bg", 0, false);
    return place;
}

DayTimeOfLocation* lake(const Style& style) {
    addSpriteSheets("mainscreen_lake_bg", 0, true);
    addSpriteSheets("mainscreen_lake_clouds", 0, false);

    Variant dusk{"lake dawn bottom layer.png", {}, {}, "lake dawn front layer.png"};
    // The back cloud takes 56 seconds for its crossing and the front one 40, with the higher z, so
    // the nearer cloud also passes faster.
    addDrift(dusk, "lake dawn cloud back1.png", 56, style.frame.tall ? 0.8f : style.lakeBackCloudY, 0, style);
    addDrift(dusk, "lake dawn cloud front.png", 40, 0.9f, 1, style);
    Variant day{"lake day bottom layer.png", {}, {}, "lake day top layer.png"};
    addDrift(day, "lake day cloud.png", 35, 0.9f, 0, style);
    Variant night{"lake night bottom layer.png", {}, {}, "lake night top layer.png"};
    addDrift(night, "lake night cloud.png", 30, 1.0f, 0, style);
    // Each light has a mark of its own, so that the one on screen is always a child of the shown background.
    if (style.minigameMarks)
        for (Variant* v : {&dusk, &day, &night}) addLakeMark(*v, style.frame);

    auto* place = build(std::move(dusk), std::move(day), std::move(night));
    removeSpriteSheets("mainscreen_lake_bg", 0, true);
    removeSpriteSheets("mainscreen_lake_clouds", 0, false);
    return place;
}

// One picture for each light, with no clouds or top layer, so a single sheet is enough.
DayTimeOfLocation* road() {
    addSpriteSheets("mainscreen_suburban_bg", 0, true);
    auto* place = build({"road dawn.png"}, {"road day.png"}, {"road night.png"});
    removeSpriteSheets("mainscreen_suburban_bg", 0, true);
    return place;
}

DayTimeOfLocation* town(const Style& style) {
    const Frame& f = style.frame;
    addSpriteSheets("mainscreen_town_bg", 0, true);
    addSpriteSheets("mainscreen_town_clouds", 0, false);

    Variant dusk{"town dawn btm layer.png", {}, {}, "town dawn top layer.png"};
    addDrift(dusk, "cloud.png", 40, 0.9f, 0, style, true);
    Variant day{"town btm layer.png", {}, {}, "town day top layer.png"};
    // The day's clouds overlap: this one reaches left from 0.68 of the width, the next one right
    // from 0.61. In a frame 640 wide they share about 45 points.
    addPuffs(day, "cloud2.png", {1, 0}, {f.point(0.68f, f.tall ? 0.7f : 0.75f), 0.25f, 5, 10, 1}, 5, 7.5f,
             style.townDayTwin);
    addPuffs(day, "cloud1.png", {0, 0}, {f.point(0.61f, f.tall ? 0.67f : 0.72f), 0.25f, 5, 10, 1}, 5, 7.5f,
             style.townDayTwin);

    // The night is a single picture without clouds.
    auto* place = build(std::move(dusk), std::move(day), {"town night.png"});
    removeSpriteSheets("mainscreen_town_bg", 0, true);
    removeSpriteSheets("mainscreen_town_clouds", 0, false);
    return place;
}

DayTimeOfLocation* forest() {
    addSpriteSheets("mainscreen_forest_bg", 0, true);
    auto* place = build({"forest dawn.png"}, {"forest day.png"}, {"forest night.png"});
    removeSpriteSheets("mainscreen_forest_bg", 0, true);
    return place;
}

}  // namespace outdoors
