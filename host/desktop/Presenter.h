#pragma once
// Puts the game's frame on the window: the game draws into a framebuffer of the frame's shape at the
// window's own resolution, which is then copied pixel for pixel into the letterbox (turned when sideways).
#include <cstdint>

#include "engine/core/Geometry.h"

namespace host {

class Presenter {
public:
    ~Presenter();
    // GL must be current. False when the GL objects cannot be made.
    bool init();
    // Makes the framebuffer fit the window; returns its size in pixels.
    engine::Size fit(engine::Size frame, engine::Size windowPixels, bool sideways);
    // Binds the framebuffer for the game.
    void begin();
    // Draws the framebuffer into the window's letterbox.
    void end();

private:
    bool resizeTarget(int width, int height);
    std::uint32_t program_ = 0, buffer_ = 0, framebuffer_ = 0, texture_ = 0;
    int width_ = 0, height_ = 0;
    engine::Rect box_;
    engine::Size window_;
    bool sideways_ = false;
};

}  // namespace host
