#pragma once
// A seeded player that does anything a restless child might: taps on what is shown and anywhere else, drags,
// several fingers at once, the back key, tilts, typing, leaving for the background and coming back, and the
// clock jumping forwards and backwards. The same seed plays the same game, so whatever it breaks can be
// played again. It restarts the game whenever the game closes itself, and now and then kills it outright.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "headless/Drive.h"

namespace host {

class RandomPlayer {
public:
    // `options` starts the first run; later starts reuse its folder and size, and its starting save only when a
    // grown kitten was given up for a new one.
    RandomPlayer(DriveOptions options, std::uint64_t seed);
    ~RandomPlayer();

    // Plays until at least `frames` more frames have passed. False, with error() set, when the game fails a
    // check, asks for an asset that is not there, or a command fails.
    bool play(long frames);
    // Leaves whatever is open, goes home (adopting the kitten if the run never did) and strokes the kitten.
    // False, with error() set, when the home screen or the stroke cannot be reached.
    bool strokeAtHome();

    const std::string& error() const { return error_; }
    // Frames played in each scene, by the class name of its screen.
    const std::map<std::string, long>& framesPerScene() const { return framesPerScene_; }
    long frames() const { return frames_; }
    long starts() const { return starts_; }
    // A picture of the screen as it is, for a run that failed.
    bool shot(const std::string& path) { return drive_ && drive_->runLine("shot " + path); }
    // Called before each step with its number, so a watchdog can tell a hang from a long run.
    void onStep(std::function<void(long)> step) { onStep_ = std::move(step); }

    // The class name of the running scene's screen ("MainScreen", "NewShopScene"), "none" before the first.
    static std::string sceneName();

private:
    // `regrow` writes the first start's save again.
    bool start(bool regrow = false);
    bool step();
    bool command(Command c);
    bool fail(const std::string& what);
    void tapSomethingShown();
    void drag(int fingers);
    void typeSomething();
    engine::Vec2 anywhere();
    engine::Vec2 inside(const engine::Rect& box);
    bool atHome() const;
    enum class Stroke { Stroked, Refused, NotShown };
    Stroke strokeTheKitten();
    std::optional<engine::Rect> shown(const std::string& name) const;
    bool tapIfShown(const std::vector<std::string>& names);

    DriveOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<Drive> drive_;
    std::string error_;
    std::map<std::string, long> framesPerScene_;
    std::function<void(long)> onStep_;
    long frames_ = 0, steps_ = 0, starts_ = 0;
    std::string lastCommand_;
};

}  // namespace host
