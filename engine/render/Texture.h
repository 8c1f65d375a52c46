#pragma once
// GPU pictures. A picture carries its density in pixels a point, so art is sharp while sizes stay in points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Object {
public:
    // A texture of pixels made in memory; a copy is kept, so that it survives a lost GL context.
    static Texture* create(Image image) { return engine::create<Texture>(std::move(image)); }
    bool init(Image image);
    ~Texture() override;

    // Pixel size and density; size() is in points.
    Size pixelSize() const { return pixels_; }
    float density() const { return density_; }
    Size size() const { return {pixels_.width / density_, pixels_.height / density_}; }
    std::uint32_t glName() const { return name_; }
    const std::string& path() const { return path_; }
    std::size_t bytes() const;

    // Smooth (linear) sampling by default; pixel-exact pictures and masks turn it off.
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }
    // The pixels that are not fully transparent, y down from the top; loose pictures are drawn trimmed to it.
    Rect opaqueBounds() const { return opaque_; }
    // Whether every pixel of that rectangle (x, y down from the top, inclusive) is fully opaque, as far as the
    // texture knows: it keeps this for the pictures it was given pixels of, in cells of kSolidCell pixels a side.
    bool solidIn(int x0, int y0, int x1, int y1) const;
    static constexpr int kSolidCell = 8;
    // The canvas that a picture baked trimmed was cut from, in pixels: where this texture's top-left lies on it,
    // and its size. The texture itself when the picture is whole.
    Rect canvas() const { return canvas_; }

    // Gives back the GL's copy of a picture from a file while nodes still hold it; it is loaded again from the
    // file when it is next loaded or drawn. Other textures keep theirs.
    void unload();
    bool unloaded() const { return unloaded_; }
    // Loads an unloaded texture again; false (logged) when its file can no longer be read.
    bool reload();
    // From now on unloaded at the start of every frame after one that did not draw it: the large sheet of a
    // dialog that its screen keeps while closed, which would otherwise keep its pixels for nothing.
    void unloadWhenUndrawn();

    // Makes a new GL texture after the context was lost: from the file, the kept copy, or empty.
    void restore();

protected:
    Size pixels_;
    float density_ = 1;
    std::uint32_t name_ = 0;
    std::string path_;

private:
    friend class RenderTarget;
    friend class Renderer;
    friend class SheetLoader;
    friend struct TextureAccess;
    bool upload(const Image& image);
    bool uploadFile(std::string bytes);
    bool uploadBlocks(const BlockImage& image);
    bool initEmpty(Size pixels, float density);
    // GL storage of that size; no data leaves it undefined. Without `storage`, the caller gives the texture its
    // storage itself (compressed blocks).
    bool allocate(Size pixels, const void* data = nullptr, bool storage = true);
    void setDensity(float density) { density_ = density; }
    // What the pixels now hold is new: whoever compares drawing by texture sees a change.
    void touched();
    // Starts the cells of a picture of that size as all opaque, then clears those that the rows show are not.
    void startSolid(int width, int height);
    void markSolid(int firstRow, const Image& rows);
    // The same from a picture's blocks; gives the rectangle of its ink.
    Rect markSolidBlocks(const BlockImage& image);
    Image kept_;
    std::vector<std::uint64_t> solid_;  // a bit a cell, row after row of cells
    int solidColumns_ = 0, solidRows_ = 0;
    std::uint64_t stamp_ = 0;  // new whenever the pixels change; never the same for two textures
    Rect opaque_, canvas_;
    bool smooth_ = true, fromFile_ = false, unloaded_ = false;
    bool blocks_ = false;   // the GL holds DXT5 blocks, a byte a pixel
    unsigned drawnIn_ = 0;  // the last frame that drew it, of those that textures::newFrame counts
};

namespace textures {
// Pictures may come in two sets of the same names: the dense one, and below each search path's "1x" folder
// one drawn at what a window of 1 pixel a point needs of each (its own density tells). A window that shows pictures at
// `pixelsAPoint` (its own density times the scale its layouts draw at) up to 1 takes the light set ("1x") where a
// picture has one, any other window the dense one (""), so that no picture is drawn larger than it was made.
std::string densityFolderFor(float pixelsAPoint);
// Takes that set for every picture loaded from now on; those loaded already stay as they are.
void chooseDensity(float pixelsAPoint);
// PNG, JPEG and ".pvr.ccz"; a missing or damaged file is logged by name and gives null. Cached by full path; an
// unloaded texture is loaded again.
Texture* load(const std::string& file);
// Forgets the cached texture of that file; whoever still holds it keeps it.
void remove(const std::string& file);
// Releases the textures that nothing else holds.
void purgeUnused();
std::size_t bytes();
// Every texture alive, cached or not, for restoring them after a lost context.
void restoreAll();
// A new frame starts: the textures to unload when undrawn that the last one did not draw are unloaded.
void newFrame();
// The frame being drawn, as newFrame counts them.
unsigned frame();
}  // namespace textures

// A square of a tiled frame: the pixel rectangle `inFrame` of the trimmed frame (y down from its top-left) is
// stored at `inTexture` of the texture (y down), with the frame's neighbouring pixels around it.
struct FrameTile {
    Rect inFrame;
    Vec2 inTexture;
    bool operator==(const FrameTile&) const = default;
};

// One picture in a sheet: the rectangle in its texture, and the untrimmed size and offset in points. A tiled
// frame is stored as tiles in place of one rectangle; its pixel rectangle then holds only its trimmed size.
class SpriteFrame : public Object {
public:
    // A frame of a texture's pixel rectangle (y down from the top), untrimmed unless told otherwise.
    static SpriteFrame* create(Texture* texture, Rect pixelRect) {
        return engine::create<SpriteFrame>(texture, pixelRect);
    }
    bool init(Texture* texture, Rect pixelRect);
    bool init(Texture* texture, Rect pixelRect, Size originalSize, Vec2 offset, std::string name);

    Texture* texture() const { return texture_; }
    Rect pixelRect() const { return rect_; }
    bool rotated() const { return rotated_; }
    // The trimmed rectangle's size in points.
    Size trimmedSize() const;
    Size originalSize() const { return original_; }
    // The trimmed rectangle's centre minus the untrimmed picture's centre, in points, y up.
    Vec2 offset() const { return offset_; }
    const std::string& name() const { return name_; }
    // Whether the frame came from a sheet, rather than being a loose picture or a texture's rectangle.
    bool inAtlas() const { return inAtlas_; }
    bool tiled() const { return tiled_; }
    const std::vector<FrameTile>& tiles() const { return tiles_; }
    // Makes the frame a tiled one; a tiled frame with no tiles shows nothing.
    void setTiles(std::vector<FrameTile> tiles);

private:
    friend class SheetLoader;
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_ = false, inAtlas_ = false, tiled_ = false;
    std::vector<FrameTile> tiles_;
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
// Empties the cache (the end of a run, or of a test).
void clear();
}  // namespace sheets

}  // namespace engine
