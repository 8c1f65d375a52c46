#pragma once
// Writes a save in which the kitten exists, named and happy, at a level, and the coins, so that a scripted run
// can reach any screen without playing through the first start. Coins without a level change only the coins.
#include <optional>
#include <string>

namespace host {

struct StartingSave {
    std::optional<int> level;
    std::optional<int> coins;
    std::string name = "Mochi";
};

// Writes the pet's file and the coins into the writable directory through the game's own savers, so that the
// digests (keyed on the device identifier) match. Call it after the engine has started and before the game
// launches. False, with `error` set, when the save cannot be written.
bool writeStartingSave(const StartingSave& save, const std::string& deviceId, std::string& error);

}  // namespace host
