#pragma once
// The seven places the kitten can be in, as the place menu lists them and the screens build them.
#include <array>
#include <string_view>

#include "engine/core/Object.h"

class DayTimeOfLocation;

enum Place {
    kPlaceHome = 0,
    kPlaceGarden,
    kPlaceField,
    kPlaceLake,
    kPlaceRoad,
    kPlaceTown,
    kPlaceForest,
};

struct PlaceInfo {
    Place place;
    int menuTag;       // the place menu's item
    int menuPosition;  // 1-based, top to bottom
    int levelAbove;    // enabled when the kitten's level is greater than this
    std::string_view lockedLabel;
    // A new background of the place, or null for the home, which is a room rather than a picture.
    DayTimeOfLocation* (*build)();
};

inline constexpr int kPlaceMenuTagBase = 30000;
inline constexpr int kPlaceCount = 7;

// Every place, by index.
const std::array<PlaceInfo, kPlaceCount>& places();

// A stored place the game could not have written (a damaged or edited save) means the home.
constexpr int placeOrHome(int index) {
    return index >= 0 && index < kPlaceCount ? index : kPlaceHome;
}
constexpr bool isOutdoors(int index) {
    return placeOrHome(index) != kPlaceHome;
}
