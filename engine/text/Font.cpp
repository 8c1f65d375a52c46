/*
 * Turns font names into asset paths and opens each path once as a FreeType face held in a shared
 * cache. `face` calls `resolve` first and caches by the resulting path, so different names that
 * end at the same file share one face, along with the pixel size last set on it.
 */
#include "engine/text/Font.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/text/FreeType.h"

namespace engine {

FT_Library freeType() {
    // Made on first use and kept, including a null after a failed start, which `face` checks for.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) log("Font: FreeType does not start");
        return made;
    }();
    return library;
}

FontFace::~FontFace() {
    // This runs before the members are destroyed, so `bytes` is still there while FreeType closes
    // the face.
    if (face) FT_Done_Face(face);
}

namespace fonts {
namespace {

std::map<std::string, std::shared_ptr<FontFace>>& loaded() {
    static std::map<std::string, std::shared_ptr<FontFace>> faces;
    return faces;
}

bool isFontFile(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ending = name.substr(dot);
    // The cast keeps bytes above 127 from reaching `tolower` as negative values, which it does not
    // accept.
    for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".ttf" || ending == ".otf" || ending == ".ttc";
}

}  // namespace

std::string resolve(const std::string& name) {
    if (isFontFile(name)) {
        std::string path = files::fullPath(name);
        if (files::exists(path)) return path;
    } else if (!name.empty()) {
        std::string path = files::fullPath("fonts/" + name + ".ttf");
        if (files::exists(path)) return path;
    }
    // A system font name, or a face that is missing: the game still shows its text in a face it ships.
    for (const char* fallback : kSystemFaces) {
        std::string path = files::fullPath(fallback);
        if (files::exists(path)) return path;
    }
    return {};
}

std::shared_ptr<FontFace> face(const std::string& name) {
    std::string path = resolve(name);
    if (path.empty()) {
        log("Font: no face for %s", name.c_str());
        return nullptr;
    }
    // Only a name with a font file's ending is reported; a system font name falls back silently.
    if (isFontFile(name) && path != files::fullPath(name))
        log("Font: %s is missing, drawn in %s", name.c_str(), path.c_str());
    auto& faces = loaded();
    if (auto found = faces.find(path); found != faces.end()) return found->second;
    auto face = std::make_shared<FontFace>();
    face->path = path;
    auto bytes = files::read(path);
    // The bytes must be in their final place before the face is opened, because FreeType keeps a
    // pointer to them and makes no copy.
    if (bytes) face->bytes = std::move(*bytes);
    // FreeType returns nonzero for failure. Faces with fixed bitmap sizes only are refused, since
    // text is set at arbitrary sizes.
    if (!bytes || !freeType() ||
        FT_New_Memory_Face(freeType(), reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           FT_Long(face->bytes.size()), 0, &face->face) ||
        !FT_IS_SCALABLE(face->face)) {
        log("Font: %s is damaged", path.c_str());
        if (face->face) FT_Done_Face(face->face);
        // Cleared so that the destructor does not close the face a second time.
        face->face = nullptr;
        // The null entry keeps later calls from reading the file again until `clear`.
        faces[path] = nullptr;
        return nullptr;
    }
    faces[path] = face;
    return face;
}

void clear() {
    loaded().clear();
}

}  // namespace fonts
}  // namespace engine
