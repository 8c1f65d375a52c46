#pragma once
// Decodes any audio file that the codec library knows into a WAV image in memory (16-bit stereo at the
// mixer's rate), for the formats that the mixer cannot read itself.
#include <optional>
#include <string>

namespace engine::audio {

constexpr int kMixRate = 44100;

// nullopt (logged by name) when the file cannot be decoded.
std::optional<std::string> decodeToWave(const std::string& path);

}  // namespace engine::audio
