#pragma once
// Every run of numbered frames that the cat's states and reactions play, so that the sheets can be checked
// against what the game asks of them.
#include <vector>

struct FrameRun {
    const char* prefix;
    unsigned count;
};

namespace catframes {
// Idle animations and overlays of the states.
constexpr FrameRun kBlinkBreathing{"blink breathing0", 106};
constexpr FrameRun kFrontTurn{"front 340", 18};
constexpr FrameRun kFrontBlink{"34 blink10", 35};
constexpr FrameRun kFrontIdle{"34 idle1a0", 75};
constexpr FrameRun kFrontBack{"34 front0", 19};
constexpr FrameRun kScratch{"scratch20", 78};
constexpr FrameRun kLick{"lick0", 75};
constexpr FrameRun kStink{"stink0", 13};
constexpr FrameRun kFly1{"fly10", 62};
constexpr FrameRun kFly2{"fly20", 51};
constexpr FrameRun kEager{"eager0", 7};
constexpr FrameRun kEagerBlink{"eager blink0", 15};
constexpr FrameRun kHungryMeow{"new hungry10", 81};
constexpr FrameRun kStarving{"hungry20", 80};
constexpr FrameRun kSick1{"sick1 ing0", 9};
constexpr FrameRun kSick2{"sick2 ing0", 35};
constexpr FrameRun kThermometer{"thermometer10", 13};
constexpr FrameRun kSleeping{"sleeping0", 55};
constexpr FrameRun kSleepy{"sleepy2a0", 66};
// The cat's reactions.
constexpr FrameRun kMeow{"meow0", 30};
constexpr FrameRun kFrontMeow{"34 meow10", 44};
constexpr FrameRun kSickMeow1{"meow sick10", 22};
constexpr FrameRun kSickMeow2{"meow sick20", 24};
constexpr FrameRun kEating{"new eating0", 82};
constexpr FrameRun kSick1ToNormal{"sick1 to normal0", 5};
constexpr FrameRun kSick2ToNormal{"sick2 to normal0", 5};
constexpr FrameRun kWakeUp{"sleeping to normal0", 24};
constexpr FrameRun kFallAsleep{"sleep2 to sleeping0", 23};
constexpr FrameRun kSleepyToNormal{"sleepy2 to norm0", 4};
constexpr FrameRun kToHungry{"normal to hungry0", 7};

// The still pictures under "default_frames/", and the first frames that the overlay sprites start on.
constexpr const char* kStillPictures[] = {"meow0001.png",     "eager0001.png", "sick1 ing0001.png", "sleeping0001.png",
                                          "sleepy2a0001.png", "dirt1.png",     "hand.png"};

std::vector<FrameRun> all();
}  // namespace catframes
