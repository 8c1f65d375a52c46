#pragma once
// Copies of a sprite and its sprite children, for dialogs that show a scene's pictures again.
namespace engine {
class Sprite;
}

class SpriteDuplicateInterface {
public:
    // Each copy shows its source's current frame; children that are not sprites are left out.
    static engine::Sprite* duplicateSpriteBySpriteFrameOf(engine::Sprite* source);
    // Each copy shows its source's whole texture, or the frame itself where the frame is tiled.
    static engine::Sprite* duplicateSpriteByTextureOf(engine::Sprite* source);
};
