// The shop: its wares (furniture, clothes, food and medicine), its buttons and its sounds.
#include "shop/Items.h"

using namespace bake;

BAKE_GROUP("shop") {
    std::vector<Picture> all = shop::furniturePictures();
    for (auto* part : {&shop::clothesPictures, &shop::goodsPictures, &shop::controlPictures, &shop::framePictures}) {
        std::vector<Picture> more = (*part)();
        all.insert(all.end(), more.begin(), more.end());
    }
    out.pictures(all);
    for (const Sound& sound : shop::shopSounds()) out.sound(sound);
}
