#pragma once
// The hero game's melody player, as a phone host keeps it: one of five melodies, started, paused, muted and
// stopped only by the game's host calls, and held while the application is in the background, so that it
// stays on the beat of the heads, which stop there too.
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"

namespace host {

class MelodyPlayer {
public:
    // The result for one of the melody calls; nullopt for any other call.
    std::optional<engine::host::Result> serve(const engine::host::Call& call);
    void enteredBackground();
    void enteredForeground();

    int melody() const { return melody_; }
    bool playing() const { return melody_ != 0 && !paused_ && !background_; }
    bool muted() const { return muted_; }

private:
    void play(int melody);
    void stop();

    int melody_ = 0;  // 1 to 5, 0 for none
    engine::audio::EffectId id_ = engine::audio::kNoEffect;
    bool muted_ = false, paused_ = false, background_ = false;
};

// The file of the hero game's melody 1 to 5.
std::string melodyFile(int melody);

}  // namespace host
