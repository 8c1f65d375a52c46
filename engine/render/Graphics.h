#pragma once
// What the whole drawing side shares: the window's size and density, and the way back from a lost GL context.
#include "engine/core/Geometry.h"

namespace engine::graphics {

// The window in design points and its framebuffer in pixels; the director sets them when the window changes.
void setWindow(Size points, Size pixels);
Size windowPoints();
Size windowPixels();
// Framebuffer pixels a point. Labels and render targets are made at this density, so they stay sharp.
float pixelsPerPoint();

// After a lost GL context (a phone app back from the background, on a new surface): every texture is loaded
// again from its file or its kept pixels, every program built again, every render target made anew (empty)
// and every renderer's buffers made again. Call it with the new context current.
void contextRestored();

}  // namespace engine::graphics
