#pragma once
// Plays a sound file from inside an animation, within the player's sound-effect switch.
#include <string>

#include "engine/core/Object.h"

class PlaySoundEffectSingletone : public engine::Object {
public:
    static PlaySoundEffectSingletone* sharedSettings();
    void playSoundEffect(const std::string& path);
};
