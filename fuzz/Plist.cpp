// Property lists: whatever parses is written back, and the written text reads back to the same text again.
#include <cstdlib>

#include "Fuzz.h"
#include "engine/storage/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    auto value = engine::parsePlist(fuzz::text(data, size));
    if (!value) return 0;
    const std::string written = engine::writePlist(*value);
    auto again = engine::parsePlist(written);
    if (!again || engine::writePlist(*again) != written) std::abort();
    return 0;
}
