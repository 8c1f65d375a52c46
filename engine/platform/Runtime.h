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
    // The most pixels a point that the surface may come to show (a desktop window made larger or turned); at
    // most the surface's own when 0. The pictures' density is chosen for it once, at launch.
    float densestPixelsPerPoint = 0;
};

// Sets the engine up on the current GL context; the caller then makes its Application and calls launched() on
// it. A start after a stop, on a new context, makes again what the last run kept of the old one.
void start(const Setup& setup);
// After a lost GL context: reloads every texture, program and buffer.
void contextRestored();
// The framebuffer changed size (the desktop window), the design size stays.
void resize(Size framePixels);
// Advances and draws one frame into the current framebuffer.
void frame(float dt);
// Advances one frame without drawing (a headless run that only looks now and then, or a window whose picture
// has not changed).
void tick(float dt);
// Draws the frame as it stands into the current framebuffer, without advancing. With `unlessSame`, a frame
// that would draw the very picture that the framebuffer still holds from the last one draws nothing (a window
// that shows its framebuffer only when told); returns whether it drew.
bool draw(bool unlessSame = false);
// Ends audio and releases everything that the engine holds (the end of the process, or of a test).
void stop();
// Whether the game asked to end (the back key on the main screen); the host then closes.
bool ended();

// The application going to the background and coming back. On the way out the store is flushed after the
// application has saved, so nothing set before is lost if the process is killed there.
void enterBackground();
void enterForeground();
bool inBackground();

// Input. Places are design points from the bottom-left; hosts convert with toPoints().
Vec2 toPoints(Vec2 pixelFromTopLeft);
Size designSize();
void touchBegan(int id, Vec2 point);
void touchMoved(int id, Vec2 point);
void touchEnded(int id, Vec2 point);
void touchCancelled(int id);
void backKey();
// In units of the earth's gravity, as a phone lying flat reads (0, 0, -1); x grows to the right.
void accelerate(float x, float y, float z);
// Text typed on the keyboard ("\n" is the return key), and its backspace.
void typeText(const std::string& utf8);
void eraseCharacter();

}  // namespace runtime
}  // namespace engine
