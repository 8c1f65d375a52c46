/*
 * Turns a level's melody text into timed notes, and supplies the countdown's HP step and the sound
 * file of a key. Nothing is kept between calls, so each result depends on the arguments alone.
 */
#include "minigames/piano/PianoRules.h"

#include <cstdlib>

namespace piano {

std::string fileName(int level) {
    return "ZumiPiano_Level" + std::to_string(level) + ".txt";
}

std::vector<Note> parseMelody(const std::string& text) {
    std::vector<Note> notes;
    int length = 0;
    std::size_t start = 0;
    while (start <= text.size() && int(notes.size()) < kMaxNotes) {
        std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t dash = line.find('-');
        if (dash != std::string::npos) {
            const float time = float(std::strtod(line.substr(0, dash).c_str(), nullptr));
            const char toneChar = dash + 1 < line.size() ? line[dash + 1] : '\0';
            const char lengthChar = dash + 2 < line.size() ? line[dash + 2] : '\0';
            // Even a line whose tone is rejected below updates the length that later lines
            // inherit.
            if (lengthChar == 'L')
                length = 1;
            else if (lengthChar == 'S')
                length = 2;
            const int tone = toneChar >= '0' && toneChar <= '9' ? toneChar - '0' : 0;
            // A note without a key would be demonstrated and expected, and no tap could ever match it.
            if (tone >= 1 && tone <= kKeys) notes.push_back({time, tone, length});
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return notes;
}

// countdownStart must be above 0. With 10, a step is 10 HP, so 5 HP left becomes 0, not -5.
float stepDown(float hp, int countdownStart) {
    const float step = 100.f / float(countdownStart);
    const float left = hp - step;
    return left < 0 ? 0.f : left;
}

std::string toneFile(int key, int length) {
    // Keys count from 0 here but Note tones from 1: key 2 with length 1 gives 3L.mp3.
    if (length < 1 || length > 2 || key < 0 || key >= kKeys) return "";
    return "zumipiano/tones/" + std::to_string(key + 1) + (length == 1 ? "L" : "S") + ".mp3";
}

}  // namespace piano
