// zumira: the game in a window on a Linux desktop.
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "common/DataDir.h"
#include "common/Game.h"
#include "common/Options.h"
#include "common/Screen.h"
#include "desktop/OnDemand.h"
#include "desktop/Presenter.h"
#include "desktop/Services.h"
#include "engine/core/Log.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace {

bool verbose = false;

void logToStandardError(engine::LogLevel level, std::string_view line) {
    if (verbose || level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

int failure(const std::string& why) {
    std::fprintf(stderr, "zumira: %s\n", why.c_str());
    return 1;
}

class Window {
public:
    Window(engine::Size frame) : frame_(frame) {}
    ~Window() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
    }

    std::string open() {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        engine::Size size = fitted();
        window_ =
            SDL_CreateWindow("Zumira", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                             int(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return std::string("Cannot open a window: ") + SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return std::string("No OpenGL ES 2.0: ") + SDL_GetError();
        SDL_GL_SetSwapInterval(1);
        if (!presenter_.init()) return "Cannot draw into the window";
        return {};
    }

    // The game's icon on the window, as the desktop entry shows it; a window without one if it cannot be read.
    void setIcon(const std::string& file) {
        auto bytes = engine::files::read(file);
        engine::Image icon = bytes ? engine::images::decodePng(*bytes) : engine::Image{};
        if (icon.width <= 0 || icon.height <= 0) {
            engine::log("No window icon in %s", file.c_str());
            return;
        }
        // The window manager wants straight alpha.
        for (std::size_t i = 0; i + 3 < icon.pixels.size(); i += 4)
            if (const int alpha = icon.pixels[i + 3]; alpha > 0 && alpha < 255)
                for (std::size_t c = i; c < i + 3; ++c)
                    icon.pixels[c] = std::uint8_t(std::min(255, icon.pixels[c] * 255 / alpha));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                  icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return;
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }

    // The largest window of the frame's shape that the screen has room for, a pixel a pixel at most.
    engine::Size fitted() const {
        SDL_Rect usable{0, 0, int(frame_.width), int(frame_.height)};
        int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable);
        // Room for the window's frame and title bar.
        engine::Size room{usable.w * 0.95f, usable.h * 0.92f};
        return host::windowFor(frame_, room, sideways_);
    }

    void turn() {
        sideways_ = !sideways_;
        engine::Size size = fitted();
        SDL_SetWindowSize(window_, int(size.width), int(size.height));
        // Turned, the window may no longer fit where it was.
        int display = SDL_GetWindowDisplayIndex(window_);
        SDL_SetWindowPosition(window_, int(SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display)),
                              int(SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display)));
    }

    // The most pixels a point that the game's frame can come to be shown at on the window's screen, the window
    // made as large as the screen either way up, in the screen's own pixels (two a point on a dense display).
    float densestPixelsPerPoint() const {
        SDL_Rect bounds{0, 0, int(frame_.width), int(frame_.height)};
        int display = SDL_GetWindowDisplayIndex(window_);
        SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const engine::Size pixels = drawable();
        const float dense = ww > 0 && pixels.width > 0 ? pixels.width / float(ww) : 1;
        return host::densestScale(frame_, {bounds.w * dense, bounds.h * dense});
    }

    engine::Size drawable() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {float(w), float(h)};
    }

    // A place in window coordinates (SDL's, which may be smaller than pixels) as game points; clamped to the
    // frame when `clamp`, else nullopt on the bars.
    std::optional<engine::Vec2> toGame(float x, float y, bool clamp) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        engine::Size pixels = drawable();
        engine::Vec2 p{ww > 0 ? x * pixels.width / float(ww) : x, wh > 0 ? y * pixels.height / float(wh) : y};
        if (clamp) {
            engine::Rect box = host::letterbox(frame_, pixels, sideways_);
            p.x = std::clamp(p.x, box.minX(), box.maxX());
            p.y = std::clamp(p.y, box.minY(), box.maxY());
        }
        auto inFrame = host::windowToFrame(p, frame_, pixels, sideways_);
        if (!inFrame) return std::nullopt;
        return engine::Vec2{inFrame->x, frame_.height - inFrame->y};
    }

    // One frame of the game; a new picture only when it is due (see OnDemand).
    void frame(float dt) {
        const engine::Size pixels = drawable();
        engine::runtime::resize(presenter_.fit(frame_, pixels, sideways_));
        // A window of another size or turn shows the frame elsewhere, even when the frame kept its pixels.
        const bool moved = pixels != shownPixels_ || sideways_ != shownSideways_;
        onDemand_.frame(dt, moved, [&](bool mayKeep) {
            presenter_.begin();
            // The presenter's framebuffer keeps the last picture, so one that would be the same need not be drawn.
            if (!engine::runtime::draw(mayKeep)) return false;
            presenter_.end();
            SDL_GL_SwapWindow(window_);
            ++presented_;
            return true;
        });
        shownPixels_ = pixels, shownSideways_ = sideways_;
    }
    // What was on the window may be gone (exposed, back from minimised): the next frame draws it again.
    void invalidate() { onDemand_.invalidate(); }
    unsigned presented() const { return presented_; }

    // The display's frame interval in seconds; 1/60 when the display does not tell its rate.
    double frameInterval() const {
        SDL_DisplayMode mode{};
        int rate = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
        return 1.0 / (rate >= 30 && rate <= 240 ? rate : 60);
    }
    bool sideways() const { return sideways_; }
    SDL_Window* sdl() const { return window_; }

