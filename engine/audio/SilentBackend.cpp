/*
 * Stands in for a real player: it makes no sound and reads no file, but answers as if each request
 * had worked. Music is two flags that the play, stop, pause and resume calls move between; effects
 * are just a counter, so their ids are distinct but control nothing.
 */
#include "engine/audio/Backend.h"

namespace engine::audio {
namespace {

// Keeps what a player would report (a track playing, ids handed out) without making a sound.
class Silent final : public Backend {
public:
    void preloadMusic(const std::string&) override {}
    bool playMusic(const std::string&, bool) override {
        playing_ = true, paused_ = false;
        return true;
    }
    void stopMusic() override { playing_ = paused_ = false; }
    // Pausing with no track playing leaves the flag false, so paused_ is set only while playing_
    // is.
    void pauseMusic() override { paused_ = playing_; }
    void resumeMusic() override { paused_ = false; }
    bool musicPlaying() const override { return playing_ && !paused_; }
    void setMusicVolume(float) override {}

    void preloadEffect(const std::string&) override {}
    // Incrementing before returning keeps the first id different from kNoEffect.
    EffectId playEffect(const std::string&, bool) override { return ++lastId_; }
    EffectId playEffectApart(const std::string&) override { return ++lastId_; }
    void stopEffect(EffectId) override {}
    void pauseEffect(EffectId) override {}
    void resumeEffect(EffectId) override {}
    void setEffectMuted(EffectId, bool) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void unloadEffect(const std::string&) override {}
    void setEffectVolume(float) override {}

private:
    bool playing_ = false, paused_ = false;
    EffectId lastId_ = kNoEffect;
};

}  // namespace

std::unique_ptr<Backend> makeSilent() {
    return std::make_unique<Silent>();
}

}  // namespace engine::audio
