/*
 * Tests the arithmetic of the scrolling wheels and lists without a scene or a window. A wheel is
 * set up with its sizes, placed on a value, and moved by distances while it counts the values that
 * pass. Pushed moves become a speed on release, and coast spends that speed frame by frame until
 * the wheel stops on a row. The strips share the idea of moving and coasting, but one wraps round
 * and the other stops at its ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "watch/Wheels.h"

namespace {

using watch::AlarmWheel;

// The step is half of what the selection leaves free in the window: (216 - 80) / 2 = 68.
constexpr float kOverlay = 216, kSelection = 80;  // the baked window: a step of 68

AlarmWheel wheel(int values, float overlay = kOverlay, float selection = kSelection) {
    AlarmWheel w;
    w.setup(values, overlay, selection);
    return w;
}

std::array<int, 3> rows(const AlarmWheel& w) {
    return {w.row(0), w.row(1), w.row(2)};
}

// Whether the wheel rests on its rows: its copies' tops a whole number of steps from where 0 stands on top.
bool onRows(const AlarmWheel& w) {
    for (int copy = 0; copy < 2; ++copy) {
        // Dividing by the step turns the offset into rows, so the tolerance is a thousandth of a
        // row at every scale: 2.9995 passes and 3.01 does not.
        const float steps = (w.top(copy) - w.copyHeight()) / w.step();
        if (std::fabs(steps - std::round(steps)) > 1e-3f) return false;
    }
    return true;
}

// The sum is divided by five even after a single move, which is why one push of 20 counts as 4. A
// large speed is cut to the given limit and keeps its sign.
TEST(VelocityBuffer, AShortDragGivesNoSpeedAndAFlickIsHeldBack) {
    watch::VelocityBuffer one;
    one.push(20);
    EXPECT_EQ(one.release(100), 0) << "20 / 5 = 4, under 5";
    watch::VelocityBuffer flick;
    for (int i = 0; i < 8; ++i) flick.push(-400);
    EXPECT_EQ(flick.release(100), -100);
    EXPECT_EQ(flick.release(100), 0) << "the buffer is emptied";
}

// The second argument is the row the value stands in, and the other rows follow from it round the
// end: minute 0 in row 1 has 59 before it and 1 after it.
TEST(AlarmWheel, AStoredTimeStandsInItsRow) {
    AlarmWheel hours = wheel(12);
    hours.place(7, 2);
    EXPECT_EQ(rows(hours), (std::array<int, 3>{5, 6, 7}));
    AlarmWheel day = wheel(24);
    day.place(19, 0);
    EXPECT_EQ(rows(day), (std::array<int, 3>{19, 20, 21}));
    AlarmWheel minutes = wheel(60);
    minutes.place(30, 2);
    EXPECT_EQ(rows(minutes), (std::array<int, 3>{28, 29, 30}));
    minutes.place(0, 1);
    EXPECT_EQ(rows(minutes), (std::array<int, 3>{59, 0, 1}));
    hours.place(11, 0);
    EXPECT_EQ(rows(hours), (std::array<int, 3>{11, 0, 1}));
}

TEST(AlarmWheel, DraggingWrapsRoundAndTicksOncePerValue) {
    for (int values : {12, 24, 60}) {
        AlarmWheel w = wheel(values);
        w.place(0, 1);
        int ticks = 0;
        // Up by whole steps, a quarter step at a time: every value passes the middle row once.
        for (int i = 0; i < 4 * (values + 3); ++i) ticks += w.move(-w.step() / 4);
        // Many small float moves can leave the wheel a hair off its row, so it is snapped before
        // the rows are read. For 12 values, 60 quarter steps make 15 ticks and end on 15 - 12 = 3.
        w.snap();
        EXPECT_EQ(ticks, values + 3) << values;
        EXPECT_EQ(w.row(1), 3) << values << ": past the last value the wheel goes on from 0";
        // Forty eighths are five steps back: from 3 to -2, which is 10 on a wheel of 12.
        for (int i = 0; i < 8 * 5; ++i) ticks += w.move(w.step() / 8);
        w.snap();
        EXPECT_EQ(w.row(1), (values - 2) % values) << values << ": and back down past 0";
    }
}

TEST(AlarmWheel, ItSettlesOnItsRowsAtEveryWindowSize) {
    // The rows are where the copies stand a whole number of steps from the start, whatever the window's scale.
    struct Size {
        float overlay, selection;
    } sizes[] = {{216, 80}, {216 * 1.69f, 80 * 1.69f}, {182.8f, 70.1f}, {300, 90}};
    for (const Size& s : sizes)
        for (float drag : {-37.3f, 1000.5f, -2222.f, 12.f, 0.4f}) {
            AlarmWheel w = wheel(60, s.overlay, s.selection);
            w.place(17, 1);
            w.move(drag);
            w.settle();
            EXPECT_TRUE(onRows(w)) << s.overlay << " after " << drag;
            EXPECT_EQ(w.row(1), (w.row(0) + 1) % 60);
            EXPECT_EQ(w.row(2), (w.row(0) + 2) % 60);
            // The stored row and the value worked out from the position must agree once the wheel
            // has settled.
            EXPECT_EQ(w.row(1), w.middleNow());
        }
}

TEST(AlarmWheel, ACoastLosesAQuarterPointAFrameAndSnapsWhenItStops) {
    AlarmWheel w = wheel(60);
    w.place(0, 1);
    for (int i = 0; i < 5; ++i) w.moves.push(-60);
    w.release(100);
    EXPECT_EQ(w.velocity, -60);
    int frames = 0;
    while (w.velocity != 0 && frames < 1000) {
        const float before = w.velocity;
        w.coast(true);
        // The last frame sets the speed straight to 0, so its loss is not a quarter and is left
        // out.
        if (w.velocity != 0) {
            EXPECT_FLOAT_EQ(std::fabs(before) - std::fabs(w.velocity), 0.25f);
        }
        ++frames;
    }
    // After 237 frames the speed is 60 - 59.25 = 0.75, and the next frame ends it.
    EXPECT_EQ(frames, 238) << "from 60 to under 1, a quarter at a time";
    EXPECT_TRUE(onRows(w));
    EXPECT_FALSE(w.coasting);
}

TEST(AlarmWheel, AWheelHeldStillWhileCoastingStillLandsOnARow) {
    AlarmWheel w = wheel(24);
    w.place(5, 0);
    // At a step of 68 this is about one and a half rows, so the wheel starts its coast between two
    // rows.
    w.move(-101);
    w.velocity = 30;
    w.coasting = true;
    while (w.velocity != 0) w.coast(false);
    EXPECT_TRUE(onRows(w));
}

TEST(WrapStrip, TheTwoCopiesStayASpanApartAsTheListWraps) {
    watch::WrapStrip strip;
    strip.setup(135, 495, 180);
    for (float d : {40.f, 300.f, -900.f, 5000.f, -4321.f}) {
        strip.move(d);
        EXPECT_FLOAT_EQ(std::fabs(strip.y(0) - strip.y(1)), 495) << d;
        // One copy always covers the pad's middle.
        const float nearest = std::min(std::fabs(strip.y(0) - 180), std::fabs(strip.y(1) - 180));
        // Of two copies 495 apart around the middle, the nearer is at most half of that away; the
        // extra point allows for rounding.
        EXPECT_LE(nearest, 495 / 2.f + 1) << d;
    }
}

TEST(ClampStrip, TheColourListStopsAtItsEndsAndACoastEndsThere) {
    watch::ClampStrip strip;
    strip.setup(180, 180, 880);
    EXPECT_TRUE(strip.move(50)) << "moving down past the first swatch";
    EXPECT_EQ(strip.y(), 180);
    strip.velocity = -90;
    strip.coasting = true;
    int frames = 0;
    while (strip.velocity != 0 && frames++ < 100) strip.coast(true);
    // The ends lie 700 points apart, so a start at 90 a frame gets there in about eight frames.
    EXPECT_EQ(strip.y(), 880);
    EXPECT_LT(frames, 10) << "the coast ends at the end of the list";
}

}  // namespace
