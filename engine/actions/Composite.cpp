// Actions made of actions: sequences, spawns, repeats, speed and actions run on another node.
#include <algorithm>

#include "engine/actions/ActionKit.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace actions {
namespace {

// Steps one after another. The last step may run forever; the sequence then never ends.
class Sequence : public Interval {
public:
    // The total is taken before the steps are moved away, because the base class is initialised
    // before the members.
    Sequence(std::vector<Ref<Interval>> steps, Ref<Action> tail)
        : Interval(total(steps)), steps_(std::move(steps)), tail_(std::move(tail)) {
        float end = 0;
        // Running end times: steps of 1, 2 and 0.5 seconds end at 1, 3 and 3.5.
        for (auto& step : steps_) ends_.push_back(end += step->duration());
    }
    Action* clone() const override {
        std::vector<Ref<Interval>> steps;
        for (auto& step : steps_) steps.push_back(static_cast<Interval*>(step->clone()));
        // The steps are cloned as well, since each holds its own target and start values, which
        // two running sequences could not share.
        return make<Sequence>(std::move(steps), tail_ ? tail_->clone() : nullptr);
    }
    Action* reverse() const override {
        // An endless last step has no end to start back from, so the sequence is copied as it is.
        // Otherwise the steps are reversed one by one and put in opposite order.
        if (tail_) return clone();
        std::vector<Ref<Interval>> steps;
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
            steps.push_back(static_cast<Interval*>((*it)->reverse()));
        return make<Sequence>(std::move(steps), nullptr);
    }
    void start(Node* target) override {
        Interval::start(target);
        // No step is started here. Each starts when its turn comes, so it reads the position or
        // opacity the one before it left behind.
        current_ = 0, currentStarted_ = false, tailStarted_ = false;
    }
    void step(float dt) override {
        // Once the endless part has begun, it gets the raw time and this sequence's own clock
        // stands still.
        if (tailStarted_) return tail_->step(dt);
        Interval::step(dt);
    }
    bool isDone() const override { return !tail_ && Interval::isDone(); }
    bool isEndless() const override { return tail_ != nullptr; }
    // Plays the steps up to the moment t stands for. One late frame may finish several steps, and
    // each still gets its start, its final update and its stop in order. The steps are driven
    // through update(), so their own clocks do not run.
    void update(float t) override {
        float now = t * duration_;
        while (current_ < steps_.size()) {
            Interval* step = steps_[current_];
            if (!currentStarted_) {
                step->start(target_);
                currentStarted_ = true;
            }
            // At t = 1 the end times are no longer compared, so rounding cannot leave the last
            // step unfinished.
            if (t < 1 && now < ends_[current_]) {
                float begin = ends_[current_] - step->duration();
                // Turns sequence time into the step's own fraction: 1.5 seconds into steps of 1
                // and 2 seconds is (1.5 - 1) / 2 = 0.25 of the second.
                step->update((now - begin) / step->duration());
                return;
            }
            step->update(1);
            // A step may end the whole sequence (a call that removes its node); nothing more then.
            if (!target_) return;
            step->stop();
            ++current_, currentStarted_ = false;
        }
        // The endless part starts in the frame that finishes the last timed step; its own first
        // step comes with the next call of step().
        if (tail_ && !tailStarted_) {
            tail_->start(target_);
            tailStarted_ = true;
        }
    }
    void stop() override {
        // At most one part is running: earlier steps were stopped as they finished, and later ones
        // have not started. Clearing the flags keeps a second stop() from reaching the parts
        // again.
        if (current_ < steps_.size() && currentStarted_) steps_[current_]->stop();
        if (tailStarted_) tail_->stop();
        currentStarted_ = tailStarted_ = false;
        Interval::stop();
    }
    void abandon() override {
        if (current_ < steps_.size() && currentStarted_) steps_[current_]->abandon();
        if (tailStarted_) tail_->abandon();
        currentStarted_ = tailStarted_ = false;
        Interval::abandon();
    }

private:
    // Static, because it is called for the base class before any member of the sequence exists.
    static float total(const std::vector<Ref<Interval>>& steps) {
        float sum = 0;
        for (auto& step : steps) sum += step->duration();
        return sum;
    }

