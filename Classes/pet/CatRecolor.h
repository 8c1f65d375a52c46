#pragma once
// Gives a sprite the recolour program, so that it shows the kitten in the player's colours. The home screen,
// its overlays, the dressed cat, the minigames and the alarm clock all recolour their cats through this.
#include "pet/PetColors.h"

namespace engine {
class ShaderProgram;
class Sprite;
}  // namespace engine

// Returns the sprite's program (kept by the sprite), or null when the shader could not be built: the cat then
// shows its key colours, which is ugly but playable.
engine::ShaderProgram* applyCatColors(engine::Sprite* sprite, const CatColors& colors);
engine::ShaderProgram* applyCatColors(engine::Sprite* sprite, int furIndex, int eyesIndex);
// The player's choice as stored.
engine::ShaderProgram* applyStoredCatColors(engine::Sprite* sprite);
