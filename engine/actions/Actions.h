#pragma once
// Actions: timed changes of a node, composed as they read ("sequence(moveTo(0.3f, p), delay(2), call(f))").
// Every factory returns an autoreleased action; run it with Node::run. An action can be copied with clone()
// and run again. A duration of zero or less ends at once; an endless repeat of one never spins.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;
class SpriteFrame;

class Action : public Object {
public:
    virtual Action* clone() const = 0;
    // The same motion backwards, where that has a meaning; else a copy.
    virtual Action* reverse() const { return clone(); }
    virtual void start(Node* target);
    virtual void stop();
    // Its target is being destroyed: lets go of it here and in every part without touching it, so that a
    // later stop() or run finds nothing dangling.
    virtual void abandon();
    // Advances by dt seconds of the action's own time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Whether it runs until stopped: an endless repeat, or a sequence that ends in one.
    virtual bool isEndless() const { return false; }
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    friend class Scheduler;
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration, driven by update(t) with t from 0 to 1.
class Interval : public Action {
public:
    float duration() const { return duration_; }
    // Time since the first step; the first step itself counts as 0, as it comes a frame after the run.
    float elapsed() const { return static_cast<float>(elapsed_); }
    void step(float dt) override;
    bool isDone() const override;
    void start(Node* target) override;
    virtual void update(float t) = 0;

protected:
    explicit Interval(float duration);
    float duration_;
    double elapsed_ = 0;  // summed in double, so that sixty sixtieths of a second make a whole one
    bool firstStep_ = true;
};

// A frame animation: frames shown one after another, delay seconds each.
class Animation : public Object {
public:
    static Animation* create(std::vector<SpriteFrame*> frames, float delay);
    ~Animation() override;
    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    float delay() const { return delay_; }
    // Whether the sprite gets back the frame it showed before, when the animation ends.
    void setRestoresOriginalFrame(bool restore) { restoresOriginalFrame_ = restore; }
    bool restoresOriginalFrame() const { return restoresOriginalFrame_; }
    bool init(std::vector<SpriteFrame*> frames, float delay);

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    bool restoresOriginalFrame_ = false;
};

// A node whose fill the progress actions drive, as a progress bar's.
class Progressable {
public:
    virtual ~Progressable() = default;
    virtual void setPercentage(float percent) = 0;
    virtual float percentage() const = 0;
};

// Motion.
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
struct Bezier {
    Vec2 control1, control2, end;
};
Action* bezierTo(float duration, Bezier curve);
Action* bezierBy(float duration, Bezier curve);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float sx, float sy);
Action* scaleBy(float duration, float scale);
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);

// Looks. Fade-in starts from 0 and fade-out from 255, whatever the node showed before.
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* fadeTo(float duration, std::uint8_t opacity);
Action* tintTo(float duration, Color color);
Action* blink(float duration, int times);
// For progress bars: percent 0 to 100.
Action* progressTo(float duration, float percent);
Action* progressFromTo(float duration, float from, float to);
Action* animate(Animation* animation);

// Instant steps.
Action* place(Vec2 position);
Action* show();
Action* hide();
Action* toggleVisibility();
Action* flipX(bool flipped);
Action* removeSelf(bool cleanup = true);
Action* call(std::function<void()> function);
// Calls with the node that runs the action.
Action* callWithNode(std::function<void(Node*)> function);

// Time and structure.
Action* delay(float duration);
Action* sequence(std::initializer_list<Action*> actions);
Action* sequence(const std::vector<Action*>& actions);
Action* spawn(std::initializer_list<Action*> actions);
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
// Runs `action` on another node, as a step of this node's sequence.
Action* onTarget(Node* target, Action* action);
// Changes the speed of an action that runs forever.
Action* speed(Action* action, float factor);

// Easing of an action with a duration.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);
Action* easeElasticOut(Action* action, float period = 0.3f);
Action* easeBounceOut(Action* action);

}  // namespace engine
