#pragma once
// The shop's wares as the baker draws them: each category's pictures by the names that the catalogue gives
// them, so that the catalogue and the pictures never drift apart.
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Room.h"

namespace shop {

// The room's frame in points: the corner of the two walls runs down the middle.
constexpr double kRoomWidth = bake::room::width, kRoomHeight = bake::room::height;
// Shop pictures are square cards of this many points.
constexpr double kCard = 120;

// Furniture: for each item the room picture (drawn for the right wall, which the game mirrors for the left)
// and the shop picture.
std::vector<bake::Picture> furniturePictures();
// Clothes: for each item the picture laid over the kitten's canvas and the shop picture.
std::vector<bake::Picture> clothesPictures();
// Food and medicine shop pictures.
std::vector<bake::Picture> goodsPictures();
// The list's buttons, separator and backings.
std::vector<bake::Picture> controlPictures();
// The backdrop, the pads, the header and the pictures of the pages.
std::vector<bake::Picture> framePictures();
// Paying, and moving a thing in the room.
std::vector<bake::Sound> shopSounds();

// Picture names, by category folder and item number from 1, as the catalogue writes them.
std::string roomPicture(const std::string& folder, int number);
std::string clothesPicture(const std::string& key, int number);

}  // namespace shop
