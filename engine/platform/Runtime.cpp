/*
 * Turns the host's calls into calls on the engine's parts: frames go to the Director, input to
 * touches, device and text input. One State, shared by the functions here, holds the run's flags
 * and two window sizes. start() fills both sizes alike; resize() then changes the pixel size
 * alone, and toPoints() scales by their ratio. stop() leaves a mark that makes the next start()
 * restore the graphics.
 */
#include "engine/platform/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Object.h"
#include "engine/input/Device.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace engine::runtime {
namespace {

struct State {
    bool started = false;
    bool stopped = false;  // a run before this one ended in this process
    bool background = false;
    Size design;  // the window in points: the surface the game was started on
    Size pixels;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void start(const Setup& setup) {
    State& s = state();
    memory::tune();
    files::setAssetRoot(setup.assetRoot);
    files::setWritableDir(setup.writableDir);
    store::reload();
    // The game lays itself out on the surface it starts on, one point a pixel; a later resize only scales.
    s.design = setup.framePixels;
    // Both sizes begin equal, so the scale is 1 until the first resize().
    s.pixels = setup.framePixels;
    s.background = false;
    s.started = true;
    Director::shared().setWinSize(s.design, s.pixels);
    Director::shared().setDensestPixelsPerPoint(setup.densestPixelsPerPoint);
    graphics::setWindow(s.design, s.pixels);
    // What the last run left in the caches (sheets, fonts, programs) names GL objects of a context that is gone.
    if (s.stopped) graphics::contextRestored();
}

// The graphics come first, so observers of the notification do not run ahead of the restoring.
void contextRestored() {
    graphics::contextRestored();
    notifications::post("event_come_to_foreground");
}

void resize(Size framePixels) {
    State& s = state();
    // A window with no area is ignored, which keeps zeros out of the divisions in toPoints(); an
    // unchanged size needs no work.
    if (framePixels.width <= 0 || framePixels.height <= 0 || framePixels == s.pixels) return;
    s.pixels = framePixels;
    Director::shared().setWinSize(s.design, s.pixels);
    graphics::setWindow(s.design, s.pixels);
}

void frame(float dt) {
    Director::shared().frame(dt);
}

void tick(float dt) {
    Director::shared().tick(dt);
}

bool draw(bool unlessSame) {
    return Director::shared().draw(unlessSame);
}

void stop() {
    audio::shutdown();
    Director::shared().purge();
    // Objects still waiting in the release pool are let go before the textures are checked for
    // use.
    Object::drainReleasePool();
    textures::purgeUnused();
    state().started = false;
    // Never cleared again, so every later start() in this process restores the graphics.
    state().stopped = true;
}

bool ended() {
    return Director::shared().ended();
}

void enterBackground() {
    State& s = state();
    // A repeated call does nothing, so the application hears of each change once. The flag is set
    // before the callback, which therefore already sees inBackground() as true.
    if (s.background) return;
    s.background = true;
    if (Application* app = Application::shared()) app->enteredBackground();
    if (!store::flush()) logLine(LogLevel::Error, "The store could not be saved");
}

void enterForeground() {
    State& s = state();
    // A foreground event with no background before it, as at launch, does not reach the
    // application.
    if (!s.background) return;
    s.background = false;
    if (Application* app = Application::shared()) app->willEnterForeground();
}

bool inBackground() {
    return state().background;
}

Size designSize() {
    return state().design;
}

Vec2 toPoints(Vec2 pixelFromTopLeft) {
    const State& s = state();
    // Without a usable window size the place is returned as it came, neither scaled nor flipped.
    if (s.pixels.width <= 0 || s.pixels.height <= 0) return pixelFromTopLeft;
    // Each axis has its own scale. With a design of 800 by 600 on 1600 by 1200 pixels both are
    // 0.5, so pixel (400, 300) becomes point (200, 450).
    float sx = s.design.width / s.pixels.width, sy = s.design.height / s.pixels.height;
    return {pixelFromTopLeft.x * sx, (s.pixels.height - pixelFromTopLeft.y) * sy};
}

void touchBegan(int id, Vec2 point) {
    touches::began(id, point);
}

void touchMoved(int id, Vec2 point) {
    touches::moved(id, point);
}

void touchEnded(int id, Vec2 point) {
    touches::ended(id, point);
}

void touchCancelled(int id) {
    touches::cancelled(id);
}

void backKey() {
    device::backPressed();
}

void accelerate(float x, float y, float z) {
    // The time stamp comes from the engine's clock, so under a simulated clock the readings carry
    // repeatable times.
    device::accelerated({x, y, z, clock::nowPrecise()});
}

void typeText(const std::string& utf8) {
    textInput::typed(utf8);
}

void eraseCharacter() {
    textInput::deletedBackward();
}

}  // namespace engine::runtime
