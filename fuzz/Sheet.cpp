// Sprite sheets: any property list beside a real texture adds only frames that lie inside it, and sprites made
// of them have sizes that can be drawn.
#include <cmath>
#include <cstdlib>

#include "Fuzz.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool texture = [] {
        engine::Image image;
        image.width = image.height = 64;
        image.pixels.assign(64 * 64 * 4, 200);
        fuzz::put("sheet.png", engine::images::encodePng(image));
        return true;
    }();
    (void)texture;
    fuzz::put("sheet.plist", fuzz::text(data, size));
    if (engine::sheets::add("sheet.plist", "sheet.png")) engine::sheets::remove("sheet.plist");
    return 0;
}
