#pragma once
// GPU pictures. A picture carries its density in pixels a point, so art is sharp while sizes stay in points.
#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Texture : public Object {
public:
    // Pixel size and density; size() is in points.
    Size pixelSize() const { return pixels_; }
    float density() const { return density_; }
    Size size() const { return {pixels_.width / density_, pixels_.height / density_}; }
    std::uint32_t glName() const { return name_; }
    const std::string& path() const { return path_; }
    std::size_t bytes() const;

protected:
    Size pixels_;
    float density_ = 1;
    std::uint32_t name_ = 0;
    std::string path_;
};

namespace textures {
// PNG, JPEG and ".pvr.ccz"; a missing or damaged file is logged by name and gives null.
Texture* load(const std::string& file);
// Releases the textures that nothing else holds.
void purgeUnused();
std::size_t bytes();
}  // namespace textures

// One picture in a sheet: the rectangle in its texture, and the untrimmed size and offset in points.
class SpriteFrame : public Object {
public:
    Texture* texture() const { return texture_; }
    Rect pixelRect() const { return rect_; }
    bool rotated() const { return rotated_; }
    Size originalSize() const { return original_; }
    Vec2 offset() const { return offset_; }
    const std::string& name() const { return name_; }

private:
    friend class SheetLoader;
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Size original_;
    Vec2 offset_;
    std::string name_;
};

namespace sheets {
// Adds the frames that a ".plist" sheet names, over the texture file; frames already in the cache keep theirs.
bool add(const std::string& plist, const std::string& texture);
bool add(const std::string& plist);  // texture named in the sheet
void remove(const std::string& plist);
// The frame of that name, or null. A loose picture file can be asked for by its name too.
SpriteFrame* frame(const std::string& name);
}  // namespace sheets

}  // namespace engine
