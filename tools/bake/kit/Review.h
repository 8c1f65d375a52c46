#pragma once
// Pictures for reviewing the art: every picture of a group on one labelled sheet, or the frames of one
// animation side by side.
#include <optional>
#include <string>

#include "Coat.h"
#include "Image.h"

namespace bake {

struct ReviewLook {
    std::optional<Coat> fur, eyes;  // none: the key colours as drawn
};

// Takes out each pixel's share of the key green (fur) and key blue (eyes) and puts the coats in its place, as
// the game's recolour shader does.
void recolour(Image& image, const ReviewLook& look);

// All pictures and sheet frames of the group, each in a labelled cell.
void contactSheet(const std::string& group, const std::string& png, const ReviewLook& look = {});
// Every frame of every group whose name starts with the prefix, in natural order ("2" before "10").
void animationStrip(const std::string& prefix, const std::string& png, const ReviewLook& look = {});

}  // namespace bake
