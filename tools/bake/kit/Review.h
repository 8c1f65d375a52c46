#pragma once
// Pictures for reviewing the art: every picture of a group on one labelled sheet, or the frames of one
// animation side by side.
#include <string>

namespace bake {

// All pictures and sheet frames of the group, each in a labelled cell.
void contactSheet(const std::string& group, const std::string& png);
// Every frame of every group whose name starts with the prefix, in natural order ("2" before "10").
void animationStrip(const std::string& prefix, const std::string& png);

}  // namespace bake
