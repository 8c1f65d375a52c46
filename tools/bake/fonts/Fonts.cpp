// The game's typefaces: Lato under the names the screens ask for, the brown bitmap font of the shop's counts,
// and the licences that go with them.
#include <cmath>
#include <map>
#include <string>

#include "kit/Atlas.h"
#include "kit/Bake.h"
#include "kit/Baker.h"
#include "kit/Draw.h"
#include "kit/Image.h"
#include "kit/Inputs.h"

using namespace bake;

namespace {

// The bitmap font's look: brown letters with a cream rim and a darker brown shade below, legible on the
// light cards and on the wooden boards alike.
constexpr double glyphSize = 30, density = 2, rim = 3.5, shadeDrop = 2.5;

struct Glyph {
    int code;
    Image image;       // the trimmed glyph
    PixelRect bounds;  // where it sat in its canvas
    double advance;    // pixels
};

Glyph drawGlyph(int code, double baseline, double canvasWidth, double canvasHeight) {
    const std::string letter(1, char(code));
    double advance = 0;
    Picture canvas{"glyph", canvasWidth, canvasHeight, density};
    canvas.draw = [&](cairo_t* c) {
        advance = textWidth(c, letter, glyphSize, Font::Black);
        const double x = rim;
        text(c, letter, x, baseline + shadeDrop,
             {.size = glyphSize, .fill = "#3d1e00", .line = "#3d1e00", .lineWidth = rim * 2});
        text(c, letter, x, baseline,
             {.size = glyphSize,
              .fill = ramp(baseline - 24, baseline, {"#9a5a26", "#663300"}),
              .line = palette::cream,
              .lineWidth = rim * 2});
    };
    Image image = render(canvas);
    PixelRect bounds = image.opaqueBounds();
    if (bounds.width == 0) bounds = {0, 0, 1, 1};
    return {code, image.crop(bounds), bounds, advance * density};
}

std::string brownShade(Output& out) {
    const double lineHeight = glyphSize * 1.3, baseline = glyphSize * 1.02;
    std::vector<Glyph> glyphs;
    for (int code = 32; code < 127; ++code)
        glyphs.push_back(drawGlyph(code, baseline + rim, glyphSize * 1.4, lineHeight + 2 * rim));

    std::vector<NamedImage> frames;
    for (const Glyph& glyph : glyphs) frames.push_back({std::to_string(glyph.code), glyph.image});
    Atlas atlas = pack(frames, Trim::No);
    std::map<std::string, PixelRect> placed;
    for (const AtlasFrame& frame : atlas.frames) placed[frame.name] = frame.rect;
    out.file("fonts/BrownShade-export.png", encodePng(atlas.texture));

    // Letters advance by a little more than Lato sets them, so that one rim never covers the letter before.
    const auto px = [](double points) { return long(std::lround(points * density)); };
    std::string fnt =
        "info face=\"BrownShade\" size=" + std::to_string(px(glyphSize)) +
        " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n";
    fnt += "common lineHeight=" + std::to_string(px(lineHeight)) + " base=" + std::to_string(px(baseline)) +
           " scaleW=" + std::to_string(atlas.texture.width) + " scaleH=" + std::to_string(atlas.texture.height) +
           " pages=1 packed=0\n";
    fnt += "page id=0 file=\"BrownShade-export.png\"\n";
    fnt += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const Glyph& glyph : glyphs) {
        const PixelRect& at = placed[std::to_string(glyph.code)];
        const bool blank = glyph.code == ' ';
        fnt += "char id=" + std::to_string(glyph.code) + " x=" + std::to_string(at.x) + " y=" + std::to_string(at.y) +
               " width=" + std::to_string(blank ? 0 : at.width) + " height=" + std::to_string(blank ? 0 : at.height) +
               " xoffset=" + std::to_string(glyph.bounds.x - px(rim)) +
               " yoffset=" + std::to_string(glyph.bounds.y - px(rim)) +
               " xadvance=" + std::to_string(std::lround(glyph.advance + 1.6 * rim * density)) + " page=0 chnl=15\n";
    }
    fnt += "kernings count=0\n";
    return fnt;
}

}  // namespace

BAKE_GROUP("fonts") {
    // The screens name three weights of one family; Lato's Black, Heavy and Bold take their places.
    out.file("fonts/ProximaNova-Black.ttf", readFile(inputs::latoBlack));
    out.file("fonts/proximanovaextrabold.ttf", readFile(inputs::latoHeavy));
    out.file("fonts/proximanovabold.ttf", readFile(inputs::latoBold));
    // The face that system font names such as "Arial" resolve to: a plain regular weight.
    out.file("fonts/system.ttf", readFile(inputs::latoRegular));
    out.file("fonts/BrownShade-export.fnt", brownShade(out));
    out.file("licences/Lato.txt", readFile(inputs::latoLicence));
    out.file("licences/README.txt", out.read("licences.txt"));
}
