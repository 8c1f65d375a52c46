/*
 * Plays music and sound effects through SDL_mixer behind the Backend interface. openMixer() starts
 * the audio subsystem and the device before it builds the Mixer, whose destructor shuts both down.
 * Sounds are loaded on first use, through decodeToWave() when the mixer cannot read them, and kept
 * by path. A started effect gets a fresh id recorded against its channel; later calls find the
 * channel by that id, so an id whose sound has ended or been replaced does nothing.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <map>
#include <vector>

#include "engine/audio/Backend.h"
#include "engine/audio/Decoder.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 32;
// Reserved: plays asked for on any free channel never land here, and the all-effects calls skip it.
constexpr int kApartChannel = 0;

// Maps 0..1 to 0..MIX_MAX_VOLUME (128), rounding to nearest: 0.3 gives 38.4 + 0.5, cut to 38. The
// first test is a negation so that NaN also ends as silence instead of reaching the cast to int.
int mixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    return int(volume * MIX_MAX_VOLUME + 0.5f);
}

// A track keeps the decoded image alive, since the mixer streams music from it while it plays.
struct Track {
    Mix_Music* music = nullptr;
    std::string image;
};

class Mixer final : public Backend {
public:
    Mixer() : owners_(kChannels, kNoEffect), muted_(kChannels, false) {}

    ~Mixer() override {
        // Playback stops before its data is freed, and the loaded sounds are freed before the
        // device closes. The images in tracks_ outlive this body, since members are destroyed
        // after it.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        for (auto& [path, track] : tracks_) Mix_FreeMusic(track.music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& path) override { track(path); }

    bool playMusic(const std::string& path, bool loop) override {
        Mix_Music* music = track(path);
        if (!music) return false;
        // For music 1 means play once; the effect call in play() counts extra repeats instead, so
        // there 0 means once.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            logLine(LogLevel::Error, fmt::format("Cannot play {}: {}", path, Mix_GetError()));
            return false;
        }
        return true;
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    bool musicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void preloadEffect(const std::string& path) override { chunk(path); }

    EffectId playEffect(const std::string& path, bool loop) override { return play(path, loop, -1); }
    EffectId playEffectApart(const std::string& path) override { return play(path, false, kApartChannel); }

    EffectId play(const std::string& path, bool loop, int on) {
        Mix_Chunk* sound = chunk(path);
        if (!sound) return kNoEffect;
        // -1 takes a free channel outside the reserved one and fails when there is none; a given
        // channel is used even if busy, cutting off what it played.
        int channel = Mix_PlayChannel(on, sound, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            logLine(LogLevel::Info, fmt::format("No free channel for {}", path));
            return kNoEffect;
        }
        owners_[std::size_t(channel)] = ++lastId_;
        // Muting belongs to a play, not to its channel: without this a new sound on a channel
        // muted earlier would start silent.
        if (muted_[std::size_t(channel)]) {
            muted_[std::size_t(channel)] = false;
            Mix_Volume(channel, volume_);
        }
        return lastId_;
    }

    void stopEffect(EffectId id) override {
        if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
    }
    void pauseEffect(EffectId id) override {
        if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
    }
    void resumeEffect(EffectId id) override {
        if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
    }
    void setEffectMuted(EffectId id, bool muted) override {
        int channel = channelOf(id);
        if (channel < 0) return;
        muted_[std::size_t(channel)] = muted;
        Mix_Volume(channel, muted ? 0 : volume_);
    }
    void pauseAllEffects() override {
        for (int channel = kApartChannel + 1; channel < kChannels; ++channel) Mix_Pause(channel);
    }
    void resumeAllEffects() override {
        for (int channel = kApartChannel + 1; channel < kChannels; ++channel) Mix_Resume(channel);
    }
    void stopAllEffects() override {
        for (int channel = kApartChannel + 1; channel < kChannels; ++channel) Mix_HaltChannel(channel);
    }

    void unloadEffect(const std::string& path) override {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) return;
        // The apart channel is searched too, as it could still be reading the chunk about to be
        // freed.
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_GetChunk(channel) == it->second && Mix_Playing(channel)) Mix_HaltChannel(channel);
        Mix_FreeChunk(it->second);
        chunks_.erase(it);
    }
    void setEffectVolume(float volume) override {
        volume_ = mixerVolume(volume);
        // Muted channels stay at 0 and pick up the new level from volume_ when unmuted.
        for (int channel = 0; channel < kChannels; ++channel)
            Mix_Volume(channel, muted_[std::size_t(channel)] ? 0 : volume_);
    }

private:
    // The channel that still plays `id`, or -1.
    int channelOf(EffectId id) const {
        // A channel keeps its last id after the sound ends, hence the Mix_Playing test below. The
        // mixer counts a paused channel as playing, so resuming by id still finds it.
        if (id == kNoEffect) return -1;
        for (int channel = 0; channel < kChannels; ++channel)
            if (owners_[std::size_t(channel)] == id && Mix_Playing(channel)) return channel;
        return -1;
    }

    Mix_Chunk* chunk(const std::string& path) {
        if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
        Mix_Chunk* sound = Mix_LoadWAV(path.c_str());
        if (!sound) {
            // The mixer reads WAV, MP3 and Ogg; anything else (the effects in MPEG-4 audio) is decoded here.
            auto image = decodeToWave(path);
            // Loading puts the samples in the chunk's own buffer, so the image may go at the end
            // of this block.
            if (image) sound = Mix_LoadWAV_RW(SDL_RWFromConstMem(image->data(), int(image->size())), 1);
        }
        if (!sound) {
            logLine(LogLevel::Error, fmt::format("Cannot load the sound {}", path));
            return nullptr;
        }
        chunks_.emplace(path, sound);
        return sound;
    }

    Mix_Music* track(const std::string& path) {
        if (auto it = tracks_.find(path); it != tracks_.end()) return it->second.music;
        // The entry is made first because the music may read from its image: a map never moves its
        // elements, so the address holds until the entry is erased.
        Track& loaded = tracks_[path];
        loaded.music = Mix_LoadMUS(path.c_str());
        if (!loaded.music) {
            if (auto image = decodeToWave(path)) {
                loaded.image = std::move(*image);
                loaded.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(loaded.image.data(), int(loaded.image.size())), 1);
            }
        }
        if (!loaded.music) {
            // Drops the half-made entry, or the next call would find it and return null without
            // trying again.
            tracks_.erase(path);
            logLine(LogLevel::Error, fmt::format("Cannot load the music {}", path));
            return nullptr;
        }
        return loaded.music;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Track> tracks_;
    std::vector<EffectId> owners_;  // which play each channel holds
    std::vector<bool> muted_;
    int volume_ = MIX_MAX_VOLUME;
    EffectId lastId_ = kNoEffect;
};

// The sound library prints each step of a failed search for a card to standard error; what went wrong comes
// back from the mixer anyway, and a machine without sound gets one line for it.
void quietly(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<Backend> openMixer() {
    snd_lib_error_set_handler(quietly);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(LogLevel::Info, fmt::format("No sound: {}", SDL_GetError()));
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, 1024) != 0) {
        logLine(LogLevel::Info, fmt::format("No sound device: {}", Mix_GetError()));
        // No Mixer exists yet to do this, so the steps already taken are undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kApartChannel + 1);
    return std::make_unique<Mixer>();
}

}  // namespace engine::audio
