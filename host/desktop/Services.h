#pragma once
// The host calls that a computer can serve: the device identifier, the hero game's melodies, keeping the
// screen on, and sharing (the message to the clipboard, the picture to the system's viewer).
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"

namespace host {

class Services {
public:
    explicit Services(std::string deviceId) : deviceId_(std::move(deviceId)) {}
    // nullopt for the calls that a computer has nothing for (alarms, vibration): they are skipped.
    std::optional<engine::host::Result> serve(const engine::host::Call& call);
    // Collects the viewers that have closed.
    void reap();

private:
    void playMelody(int melody);
    void share(const engine::host::Call& call);
    void openPicture(const std::string& path);

    std::string deviceId_;
    engine::audio::EffectId melody_ = engine::audio::kNoEffect;
    bool melodyMuted_ = false;
    std::vector<int> viewers_;
};

// The file of the hero game's melody 1 to 5.
std::string melodyFile(int melody);

}  // namespace host
