#pragma once
// Writes a save in which the kitten exists, named and happy, at a level and with coins, so that a scripted
// run can reach any screen without playing through the first start.
#include <optional>
#include <string>

namespace host {

struct StartingSave {
    std::optional<int> level;
    std::optional<int> coins;
};

// Writes the files into the writable directory, keyed on the device identifier. False, with `error` set,
// when the save cannot be made.
bool writeStartingSave(const StartingSave& save, const std::string& deviceId, std::string& error);

}  // namespace host
