#pragma once
// Runs one scene at a time, changes scenes between frames, and drives a frame: timers, actions, drawing and
// the end-of-frame release.
#include <algorithm>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Renderer;

enum class Corner { BottomLeft, TopRight };

class Director {
public:
    static Director& shared();

    // The window in design points, and the scale from points to the framebuffer's pixels.
    Size winSize() const { return winSize_; }
    void setWinSize(Size points, Size pixels);
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    // The most pixels a point that the window may come to show, as its host tells: never under the present.
    void setDensestPixelsPerPoint(float scale) { densestPixelsPerPoint_ = scale; }
    float densestPixelsPerPoint() const { return std::max(pixelsPerPoint_, densestPixelsPerPoint_); }

    void runWithScene(Scene* scene);
    // Takes effect before the next frame; input is held back until a transition has ended.
    void replaceScene(Scene* scene);
    // The scene that draws now (during a transition, the transition's own scene).
    Scene* runningScene() const;
    bool inTransition() const;
    // Ends the program at the end of the frame; the host's loop sees it through ended().
    void end();
    bool ended() const { return ended_; }

    // A paused director still draws and takes input; timers and actions wait.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    // The host stops asking for frames while the animation is stopped (the game is in the background).
    void stopAnimation();
    void startAnimation();
    bool animating() const { return animating_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float animationInterval() const { return animationInterval_; }

    // One frame: tick(dt), then draw().
    void frame(float dt);
    // Draws the running scene as it stands into the framebuffer bound now.
    // With `unlessSame`, a frame that would draw the very picture that the framebuffer holds from the last one
    // draws nothing; returns whether it drew.
    bool draw(bool unlessSame = false);
    // A frame's work without drawing: a pending scene change, then dt seconds of timers and actions (capped,
    // so a stall is not replayed as a burst), then the end-of-frame release.
    void tick(float dt);
    Renderer& renderer();
    unsigned frames() const { return frames_; }
    // The game time of the last frame, after the cap; drawing that moves by itself (a coasting wheel) reads it.
    float deltaTime() const { return deltaTime_; }
    // The longest step of game time that one frame takes.
    static constexpr float kLongestFrame = 0.1f;

    // Ends the scene and drops every timer, action and input receiver (the end of a run, or of a test).
    void purge();

private:
    void changeScene();

    Size winSize_, pixels_;
    float pixelsPerPoint_ = 1, densestPixelsPerPoint_ = 0, animationInterval_ = 1 / 60.f, deltaTime_ = 0;
    bool paused_ = false, animating_ = true, ended_ = false, restarted_ = false;
    unsigned frames_ = 0;
    int releaseIn_ = 0;  // frames until the heap's freed pages go back, after a change of scene
    Ref<Scene> running_, next_;
};

// A tiled fade into `next` over `duration` seconds, sweeping from `from` to the opposite corner.
Scene* tiledFade(float duration, Scene* next, Corner from);

}  // namespace engine
