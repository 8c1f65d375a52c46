#pragma once
// The host calls that a computer can serve: the device identifier, the hero game's melodies, keeping the
// screen on, sharing (the message to the clipboard, the picture to the system's viewer), the alarm clock's alarm
// and vibration. A computer has no alarm service of its own: the alarm is kept and reported, and it rings only
// while the game's alarm clock is open; a vibration flashes the window.
#include <optional>
#include <string>
#include <vector>

#include "common/MelodyPlayer.h"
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
    MelodyPlayer& melodies() { return melodies_; }

private:
    void share(const engine::host::Call& call);
    void openPicture(const std::string& path);
    void setAlarm(const engine::host::Call& call);

    std::string deviceId_;
    MelodyPlayer melodies_;
    std::vector<int> viewers_;
    std::optional<Alarm> alarm_;
};

}  // namespace host
