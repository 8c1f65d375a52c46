#pragma once
// The arithmetic of the hero game that needs no screen: the lanes, the level's timing, the level file, the
// points, the HP a miss costs, and the pacing that keeps the heads on the melody's beat by the wall clock.
#include <array>
#include <string>
#include <vector>

namespace hero {

constexpr int kLanes = 5;
constexpr int kLevels = 20;
constexpr std::size_t kMaxRecords = 500;
constexpr std::size_t kMaxFileBytes = 4999;

// How long after the melody starts the first note of each level's tune should reach the hit line, levels 1
// to 20. A melody's first record is written at the time of its own level.
constexpr float fLevelStartTimes[kLevels] = {4.029f, 3.62f, 3.26f,  2.919f, 2.6f,   2.3f,  2.01f,
                                             1.75f,  1.5f,  1.28f,  1.08f,  0.9f,   0.72f, 0.57f,
                                             0.45f,  0.34f, 0.256f, 0.187f, 0.139f, 0.109f};
float levelStartTime(int level);

// The five lanes in design points, left to right: where heads appear, cross the hit line and leave.
struct Point {
    float x, y;
};
struct Lanes {
    std::array<Point, kLanes> start, hit, end;
    float rectWidth, rectHalfWidth;  // each lane's touch area is centred on its hit point
    float rectBelow = 60, rectHeight = 100;
};
const Lanes& lanes(bool tall);
// The share of a head's path that lies above the hit line, from lane 1.
float hitRatio(bool tall);

// Level 1 to 20: its melody and level file (1 to 5), and how long a head takes from start to end.
int melodyOf(int level);
float shortTravel(int level);
float travelTime(int level);
// What every time code of the level's file is lowered by, so that the faster travel of higher levels
// still brings the heads to the line on their notes.
float timeShift(int level, bool tall);
// Seconds after launch at which a head reaches the hit line.
float hitTime(int level, bool tall);

struct Record {
    float time;
    int lane;  // 1 to 5
};
// Reads "time-lane" records, one a line. Lines that hold no number before a dash, or no lane from 1 to 5 after
// it, are skipped and counted in `skipped`; no more than kMaxRecords are kept.
std::vector<Record> parseLevel(const std::string& text, int* skipped = nullptr);
// The records of a level as the game plays them: every time lowered by the level's shift.
std::vector<Record> correctedRecords(std::vector<Record> records, int level, bool tall);

// Points for a hit, the combo's bonus, and the bonus of a completed level.
int hitPoints(int level);
int comboPoints(int level);
int comboReward(int level);  // coins, and as many experience points
int levelBonus(int level);
constexpr int kComboHits = 20;
// The HP a missed head costs, whether it got away or the tap found none, and the speed in percent a second at
// which the bar shows it.
constexpr float kMissHp = -5, kHpSpeed = 15;

// Launches the records one after another against the wall clock. Each wait is shortened by however much the
// previous one overran, and time spent paused (the pause button, a popup, the game in the background) does not
// count as overrun.
class HeadLauncher {
public:
    // A new level: the records to launch, first head next.
    void start(std::vector<Record> records);
    bool done() const { return nextRecord >= records_.size(); }
    bool empty() const { return records_.empty(); }
    // The wait between the melody's start and the first launch; below zero means at once.
    float startWait(int level) const;
    // The melody has started: the first head is due `wait` seconds from now. Its launch is then measured
    // against that like every later one, so a game clock that ran ahead or behind while the host was starting
    // the melody puts no head off the beat. Without it the first head goes whenever its step runs.
    void melodyStarted(double now, float wait);

    struct Launch {
        int lane;
        float wait;     // before the head goes; zero or less means on the next frame
        float overrun;  // how much longer than planned the previous wait took; 0 for the first head
    };
    // The launch step at `now` (seconds): the next head's lane and how long to wait before it goes. The step
    // after it runs as soon as it has gone.
    Launch launch(double now);

    // Pausing again while paused, or resuming while running, changes nothing.
    void pause(double now);
    void resume(double now);
    bool paused() const { return paused_; }
    std::size_t launched() const { return nextRecord; }
    const std::vector<Record>& records() const { return records_; }

private:
    std::vector<Record> records_;
    std::size_t nextRecord = 0;
    float prevTime = 0;
    bool firstHead = true;
    float carriedDelay = 0;
    double lastLaunchTime = 0;
    double pauseTime = 0;
    double pausedSinceLaunch = 0;  // seconds spent paused since the last launch step
    bool paused_ = false;
};

}  // namespace hero
