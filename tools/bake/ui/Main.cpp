// The shared sheet "main".
#include "MainSheet.h"

using namespace bake;

BAKE_GROUP("main") {
    Sheet sheet{"main", {}};
    for (auto* part : {&ui::popupFrames}) {
        std::vector<Picture> frames = (*part)();
        sheet.frames.insert(sheet.frames.end(), frames.begin(), frames.end());
    }
    out.sheet(sheet);
}
