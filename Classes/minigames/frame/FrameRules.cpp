/*
 * Turns stored records, finger positions and level files into values that the frame can use
 * directly. Out-of-range numbers are clamped rather than rejected, while an unusable level file is
 * logged and yields an empty optional. The slider functions share one geometry, and a drag passes
 * through the saved-level clamp, the slider's limit and the start level, so it cannot select a
 * locked level. No state is kept between calls.
 */
#include "minigames/frame/FrameRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace minigame {

int clampSavedLevel(int stored) {
    return std::clamp(stored, 0, kLastLevel);
}

int clampBestScore(int stored) {
    return std::max(stored, 0);
}

// Clamping comes before the addition, so even a huge stored value cannot overflow; 20 gives 21,
// cut back to 20.
int startLevel(int savedLevel) {
    return std::min(clampSavedLevel(savedLevel) + 1, kLastLevel);
}

// The rises need no order, and a repeated one counts twice. With rises 5, 10 and 15, level 10
// earns 2 + 2 = 4.
int ladderReward(int level, std::span<const int> rises) {
    return 2 + int(std::count_if(rises.begin(), rises.end(), [level](int rise) { return rise <= level; }));
}

float Slider::place(int level) const {
    level = std::clamp(level, 1, kLastLevel);
    if (level <= 5) return bottom() + float(level - 1) * lowStep();
    return bottom() + markStep() + float(level - 5) * highStep();
}

float Slider::limit(int savedLevel) const {
    if (savedLevel <= 0) return bottom();
    if (savedLevel <= 5) return bottom() + float(savedLevel) * lowStep();
    // Four low steps reach level 5 and the rest are high steps, so 6 completed levels allow the
    // place of level 7.
    return bottom() + 4 * lowStep() + float(savedLevel - 4) * highStep();
}

SliderStop slideTo(const Slider& slider, float y, int savedLevel) {
    const float y0 = slider.bottom();
    y = std::clamp(y, y0, slider.top());
    y = std::min(y, slider.limit(clampSavedLevel(savedLevel)));
    SliderStop stop{y, 1, 1};
    const float a = slider.lowStep(), b = slider.highStep();
    // The added point makes up for the fraction that the inner trunc drops. With fitY 1, level 3
    // stands 39.5 up: 40 / 19.75 + 1 truncates to 3, where 39 would give 2.
    stop.marksLit = int(std::trunc(std::trunc(y - y0 + 1) / slider.markStep() + 1));
    if (y <= y0 + 4 * a)
        stop.selectedLevel = int(std::trunc(std::trunc(y - y0 + 1) / a + 1));
    else
        stop.selectedLevel = int(std::trunc(std::trunc(y - y0 + 1 - 4 * a) / b + 5));
    stop.marksLit = std::clamp(stop.marksLit, 1, 5);
    // With 5 levels completed the limit lies slightly above level 6's place; this clamp still
    // holds the choice to the start level.
    stop.selectedLevel = std::clamp(stop.selectedLevel, 1, startLevel(savedLevel));
    return stop;
}

float draggedLinePercent(int selectedLevel, float fitY) {
    float correction = 0;
    if (selectedLevel <= 8)
        correction = float(9 - selectedLevel) * 0.8f * fitY;
    else if (selectedLevel > 15)
        correction = -float(selectedLevel - 15) * 0.6f * fitY;
    return float(selectedLevel) * 5 + correction;
}

float openedLinePercent(int level) {
    return std::clamp(float(level) / kLastLevel * 100, 0.f, 100.f);
}

std::vector<DigitPlace> layDigits(int value, float x, float glyphWidth, float spacing) {
    value = std::max(value, 0);
    int count = 1;
    for (int rest = value / 10; rest >= 1; rest /= 10) ++count;
    const float step = spacing + glyphWidth;
    std::vector<DigitPlace> places;
    places.reserve(std::size_t(count));
    // The halving is in integers: 1234 starts one step right of x, and its 1 ends two steps left.
    x += float((count - 1) / 2) * step;
    for (int k = 0; k < count; ++k, value /= 10, x -= step) places.push_back({value % 10, x});
    return places;
}

std::optional<std::vector<std::string>> readLevelFile(const std::string& name, std::size_t maxBytes) {
    const std::optional<std::string> text = engine::files::read(engine::files::fullPath(name));
    if (!text) {
        engine::logLine(engine::LogLevel::Error, fmt::format("Level file {} could not be read", name));
        return std::nullopt;
    }
    if (text->size() > maxBytes) {
        engine::logLine(engine::LogLevel::Error,
                        fmt::format("Level file {} is {} bytes, more than a level holds", name, text->size()));
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // Stepping past the line end means a final newline adds no empty line, while blank lines
        // in between are kept.
        start = end + 1;
    }
    // An empty file has no lines, for which all_of is true, so it is refused here too.
    const bool blank = std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find_first_not_of(" \t") == std::string::npos;
    });
    if (blank) {
        engine::logLine(engine::LogLevel::Error, fmt::format("Level file {} is empty", name));
        return std::nullopt;
    }
    return lines;
}

}  // namespace minigame
