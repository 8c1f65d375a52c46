#pragma once
// The host calls that a computer can serve: the device identifier, the hero game's melodies, keeping the
// screen on, sharing (the message to the clipboard, the picture to the system's viewer), the alarm clock's alarm
// and vibration. A computer has no alarm service of its own: the alarm is kept and reported, and it rings only
// while the game's alarm clock is open; a vibration flashes the window.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"

namespace host {

class Services {
public:
    explicit Services(std::string deviceId) : deviceId_(std::move(deviceId)) {}
    // nullopt for the calls that a computer has nothing for: they are skipped.
    std::optional<engine::host::Result> serve(const engine::host::Call& call);
    // The alarm as last handed over, while one is set.
    struct Alarm {
        int hour = 0, minute = 0;
        std::string sound;
        bool repeat = false;
    };
    const std::optional<Alarm>& alarm() const { return alarm_; }
    // Collects the viewers that have closed.
    void reap();

private:
    void playMelody(int melody);
    void share(const engine::host::Call& call);
    void openPicture(const std::string& path);
    void setAlarm(const engine::host::Call& call);

    std::string deviceId_;
    engine::audio::EffectId melody_ = engine::audio::kNoEffect;
    bool melodyMuted_ = false;
    std::vector<int> viewers_;
    std::optional<Alarm> alarm_;
};

// The file of the hero game's melody 1 to 5.
std::string melodyFile(int melody);

}  // namespace host
