// The kitten's sheets and still pictures.
#include "Bake.h"
#include "Frames.h"

namespace {

// Picture takes the density before the draw function, while Drawing keeps it last, so the fields
// are passed in that changed order.
bake::Picture pictureOf(const kitten::Drawing& d) {
    return {d.name, d.width, d.height, d.density, d.draw};
}

}  // namespace

BAKE_GROUP("kitten") {
    for (const kitten::CatSheet& sheet : kitten::catSheets()) {
        bake::Sheet baked{sheet.name,
                          {},
                          sheet.trim ? bake::Trim::Yes : bake::Trim::No,
                          sheet.tiled ? bake::Layout::Tiles : bake::Layout::Whole,
                          bake::Pixels::Blocks};
        // The sheet starts with no frames and must be filled, in drawing order, before it is
        // handed to out.
        for (const kitten::Drawing& frame : sheet.frames) baked.frames.push_back(pictureOf(frame));
        out.sheet(baked);
    }
    for (const kitten::Drawing& picture : kitten::catPictures()) out.picture(pictureOf(picture));
}
