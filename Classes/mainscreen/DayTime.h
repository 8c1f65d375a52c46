#pragma once
// The three lights of the outdoor places, chosen from the local hour, and how much the kitten darkens in them.

enum DayTime {
    kDayTimeDusk = 1,   // 5 to 7 and 18 to 20
    kDayTimeDay = 2,    // 8 to 17
    kDayTimeNight = 3,  // 21 to 23 and 0 to 4
};

// Any hour outside 0 to 23 is read as the hour of the day it falls on.
constexpr DayTime dayTimeForHour(int hour) {
    hour = ((hour % 24) + 24) % 24;
    if (hour >= 8 && hour <= 17) return kDayTimeDay;
    if (hour >= 21 || hour <= 4) return kDayTimeNight;
    return kDayTimeDusk;
}

// Offsets added to the kitten's brightness: a darker coat, and eyes that catch the light.
constexpr int furBrightnessFor(DayTime time) {
    return time == kDayTimeNight ? -30 : time == kDayTimeDusk ? -10 : 0;
}
constexpr int eyesBrightnessFor(DayTime time) {
    return time == kDayTimeNight ? 20 : time == kDayTimeDusk ? 10 : 0;
}
