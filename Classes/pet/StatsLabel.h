#pragma once
// The rising reward text: the game's bold font with a stroke around the letters.
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

engine::Node* makeStatsLabel(const std::string& text, float fontSize, float strokeWidth, engine::Color strokeColor);
