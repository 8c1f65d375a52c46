#pragma once
// Background music and sound effects by asset name. Without a sound device the game runs silent, and every
// call still reaches the listener, so a headless run can report what it would have played.
#include <functional>
#include <string>

namespace engine::audio {

// Background music: one track at a time.
void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// True while a track plays; false when stopped, paused or finished.
bool musicPlaying();
// The name of the track that plays now, as it was asked for; empty when none plays.
std::string playingMusic();
// 0 to 1.
void setMusicVolume(float volume);
float musicVolume();

// Sound effects: many at once, each play known by the id it returns.
using EffectId = unsigned;
constexpr EffectId kNoEffect = 0;
void preloadEffect(const std::string& file);
// kNoEffect when it cannot play (missing file, or no free channel); a loop plays until stopped.
EffectId playEffect(const std::string& file, bool loop = false);
void stopEffect(EffectId id);
// A play on a channel of its own, which the all-effects calls below leave alone: the desktop's melody player,
// whose melody the game pauses, mutes and stops only through the host, as a phone's player would be.
EffectId playEffectApart(const std::string& file);
// One play alone: the desktop's melody player pauses and mutes its melody while the game's effects go on.
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
void setEffectMuted(EffectId id, bool muted);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
void unloadEffect(const std::string& file);
void setEffectVolume(float volume);
float effectVolume();

// Closes the device and frees every sound; the next call opens it again.
void shutdown();

// Silent never opens a device (the drive host and tests); Device tries to and falls back to silent.
enum class Output { Device, Silent };
void setOutput(Output output);
// Whether sound reaches a device now.
bool audible();

// Told of each play as it starts: the name the game asked for, and whether that asset exists.
enum class Kind { Music, Effect };
using Listener = std::function<void(Kind kind, const std::string& file, bool found)>;
void setListener(Listener listener);

}  // namespace engine::audio
