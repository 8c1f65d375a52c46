#pragma once
// The headless host: the real game on an offscreen GL context and a simulated clock, driven one script
// command at a time. Everything it reports goes out as one JSON object a line.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/DataDir.h"
#include "common/MelodyPlayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "headless/Script.h"

namespace engine {
class Application;
class OffscreenGL;
}  // namespace engine

namespace host {

struct DriveOptions {
    std::string dataDir;
    std::string assets;  // the baked assets
    engine::Size size{640, 1136};
    std::optional<std::int64_t> at;  // the clock's start, seconds since 1970; now when absent
    std::optional<int> level, coins;
    // Goes on past a picture or sound that is not there, instead of failing (for art still being made).
    bool allowMissingAssets = false;
    // Where the game's log goes while the drive runs; when empty, only errors, to standard error.
    std::function<void(engine::LogLevel, std::string_view)> log;
};

class Drive {
public:
    using Emit = std::function<void(const nlohmann::ordered_json&)>;
    explicit Drive(Emit emit);
    ~Drive();

    // Opens the saves, writes the starting save that the options ask for, and launches the game.
    bool start(const DriveOptions& options);
    // Runs one command and emits what happened, then its answer. False (error() says why) on a failure.
    bool run(const Command& command);
    // Parses and runs one script line; blank lines and comments do nothing.
    bool runLine(std::string_view line);
    const std::string& error() const { return error_; }

    nlohmann::ordered_json tree() const;
    nlohmann::ordered_json stats() const;
    // The topmost visible node that shows that picture, frame or text, with its box; nothing when none does.
    std::optional<engine::DrawnNode> find(const std::string& name) const;
    // The hero game's melody as the host would play it.
    const MelodyPlayer& melodies() const { return melodies_; }
    // Frames that the game has been given since the start, drawn or not.
    long framesPlayed() const { return framesPlayed_; }

private:
    bool fail(std::string message);
    void frames(double seconds);
    void oneFrame(bool draw);
    bool shot(const std::string& path);
    // Fails the command if the game asked for a missing asset or a check of the game failed meanwhile.
    bool checkFailures();
    static void logged(engine::LogLevel level, std::string_view line);

    Emit emit_;
    DataDir data_;
    std::unique_ptr<engine::OffscreenGL> gl_;
    std::unique_ptr<engine::Application> app_;
    std::string error_;
    std::string missing_;      // an asset that the game asked for and that is not there
    std::string failedCheck_;  // the first failed check since the last command
    std::function<void(engine::LogLevel, std::string_view)> log_;
    MelodyPlayer melodies_;                // plays silent, but reports the melody it plays and fails on a missing one
    std::map<int, engine::Vec2> fingers_;  // down and not yet up, where they are
    float tilt_ = 0;
    int tapId_ = 1000;
    long framesPlayed_ = 0;
    bool started_ = false;
};

}  // namespace host
