#pragma once
// Where the places reach parts built beside them: the minigames that the blinking marks open, and the
// achievements for going out and coming home. A game not yet in the build stands in here; when it lands, only
// this file's source changes.
namespace engine {
class Scene;
}

namespace placehooks {

// The scene that a mark opens: 7801 whack-a-mouse (the field), 7802 fish catching (the lake), 7803 the alarm
// clock. Null while that game is not in the build, and for any other tag.
engine::Scene* minigameScene(int tag);
// The achievement reached by a trip out or home, or -1.
int submitGoOutsideAchievement();
int submitGoHomeAchievement();

}  // namespace placehooks
