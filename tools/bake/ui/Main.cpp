// The shared sheet "main".
#include "MainSheet.h"
#include "home/HomePictures.h"

using namespace bake;

BAKE_GROUP_DRAWING_FROM("main", "../home") {
    // Loaded the whole run, as the kitten's sheets are.
    Sheet sheet{"main", {}};
    sheet.pixels = Pixels::Blocks;
    for (auto* part : {&ui::popupFrames, &home::sheetFrames}) {
        std::vector<Picture> frames = (*part)();
        sheet.frames.insert(sheet.frames.end(), frames.begin(), frames.end());
    }
    out.sheet(sheet);
}
