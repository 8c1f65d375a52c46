/*
 * Routes music and effect calls by asset name to one backend, a mixer or a silent substitute, kept
 * with the volumes and the listener in a single shared state. Preloading or playing goes through
 * backend(), which opens it on demand; pausing, stopping and volume calls act on a backend only if
 * one is already open. A play first resolves the name to a path, then tells the listener, found or
 * not, and only then reaches the backend.
 */
#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/Backend.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

struct State {
    Output output = Output::Device;
    std::unique_ptr<Backend> backend;
    bool audible = false;
    bool toldSilent = false;
    float musicVolume = 1, effectVolume = 1;
    std::string musicFile;  // the track started last and not stopped since
    Listener listener;
};

State& state() {
    static State s;
    return s;
}

// Opens the device on first use, and again after a shut-down.
Backend& backend() {
    State& s = state();
    if (!s.backend) {
        if (s.output == Output::Device) s.backend = openMixer();
        // Set before the silent fallback fills the backend, or silence would count as audible.
        s.audible = s.backend != nullptr;
        if (!s.backend) {
            // Said once, as an error so that a host shows it by default: the one line about a missing device.
            if (s.output == Output::Device && !s.toldSilent)
                logLine(LogLevel::Error, "No sound device: the game plays silently");
            s.toldSilent = true;
            s.backend = makeSilent();
        }
        // Volumes set while nothing was open exist only in the state, so a new backend is given
        // them here.
        s.backend->setMusicVolume(s.musicVolume);
        s.backend->setEffectVolume(s.effectVolume);
    }
    return *s.backend;
}

float clamped(float volume) {
    // Written as a negation so that NaN also becomes 0.
    if (!(volume > 0)) return 0;
    return volume > 1 ? 1 : volume;
}

// The full path of an existing sound asset, or empty (logged) when there is none.
std::string locate(const std::string& file) {
    std::string path = files::fullPath(file);
    // An empty name counts as missing whatever path it resolves to.
    if (file.empty() || !files::exists(path)) {
        logLine(LogLevel::Error, fmt::format("Missing sound {}", file));
        files::reportMissingAsset(file);
        return {};
    }
    return path;
}

void tell(Kind kind, const std::string& file, bool found) {
    // Copied, so that a listener may replace itself.
    if (Listener listener = state().listener) listener(kind, file, found);
}

}  // namespace

void preloadMusic(const std::string& file) {
    std::string path = locate(file);
    if (!path.empty()) backend().preloadMusic(path);
}

void playMusic(const std::string& file, bool loop) {
    std::string path = locate(file);
    tell(Kind::Music, file, !path.empty());
    // Fetched after tell(), since a listener that calls shutdown() or setOutput() would destroy a
    // backend taken earlier. A missing file still stops the old track.
    Backend& b = backend();
    b.stopMusic();
    state().musicFile.clear();
    if (!path.empty() && b.playMusic(path, loop)) state().musicFile = file;
}

void stopMusic() {
    state().musicFile.clear();
    if (state().backend) state().backend->stopMusic();
}

void pauseMusic() {
    if (state().backend) state().backend->pauseMusic();
}

void resumeMusic() {
    if (state().backend) state().backend->resumeMusic();
}

bool musicPlaying() {
    return state().backend && state().backend->musicPlaying();
}

std::string playingMusic() {
    // A paused track keeps its name in musicFile but is not reported while paused.
    return musicPlaying() ? state().musicFile : std::string();
}

void setMusicVolume(float volume) {
    state().musicVolume = clamped(volume);
    if (state().backend) state().backend->setMusicVolume(state().musicVolume);
}

float musicVolume() {
    return state().musicVolume;
}

void preloadEffect(const std::string& file) {
    std::string path = locate(file);
    if (!path.empty()) backend().preloadEffect(path);
}

EffectId playEffect(const std::string& file, bool loop) {
    std::string path = locate(file);
    tell(Kind::Effect, file, !path.empty());
    // A missing file returns before backend() is called, so it does not open the device.
    if (path.empty()) return kNoEffect;
    return backend().playEffect(path, loop);
}

EffectId playEffectApart(const std::string& file) {
    std::string path = locate(file);
    tell(Kind::Effect, file, !path.empty());
    if (path.empty()) return kNoEffect;
    return backend().playEffectApart(path);
}

void stopEffect(EffectId id) {
    if (state().backend) state().backend->stopEffect(id);
}

void pauseEffect(EffectId id) {
    if (state().backend) state().backend->pauseEffect(id);
}

void resumeEffect(EffectId id) {
    if (state().backend) state().backend->resumeEffect(id);
}

void setEffectMuted(EffectId id, bool muted) {
    if (state().backend) state().backend->setEffectMuted(id, muted);
}

void pauseAllEffects() {
    if (state().backend) state().backend->pauseAllEffects();
}

void resumeAllEffects() {
    if (state().backend) state().backend->resumeAllEffects();
}

void stopAllEffects() {
    if (state().backend) state().backend->stopAllEffects();
}

void unloadEffect(const std::string& file) {
    // Resolved as in locate(), so that the backend gets the same path it was given for loading.
    if (state().backend) state().backend->unloadEffect(files::fullPath(file));
}

void setEffectVolume(float volume) {
    state().effectVolume = clamped(volume);
    if (state().backend) state().backend->setEffectVolume(state().effectVolume);
}

float effectVolume() {
    return state().effectVolume;
}

void shutdown() {
    // Output, volumes and listener stay in the state, so the next opening takes them up again.
    state().backend.reset();
    state().audible = false;
}

void setOutput(Output output) {
    State& s = state();
    // Without a change, playing sounds go on; otherwise the backend is closed and the next use
    // opens the new kind.
    if (s.output == output) return;
    s.output = output;
    shutdown();
}

bool audible() {
    // The flag is set only when a backend is opened, so one is opened here first.
    backend();
    return state().audible;
}

void setListener(Listener listener) {
    state().listener = std::move(listener);
}

}  // namespace engine::audio
