#pragma once
// The piano game's rules that need no screen: reading a melody file, the countdown's HP step and its alert,
// the points of a key and of a level, the rewards of a round and a level, and which key a length code sounds.
#include <string>
#include <vector>

namespace piano {

constexpr int kKeys = 7;
constexpr int kMaxNotes = 2000;

// One note of a melody: when it sounds (seconds from the melody's start), its key number 1 to 7, and its
// length code, 1 long, 2 short, 0 none.
struct Note {
    float time = 0;
    int tone = 0;
    int length = 0;
};

// "time-toneL" a line. A line without "-" or with a tone outside 1 to 7 adds no note, so a final line feed
// adds nothing; an unknown length keeps the one before (0 on the first line).
std::vector<Note> parseMelody(const std::string& text);
std::string fileName(int level);

// The round of r notes counts down from r + 5, one HP step a second.
inline int countdownFor(int roundLength) {
    return roundLength + 5;
}
// HP after one step, in single precision as the game keeps it; below 0 is 0.
float stepDown(float hp, int countdownStart);
// How a step of `step` percent shows on the HP bar: the seconds the bar takes to fall and the delay before the
// bar behind it follows, for a countdown tick (kind 1) and a wrong key (kind 2); any other kind falls at once.
struct HpDrop {
    float time, follow;
};
inline HpDrop hpDrop(int kind, float step) {
    if (kind == 1) return {step / 30, 0.5f};
    if (kind == 2) return {step / 150, 0.1f};
    return {0, 0};
}
// The HP bar turns red and blinks from this many seconds left on the countdown.
constexpr int kAlertFrom = 4;
// The points of a right key.
inline int keyPoints(int level) {
    return 10 * level;
}
// Coins and experience at the end of a round of a melody of N notes; the first levels pay a little more once
// the whole melody is played.
inline int roundReward(int level, int notes) {
    return notes > 0 ? ((level * level * 2) / notes) / 5 : 0;
}
constexpr int kEarlyLevelsUpTo = 4, kEarlyMelodyReward = 2;
// A level won scores its points, and the bonus of so many points for each second left on the countdown.
constexpr int kLevelPoints = 30, kBonusPerSecondLeft = 3;
// The short and long tones of key k (0 to 6): the tone file a length code plays, or empty for none.
std::string toneFile(int key, int length);

}  // namespace piano
