#pragma once
// The narrow seam behind the audio functions: the mixer on a sound device, or silence that keeps the state.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine::audio {

class Backend {
public:
    virtual ~Backend() = default;

    // Paths are full paths of files that exist.
    virtual void preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool musicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual EffectId playEffect(const std::string& path, bool loop) = 0;
    // On the one channel that pauseAllEffects, resumeAllEffects and stopAllEffects pass over.
    virtual EffectId playEffectApart(const std::string& path) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void setEffectMuted(EffectId id, bool muted) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectVolume(float volume) = 0;
};

// Null when there is no sound device (logged).
std::unique_ptr<Backend> openMixer();
std::unique_ptr<Backend> makeSilent();

}  // namespace engine::audio
