// The fish-catching game: the pond, its creatures and its effects.
#include "fish/Fish.h"

using namespace bake;

BAKE_GROUP("fish") {
    std::vector<Picture> all = fishgame::creatures();
    std::vector<Picture> more = fishgame::pond();
    all.insert(all.end(), more.begin(), more.end());
    out.pictures(all);
    for (const Sound& sound : fishgame::sounds()) out.sound(sound);
}
