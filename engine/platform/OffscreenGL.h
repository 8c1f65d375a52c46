#pragma once
// A GL ES 2.0 context without a window, drawing into a framebuffer of its own: for the tests and the headless
// host. It stands in for the window, so the engine draws into it as it would into a phone's surface.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class OffscreenGL {
public:
    OffscreenGL();
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Makes the context current with a framebuffer of that many pixels bound; false (logged) without GL.
    bool init(int width, int height);
    bool ready() const;
    void makeCurrent();
    // Binds the framebuffer that stands in for the window.
    void bind();
    // Waits until the GL has drawn what it was handed, as a window's swap does: without one a software GL
    // queues frame after frame and their memory with them, and a flush alone still lets it keep a few.
    void finish();
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Throws the context away and makes a new one, as a phone does when the app comes back from the
    // background: every GL name the engine held is gone.
    bool loseContext();

    // The framebuffer's pixels, RGBA, top row first.
    std::vector<std::uint8_t> pixels();

private:
    struct Egl;
    bool createContext();
    void destroyContext();
    bool createFramebuffer();
    std::unique_ptr<Egl> egl_;
    int width_ = 0, height_ = 0;
    std::uint32_t framebuffer_ = 0, colour_ = 0;
};

}  // namespace engine
