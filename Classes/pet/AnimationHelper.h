#pragma once
// Frame animations from numbered sheet frames: "lick0" with 75 frames is lick0001.png to lick0075.png.
#include <fmt/format.h>

#include <string>

namespace engine {
class Action;
}

class AnimationHelper {
public:
    // Frames 1 to count, `delay` seconds each; the sprite gets its earlier frame back at the end.
    static engine::Action* createAnimation(const char* prefix, unsigned count, float delay);
    // Frames first to last, both included.
    static engine::Action* createAnimation(const char* prefix, unsigned first, unsigned last, float delay);
    // The sheet name of one frame.
    static std::string frameName(const char* prefix, unsigned number) {
        return fmt::format("{}{:03}.png", prefix ? prefix : "", number);
    }
};
