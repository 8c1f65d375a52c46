#pragma once
// The text code's own view of FreeType: one library, faces kept with the bytes they are read from.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace engine {

class FontFace {
public:
    ~FontFace();
    FT_Face face = nullptr;
    std::string bytes;  // FreeType reads the face from these for as long as it lives
    std::string path;
};

FT_Library freeType();

}  // namespace engine