    std::vector<Ref<Interval>> steps_;
    std::vector<float> ends_;
    Ref<Action> tail_;
    std::size_t current_ = 0;
    bool currentStarted_ = false, tailStarted_ = false;
};

// Steps at the same time; it lasts as long as the longest.
class Spawn : public Interval {
public:
    explicit Spawn(std::vector<Ref<Interval>> parts)
        : Interval(longest(parts)), parts_(std::move(parts)), finished_(parts_.size()) {}
    Action* clone() const override {
        std::vector<Ref<Interval>> parts;
        for (auto& part : parts_) parts.push_back(static_cast<Interval*>(part->clone()));
        return make<Spawn>(std::move(parts));
    }
    Action* reverse() const override {
        std::vector<Ref<Interval>> parts;
        for (auto& part : parts_) parts.push_back(static_cast<Interval*>(part->reverse()));
        return make<Spawn>(std::move(parts));
    }
    // The parts start together and so read the same state of the node. Two moves in one spawn
    // therefore do not add up: while both run, the later in the list overwrites the position set
    // by the earlier.
    void start(Node* target) override {
        Interval::start(target);
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            finished_[i] = false;
            parts_[i]->start(target);
        }
    }
    void update(float t) override {
        float now = t * duration_;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (finished_[i]) continue;
            Interval* part = parts_[i];
            // A shorter part finishes early. With parts of 1 and 4 seconds at t = 0.5, 2 seconds
            // have passed: the first gets its final update and is stopped, and the second gets
            // 0.5. At t = 1 the times are not compared, so each part left over is finished.
            if (t < 1 && now < part->duration()) {
                part->update(now / part->duration());
                continue;
            }
            // From here on the part is skipped, so it no longer writes to the node while longer
            // parts go on.
            finished_[i] = true;
            part->update(1);
            if (!target_) return;
            part->stop();
        }
    }
    void stop() override {
        // Parts that finished were stopped by update() already; only the rest are stopped here,
        // and the flags make a repeated stop() harmless to them.
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (!finished_[i]) finished_[i] = true, parts_[i]->stop();
        Interval::stop();
    }
    void abandon() override {
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (!finished_[i]) finished_[i] = true, parts_[i]->abandon();
        Interval::abandon();
    }

private:
    static float longest(const std::vector<Ref<Interval>>& parts) {
        // With no parts this stays 0, and the spawn ends with its first step.
        float most = 0;
        for (auto& part : parts) most = std::max(most, part->duration());
        return most;
    }

    std::vector<Ref<Interval>> parts_;
    std::vector<char> finished_;
};

class Repeat : public Interval {
public:
    // The whole run is one time span, split into equal rounds by update(). Zero times gives a
    // duration of 0, and the inner action is never started.
    Repeat(Interval* inner, unsigned times) : Interval(inner->duration() * times), inner_(inner), times_(times) {}
    Action* clone() const override { return make<Repeat>(static_cast<Interval*>(inner_->clone()), times_); }
    Action* reverse() const override { return make<Repeat>(static_cast<Interval*>(inner_->reverse()), times_); }
    void start(Node* target) override {
        Interval::start(target);
        done_ = 0;
        if (times_ > 0) inner_->start(target);
    }
    void update(float t) override {
        // Counts rounds, with the fraction as progress in the current one: 3 times at t = 0.5 is
        // 1.5, so one round is finished and the second stands halfway. At the end the exact count
        // is used, so rounding cannot drop the last round.
        float loops = t >= 1 ? static_cast<float>(times_) : t * times_;
        // A late frame may finish several rounds. An inner action of zero length runs all its
        // rounds in this loop, in a single update.
        while (done_ < times_ && loops >= done_ + 1.f) {
            inner_->update(1);
            if (!target_) return;
            inner_->stop();
            // Starting again makes the inner action read the node afresh, so a repeated relative
            // move travels further each round.
            if (++done_ < times_) inner_->start(target_);
        }
        if (done_ < times_) inner_->update(loops - done_);
    }
    void stop() override {
        // Once started, a count below the total means a round is under way. Setting it to the
        // total afterwards marks that nothing runs any more.
        if (done_ < times_) inner_->stop();
        done_ = times_;
        Interval::stop();
    }
    void abandon() override {
        if (done_ < times_) inner_->abandon();
        done_ = times_;
        Interval::abandon();
    }

private:
    Ref<Interval> inner_;
    unsigned times_, done_ = 0;
};

// Runs its action again each time it ends. An action that ends at once runs once a frame, never in a loop.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Interval* inner) : inner_(inner) {}
    Action* clone() const override { return make<RepeatForever>(static_cast<Interval*>(inner_->clone())); }
    Action* reverse() const override { return make<RepeatForever>(static_cast<Interval*>(inner_->reverse())); }
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    // The inner action runs on its own clock through step(), unlike in Repeat, so its elapsed time
    // shows how far it went past its end.
    void step(float dt) override {
        inner_->step(dt);
        // The inner step may have stopped this action, for example through a call; starting
        // another round would then have no node.
        if (!target_ || !inner_->isDone()) return;
        // Taken before the restart, which sets the elapsed time to 0. A round of 1 second that
        // reached 1.02 leaves 0.02 over.
        float over = inner_->elapsed() - inner_->duration();
        inner_->stop();
        inner_->start(target_);
        // The extra step of 0 uses up the first step, which ignores its time; only then does the
        // leftover count. Leftover longer than a whole round is kept in the elapsed time and
        // worked off one round per frame.
        if (inner_->duration() > 0) {
            // Carry the time past the end into the next round, so a turning wheel keeps its pace.
            inner_->step(0);
            if (target_ && over > 0) inner_->step(over);
        }
    }
    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    void abandon() override {
        inner_->abandon();
        Action::abandon();
    }

