#include "watch/Wheels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace watch {
namespace {

// A quarter point a frame towards rest; below one point it stops.
float slowed(float v) {
    if (std::fabs(v) < 1) return 0;
    return v > 0 ? v - 0.25f : v + 0.25f;
}

}  // namespace

void VelocityBuffer::push(float d) {
    if (moves_.size() == kSize) moves_.pop_front();
    moves_.push_back(d);
}

float VelocityBuffer::release(float cap) {
    // Always over a full buffer: a short drag gives a small speed.
    float v = std::accumulate(moves_.begin(), moves_.end(), 0.f) / float(kSize);
    moves_.clear();
    v = std::clamp(v, -cap, cap);
    return std::fabs(v) < 5 ? 0 : v;
}

// --- The wheels ---------------------------------------------------------------------------------------------------

void AlarmWheel::setup(int values, float overlay, float selection) {
    values_ = std::max(values, 1);
    overlay_ = overlay;
    selection_ = selection;
    step_ = std::max(overlay / 2 - selection / 2, 1.f);
    velocity = 0;
    coasting = false;
    moves.clear();
    lastMove_ = 0;
    place(0, 0);
}

float AlarmWheel::rowCentre(int row) const {
    return row == 0 ? overlay_ - selection_ / 2 : row == 1 ? overlay_ / 2 : selection_ / 2;
}

float AlarmWheel::selectionY(int row) const {
    return row == 0 ? overlay_ : row == 1 ? overlay_ / 2 + selection_ / 2 : selection_;
}

int AlarmWheel::rowOfSelection(float y) const {
    int best = 0;
    for (int r = 1; r < 3; ++r)
        if (std::fabs(y - selectionY(r)) < std::fabs(y - selectionY(best))) best = r;
    return best;
}

void AlarmWheel::setRowsFromTop(float y) {
    const int first = wrap(int(std::lround((y - copyHeight()) / step_)));
    rows_ = {first, wrap(first + 1), wrap(first + 2)};
    heard_ = rows_[1];
}

void AlarmWheel::place(int value, int row) {
    const float span = float(values_) * step_;
    top_[0] = copyHeight() + float(value - row) * step_;
    // The rows run past the last label: the second copy continues below; before the first: above.
    const int firstShown = value - row;
    const bool below = firstShown + 3 > values_ || (firstShown >= 0 && firstShown >= values_ / 2);
    top_[1] = below ? top_[0] - span : top_[0] + span;
    upper_ = below ? 0 : 1;
    lastMove_ = 0;
    setRowsFromTop(top_[0]);
}

int AlarmWheel::middleNow() const {
    // The middle row's centre is one step below the top row's.
    return wrap(int(std::floor((top_[std::size_t(upper_)] - copyHeight()) / step_ + 0.5f)) + 1);
}

bool AlarmWheel::move(float d) {
    if (d == 0) return false;
    const float span = float(values_) * step_;
    for (float& y : top_) y -= d;
    const int lower = 1 - upper_;
    if (d < 0 && top_[std::size_t(lower)] >= copyHeight()) {
        // The upper copy has gone over the top: it continues below the other one.
        top_[std::size_t(upper_)] = top_[std::size_t(lower)] - span;
        upper_ = lower;
    } else if (d > 0 && top_[std::size_t(upper_)] <= copyHeight()) {
        top_[std::size_t(lower)] = top_[std::size_t(upper_)] + span;
        upper_ = lower;
    }
    lastMove_ = d;
    const int now = middleNow();
    if (now == heard_) return false;
    heard_ = now;
    return true;
}

void AlarmWheel::snap() {
    const float span = float(values_) * step_;
    float& y = top_[std::size_t(upper_)];
    // Whole steps from the place where value 0 stands in the top row, so the rows line up whatever the window.
    y = copyHeight() + std::round((y - copyHeight()) / step_) * step_;
    top_[std::size_t(1 - upper_)] = y - span;
    setRowsFromTop(y);
}

bool AlarmWheel::coast(bool free) {
    if (velocity == 0 || !coasting) return false;
    bool ticked = false;
    if (free && std::fabs(velocity) >= 1) ticked = move(velocity);
    velocity = slowed(velocity);
    if (velocity == 0) {
        coasting = false;
        snap();
    }
    return ticked;
}

void AlarmWheel::release(float cap) {
    velocity = moves.release(cap);
    coasting = true;
    if (velocity == 0) {
        coasting = false;
        snap();
    }
}

void AlarmWheel::settle() {
    velocity = 0;
    coasting = false;
    moves.clear();
    snap();
}

// --- The lists ------------------------------------------------------------------------------------------------------

void WrapStrip::setup(float first, float span, float padMiddle) {
    span_ = span;
    middle_ = padMiddle;
    placeFirst(first);
}

void WrapStrip::placeFirst(float y) {
    // However far it went, the first copy comes back within a span of the middle, so one copy always covers it.
    if (span_ > 0) y = middle_ + std::remainder(y - middle_, 2 * span_);
    y_[0] = y;
    y_[1] = y_[0] >= middle_ ? y_[0] - span_ : y_[0] + span_;
    y_[0] = y_[1] >= middle_ ? y_[1] - span_ : y_[1] + span_;
}

void WrapStrip::move(float d) {
    placeFirst(y_[0] - d);
}

void ClampStrip::setup(float y, float low, float high) {
    low_ = std::min(low, high);
    high_ = std::max(low, high);
    y_ = std::clamp(y, low_, high_);
    velocity = 0;
    coasting = false;
    moves.clear();
}

bool ClampStrip::move(float d) {
    y_ -= d;
    if (y_ < low_ || y_ > high_) {
        y_ = std::clamp(y_, low_, high_);
        return true;
    }
    return false;
}

bool ClampStrip::coast(bool free) {
    if (velocity == 0 || !coasting) return false;
    bool moved = false;
    if (free) {
        moved = true;
        if (move(velocity)) velocity = 0;
    }
    velocity = slowed(velocity);
    if (velocity == 0) coasting = false;
    return moved;
}

}  // namespace watch
