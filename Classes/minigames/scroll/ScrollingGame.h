#pragma once
// The scene frame of the two scrolling games, the tree climb and the fall, on the minigame frame: a course of
// two pieces that leap-frog each other as they scroll every 1/48 s while a level is played, a cat steered
// sideways by tilting the phone or by two held arrows, two owls crossing the window, a pause that holds only
// the course and its movers, and the level panel that holds the game while it is open. Each game gives its
// own numbers (ScrollNumbers and the speed hooks) and its own course, obstacles and bonuses.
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
    float catRise = 0;        // how far above the window's middle the cat stands (below it when negative)
    float catDrop = 0;        // how far below the middle the cat falls at a game over
    float arrowInset = 0;     // from the window's side to an arrow's centre
    float arrowLean = 0;      // the cat's lean while an arrow glides it; positive leans toward the arrow
    float tiltLeanShare = 0;  // degrees of lean for each point of a tilt move (negative: away from the move)
    float tiltLeanLimit = 0;  // the most a tilt leans the cat, either way
    float tiltLeanTime = 0;   // how long a tilt's lean takes
    // One finger plays at a time and the others wait until it lifts.
    bool oneFinger = false;
    // While the end pad or the cloud shows, a touch that moves or ends is dropped too, buttons and all.
    bool overlayTakesTouches = false;
    // The completed game stops the owls as well as the cat.
    bool endGroundsOwls = false;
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
    // The tick, every 1/48 s from entry to exit.
    virtual void moveTree(float dt) = 0;
    virtual void checkLevelCompleted() = 0;
    virtual void levelStart() = 0;
    // A level's goal reached: the next level, or the end of the game after the last (then true).
    bool raiseLevel();
    // The cat back to its start pose, and its fall at a game over.
    void resetCat();
    virtual void fallCat();

    // Steering.
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void catLeftMove() { arrowMove(-1); }
    void catRightMove() { arrowMove(1); }
    void catMoveStop();
    void sensorEnable() { tiltEnabled = true; }
    void moveOwlAction(int owl);

    // The pause button, tried when a touch ends.
    bool pauseCallback(engine::Vec2 point);
    void openLevelPanel() override;
    void closeLevelPanel() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // For tests and the look of the game.
    engine::Sprite* getCat() const { return cat; }
    engine::Sprite* getOwl(int owl) const { return owls[std::size_t(owl - 1)]; }
    engine::Sprite* getArrow(int side) const { return side < 0 ? leftArrow : rightArrow; }
    engine::Rect arrowArea(int side) const;
    // The cat's box for owls (and the fall's obstacles): its picture less 30 on three sides and 100 at the top.
    engine::Rect catBox() const;
    bool isPlaying() const { return running; }
    bool isPanelHolding() const { return panelOpen; }
    float getSpeed() const { return speed; }
    bool isTiltEnabled() const { return tiltEnabled; }
    float getLeftBound() const { return leftBound; }
    float getRightBound() const { return rightBound; }

    // What the two games set alike in the frame: the pause between the arrows, the cloud's and the labels'
    // places, no HP for a level advance, a slower HP bar and no achievements shown at a level advance.
    static MinigameSetup commonSetup();

protected:
    ScrollingGame(MinigameSetup setup, ScrollNumbers numbers);

    // The game's own answers.
    virtual float playSpeed() const = 0;                  // the course's speed in play, per tick
    virtual float arrowSpeed() const = 0;                 // an arrow's glide, design units a tick
    virtual float tiltStep(float ax) const = 0;           // a tilt reading's move, in points
    virtual float tiltTime() const = 0;                   // how long that move takes
    virtual void layOut(int piece) = 0;                   // a new layout of course piece 1 or 2
    virtual void releaseButtons(engine::Vec2 point) = 0;  // the buttons a finished touch tries, in order
    virtual void arrowPressed() {}                        // after an arrow's press started its glide

    void resetGameCounters() override { running = false; }

    // Building: the owls parked out of sight, and the two arrows.
    void buildOwls(int z);
    void buildArrows(int z);
    // The frames of the cat's loop, from a name pattern with the frame number (1 up).
    static std::vector<engine::SpriteFrame*> catFrames(const char* pattern, int count);
    // The action, carrying the tag.
    static engine::Action* tagged(engine::Action* action, int tag);

    // The start of a tick: the minute timer runs; true while the course stands still.
    bool courseHeld(float dt);
    // Moves the trailing piece of the course to the far side of the leading one once that has passed `rest`,
    // giving it a new layout when due; `up` when the course moves up the window.
    void leapFrog(const std::array<engine::Node*, 2>& pieces, float rest, bool up);
    // A tick's count toward the next score step of `gain`; true when the step was made.
    bool stepScore(int ticksPerStep, int gain);
    // The score's digits, of 0 and more; a score thrown back below 0 is kept and shows as 0.
    void drawCourseScore();
    // What every level's start sets, and a pause in force kept so.
    void beginLevel();
    void keepPause();

    bool overlayShown() const;
    bool playHeld() const;
    void holdMovers(bool hold);
    void stepTilt(float dt);
    void stopTilt();
    void stopCat(std::initializer_list<int> tags);
    void arrowMove(int side);
    void arrowStop();
    // The owl that meets the cat in a fresh flight, marked now; none when no owl meets it or it already hit.
    engine::Sprite* owlStrike();
    float owlHpCost() const;
    // A pick-up closer than `window` seconds to the one before: the banner rises and `points` more count.
    void quickPairBonus(double window, int points);

    ScrollNumbers numbers;
    engine::Sprite *cat = nullptr, *leftArrow = nullptr, *rightArrow = nullptr;
    std::array<engine::Sprite*, 2> owls{};
    bool running = false, panelOpen = false, leftHeld = false, rightHeld = false;
    bool tiltEnabled = true, knockBackPending = false;
    // Which course piece takes a new layout the next time it moves to the far side.
    std::array<bool, 2> layoutDue{};
    float speed = 0, minuteTimer = 0;
    int stepCounter = 0;
    float leftBound = 0, rightBound = 0;
    scroll::QuickPair quickPair;
    // The tilt's move and lean, stepped on every frame; a lean cut at a bound turns back upright after.
    scroll::Glide tiltMove, tiltLean, tiltUpright;
    bool leanBack = false;

private:
    engine::Touch* heldTouch = nullptr;
};
