/*
 * Answers the game's host calls by method name, using SDL, the system's picture viewer and a
 * melody player. serve picks the branch and hands alarms and sharing to helpers that check the
 * arguments themselves, since a call carries a loosely typed list. A failed share is only logged,
 * and the game still gets its answer. Viewers run as child processes whose ids are kept until
 * reap, called regularly, finds them ended.
 */
#include "desktop/Services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace host {
namespace {

// Null when the argument is missing or not a string. The pointer leads into the call, so it must
// not outlive it.
const std::string* text(const engine::host::Call& call, std::size_t i) {
    return i < call.arguments.size() ? std::get_if<std::string>(&call.arguments[i]) : nullptr;
}

}  // namespace

std::optional<engine::host::Result> Services::serve(const engine::host::Call& call) {
    const std::string& m = call.method;
    // An empty result still means the call was served, unlike the nullopt at the end.
    auto done = [] { return std::optional<engine::host::Result>(engine::host::Result()); };
    if (m == "deviceId") return engine::host::Result(deviceId_);
    if (auto melody = melodies_.serve(call)) return melody;
    // The game's text field asks for the keyboard; here it is always there, but typing goes to the field only.
    if (m == "openKeyboard") {
        SDL_StartTextInput();
        return done();
    }
    if (m == "closeKeyboard") {
        SDL_StopTextInput();
        return done();
    }
    if (m == "setScreenOn") {
        // A missing argument, or one that is not a bool, counts as off and lets the screen sleep.
        auto* on = call.arguments.empty() ? nullptr : std::get_if<bool>(&call.arguments[0]);
        if (on && *on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        return done();
    }
    if (m == "setZumiWatchAlarm") {
        setAlarm(call);
        return done();
    }
    if (m == "cancelZumiWatchAlarm") {
        if (alarm_) engine::logLine(engine::LogLevel::Info, "The alarm is cancelled");
        alarm_.reset();
        return done();
    }
    if (m == "vibrate") {
        // Flashes the window whose GL context is current on this thread; without one the call does
        // nothing but still counts as served.
        if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_FlashWindow(window, SDL_FLASH_BRIEFLY);
        return done();
    }
    if (m == "facebookShare" || m == "twitterShare" || m == "emailShare" || m == "likeScreenshot") {
        share(call);
        return done();
    }
    return std::nullopt;
}

void Services::setAlarm(const engine::host::Call& call) {
    // (hour, minute, sound, repeat); an hour or minute that no clock shows clears the alarm.
    const auto* hour = call.arguments.size() > 0 ? std::get_if<std::int32_t>(&call.arguments[0]) : nullptr;
    // A missing argument or one of another type leaves its pointer null, which for the hour or
    // minute clears the alarm just as hour 24 does.
    const auto* minute = call.arguments.size() > 1 ? std::get_if<std::int32_t>(&call.arguments[1]) : nullptr;
    const std::string* sound = text(call, 2);
    const auto* repeat = call.arguments.size() > 3 ? std::get_if<bool>(&call.arguments[3]) : nullptr;
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        alarm_.reset();
        engine::logLine(engine::LogLevel::Info, "No alarm is set");
        return;
    }
    // Replaces any earlier alarm. A missing sound becomes an empty name and a missing repeat means
    // once.
    alarm_ = Alarm{*hour, *minute, sound ? *sound : std::string(), repeat && *repeat};
    engine::logLine(engine::LogLevel::Info,
                    fmt::format("The alarm is set for {:02}:{:02}{}; it rings while the alarm clock is open", *hour,
                                *minute, alarm_->repeat ? ", every day" : ""));
}

void Services::share(const engine::host::Call& call) {
    // (picture, message), (message) or, for a like, (picture).
    bool like = call.method == "likeScreenshot";
    // Two arguments give picture then message; a single one is the message, except for a like,
    // where it is the picture and there is no message.
    const std::string* picture = call.arguments.size() >= 2 || like ? text(call, 0) : nullptr;
    const std::string* message = like ? nullptr : text(call, call.arguments.size() >= 2 ? 1 : 0);
    if (message && !message->empty()) {
        if (SDL_SetClipboardText(message->c_str()) == 0)
            engine::logLine(engine::LogLevel::Info, "The message is on the clipboard");
        else
            engine::logLine(engine::LogLevel::Error, fmt::format("No clipboard: {}", SDL_GetError()));
    }
    if (picture && !picture->empty()) openPicture(*picture);
}

void Services::openPicture(const std::string& path) {
    std::error_code error;
    // The error_code forms report a bad path here instead of throwing into the game. A folder or a
    // missing file is turned away as well.
    auto absolute = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        engine::logLine(engine::LogLevel::Error, fmt::format("No picture to show at {}", path));
        return;
    }
    // The viewer gets the path as one argument, with no shell between: no name can become a command, and an
    // absolute path cannot be taken for an option.
    std::string file = absolute.string();
    // argv takes writable char pointers, hence an array rather than a literal.
    char program[] = "xdg-open";
    char* argv[] = {program, file.data(), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH and returns without waiting for it. Failure comes back as the
    // return value, not in errno.
    if (int e = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ); e != 0) {
        engine::logLine(engine::LogLevel::Error, fmt::format("Cannot start xdg-open: {}", std::strerror(e)));
        return;
    }
    viewers_.push_back(int(pid));
}

void Services::reap() {
    // With WNOHANG, waitpid gives 0 while the viewer runs, so its id stays. The id itself (ended,
    // now collected) or -1 (no such child) drops it. Without this, closed viewers would linger as
    // zombies until the game exits.
    std::erase_if(viewers_, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace host
