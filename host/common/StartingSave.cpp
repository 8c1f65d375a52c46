#include "common/StartingSave.h"

namespace host {

// The pet's save file and the money store are written by the game's own savers, so that the digests match;
// until the pet can be saved this way, a starting save cannot be made.
bool writeStartingSave(const StartingSave& save, const std::string&, std::string& error) {
    if (!save.level && !save.coins) return true;
    error = "--level and --coins need the pet's save, which this build cannot write yet";
    return false;
}

}  // namespace host
