// The shop's wares: furniture, clothes, food and medicine.
#include "shop/Items.h"

using namespace bake;

BAKE_GROUP("shop") {
    std::vector<Picture> all = shop::furniturePictures();
    for (auto* part : {&shop::clothesPictures, &shop::goodsPictures}) {
        std::vector<Picture> more = (*part)();
        all.insert(all.end(), more.begin(), more.end());
    }
    out.pictures(all);
}
