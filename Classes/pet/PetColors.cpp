/*
 * Turns the two stored colour indices into the values the recolour shader takes. Both indices are
 * brought into the table's range before the lookup, and writeUniforms then uploads the chosen hues
 * and offsets beside the fixed key colours.
 */
#include "pet/PetColors.h"

#include "engine/storage/Store.h"

// A saved choice is a position in this table, so reordering the rows would recolour existing
// kittens. Row 0 is also the fallback.
const std::array<ColorItemInstance, 12> petColors = {{
    {"colors0001.png", "colors0013.png", 0, -80},
    {"colors0002.png", "colors0014.png", 141, 0},
    {"colors0003.png", "colors0015.png", 212, 0},
    {"colors0004.png", "colors0016.png", 42, 0},
    {"colors0005.png", "colors0017.png", 329, 0},
    {"colors0006.png", "colors0018.png", 289, 0},
    {"colors0007.png", "colors0019.png", 20, 0},
    {"colors0008.png", "colors0020.png", 0, -50},
    {"colors0009.png", "colors0021.png", 206, 0},
    {"colors0010.png", "colors0022.png", 31, 0},
    {"colors0011.png", "colors0023.png", 80, 0},
    {"colors0012.png", "colors0024.png", 192, 0},
}};
// Must equal the array's size: sanitizedColorIndex bounds lookups by it, and a larger number would
// let them run past the end.
const int petColorsCount = 12;

const ColorRGB srcFurColor = {0, 255, 0};
const ColorRGB srcFurColorThreshold = {160, 180, 160};
const ColorRGB srcEyesColor = {0, 0, 255};
const ColorRGB srcEyesColorThreshold = {130, 130, 100};

int sanitizedColorIndex(int index) {
    return index >= 0 && index < petColorsCount ? index : 0;
}

CatColors CatColors::fromIndices(int fur, int eyes) {
    const ColorItemInstance& f = petColors[std::size_t(sanitizedColorIndex(fur))];
    const ColorItemInstance& e = petColors[std::size_t(sanitizedColorIndex(eyes))];
    return {f.hue, f.deltaBrightness, e.hue, e.deltaBrightness};
}

CatColors CatColors::stored() {
    return fromIndices(engine::store::getInt(kFurColorIndexKey), engine::store::getInt(kEyesColorIndexKey));
}

namespace catcolors {
namespace {
// The cast comes before the division, since integer division would turn every channel below 255
// into 0; 160 becomes about 0.627.
engine::Vec3 unit(ColorRGB c) {
    return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255};
}
}  // namespace

// Only the key colours and tolerances are scaled; hue and brightness go over in the table's own
// units.
void writeUniforms(engine::ShaderProgram& program, const CatColors& colors) {
    program.set("v_furColorToReplace", unit(srcFurColor));
    program.set("v_furColorThreshold", unit(srcFurColorThreshold));
    program.set("f_furHue", colors.furHue);
    program.set("f_furDeltaBrightness", colors.furDelta);
    program.set("v_eyesColorToReplace", unit(srcEyesColor));
    program.set("v_eyesColorThreshold", unit(srcEyesColorThreshold));
    program.set("f_eyesHue", colors.eyesHue);
    program.set("f_eyesDeltaBrightness", colors.eyesDelta);
}
}  // namespace catcolors
