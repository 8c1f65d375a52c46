#pragma once
// The hero game's group: its melodies with their level files, and its pictures.
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Score.h"

namespace hero {

// The score of melody 1 to 5, in order, in this folder.
const std::vector<std::string>& melodyScores();
// The level file of a melody: "seconds-lane" a line, one record for each note of the voice named "lead".
std::string levelFile(const bake::ParsedScore& score);

void bakePictures(bake::Output& out);

}  // namespace hero
