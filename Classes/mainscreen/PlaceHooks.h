#pragma once
// Where the places reach parts built beside them: the minigames that the blinking marks open, and the
// achievements for going out and coming home. Only this file's source knows the games.
namespace engine {
class Scene;
}

namespace placehooks {

// The scene of a game, by its tag: the marks open 7801 whack-a-mouse (the field), 7802 fish catching (the
// lake) and 7803 the alarm clock; the game chooser opens those and 7804 hero, 7806 piano, 7807 climbing,
// 7808 falling and 7809 the word game. Null for any other tag.
engine::Scene* minigameScene(int tag);
// The achievement reached by a trip out or home, or -1.
int submitGoOutsideAchievement();
int submitGoHomeAchievement();

}  // namespace placehooks