private:
    Ref<Interval> inner_;
};

// Scales the time handed to the inner action. It is not an Interval, so finite() refuses it, and a
// sequence takes it only as its last step.
class Speed : public Action {
public:
    Speed(Action* inner, float factor) : inner_(inner), factor_(factor) {}
    Action* clone() const override { return make<Speed>(inner_->clone(), factor_); }
    Action* reverse() const override { return make<Speed>(inner_->reverse(), factor_); }
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    // With factor 2 a frame of 0.1 seconds counts as 0.2; with factor 0 the inner action stands
    // still.
    void step(float dt) override { inner_->step(dt * factor_); }
    bool isDone() const override { return inner_->isDone(); }
    bool isEndless() const override { return inner_->isEndless(); }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    void abandon() override {
        inner_->abandon();
        Action::abandon();
    }

private:
    Ref<Action> inner_;
    float factor_;
};

// Two nodes are involved: the one that runs this step and the one the inner action changes. The
// Ref keeps the second alive as long as this action exists, and copies act on that same node.
class OnTarget : public Interval {
public:
    OnTarget(Node* other, Interval* inner) : Interval(inner->duration()), other_(other), inner_(inner) {}
    Action* clone() const override { return make<OnTarget>(other_, static_cast<Interval*>(inner_->clone())); }
    Action* reverse() const override { return make<OnTarget>(other_, static_cast<Interval*>(inner_->reverse())); }
    void start(Node* target) override {
        Interval::start(target);
        inner_->start(other_);
    }
    // Both have the same duration, so the fraction passes through unchanged.
    void update(float t) override { inner_->update(t); }
    void stop() override {
        inner_->stop();
        Interval::stop();
    }
    // The other node lives on, so its part is stopped as usual.
    void abandon() override { stop(); }

private:
    Ref<Node> other_;
    Ref<Interval> inner_;
};

Action* buildSequence(const Action* const* begin, const Action* const* end) {
    std::vector<Ref<Interval>> steps;
    Ref<Action> tail;
    for (auto it = begin; it != end; ++it) {
        // Undoes the const that only the parameter type added.
        auto* action = const_cast<Action*>(*it);
        if (!ENGINE_CHECK(action, "sequence: a step is NULL")) continue;
        auto* interval = dynamic_cast<Interval*>(action);
        if (interval && !interval->isEndless()) {
            // Timed steps are collected here. An endless action is accepted only in last place;
            // elsewhere it is left out, as what follows could never be reached. So a move, an
            // endless repeat and a call become just the move and the call.
            steps.push_back(interval);
        } else if (!ENGINE_CHECK(it + 1 == end, "sequence: only the last step may run forever")) {
            continue;
        } else {
            tail = action;
        }
    }
    // If nothing was accepted, the result is an empty sequence, which ends with its first step.
    return make<Sequence>(std::move(steps), std::move(tail));
}

Action* buildSpawn(const Action* const* begin, const Action* const* end) {
    std::vector<Ref<Interval>> parts;
    for (auto it = begin; it != end; ++it) {
        auto* action = const_cast<Action*>(*it);
        if (!ENGINE_CHECK(action, "spawn: a part is NULL")) continue;
        // An endless part is logged by finite() and left out, since the spawn's length is that of
        // its longest part.
        if (auto* interval = finite(action, "spawn")) parts.push_back(interval);
    }
    return make<Spawn>(std::move(parts));
}

}  // namespace
}  // namespace actions

using namespace actions;

Action* sequence(std::initializer_list<Action*> steps) {
    return buildSequence(steps.begin(), steps.end());
}
Action* sequence(const std::vector<Action*>& steps) {
    return buildSequence(steps.data(), steps.data() + steps.size());
}
Action* spawn(std::initializer_list<Action*> parts) {
    return buildSpawn(parts.begin(), parts.end());
}
Action* spawn(const std::vector<Action*>& parts) {
    return buildSpawn(parts.data(), parts.data() + parts.size());
}
Action* repeat(Action* action, unsigned times) {
    if (times == kEndless) return repeatForever(action);
    Interval* inner = finite(action, "repeat");
    // An action that cannot be repeated is handed back as it came: an endless one simply runs on,
    // and null stays null.
    return inner ? make<Repeat>(inner, times) : action;
}
Action* repeatForever(Action* action) {
    Interval* inner = finite(action, "repeatForever");
    return inner ? make<RepeatForever>(inner) : action;
}
Action* onTarget(Node* target, Action* action) {
    Interval* inner = finite(action, "onTarget");
    // Returns an empty delay instead of null, so the result still fits as a step in a sequence.
    // The action is checked first, so a bad action is logged even when the target is null too.
    if (!ENGINE_CHECK(target, "onTarget: the target is NULL") || !inner) return delay(0);
    return make<OnTarget>(target, inner);
}
Action* speed(Action* action, float factor) {
    if (!ENGINE_CHECK(action, "speed: the action is NULL")) return delay(0);
    return make<Speed>(action, factor);
}

}  // namespace engine
