// The window's size, apart from the GL code, so that the director sets it without pulling GL in.
#include "engine/render/Graphics.h"

namespace engine::graphics {
namespace {
struct Window {
    Size points{1, 1}, pixels{1, 1};
};
Window& window() {
    static Window w;
    return w;
}
}  // namespace

void setWindow(Size points, Size pixels) {
    if (points.width > 0 && points.height > 0) window().points = points;
    if (pixels.width > 0 && pixels.height > 0) window().pixels = pixels;
}

Size windowPoints() {
    return window().points;
}

Size windowPixels() {
    return window().pixels;
}

float pixelsPerPoint() {
    return window().pixels.height / window().points.height;
}

}  // namespace engine::graphics