private:
    engine::Size frame_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    host::Presenter presenter_;
    host::OnDemand onDemand_;
    engine::Size shownPixels_;
    bool sideways_ = false, shownSideways_ = false;
    unsigned presented_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Zumira, a kitten to look after."};
    std::string size = "640x1136", data, assets = host::defaultAssets();
    cli.add_option("--size", size, "The game's frame in pixels, WxH");
    cli.add_option("--data", data, "The folder of the saves (default $XDG_DATA_HOME/zumira)");
    cli.add_option("--assets", assets, "The baked assets");
    cli.add_flag("--verbose", verbose, "Show the game's log");
    // One line for a bad argument, as for every other reason not to start.
    cli.failure_message([](const CLI::App*, const CLI::Error& e) { return "zumira: " + std::string(e.what()) + "\n"; });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    engine::setLogSink(logToStandardError);
    auto frame = host::parseSize(size);
    if (!frame) return failure("--size takes WxH, each side from 64 to 8192 pixels, not " + size);

    host::DataDir saves;
    if (!saves.open(data)) return failure(saves.error());

    // Without a display SDL would fall back to drawing nowhere; say so instead, unless a driver was asked for.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && value[0];
    };
    bool chosen = set("SDL_VIDEODRIVER");
    if (!chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return failure("No display: DISPLAY is not set");
    // The screen may sleep as usual; the game keeps it on only while a game asks (setScreenOn).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Closing the window, SIGINT and SIGTERM all arrive as SDL_QUIT, and so all save on the way out.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return failure(std::string("No display: ") + SDL_GetError());
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_Quit();
        return failure("No display to open a window on");
    }
    int code = 0;
    {
        Window window(*frame);
        if (std::string error = window.open(); !error.empty()) {
            SDL_Quit();
            return failure(error);
        }
        window.setIcon(assets + "/graph/hd/zumira-icon.png");
        host::Services services(saves.deviceId());
        engine::host::setHandler([&services](const engine::host::Call& call) { return services.serve(call); });
        SDL_StopTextInput();

        // A window may be made larger than it opens, so its pictures are chosen for the largest it can be.
        engine::runtime::start({assets, saves.path(), *frame, window.densestPixelsPerPoint()});
        auto application = host::makeGame();
        if (!application->launched()) code = failure("The game did not start");

        std::map<SDL_FingerID, int> fingers;
        bool mouseDown = false, running = code == 0, minimised = false, left = false, right = false;
        Uint64 leftSince = 0, rightSince = 0;  // when each arrow key went down
        engine::Vec2 tilt;
        Uint64 last = SDL_GetPerformanceCounter();
        // How many frames drew a picture, told in the log every few seconds, for measuring what a screen costs.
        Uint64 countedSince = last;
        unsigned counted = 0, frames = 0;
        const double ticks = double(SDL_GetPerformanceFrequency());
        auto finger = [&](const SDL_TouchFingerEvent& f) -> std::optional<engine::Vec2> {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window.sdl(), &ww, &wh);
            return window.toGame(f.x * float(ww), f.y * float(wh), f.type != SDL_FINGERDOWN);
        };
        while (running) {
            SDL_Event e;
            // Minimised, the game sleeps until something happens; it wakes now and then only to notice a signal.
            bool got = minimised ? SDL_WaitEventTimeout(&e, 500) : SDL_PollEvent(&e);
            while (got) {
                switch (e.type) {
                case SDL_QUIT: running = false; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        window.invalidate();
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                        minimised = true;
                        engine::runtime::enterBackground();
                        services.melodies().enteredBackground();
                    } else if (minimised &&
                               (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
                        minimised = false;
                        services.melodies().enteredForeground();
                        engine::runtime::enterForeground();
                        last = SDL_GetPerformanceCounter();
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    if (auto at = window.toGame(float(e.button.x), float(e.button.y), false)) {
                        mouseDown = true;
                        engine::runtime::touchBegan(0, *at);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (!mouseDown || e.motion.which == SDL_TOUCH_MOUSEID) break;
                    if (auto at = window.toGame(float(e.motion.x), float(e.motion.y), true))
                        engine::runtime::touchMoved(0, *at);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (!mouseDown || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown = false;
                    if (auto at = window.toGame(float(e.button.x), float(e.button.y), true))
                        engine::runtime::touchEnded(0, *at);
                    break;
                case SDL_FINGERDOWN:
                    if (auto at = finger(e.tfinger)) {
                        int id = 1;
                        while (std::any_of(fingers.begin(), fingers.end(), [&](auto& f) { return f.second == id; }))
                            ++id;
                        fingers[e.tfinger.fingerId] = id;
                        engine::runtime::touchBegan(id, *at);
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (auto it = fingers.find(e.tfinger.fingerId); it != fingers.end())
                        if (auto at = finger(e.tfinger)) engine::runtime::touchMoved(it->second, *at);
                    break;
                case SDL_FINGERUP:
                    if (auto it = fingers.find(e.tfinger.fingerId); it != fingers.end()) {
                        if (auto at = finger(e.tfinger)) engine::runtime::touchEnded(it->second, *at);
                        fingers.erase(it);
                    }
                    break;
                case SDL_TEXTINPUT: engine::runtime::typeText(e.text.text); break;
                case SDL_KEYDOWN:
                    switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                        if (!e.key.repeat) engine::runtime::backKey();
                        break;
                    case SDLK_BACKSPACE: engine::runtime::eraseCharacter(); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        if (engine::textInput::focused()) engine::runtime::typeText("\n");
                        break;
                    case SDLK_LEFT:
                        if (!left) leftSince = SDL_GetPerformanceCounter();
                        left = true;
                        break;
                    case SDLK_RIGHT:
                        if (!right) rightSince = SDL_GetPerformanceCounter();
                        right = true;
                        break;
                    case SDLK_TAB:
                        if (!e.key.repeat) window.turn();
                        break;
                    default: break;
                    }
                    break;
                case SDL_KEYUP:
                    if (e.key.keysym.sym == SDLK_LEFT) left = false;
                    if (e.key.keysym.sym == SDLK_RIGHT) right = false;
                    break;
                default: break;
                }
                got = SDL_PollEvent(&e);
            }
            services.reap();
            if (!running || minimised) continue;

            // The arrows hold the phone tilted as it is seen, further the longer they are held; the sensor reports
            // on every frame, as a phone's does.
            const Uint64 clock = SDL_GetPerformanceCounter();
            auto held = [&](bool down, Uint64 since) {
                return down ? host::keyTilt(double(clock - since) / ticks) : 0.f;
            };
            engine::Vec2 wanted = host::tiltReading(held(right, rightSince) - held(left, leftSince), window.sideways());
            if (wanted != engine::Vec2{} || tilt != engine::Vec2{}) engine::runtime::accelerate(wanted.x, wanted.y, -1);
            tilt = wanted;

            Uint64 now = SDL_GetPerformanceCounter();
            float dt = float(double(now - last) / ticks);
            last = now;
            window.frame(dt);
            ++frames;
            if (const double span = double(now - countedSince) / ticks; span >= 5) {
                engine::log("Shown %u pictures in %u frames, the last %.1f s", window.presented() - counted, frames,
                            span);
                counted = window.presented(), countedSince = now, frames = 0;
            }
            if (engine::runtime::ended()) running = false;
            // The rest of the frame is slept out whether or not the swap waited for the display: some displays
            // (a virtual one, an X server without a compositor) accept vsync and still return at once. When the
            // swap did wait, the frame has already taken its interval and nothing is slept.
            const double interval = window.frameInterval();
            const double spent = double(SDL_GetPerformanceCounter() - now) / ticks;
            if (spent < interval - 0.001) SDL_Delay(Uint32((interval - spent) * 1000));
        }
        // Leaving goes through the background, which saves.
        engine::runtime::enterBackground();
        engine::runtime::stop();
        application.reset();
        engine::host::setHandler(nullptr);
    }
    SDL_Quit();
    return code;
}
