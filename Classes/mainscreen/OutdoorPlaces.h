#pragma once
// The six outdoor places, built once for the home screen and for the alarm clock: the same sheets, pictures,
// clouds and stars, in the frame and with the timings that each screen gives in its `Style`.
#include <array>

#include "engine/core/Geometry.h"
#include "mainscreen/DayTimeOfLocation.h"

namespace outdoors {

// The points the clouds stand in: the background's own, before the screen stretches it over the window.
struct Frame {
    float width, height;
    bool tall;  // the screen's own shape test, which some places' cloud heights follow
    engine::Vec2 point(float fx, float fy) const { return {fx * width, fy * height}; }
};

// How the clouds that cross the sky go round.
enum class Drift {
    // Two of each cloud, the second entering when the first is partway over; each waits out the rest of its
    // own width before it enters again.
    StaggeredTwins,
    // One of each, straight round again; where a place has two alike, the second trails a cloud's width behind.
    Crossing,
};

// How the second of two swelling clouds follows the first.
enum class Twin {
    LateFirst,  // its first swell comes late, the later ones after the first cloud's rest
    LateEach,   // every swell of it waits before it comes
    LateOnce,   // it swells once, late, and stays faded out
};

// Everything in which one screen's places differ from the other's.
struct Style {
    Frame frame;
    Drift drift;
    bool minigameMarks;       // the blinking marks at the lake and the field that start a minigame
    bool fieldCloudsLater;    // the field fetches its dusk and day clouds when they first show
    float gardenNightTravel;  // how far the garden's night clouds cross besides their own width
    struct FieldDusk {        // the dusk clouds' swell: each fade and the growth take their time, then a rest
        float fade, grow, rest, twinDelay;
        Twin twin;
    } fieldDusk;
    std::array<float, 3> fieldDayTurns;   // one turn of each cloud wheel
    std::array<float, 7> fieldStarWaits;  // between two twinkles of each star
    float lakeBackCloudY;                 // the far dusk cloud's height on screens that are not tall
    Twin townDayTwin;
};

// Each builds the whole place anew, from sheets it loads and unloads again; a field that fetches its clouds later
// keeps their sheets loaded for them.
DayTimeOfLocation* garden(const Style& style);
DayTimeOfLocation* field(const Style& style);
DayTimeOfLocation* lake(const Style& style);
DayTimeOfLocation* road();
DayTimeOfLocation* town(const Style& style);
DayTimeOfLocation* forest();

// The clouds of the field's dusk and day, for a field that fetches them when they first show. Each light's
// pictures are in its own cloud sheet, which must be loaded; without them only the mark is left.
inline constexpr const char* kFieldCloudSheet = "mainscreen_field_clouds";
inline constexpr int kFieldDuskCloudSheet = 1, kFieldDayCloudSheet = 2;
DayTimeOfLocation::Variant fieldDuskClouds(const Style& style);
DayTimeOfLocation::Variant fieldDayClouds(const Style& style);

}  // namespace outdoors
