#pragma once
// The twelve colours a kitten's fur and eyes can take, the key colours the pictures are drawn in, and the
// uniform values that the recolour program needs for a choice.
#include <array>
#include <cstdint>
#include <string>

#include "engine/render/Shader.h"

struct ColorItemInstance {
    std::string normalFrame, selectedFrame;
    float hue = 0;              // degrees
    float deltaBrightness = 0;  // added to the brightness by the shader
};

struct ColorRGB {
    std::uint8_t r = 0, g = 0, b = 0;
};

extern const std::array<ColorItemInstance, 12> petColors;
extern const int petColorsCount;

// The pictures draw the fur pure green and the eyes pure blue; the shader replaces what lies within the
// tolerances.
extern const ColorRGB srcFurColor, srcFurColorThreshold, srcEyesColor, srcEyesColorThreshold;

// Where the player's choice lives between runs.
constexpr const char* kFurColorIndexKey = "fur_color_index";
constexpr const char* kEyesColorIndexKey = "eyes_color_index";

// A stored index that nothing in the game writes (outside 0 to 11) is the first colour.
int sanitizedColorIndex(int index);

// The fur and eye colour of one cat, as the recolour program takes them.
struct CatColors {
    float furHue = 0, furDelta = 0, eyesHue = 0, eyesDelta = 0;

    static CatColors fromIndices(int fur, int eyes);
    // The choice kept in the key-value store.
    static CatColors stored();
    // The same colours with the time-of-day brightness offsets on top.
    CatColors brightened(float furOffset, float eyesOffset) const {
        return {furHue, furDelta + furOffset, eyesHue, eyesDelta + eyesOffset};
    }
    bool operator==(const CatColors&) const = default;
};

namespace catcolors {
constexpr const char* kShaderFile = "RecolorTexture.fsh";
// The eight uniforms of the recolour program: the key colours and tolerances as 0-to-1 triples, and the hue
// and brightness offset of the fur and of the eyes.
void writeUniforms(engine::ShaderProgram& program, const CatColors& colors);
}  // namespace catcolors
