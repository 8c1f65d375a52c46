#pragma once
// The scene frame of the two scrolling games, the tree climb and the fall, on the minigame frame: a course of
// two pieces that leap-frog each other as they scroll every 1/48 s while a level is played, a cat steered
// sideways by tilting the phone or by two held arrows, two owls crossing the window, a pause that holds only
// the course and its movers, and the level panel that holds the game while it is open. Each game gives its
// own numbers as data (ScrollNumbers), its course, obstacles and bonuses, and where it differs, a few hooks.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/scroll/ScrollRules.h"

namespace engine {
class Action;
class Sprite;
class SpriteFrame;
class Touch;
}  // namespace engine

// A scrolling game's own numbers, in design units, degrees and seconds.
struct ScrollNumbers {
    // The levels: the course's base speed in design units a tick, the ticks between score steps at a speed,
    // what a step adds, the score that completes a level (given the score it began at), the coins (and
    // experience) paid when a step ends on a multiple of 100, and the seconds a frame of the cat's loop shows at
    // a rate (1, or less while a side push hurries the loop).
    float (*baseSpeed)(int level) = nullptr;
    int (*ticksPerStep)(int level, float speed) = nullptr;
    int (*scorePerStep)(int level) = nullptr;
    float (*levelTarget)(int level, float levelStartScore) = nullptr;
    int (*reward)(int level) = nullptr;
    float (*frameDelay)(int level, float rate) = nullptr;
    float catRise = 0;        // how far above the window's middle the cat stands (below it when negative)
    float catDrop = 0;        // how far below the middle the cat falls at a game over
    float arrowInset = 0;     // from the window's side to an arrow's centre
    float arrowLean = 0;      // the cat's lean while an arrow glides it; positive leans toward the arrow
    float tiltLeanShare = 0;  // degrees of lean for each point of a tilt move (negative: away from the move)
    float tiltLeanLimit = 0;  // the most a tilt leans the cat, either way
    float tiltLeanTime = 0;   // how long a tilt's lean takes
    // The course: where a piece rests above the window's middle, and whether it moves up the window (the
    // cat falls) or down it (the cat climbs). The piece that is not yet due a new layout at the start.
    float restRaise = 0;
    bool courseUp = false;
    int firstLayoutDue = 1;
    // The cat's loop: a picture name pattern with the frame number (1 up, the first is the cat's picture at
    // entry) and how many frames.
    const char* catLoop = "";
    int catLoopFrames = 0;
    // Two pick-ups closer than this in seconds are a quick pair.
    double pairWindow = 0;
};

class ScrollingGame : public MinigameFrame {
public:
    static constexpr int kOwl1Tag = 17, kOwl2Tag = 18;
    static constexpr int kLeftArrowTag = 3, kRightArrowTag = 4;
    // The cat's actions.
    enum CatAction : int {
        kArrowLean = 200,
        kSideMove = 201,
        kPushLean = 202,
        kCourseLoop = 203,
        kTiltMove = 204,
        kTiltLean = 205,
        kSquash = 206
    };
    // Owls carry this mark while the flight under way has hit the cat.
    static constexpr int kOwlHitMark = 0x10000;

    bool init() override;
    void onEnter() override;
    void onExitBegins() override;
    void onExit() override;

    // Restart values; with reset, back to level 1.
    void GameInit(bool reset);
    // The tick, every 1/48 s from entry to exit: the owls and the course pieces under the cat are tried, a
    // hit's knock-back is taken or the course scrolls on, the pieces leap-frog and the score steps.
    void moveTree(float dt);
    // After a score step: the reward on a multiple of 100, and the next level once the goal is reached (then
    // true).
    bool checkLevelCompleted();
    // Starts or restarts the current level.
    void levelStart();
    // A level's goal reached: the next level, or the end of the game after the last (then true).
    bool raiseLevel();
    // The cat's loop, (re)started at the level's pace; the cat back to its start pose; its fall at a game over.
    void catAnimation();
    void resetCat();
    virtual void fallCat();

    // Steering.
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void catLeftMove() { arrowMove(-1); }
    void catRightMove() { arrowMove(1); }
    void catMoveStop();
    void sensorEnable() { tiltEnabled = true; }
    void moveOwlAction(int owl);

    // Collisions: the owls, then each course piece the cat is on (near the seam, both).
    void checkCollisionBird();
    void checkCollision();

    // The pause button, tried when a touch ends.
    bool pauseCallback(engine::Vec2 point);
    void openLevelPanel() override;
    void closeLevelPanel() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // For tests and the look of the game.
    engine::Sprite* getCat() const { return cat; }
    // Owl 1 or 2: a hit marks an owl's tag for the rest of its flight, so the tag alone does not find it.
    engine::Sprite* getOwl(int owl) const { return owls[std::size_t(owl - 1)]; }
    engine::Rect arrowArea(int side) const;
    // The cat's box for owls (and the fall's obstacles): its picture less 30 on three sides and 100 at the top.
    engine::Rect catBox() const;
    bool isPlaying() const { return running; }
    bool isPanelHolding() const { return panelOpen; }
    float getSpeed() const { return speed; }
    bool isTiltEnabled() const { return tiltEnabled; }
    float getLeftBound() const { return leftBound; }
    float getRightBound() const { return rightBound; }

    // What the two games set alike in the frame: the key prefix and number, the effects both play, the pause
    // between the arrows, the cloud's and the labels' places, no HP for a level advance, a slower HP bar, no
    // achievements shown at a level advance, and a layering that starts with the HUD at `hudZ`.
    static MinigameSetup commonSetup(const std::string& keyPrefix, int number, int hudZ);

protected:
    ScrollingGame(MinigameSetup setup, ScrollNumbers numbers);

