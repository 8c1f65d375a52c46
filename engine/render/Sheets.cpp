#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace engine {

bool SpriteFrame::init(Texture* texture, Rect pixelRect) {
    if (!texture) return false;
    float d = texture->density();
    return init(texture, pixelRect, {pixelRect.size.width / d, pixelRect.size.height / d}, {}, {});
}

bool SpriteFrame::init(Texture* texture, Rect pixelRect, Size originalSize, Vec2 offset, std::string name) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = pixelRect;
    original_ = originalSize;
    offset_ = offset;
    name_ = std::move(name);
    return true;
}

void SpriteFrame::setTiles(std::vector<FrameTile> tiles) {
    tiled_ = true;
    tiles_ = std::move(tiles);
}

Size SpriteFrame::trimmedSize() const {
    float d = texture_ ? texture_->density() : 1;
    return {rect_.size.width / d, rect_.size.height / d};
}

namespace {

struct Sheet {
    std::vector<std::string> names;  // the frames that this sheet put in the cache
};

std::map<std::string, Ref<SpriteFrame>>& frames() {
    static std::map<std::string, Ref<SpriteFrame>> cache;
    return cache;
}

std::map<std::string, Sheet>& loadedSheets() {
    static std::map<std::string, Sheet> sheets;
    return sheets;
}

// The numbers of "{{x,y},{w,h}}", "{x,y}" or "{w,h}", in order; as many as asked, all finite, or none.
bool numbers(const char* text, float* out, int count) {
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        while (*p && (*p == '{' || *p == '}' || *p == ',' || *p == ' ')) ++p;
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p || !std::isfinite(out[i])) return false;
        p = end;
    }
    return true;
}

// An XML property-list dictionary's value by key.
pugi::xml_node lookUp(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node child = dict.child("key"); child; child = child.next_sibling("key"))
        if (std::string_view(child.child_value()) == key) return child.next_sibling();
    return {};
}

// A tiled frame's tiles: six whole numbers each (x, y, width and height in the trimmed frame, x and y in the
// texture), every tile inside the frame and its bordered pixels inside the texture. Null when any is not.
std::optional<std::vector<FrameTile>> tilesOf(const char* text, Size frame, Size texture) {
    std::vector<FrameTile> tiles;
    const char* p = text;
    for (;;) {
        while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t') ++p;
        if (!*p) return tiles;
        long n[6];
        for (long& value : n) {
            while (*p == ' ' || *p == ',') ++p;
            char* end = nullptr;
            value = std::strtol(p, &end, 10);
            if (end == p) return std::nullopt;
            p = end;
        }
        if (n[0] < 0 || n[1] < 0 || n[2] <= 0 || n[3] <= 0 || n[0] + n[2] > frame.width || n[1] + n[3] > frame.height ||
            n[4] < 1 || n[5] < 1 || n[4] + n[2] + 1 > texture.width || n[5] + n[3] + 1 > texture.height)
            return std::nullopt;
        tiles.push_back({{{float(n[0]), float(n[1])}, {float(n[2]), float(n[3])}}, {float(n[4]), float(n[5])}});
    }
}

