#pragma once
// What every host does with the engine: start it on a GL context, feed it input and frames, and stop it.
// The host owns the window or surface and makes its GL ES 2.0 context current before each call.
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Application;

namespace runtime {

struct Setup {
    std::string assetRoot;    // the baked assets
    std::string writableDir;  // saves
    Size framePixels;         // the surface
};

// Sets the engine up; the caller then makes its Application and calls launched() on it.
void start(const Setup& setup);
// After a lost GL context: reloads every texture, program and buffer.
void contextRestored();
// The framebuffer changed size (the desktop window), the design size stays.
void resize(Size framePixels);
// Advances and draws one frame into the current framebuffer.
void frame(float dt);
// Ends audio and releases everything that the engine holds (the end of the process, or of a test).
void stop();

}  // namespace runtime
}  // namespace engine
