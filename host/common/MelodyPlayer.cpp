#include "common/MelodyPlayer.h"

#include <utility>

#include "engine/core/Log.h"

namespace host {

std::string melodyFile(int melody) {
    return fmt::format("ZumiHero_Melody{}.mp3", melody);
}

std::optional<engine::host::Result> MelodyPlayer::serve(const engine::host::Call& call) {
    const std::string& m = call.method;
    const engine::host::Argument* first = call.arguments.empty() ? nullptr : &call.arguments[0];
    if (m == "playZumiHeroMelody") {
        const auto* n = first ? std::get_if<std::int32_t>(first) : nullptr;
        if (n && *n >= 1 && *n <= 5)
            play(*n);
        else
            engine::logLine(engine::LogLevel::Error, "There is no such melody");
    } else if (m == "stopZumiHeroMelody") {
        stop();
    } else if (m == "pauseZumiHeroMelody") {
        paused_ = melody_ != 0;
        engine::audio::pauseEffect(id_);
    } else if (m == "resumeZumiHeroMelody") {
        paused_ = false;
        if (!background_) engine::audio::resumeEffect(id_);
    } else if (m == "setZumiHeroMute") {
        const bool* mute = first ? std::get_if<bool>(first) : nullptr;
        if (mute) {
            muted_ = *mute;
            engine::audio::setEffectMuted(id_, muted_);
        }
    } else {
        return std::nullopt;
    }
    return engine::host::Result();
}

void MelodyPlayer::enteredBackground() {
    background_ = true;
    engine::audio::pauseEffect(id_);
}

void MelodyPlayer::enteredForeground() {
    background_ = false;
    // A melody the game paused stays paused until the game resumes it.
    if (!paused_) engine::audio::resumeEffect(id_);
}

void MelodyPlayer::play(int melody) {
    stop();
    // From its beginning at once, muted if the game muted the last one.
    melody_ = melody;
    paused_ = false;
    id_ = engine::audio::playEffectApart(melodyFile(melody));
    if (muted_) engine::audio::setEffectMuted(id_, true);
    if (background_) engine::audio::pauseEffect(id_);
}

void MelodyPlayer::stop() {
    engine::audio::stopEffect(std::exchange(id_, engine::audio::kNoEffect));
    // A melody is a minute of sound in memory: only the one playing is kept.
    if (melody_ != 0) engine::audio::unloadEffect(melodyFile(std::exchange(melody_, 0)));
    paused_ = false;
}

}  // namespace host
