// Pictures (PNG, JPEG, compressed PVR): any bytes decode to nothing or to pixels of the size they claim.
#include <cstdlib>

#include "Fuzz.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    engine::Image image = engine::images::decode(fuzz::text(data, size));
    if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4) std::abort();
    return 0;
}
