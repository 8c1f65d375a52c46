#pragma once
// The alarm clock's rules that need no screen: its stored options, the alarm's hour of the day, when it rings,
// the seven alarm sounds and their snooze rounds, the clock's tints and how the clock shows an hour.
#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace watch {

// The options as stored, every one an integer. The first five are the mode panel's, the next six the alarm
// panel's.
struct Options {
    int color = -1;      // 0 to 10 into clockColors; -1 leaves the clock in its pictures' colours
    int track = 0;       // 0 to 6 into Tracks
    int background = 0;  // the place behind the clock, 0 to 7 (7 is black)
    int staticAni = 0;   // above 0: a still, dressed cat
    int internTime = 0;  // above 0: the 24-hour display
    int snooze = 0, vibration = 0, repeat = 0;
    int apm = 0;                           // how alarmHour reads: 0 an hour of the day, 1 before noon, 2 after noon
    int alarmHour = -1, alarmMinute = -1;  // -1: no alarm

    bool hasAlarm() const { return alarmHour >= 0 && alarmMinute >= 0; }
    // The alarm's hour of the day, 0 to 23.
    int alarmHourOfDay() const { return apm == 2 ? alarmHour + 12 : alarmHour; }
    bool operator==(const Options&) const = default;
};

namespace keys {
inline constexpr const char* kColor = "Color";
inline constexpr const char* kTrack = "Track";
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kStaticAni = "StaticAni";
inline constexpr const char* kInternTime = "InternTime";
inline constexpr const char* kSnooze = "Snooze";
inline constexpr const char* kVibration = "Vibration";
inline constexpr const char* kRepeat = "Repeat";
inline constexpr const char* kAPM = "APM";
inline constexpr const char* kAlarmHour = "AlarmHour";
inline constexpr const char* kAlarmMinute = "AlarmMinute";
inline constexpr const char* kSound = "WatchSOUND";
inline constexpr const char* kMusic = "WatchMUSIC";
}  // namespace keys

// Reads the options from the key-value store. A value that no panel could have written (a tint, track or place
// past the tables, an hour or minute that is not one of the clock's) reads as its default, so a damaged store
// neither crashes the clock nor rings at a time that it cannot show.
Options loadOptions();
// Writes one group, flushing after each key as the store's other savers do: 1 the mode group, 2 the alarm group.
void storeModeGroup(const Options& options, int watchSound, int watchMusic);
void storeAlarmGroup(const Options& options);
// The alarm cleared: no time, no repeat, and the other alarm values kept.
void storeRemovedAlarm();

struct Track {
    const char* file;
    float seconds;  // the sound's length
};
inline constexpr std::array<Track, 7> Tracks{{
    {"BirdAlarm.mp3", 2},
    {"CatAlarm2.mp3", 3},
    {"ElectronicAlarm.mp3", 4},
    {"MechanicalAlarmLQ.mp3", 4},
    {"XylophoneAlarm.mp3", 7},
    {"RoosterAlarm.mp3", 3},
    {"ThunderAlarm.mp3", 3},
}};
inline constexpr const char* kButtonSound = "ButtonPress.mp3";
inline constexpr const char* kWheelSound = "DialWheel.mp3";

// One ringing: the sound and a second's rest.
constexpr float ringPeriod(int track) {
    return Tracks[std::size_t(track)].seconds + 1;
}
// How many rings a snooze lets pass: two minutes' worth.
constexpr int snoozeRounds(int track) {
    return int(120 / ringPeriod(track));
}

// Whether the alarm rings on a tick that shows this time: in the first three seconds of its minute, at the hour
// of the day that it names, whichever display the clock uses.
bool ringsAt(const Options& options, int hourOfDay, int minute, int second);

inline constexpr std::array<engine::Color, 11> clockColors{{
    {150, 138, 145, 255},
    {46, 174, 159, 255},
    {123, 157, 242, 255},
    {221, 204, 98, 255},
    {245, 127, 178, 255},
    {200, 121, 232, 255},
    {255, 113, 74, 255},
    {218, 218, 218, 255},
    {255, 0, 0, 255},
    {255, 255, 255, 255},
    {0, 0, 0, 255},
}};
// The unlit lamps' shade of a tint: each channel 30 darker, and a black one lifted to 30.
constexpr engine::Color lampShade(engine::Color c) {
    auto shade = [](std::uint8_t v) { return std::uint8_t(v == 0 ? 30 : v - 30); };
    return {shade(c.r), shade(c.g), shade(c.b), c.a};
}

struct ShownHour {
    int hour;  // as drawn
    bool am, pm;
};
// The 12-hour display runs 0 to 11, so midnight and noon read 00 with their lamp; the 24-hour one shows neither.
constexpr ShownHour shownHour(int hourOfDay, bool twentyFour) {
    if (twentyFour) return {hourOfDay, false, false};
    return {hourOfDay % 12, hourOfDay <= 11, hourOfDay > 11};
}

inline constexpr int kPlaces = 8;
inline constexpr int kBlack = 7;
// The mask picture for a place in a light (1 dusk, 2 day, 3 night).
const char* maskFile(int place, int dayTime);

}  // namespace watch
