/*
 * Puts the recolour shader on a sprite and writes the fur and eye colours into it; the index and
 * stored-choice forms only build a CatColors and pass it on.
 */
#include "pet/CatRecolor.h"

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

engine::ShaderProgram* applyCatColors(engine::Sprite* sprite, const CatColors& colors) {
    if (!sprite) return nullptr;
    engine::ShaderProgram* program = sprite->program();
    // A sprite recoloured before keeps its program: screens retint their cats many times a second.
    if (!program || !program->uniforms().count("f_furHue")) {
        // Built before the sprite is touched, so a failed build leaves the sprite with the program
        // it had.
        program = engine::ShaderProgram::withFragment(catcolors::kShaderFile);
        if (!program) return nullptr;
        sprite->setProgram(program);
    }
    catcolors::writeUniforms(*program, colors);
    return program;
}

engine::ShaderProgram* applyCatColors(engine::Sprite* sprite, int furIndex, int eyesIndex) {
    return applyCatColors(sprite, CatColors::fromIndices(furIndex, eyesIndex));
}

engine::ShaderProgram* applyStoredCatColors(engine::Sprite* sprite) {
    return applyCatColors(sprite, CatColors::stored());
}
