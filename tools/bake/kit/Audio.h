#pragma once
// Sounds as files: real MP3 and AAC through the system's codecs, plain WAV, and the levelling that makes
// every file sound equally loud.
#include <string>

#include "Bake.h"

namespace bake {

// Encodes by the name's ending: ".mp3", ".m4a" (AAC in MP4) or ".wav"; the bytes never depend on the time.
std::string encodeAudio(const Sound& sound, const std::string& name);
// Reads any of those back, as float samples at the file's own rate.
Sound decodeAudio(const std::string& path);

// Loudness as the root mean square, in dB below full scale, of the loudest half second.
double loudness(const Sound& sound);
double peak(const Sound& sound);
// Scales to the common loudness; a short limiter keeps sharp peaks under the ceiling.
inline constexpr double targetLoudness = -16.0, peakCeiling = -3.0;
void levelLoudness(Sound& sound);
// Cuts the silence before the first sound, so that an effect plays the moment it is asked for.
void startAtOnce(Sound& sound);

}  // namespace bake
