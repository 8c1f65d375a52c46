#pragma once
// Fitting the game's frame into a window of any shape: the largest rectangle of the frame's shape, centred,
// with bars beside it. Sideways, the frame is shown turned a quarter clockwise, as a phone held on its side.
#include <optional>

#include "engine/core/Geometry.h"

namespace host {

// In window pixels from the top-left.
engine::Rect letterbox(engine::Size frame, engine::Size window, bool sideways);
// A window point (pixels from the top-left) as a frame point (pixels from the top-left); nullopt on the bars.
std::optional<engine::Vec2> windowToFrame(engine::Vec2 point, engine::Size frame, engine::Size window, bool sideways);
// The window size that shows the frame whole on a screen of `room`, a pixel a pixel where it fits.
engine::Size windowFor(engine::Size frame, engine::Size room, bool sideways);
// The most window pixels that a frame pixel can come to cover on a screen of `screen` pixels: the window made
// as large as the screen, upright or turned.
float densestScale(engine::Size frame, engine::Size screen);
// What the phone's sensor reads, in g along its own x and y, when the picture as seen is tilted `rightward`
// towards its right edge. Turned on its side, the picture's right is the phone's top.
engine::Vec2 tiltReading(float rightward, bool sideways);
// How far an arrow key tilts the picture, in g, once it has been held `seconds`: a tap tilts it a little, for a
// small step at any level, and a key held on tilts it further, to the full tilt after about a third of a second.
float keyTilt(double seconds);

}  // namespace host