    // The level's base speed.
    float baseSpeed() const { return numbers.baseSpeed(level); }
    // How far, in design units, this tick's hit throws the course back.
    virtual float knockBackDistance() const = 0;
    // The course's speed in play (the base speed unless the game slows it), and an arrow's glide in design
    // units a tick (the speed in play unless the game says otherwise).
    virtual float playSpeed() const { return baseSpeed(); }
    virtual float arrowSpeed() const { return speed; }
    // Where the games differ in the flow, each with what one of them does by default.
    // Sends the owls off when a level starts: owl 1 at once and owl 2 after kOwl2Delay, the first time only; they fly
    // on for the rest of the scene.
    virtual void sendOwls();
    // Before the cat's loop (re)starts: the loop under way stops.
    virtual void clearCatForLoop();
    // A level starts, just before the cat's loop does.
    virtual void levelBegins() {}
    // After a score step: a step that completed a level submits the achievements and shows them; every step
    // then submits what it reached, which shows at the end of the next level (or on the way home).
    virtual void scoreStepped(bool levelReached);
    // An owl's hit ended the game.
    virtual void owlEndedGame() {}
    // The last level is done and the cat has stopped.
    virtual void lastLevelCleared() {}
    // The game's own answers.
    virtual void layOut(int piece) = 0;                     // a new layout of course piece 1 or 2
    virtual void checkCollisionPiece(int piece) = 0;        // the cat tried against piece 1 or 2's things
    virtual void releaseButtons(engine::Vec2 point) = 0;    // the buttons a finished touch tries, in order
    virtual void moveScenery() {}                           // what moves with the course besides its pieces
    virtual void hitBirdAction(engine::Sprite* /*owl*/) {}  // an owl's hit, before its HP cost

    // Play starts with the cat in its start pose.
    void startPlay() override {
        resetCat();
        levelStart();
    }
    void resetGameCounters() override {
        running = false;
        levelStartHeight = 0;
    }
    void buildGameAfterHud() override { buildArrows(setup().layers.buttons); }
    // A level advance costs the kitten some of its playfulness.
    void levelExtras() override { dropPlayfulness(); }
    std::vector<engine::Sprite*> recolouredArt() override { return {cat}; }

    // Building: the two course pieces (added at `z` with the two tags, placed by the game), the cat hidden at
    // its start place, the owls parked out of sight, and the two arrows.
    void addCourse(std::array<engine::Node*, 2> pieces, int z, int tag1, int tag2);
    void buildCat(int z);
    void buildOwls(int z);
    void buildArrows(int z);
    // The action, carrying the tag.
    static engine::Action* tagged(engine::Action* action, int tag);
    // The game's random generator.
    static long roll();
    // The kitten's playfulness falls by 4.
    void dropPlayfulness();

    // The score's digits, of 0 and more; a score thrown back below 0 is kept and shows as 0.
    void drawCourseScore();

    bool overlayShown() const;
    bool playHeld() const;
    void holdMovers(bool hold);
    void stepTilt(float dt);
    void stopTilt();
    void stopCat(std::initializer_list<int> tags);
    void arrowMove(int side);
    void arrowStop();
    // A side push of the cat by `distance` points (`side` -1 left, 1 right) over `seconds`, with its lean;
    // tilt steering waits until the lean gives it back.
    void pushCat(int side, float distance, float seconds, engine::Action* lean);
    float owlHpCost() const;
    // A hit's HP cost: what the hit came to.
    enum class Hit { kTaken, kEndsGame, kAfterEnd };
    Hit takeHit(float cost);
    // A collected bonus blinks out and stays invisible; a fruit's HP, at most 99.99; the end of every
    // pick-up: its sound, and `pairPoints` more if it came close after the one before.
    void blinkOut(engine::Node* item);
    void healBy(float gain);
    void bonusTaken(int pairPoints);

    ScrollNumbers numbers;
    std::array<engine::Node*, 2> course{};
    engine::Sprite *cat = nullptr, *leftArrow = nullptr, *rightArrow = nullptr;
    std::array<engine::Sprite*, 2> owls{};
    bool running = false, panelOpen = false, leftHeld = false, rightHeld = false;
    bool tiltEnabled = true, knockBackPending = false;
    // Which course piece takes a new layout the next time it moves to the far side.
    std::array<bool, 2> layoutDue{};
    // The score the level began at, for a goal that counts from it.
    float levelStartHeight = 0;
    // The pace of the cat's loop: 1, or less while a side push hurries it.
    float animationRate = 1;
    float speed = 0, minuteTimer = 0;
    int stepCounter = 0;
    float leftBound = 0, rightBound = 0;
    scroll::QuickPair quickPair;
    // The tilt's move and lean, stepped on every frame; a lean cut at a bound turns back upright after.
    scroll::Glide tiltMove, tiltLean, tiltUpright;
    bool leanBack = false;

private:
    // Moves the trailing piece of the course to the far side of the leading one once that has passed its
    // rest height, giving it a new layout when due.
    void leapFrog();
    // A tick's count toward the next score step; true when the step was made.
    bool stepScore();
    // The pause: the course, the cat, the owls and the layer's own steps held. One in force when a level
    // starts is kept.
    void holdPlay();
    void keepPause();
    // The arrow held by a finger now at `point`, let go when the point is on its area (`on`) or off it.
    bool letGoOfArrow(engine::Vec2 point, bool on);

    bool owlsPending = true;
};
