#include "common/Screen.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
engine::Size shown(engine::Size frame, bool sideways) {
    return sideways ? engine::Size{frame.height, frame.width} : frame;
}
}  // namespace

engine::Rect letterbox(engine::Size frame, engine::Size window, bool sideways) {
    engine::Size picture = shown(frame, sideways);
    if (picture.width <= 0 || picture.height <= 0 || window.width <= 0 || window.height <= 0) return {};
    float scale = std::min(window.width / picture.width, window.height / picture.height);
    // Whole pixels, so that the picture lands on the pixel grid and stays sharp.
    float w = std::max(1.f, std::floor(picture.width * scale)), h = std::max(1.f, std::floor(picture.height * scale));
    return {{std::floor((window.width - w) / 2), std::floor((window.height - h) / 2)}, {w, h}};
}

std::optional<engine::Vec2> windowToFrame(engine::Vec2 point, engine::Size frame, engine::Size window, bool sideways) {
    engine::Rect box = letterbox(frame, window, sideways);
    if (box.size.width <= 0 || !box.contains(point)) return std::nullopt;
    // Where in the shown picture, from 0 to 1.
    float u = (point.x - box.minX()) / box.size.width, v = (point.y - box.minY()) / box.size.height;
    if (!sideways) return engine::Vec2{u * frame.width, v * frame.height};
    // Turned clockwise: the picture's left edge is the frame's bottom, its top the frame's left.
    return engine::Vec2{v * frame.width, (1 - u) * frame.height};
}

engine::Size windowFor(engine::Size frame, engine::Size room, bool sideways) {
    engine::Size picture = shown(frame, sideways);
    float scale = std::min({1.f, room.width / picture.width, room.height / picture.height});
    return {std::max(1.f, std::floor(picture.width * scale)), std::max(1.f, std::floor(picture.height * scale))};
}

float densestScale(engine::Size frame, engine::Size screen) {
    if (frame.width <= 0 || frame.height <= 0) return 1;
    // Upright the frame's height runs down the window; turned, across it.
    return std::max(letterbox(frame, screen, false).size.height, letterbox(frame, screen, true).size.width) /
           frame.height;
}

engine::Vec2 tiltReading(float rightward, bool sideways) {
    return sideways ? engine::Vec2{0, rightward} : engine::Vec2{rightward, 0};
}

float keyTilt(double seconds) {
    constexpr double kFull = 0.2, kFirst = 0.15, kRamp = 0.35;  // g; its share at once; seconds to the full
    const double share = kFirst + (1 - kFirst) * std::clamp(seconds, 0.0, kRamp) / kRamp;
    return float(kFull * share);
}

}  // namespace host
