#include "mainscreen/PlaceHooks.h"

namespace placehooks {

engine::Scene* minigameScene(int /*tag*/) {
    return nullptr;
}

int submitGoOutsideAchievement() {
    return -1;
}

int submitGoHomeAchievement() {
    return -1;
}

}  // namespace placehooks
