#pragma once
// Music written as text, rendered with sampled instruments.
#include <string>

#include "Bake.h"

namespace bake {

// Renders a score; a looping score wraps its tail around to its start, so it loops without a seam.
Sound renderScore(const std::string& score);

}  // namespace bake
