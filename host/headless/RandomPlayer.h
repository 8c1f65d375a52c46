#pragma once
// A seeded player that does anything a restless child might: taps on what is shown and anywhere else, drags,
// several fingers at once, the back key, tilts, typing, leaving for the background and coming back, and the
// clock jumping forwards and backwards. The same seed plays the same game, so whatever it breaks can be
// played again. It restarts the game whenever the game closes itself, and now and then kills it outright.
//
// It also knows its way around: it spends a stint in one place at a time (the home, each outdoor place, the
// shop, the photo and settings dialogs, the game chooser, the achievements, each game, the alarm clock) and
// then goes home and on to the place it has played least, so that every screen gets its share of a long run.
// Inside a game it goes for what it has seen least there (the level panel, the pause, a game over, a level
// advance, the completion), playing well when it wants to win; in the alarm clock it sets an alarm and waits
// for it to ring.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "headless/Drive.h"

class MinigameFrame;
class CZumiWatchGameScene;

namespace host {

// A place the player knows its way to from the home screen: the start of where() once it is there, and the
// taps that lead there.
struct Errand {
    std::string key;
    std::vector<std::string> taps;
};

class RandomPlayer {
public:
    // `options` starts the first run; later starts reuse its folder and size, and its starting save only when a
    // grown kitten was given up for a new one. A grown kitten's player has also played every game some way.
    RandomPlayer(DriveOptions options, std::uint64_t seed);
    ~RandomPlayer();

    // Plays until at least `frames` more frames have passed. False, with error() set, when the game fails a
    // check, asks for an asset that is not there, or a command fails.
    bool play(long frames);
    // Leaves whatever is open, goes home (adopting the kitten if the run never did) and strokes the kitten.
    // False, with error() set, when the home screen or the stroke cannot be reached.
    bool strokeAtHome();

    const std::string& error() const { return error_; }
    // Frames played in each place, by where() at the start of each command.
    const std::map<std::string, long>& framesPerScene() const { return framesPerScene_; }
    long frames() const { return frames_; }
    long starts() const { return starts_; }
    // A picture of the screen as it is, for a run that failed.
    bool shot(const std::string& path) { return drive_ && drive_->runLine("shot " + path); }
    // Called before each step with its number, so a watchdog can tell a hang from a long run.
    void onStep(std::function<void(long)> step) { onStep_ = std::move(step); }

    // The class name of the running scene's screen ("MainScreen", "NewShopScene"), "none" before the first.
    static std::string sceneName();
    // The scene's name with what is open in it: "MainScreen shop page 3", "CZumiFallGameScene pause",
    // "CZumiWatchGameScene ringing", and the topmost popup after a " · ".
    std::string where() const;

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
    // At home with nothing open over it.
    bool homeAndIdle() const;
    // Closes what is open and leaves other screens until the home screen is reached; false when it is not.
    bool reachHome();
    // Takes the way of one errand from the home screen, or from a menu that it left open.
    bool run(const Errand& errand);
    // Goes home and on to the place played least; true unless a command failed.
    bool nextStint();
    long framesIn(const std::string& key) const;
    // Inside a game or the alarm clock: goes for what it has seen least there.
    bool aimInGame(MinigameFrame& game);
    bool aimInClock(CZumiWatchGameScene& clock);
    // One move of a child who plays to win: a risen mouse, a fish that the paw can reach, a letter of the word,
    // or what moves.
    void playToWin(MinigameFrame& game);
    // Taps what has appeared or moved since the last look.
    void tapWhatMoves();
    enum class Stroke { Stroked, Refused, NotShown };
    Stroke strokeTheKitten();
    std::optional<engine::Rect> shown(const std::string& name) const;
    bool tapIfShown(const std::vector<std::string>& names);
    // Taps the middle of a node when it is drawn; waits a frame when it is not.
    bool tapNode(const engine::Node* node);
    std::optional<engine::Rect> boxOf(const engine::Node* node) const;
    // Names a kitten whose name dialog is open; false when none is.
    bool nameTheKitten();
    // One step towards the home screen from wherever the player is.
    void leaveWhatIsOpen();

    DriveOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<Drive> drive_;
    std::string error_;
    std::map<std::string, long> framesPerScene_;
    std::function<void(long)> onStep_;
    long frames_ = 0, steps_ = 0, starts_ = 0;
    std::string lastCommand_;
    long stintEnd_ = 0;                   // the frame at which the player moves on to another place
    std::size_t stint_ = 0;               // the errand of the stint under way
    std::map<std::size_t, long> misses_;  // errands that did not lead where they go, by number
    // The game last seen and its level, so that a level advance is seen for as long as it shows.
    const void* levelGame_ = nullptr;
    int lastLevel_ = 0;
    long levelUpUntil_ = 0;
    std::map<const void*, engine::Rect> lastSeen_;  // what was drawn at the last look for moving things
};

}  // namespace host
