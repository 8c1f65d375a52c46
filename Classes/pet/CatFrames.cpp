/*
 * Gathers the frame runs declared in the header into one list that can be walked.
 */
#include "pet/CatFrames.h"

namespace catframes {

std::vector<FrameRun> all() {
    // The list is kept by hand: a run missing here is not in the result.
    return {kBlinkBreathing, kFrontTurn,     kFrontBlink, kFrontIdle,  kFrontBack,      kScratch,   kLick,      kStink,
            kFly1,           kFly2,          kEager,      kEagerBlink, kHungryMeow,     kStarving,  kSick1,     kSick2,
            kThermometer,    kSleeping,      kSleepy,     kMeow,       kFrontMeow,      kSickMeow1, kSickMeow2, kEating,
            kSick1ToNormal,  kSick2ToNormal, kWakeUp,     kFallAsleep, kSleepyToNormal, kToHungry};
}

}  // namespace catframes
