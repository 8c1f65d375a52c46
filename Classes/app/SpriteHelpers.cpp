/*
 * Small helpers over the engine's nodes and sprite sheets: they scale a node by the screen
 * factors, make a grey-tinted sprite, and add or remove a numbered sheet.
 */
#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

void ScaleNode(engine::Node* node, int mode) {
    if (!ENGINE_CHECK(node != nullptr, "Node to scale can't be null!")) return;
    // With factors 2 and 1.5, fill mode gives 2, which covers both axes, and any other mode gives
    // 1.5, which fits within both.
    node->setScale(mode == kScaleModeFill ? std::max(SCALE_X, SCALE_Y) : std::min(SCALE_X, SCALE_Y));
}

engine::Sprite* GetClickedSpriteFromName(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) sprite->setColor({128, 128, 128, 255});
    return sprite;
}

void addSpriteSheets(const std::string& name, int index, bool tallSwitch) {
    SheetFiles files = sheetFiles(name, index, false);
    if (tallSwitch) {
        SheetFiles tall = sheetFiles(name, index, true);
        namespace fs = engine::files;
        // The tall pair is taken whole or not at all: if its plist or its texture is missing, the
        // usual pair stays.
        if (fs::exists(fs::fullPath(tall.plist)) && fs::exists(fs::fullPath(tall.texture))) files = tall;
    }
    engine::sheets::add(files.plist, files.texture);
}

void removeSpriteSheets(const std::string& name, int index, bool tallSwitch) {
    engine::sheets::remove(sheetFiles(name, index, tallSwitch).plist);
}