std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Reads a sheet's property list into frames of one texture.
class SheetLoader {
public:
    static bool add(const std::string& plist, const std::string* textureName) {
        std::string path = files::fullPath(plist);
        auto text = files::read(path);
        if (!text) return false;
        pugi::xml_document document;
        pugi::xml_node root;
        if (document.load_buffer(text->data(), text->size())) root = document.child("plist").child("dict");
        pugi::xml_node list = lookUp(root, "frames");
        if (!root || std::string_view(list.name()) != "dict") {
            log("Sheet: %s is not a sprite sheet", plist.c_str());
            return false;
        }
        pugi::xml_node metadata = lookUp(root, "metadata");
        std::string file = textureName ? *textureName : lookUp(metadata, "texture").child_value();
        if (file.empty()) {
            log("Sheet: %s names no texture", plist.c_str());
            return false;
        }
        // The texture lies beside the sheet, unless its name was given in full.
        std::string texturePath = textureName ? files::fullPath(file) : directoryOf(path) + file;
        Ref<Texture> texture = textures::load(texturePath);
        if (!texture) return false;
        float density = std::strtof(lookUp(metadata, "density").child_value(), nullptr);
        if (density > 0 && std::isfinite(density)) texture->setDensity(density);

        Sheet& sheet = loadedSheets()[path];
        auto& cache = frames();
        for (pugi::xml_node key = list.child("key"); key; key = key.next_sibling("key")) {
            std::string name = key.child_value();
            pugi::xml_node entry = key.next_sibling();
            if (cache.count(name)) continue;
            float r[4], o[2], s[2];
            pugi::xml_node tileList = lookUp(entry, "tiles");
            bool sound = numbers(lookUp(entry, "rect").child_value(), r, 4) &&
                         numbers(lookUp(entry, "offset").child_value(), o, 2) &&
                         numbers(lookUp(entry, "size").child_value(), s, 2) && r[2] >= 0 && r[3] >= 0 && r[0] >= 0 &&
                         r[1] >= 0 && s[0] >= 0 && s[1] >= 0;
            // A tiled frame's rectangle is only its size; its tiles say where its pixels are.
            std::optional<std::vector<FrameTile>> tiles;
            if (sound && tileList) tiles = tilesOf(tileList.child_value(), {r[2], r[3]}, texture->pixelSize());
            sound = sound && (tileList ? tiles.has_value()
                                       : r[0] + r[2] <= texture->pixelSize().width &&
                                             r[1] + r[3] <= texture->pixelSize().height);
            if (!sound) {
                log("Sheet: frame %s of %s is damaged", name.c_str(), plist.c_str());
                continue;
            }
            auto* frame = new SpriteFrame();
            frame->init(texture, {{r[0], r[1]}, {r[2], r[3]}}, {s[0], s[1]}, {o[0], o[1]}, name);
            if (tiles) frame->setTiles(std::move(*tiles));
            frame->inAtlas_ = true;
            cache.emplace(name, frame);
            frame->release();
            sheet.names.push_back(name);
        }
        return true;
    }

    static SpriteFrame* loose(const std::string& name) {
        if (!files::exists(files::fullPath(name))) return nullptr;
        Texture* texture = textures::load(name);
        if (!texture) return nullptr;
        // A loose picture is drawn trimmed to its visible pixels, as a sheet's frames are, in the place and at the
        // size of the canvas that it was cut from when it was baked trimmed.
        Rect bounds = texture->opaqueBounds();
        Rect canvas = texture->canvas();
        float d = texture->density();
        Size full{canvas.size.width / d, canvas.size.height / d};
        Vec2 offset{(canvas.origin.x + bounds.midX() - canvas.size.width / 2) / d,
                    (canvas.size.height / 2 - canvas.origin.y - bounds.midY()) / d};
        auto* frame = new SpriteFrame();
        frame->init(texture, bounds, full, offset, name);
        frame->autorelease();
        return frame;
    }
};

namespace sheets {

bool add(const std::string& plist, const std::string& texture) {
    return SheetLoader::add(plist, &texture);
}

bool add(const std::string& plist) {
    return SheetLoader::add(plist, nullptr);
}

void remove(const std::string& plist) {
    auto& sheets = loadedSheets();
    auto found = sheets.find(files::fullPath(plist));
    if (found == sheets.end()) return;
    for (const std::string& name : found->second.names) frames().erase(name);
    sheets.erase(found);
}

SpriteFrame* frame(const std::string& name) {
    auto& cache = frames();
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    return SheetLoader::loose(name);
}

void clear() {
    frames().clear();
    loadedSheets().clear();
}

}  // namespace sheets
}  // namespace engine
