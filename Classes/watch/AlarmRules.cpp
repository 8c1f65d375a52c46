/*
 * Loads and saves the alarm clock's options in the key-value store, and decides from plain numbers
 * whether the alarm rings and which mask picture fits a place and its light. Loading turns a table
 * index or alarm time that is out of range into its default, so later code can index the tables
 * with a loaded value directly. Saving flushes after each option and writes the values as given,
 * without a range check.
 */
#include "watch/AlarmRules.h"

#include "engine/storage/Store.h"

namespace watch {
namespace {

// Both ends count as inside. A value outside gives the fallback, not the nearest end: a track of
// 9, with 0 to 6 allowed, reads as 0.
int within(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

void put(const char* key, int value) {
    engine::store::setInt(key, value);
    engine::store::flush();
}

}  // namespace

Options loadOptions() {
    using engine::store::getInt;
    Options o;
    o.color = within(getInt(keys::kColor, -1), -1, int(clockColors.size()) - 1, -1);
    o.track = within(getInt(keys::kTrack, 0), 0, int(Tracks.size()) - 1, 0);
    o.background = within(getInt(keys::kBackground, 0), 0, kPlaces - 1, 0);
    o.staticAni = getInt(keys::kStaticAni, 0);
    o.internTime = getInt(keys::kInternTime, 0);
    o.snooze = getInt(keys::kSnooze, 0);
    o.vibration = getInt(keys::kVibration, 0);
    o.repeat = getInt(keys::kRepeat, 0);
    const int apm = getInt(keys::kAPM, 0), hour = getInt(keys::kAlarmHour, -1), minute = getInt(keys::kAlarmMinute, -1);
    o.apm = within(apm, 0, 2, 0);
    // A bad apm voids the whole time, because the hour can't be read without it: a stored 3 with
    // 7:30 gives no alarm. With apm 1 or 2 the hour stops at 11, so adding 12 never passes 23.
    const bool valid = apm == o.apm && hour >= 0 && hour <= (o.apm == 0 ? 23 : 11) && minute >= 0 && minute <= 59;
    o.alarmHour = valid ? hour : -1;
    o.alarmMinute = valid ? minute : -1;
    if (!valid) o.apm = 0;
    return o;
}

void storeModeGroup(const Options& o, int watchSound, int watchMusic) {
    put(keys::kColor, o.color);
    put(keys::kTrack, o.track);
    put(keys::kBackground, o.background);
    put(keys::kStaticAni, o.staticAni);
    put(keys::kInternTime, o.internTime);
    engine::store::setInt(keys::kSound, watchSound);
    engine::store::setInt(keys::kMusic, watchMusic);
    engine::store::flush();
}

void storeAlarmGroup(const Options& o) {
    put(keys::kSnooze, o.snooze);
    put(keys::kVibration, o.vibration);
    put(keys::kRepeat, o.repeat);
    put(keys::kAPM, o.apm);
    put(keys::kAlarmHour, o.alarmHour);
    put(keys::kAlarmMinute, o.alarmMinute);
}

void storeRemovedAlarm() {
    // The hour goes first: once its -1 is stored, loadOptions reads no alarm whatever the later
    // keys hold.
    put(keys::kAlarmHour, -1);
    put(keys::kAlarmMinute, -1);
    put(keys::kAPM, 0);
    put(keys::kRepeat, 0);
}

bool ringsAt(const Options& o, int hourOfDay, int minute, int second) {
    // With apm 2, hour 7 and minute 30 this holds from 19:30:00 to 19:30:02, so the caller must
    // keep later ticks in that span from ringing again.
    return o.hasAlarm() && second <= 2 && hourOfDay == o.alarmHourOfDay() && minute == o.alarmMinute;
}

const char* maskFile(int place, int dayTime) {
    static constexpr const char* kFiles[kPlaces][3] = {
        {"top_bottom_mask/default/big/default_dawn.png", "top_bottom_mask/default/big/default_day.png",
         "top_bottom_mask/default/big/default_night.png"},
        {"top_bottom_mask/garden/big/garden_dawn.png", "top_bottom_mask/garden/big/garden_day.png",
         "top_bottom_mask/garden/big/garden_night.png"},
        {"top_bottom_mask/field/big/field_dawn.png", "top_bottom_mask/field/big/field_day.png",
         "top_bottom_mask/field/big/field_night.png"},
        {"top_bottom_mask/lake/big/lake_dawn.png", "top_bottom_mask/lake/big/lake_day.png",
         "top_bottom_mask/lake/big/lake_night.png"},
        {"top_bottom_mask/road/big/road_dawn.png", "top_bottom_mask/road/big/road_day.png",
         "top_bottom_mask/road/big/road_night.png"},
        {"top_bottom_mask/town/big/town_dawn.png", "top_bottom_mask/town/big/town_day.png",
         "top_bottom_mask/town/big/town_night.png"},
        {"top_bottom_mask/forest/big/forest_dawn.png", "top_bottom_mask/forest/big/forest_day.png",
         "top_bottom_mask/forest/big/forest_night.png"},
        {"top_bottom_mask/black/black.png", "top_bottom_mask/black/black.png", "top_bottom_mask/black/black.png"},
    };
    place = within(place, 0, kPlaces - 1, 0);
    // Light counts from 1 and columns from 0: place 2 in light 3 reads kFiles[2][2], the field at
    // night. A light outside 1 to 3 reads as day.
    return kFiles[place][within(dayTime, 1, 3, 2) - 1];
}

}  // namespace watch
