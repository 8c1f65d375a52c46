#pragma once
// TrueType faces by the names the game uses: an asset file ("fonts/x.ttf"), or a system font name ("Arial",
// "Marker Felt") that resolves to a face shipped with the game.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace;

namespace fonts {

// Where a system font name is looked for, in order: "fonts/<name>.ttf", then these shipped faces.
inline constexpr const char* kSystemFaces[] = {"fonts/system.ttf", "fonts/proximanovabold.ttf",
                                               "fonts/proximanovaextrabold.ttf", "fonts/ProximaNova-Black.ttf"};

// The asset path that a font name resolves to; empty when nothing fits.
std::string resolve(const std::string& name);
// The face for a font name, loaded once; null (logged by name) when it is missing or damaged.
std::shared_ptr<FontFace> face(const std::string& name);
void clear();

}  // namespace fonts
}  // namespace engine
