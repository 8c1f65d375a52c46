#pragma once
// The host calls that a computer can serve: the device identifier, the hero game's melodies, keeping the
// screen on, and sharing (the message to the clipboard, the picture to the system's viewer).
#include <optional>
#include <string>
#include <vector>

#include "common/MelodyPlayer.h"
#include "engine/platform/Host.h"

namespace host {

class Services {
public:
    explicit Services(std::string deviceId) : deviceId_(std::move(deviceId)) {}
    // nullopt for the calls that a computer has nothing for (alarms, vibration): they are skipped.
    std::optional<engine::host::Result> serve(const engine::host::Call& call);
    // Collects the viewers that have closed.
    void reap();
    MelodyPlayer& melodies() { return melodies_; }

private:
    void share(const engine::host::Call& call);
    void openPicture(const std::string& path);

    std::string deviceId_;
    MelodyPlayer melodies_;
    std::vector<int> viewers_;
};

}  // namespace host
