#pragma once
// The strips that a finger drags in the alarm clock's panels, as numbers: the hour and minute wheels that wrap
// round and snap to their three rows, the track and place lists that wrap, and the colour list that stops at its
// ends. Everything is in the pad's own points; the scene turns finger movements into them and places the
// pictures where these say.
#include <array>
#include <deque>

namespace watch {

// The last few movements of a finger, which give the speed a strip keeps when it is let go.
class VelocityBuffer {
public:
    static constexpr std::size_t kSize = 5;
    void push(float d);
    void clear() { moves_.clear(); }
    // The release speed: the movements summed over a full buffer, at most `cap` either way, and none at all
    // below 5 points a frame. Empties the buffer.
    float release(float cap);

private:
    std::deque<float> moves_;
};

// A wheel of `values` labels, one step apart, drawn twice so that it wraps: two copies, each with its top edge
// at a height, the second continuing the first. Three rows show through the window: top, middle and bottom.
class AlarmWheel {
public:
    // `overlay` is the window's height and `selection` the selection pad's; a copy is as high as the window,
    // its labels one step apart.
    void setup(int values, float overlay, float selection);
    int values() const { return values_; }
    float step() const { return step_; }
    float copyHeight() const { return overlay_; }
    // The first label's height on a copy, in the copy's points, and the label of value k below it.
    float labelY(int k) const { return overlay_ - selection_ / 2 - float(k) * step_; }
    // Where each row's centre is, and where the selection pad's top edge goes for it (0 top, 1 middle, 2 bottom).
    float rowCentre(int row) const;
    float selectionY(int row) const;
    // The row that the selection pad's top edge marks, the nearest one.
    int rowOfSelection(float y) const;

    float top(int copy) const { return top_[std::size_t(copy)]; }
    int upper() const { return upper_; }

    // Puts `value` in `row`, the first copy in charge and the second beside it on the side that the rows need.
    void place(int value, int row);
    // Moves both copies by d (positive moves them down) and wraps. Returns whether the middle value changed,
    // which is when a tick sounds.
    bool move(float d);
    // Settles on the nearest rows. A wheel that has not moved stays where it is.
    void snap();
    // The values in the three rows, as the last snap or placement left them.
    int row(int r) const { return rows_[std::size_t(r)]; }
    // The value in the middle row as it stands now, between rows too.
    int middleNow() const;

    // Coasting: the speed a release gave, spent a quarter point a frame; the wheel snaps when it runs out.
    float velocity = 0;
    bool coasting = false;
    VelocityBuffer moves;
    // One frame of coasting. `free` is false when a touch holds the wheel still; it then only slows down and
    // snaps as it stops. Returns whether the middle value changed.
    bool coast(bool free);
    // A finger let go: the speed from the buffer; a wheel let go without speed snaps at once.
    void release(float cap);
    // Stops and settles at once, as a confirmed choice must.
    void settle();

private:
    int wrap(int value) const { return ((value % values_) + values_) % values_; }
    void setRowsFromTop(float y);

    int values_ = 12;
    float overlay_ = 0, selection_ = 0, step_ = 1;
    std::array<float, 2> top_{};
    int upper_ = 0;
    float lastMove_ = 0;
    std::array<int, 3> rows_{0, 1, 2};
    int heard_ = 1;
};

// A list in two copies `span` apart that wraps as it is dragged, so that the copy that leaves the pad reappears
// on its other side. It stops where the finger lets go.
class WrapStrip {
public:
    void setup(float first, float span, float padMiddle);
    void move(float d);
    // Puts the first copy at y and the second beside it.
    void placeFirst(float y);
    float y(int copy) const { return y_[std::size_t(copy)]; }

private:
    float span_ = 0, middle_ = 0;
    std::array<float, 2> y_{};
};

// A list that stops at its two ends and coasts after a flick.
class ClampStrip {
public:
    void setup(float y, float low, float high);
    // Returns whether the strip reached an end.
    bool move(float d);
    float y() const { return y_; }
    float low() const { return low_; }
    float high() const { return high_; }

    float velocity = 0;
    bool coasting = false;
    VelocityBuffer moves;
    // One frame of coasting while `free`; returns whether the strip moved.
    bool coast(bool free);

private:
    float y_ = 0, low_ = 0, high_ = 0;
};

}  // namespace watch
