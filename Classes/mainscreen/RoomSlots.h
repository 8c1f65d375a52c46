#pragma once
// Where a piece of furniture stands in the home room: its picture's place, scale, mirroring and depth for the
// slot the shop gave it. Pictures are drawn full-frame for the right wall; the left wall shows them mirrored.
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

struct ShopItem;

struct FurniturePlacement {
    engine::Vec2 position;
    float scaleX = 1, scaleY = 1;
    bool mirrored = false;
    int z = 125;
};

// The furniture's own sprite and, for a wall colour or wallpaper on both walls, its mirrored twin.
struct FurnitureSprites {
    FurniturePlacement item;
    std::optional<FurniturePlacement> twin;
};

// `window` is the window's size, `scale` the screens' SCALE; tablets are 768 or 1536 points wide.
FurnitureSprites placeFurniture(const ShopItem& item, engine::Size window, float scale, bool tablet);

// The default floor under the furniture, and the default ceiling when nothing takes the ceiling's top.
inline constexpr const char* kDefaultFloor = "room/basic floor.png";
inline constexpr const char* kDefaultCeiling = "room/ceiling/ceiling colors ip5/ceiling floor ip50012.png";
inline constexpr int kDefaultFloorZ = 109;
inline constexpr int kDefaultCeilingZ = 110;
// Tags of the furniture sprites on the home screen, in the order they are added.
inline constexpr int kFirstFurnitureTag = 899;
inline constexpr int kLastFurnitureTag = 949;
