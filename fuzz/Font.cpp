// Bitmap fonts: any text parses to nothing or to a font whose glyphs and kerning can be looked up.
#include "Fuzz.h"
#include "engine/text/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    auto font = engine::bitmapFonts::parse(fuzz::text(data, size));
    if (!font) return 0;
    for (const auto& [code, glyph] : font->glyphs) font->kern(code, code + 1);
    return 0;
}
