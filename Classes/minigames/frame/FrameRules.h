#pragma once
// The arithmetic of the minigame frame that needs no screen: the stored records, the reward ladders, the level
// slider and the layout of a number drawn from a digit strip.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace minigame {

constexpr int kLastLevel = 20;
// What a moment of play costs the kitten's playfulness: a level advanced, and in some games a combo, a catch
// streak or a hundred climbed or fallen.
constexpr float kPlayfulnessCost = 4;

// A stored record as the game may use it: the highest completed level in 0 to 20, a best score of 0 or more.
int clampSavedLevel(int stored);
int clampBestScore(int stored);
// The level a scene starts at: one above the highest completed, and 20 once all are done.
int startLevel(int savedLevel);

// A game's reward ladder: the coins of a level are two, and one more for each level of `rises` that it has
// reached.
int ladderReward(int level, std::span<const int> rises);

// The slider of the level panel, in layer points. Levels 1 to 5 are a quarter of a mark's step apart, the
// rest a fifth.
struct Slider {
    float fitY;
    float bottom() const { return 160 * fitY; }
    float markStep() const { return 79 * fitY; }
    float lowStep() const { return markStep() / 4; }
    float highStep() const { return markStep() / 5; }
    float top() const { return 478.004f * fitY; }
    // Where level 1 to 20 stands.
    float place(int level) const;
    // The highest place the tip may reach with that many levels completed.
    float limit(int savedLevel) const;
};

// Where the tip goes for a finger at y, and what it selects.
struct SliderStop {
    float y;
    int marksLit;
    int selectedLevel;
};
SliderStop slideTo(const Slider& slider, float y, int savedLevel);
// The lit line's percentage while dragging; the correction keeps it level with the tip.
float draggedLinePercent(int selectedLevel, float fitY);
// The lit line's percentage when the panel opens at a level.
float openedLinePercent(int level);

// A number of 0 or more laid out from a strip: the x of each digit, least significant first. The last digit
// stands (count - 1) / 2 steps right of x.
struct DigitPlace {
    int digit;
    float x;
};
std::vector<DigitPlace> layDigits(int value, float x, float glyphWidth, float spacing);

// A level file's lines, without their line ends. A file that is missing, empty or larger than the game could
// have shipped is logged by name and gives nothing.
std::optional<std::vector<std::string>> readLevelFile(const std::string& name, std::size_t maxBytes = 1 << 20);

}  // namespace minigame
