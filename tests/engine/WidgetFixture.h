#pragma once
// A running scene with a finger: the widget tests touch the window as a player would.
#include "SceneFixture.h"
#include "engine/input/Touch.h"

namespace engine::testing {

class WidgetTest : public SceneTest {
protected:
    void TearDown() override {
        touches::reset();
        SceneTest::TearDown();
    }
    static void press(Vec2 at, int finger = 1) { touches::began(finger, at); }
    static void moveTo(Vec2 to, int finger = 1) { touches::moved(finger, to); }
    static void lift(Vec2 at, int finger = 1) { touches::ended(finger, at); }
    static void tap(Vec2 at) {
        press(at);
        lift(at);
    }
    // A finger drawn from one point to another over some frames, as a hand moves.
    static void drag(Vec2 from, Vec2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + (to - from) * (float(i) / float(steps)));
            tick();
        }
        lift(to);
    }
};

}  // namespace engine::testing
