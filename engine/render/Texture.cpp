/*
 * Turns picture files and in-memory images into GL textures, and keeps track of what each holds.
 * textures::load looks a full path up in the cache and otherwise has uploadFile try compressed
 * blocks, then bands of rows, then a whole decode; these paths go through allocate, which resets
 * the per-picture state before it is filled again. Beside the pixels a texture learns the bounds
 * of its ink and a bit grid of fully opaque cells, which solidIn answers from. Sets of live
 * textures and of those to drop when undrawn, with a frame counter, drive restoring after a lost
 * context and unloading between frames. The GL calls need a current context.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Blocks.h"
#include "engine/scene/Redraw.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Plain pointers that own nothing: a texture enters when it is initialised or loaded and its
// destructor takes it out.
std::unordered_set<Texture*>& alive() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

// The textures to unload when a frame does not draw them, and the frame being drawn.
std::unordered_set<Texture*>& undrawnGo() {
    static std::unordered_set<Texture*> textures;
    return textures;
}
// Starts above the 0 that drawnIn_ begins with, so a texture never drawn does not pass for one
// drawn in the first frame.
unsigned currentFrame = 1;

// Keyed by full path. The Ref here is one reference, which purgeUnused relies on when it compares
// the count with 1.
std::map<std::string, Ref<Texture>>& cache() {
    static std::map<std::string, Ref<Texture>> textures;
    return textures;
}

Rect opaqueBoundsOf(const Image& image) {
    images::PixelRect r = images::opaqueBounds(image);
    return {{float(r.x), float(r.y)}, {float(r.width), float(r.height)}};
}

// One counter serves all textures, so two of them never share a stamp; 0 is left for a texture
// whose pixels were never set.
std::uint64_t newStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

// Whether the GL draws DXT5 blocks as they are. The answer is the driver's, so one context's holds for the next.
bool glTakesBlocks() {
    // Asked once and remembered, so the first call must come with a context current: without one
    // glGetString gives null, which would be kept as a no.
    static const bool takes = [] {
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        std::istringstream names(extensions ? extensions : "");
        // Compares whole words, since a plain substring search would also accept a longer
        // extension name that contains one of these.
        for (std::string name; names >> name;)
            if (name == "GL_EXT_texture_compression_s3tc" || name == "GL_ANGLE_texture_compression_dxt5") return true;
        return false;
    }();
    return takes;
}

// Acts on the texture bound at the moment. Neither filter uses mipmaps; GL's default minifying
// filter does, and a texture with only level 0 would then be incomplete.
void applyFilter(bool smooth) {
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

// What the cache and the context restore need of a texture's insides.
struct TextureAccess {
    static unsigned drawnIn(const Texture* texture) { return texture->drawnIn_; }
    static Texture* load(const std::string& path) {
        auto bytes = files::read(path);
        if (!bytes) return nullptr;
        auto* texture = new Texture();
        alive().insert(texture);
        // The path is set before the upload because uploadFile names it in its messages, and
        // fromFile_ is what later lets the texture be unloaded and read again.
        texture->path_ = path;
        texture->fromFile_ = true;
        if (!texture->uploadFile(std::move(*bytes))) {
            texture->release();
            return nullptr;
        }
        texture->autorelease();
        return texture;
    }
};

bool Texture::init(Image image) {
    alive().insert(this);
    // The buffer must hold exactly four bytes a pixel: a 2x3 picture needs 24. The upload reads
    // that many through a bare pointer, so a shorter buffer would be read past its end.
    if (image.empty() || image.pixels.size() != std::size_t(image.width) * image.height * 4 || image.width <= 0 ||
        image.height <= 0 || image.width > images::kMaxSide || image.height > images::kMaxSide) {
        log("Texture: refused a picture of %dx%d pixels", image.width, image.height);
        return false;
    }
    // Uploads before the move, which empties `image`. The kept copy is what restore() uploads
    // again, as there is no file to read.
    if (!upload(image)) return false;
    kept_ = std::move(image);
    return true;
}

bool Texture::initEmpty(Size pixels, float density) {
    alive().insert(this);
    // A density of zero or less becomes 1, because size() divides by it.
    density_ = density > 0 ? density : 1;
    // Counts as ink all over, yet solidIn answers false, since allocate leaves no cells and nobody
    // knows what will be drawn here.
    opaque_ = canvas_ = {{}, pixels};
    return allocate(pixels);
}

void Texture::touched() {
    stamp_ = newStamp();
}

void Texture::startSolid(int width, int height) {
    // Rounds up, so a partial cell at the edge gets its own bit: 100 pixels make 13 cells, the
    // last covering 4. Each row of cells starts a new 64-bit word; spare bits stay set but are
    // never asked for, as solidIn clips to the picture.
    solidColumns_ = (width + kSolidCell - 1) / kSolidCell;
    solidRows_ = (height + kSolidCell - 1) / kSolidCell;
    const int words = (solidColumns_ + 63) / 64;
    solid_.assign(std::size_t(words) * std::size_t(solidRows_), ~std::uint64_t(0));
}

// Bits only go from set to clear, so a cell split between two bands comes out right: either band
// can clear it and neither can set it again.
void Texture::markSolid(int firstRow, const Image& rows) {
    const int words = (solidColumns_ + 63) / 64;
    for (int y = 0; y < rows.height; ++y) {
        const int cellRow = (firstRow + y) / kSolidCell;
        if (cellRow >= solidRows_) break;
        std::uint64_t* row = solid_.data() + std::size_t(cellRow) * std::size_t(words);
        const std::uint8_t* pixel = rows.at(0, y) + 3;
        for (int x = 0; x < rows.width; ++x, pixel += 4)
            if (*pixel != 255) {
                const int cell = x / kSolidCell;
                row[cell / 64] &= ~(std::uint64_t(1) << (cell % 64));
                // The rest of this cell's row changes nothing more.
                const int skip = (cell + 1) * kSolidCell - 1 - x;
                // With x at 10, in cell 1, skip is 5: x becomes 15 and the loop's own step makes
                // it 16, the next cell's first pixel. In a partial last cell x may pass the width,
                // which ends the loop before another read.
                x += skip, pixel += 4 * skip;
            }
    }
}

// Errs towards false: one pixel short of opaque spoils its whole cell, even when it lies outside
// the rectangle asked about. Parts beyond the picture are clipped away, and a rectangle wholly
// outside gives false.
bool Texture::solidIn(int x0, int y0, int x1, int y1) const {
    if (solid_.empty() || x0 > x1 || y0 > y1) return false;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, int(pixels_.width) - 1), y1 = std::min(y1, int(pixels_.height) - 1);
    if (x0 > x1 || y0 > y1) return false;
    const int words = (solidColumns_ + 63) / 64;
    const int c0 = x0 / kSolidCell, c1 = x1 / kSolidCell;
    for (int r = y0 / kSolidCell; r <= y1 / kSolidCell; ++r) {
        const std::uint64_t* row = solid_.data() + std::size_t(r) * std::size_t(words);
        for (int c = c0; c <= c1; ++c)
            if (!(row[c / 64] >> (c % 64) & 1)) return false;
    }
    return true;
}

bool Texture::allocate(Size pixels, const void* data, bool storage) {
    pixels_ = pixels;
    touched();
    // The old cells and the block flag describe the previous pixels. Callers therefore call
    // startSolid and set blocks_ after allocate, never before.
    solid_.clear();
    blocks_ = false;
    // An existing name is reused, so a second attempt after refused blocks does not leak the first
    // texture.
    if (!name_) glGenTextures(1, &name_);
    if (!name_) {
        log("Texture: no GL texture for %s", path_.empty() ? "a picture" : path_.c_str());
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter(smooth_);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (storage)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(pixels.width), GLsizei(pixels.height), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, data);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Both sets hold bare pointers, so the texture must leave them here or later loops would touch
// freed memory.
Texture::~Texture() {
    alive().erase(this);
    undrawnGo().erase(this);
    if (name_) glDeleteTextures(1, &name_);
}

bool Texture::upload(const Image& image) {
    density_ = image.density > 0 ? image.density : 1;
    opaque_ = opaqueBoundsOf(image);
    // A canvas width of 0 means that the picture was not trimmed, and the canvas is then the
    // picture itself.
    canvas_ = image.canvasWidth > 0 ? Rect{{float(image.canvasX), float(image.canvasY)},
                                           {float(image.canvasWidth), float(image.canvasHeight)}}
                                    : Rect{{}, {float(image.width), float(image.height)}};
    if (!allocate({float(image.width), float(image.height)}, image.pixels.data())) return false;
    startSolid(image.width, image.height);
    markSolid(0, image);
    return true;
}

// Needs startSolid first, as it only clears bits. Threads share solid_ without a lock because each
// takes whole rows of cells, and no two rows share a word.
Rect Texture::markSolidBlocks(const BlockImage& image) {
    constexpr int kSide = blocks::kSide, kCellBlocks = kSolidCell / kSide;
    const int words = (solidColumns_ + 63) / 64, across = image.width / kSide, down = image.height / kSide;
    // Rows of cells go to several threads, each finding the ink of its own rows.
    const int cellRows = (down + kCellBlocks - 1) / kCellBlocks;
    // hardware_concurrency may give 0, which the clamp raises to 1. The inner max keeps the upper
    // bound from falling below the lower one when there are no rows.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(1, std::min(8, cellRows)));
    std::vector<std::array<int, 4>> inks(static_cast<std::size_t>(threads));
    auto scan = [&](int part) {
        // Starts inside out, so the first ink found sets all four edges; x1 still at -1 means no
        // ink.
        int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;  // inclusive
        std::uint8_t alpha[16];
        // Splits by rows of cells, then converts to rows of blocks. With 10 block rows, 2 to a
        // cell, there are 5 cell rows; two threads take block rows 0 to 3 and 4 to 9.
        const int from = cellRows * part / threads * kCellBlocks,
                  to = std::min(down, cellRows * (part + 1) / threads * kCellBlocks);
        const std::uint8_t* block = image.blocks.data() + std::size_t(from) * std::size_t(across) * blocks::kBlockBytes;
        for (int by = from; by < to; ++by)
            for (int bx = 0; bx < across; ++bx, block += blocks::kBlockBytes) {
                const blocks::Cover cover = blocks::coverOf(block);
                const int left = bx * kSide, top = by * kSide, right = left + kSide - 1, bottom = top + kSide - 1;
                // A solid block leaves its cell's bit alone and is ink throughout, so its alpha
                // need not be unpacked.
                if (cover == blocks::Cover::Solid) {
                    x0 = std::min(x0, left), x1 = std::max(x1, right), y0 = std::min(y0, top),
                    y1 = std::max(y1, bottom);
                    continue;
                }
                const int cell = left / kSolidCell, cellRow = top / kSolidCell;
                solid_[std::size_t(cellRow) * std::size_t(words) + std::size_t(cell / 64)] &=
                    ~(std::uint64_t(1) << (cell % 64));
                // Only a block reaching past the ink found so far can move its edges, pixel by pixel.
                if (cover == blocks::Cover::Clear || (left >= x0 && right <= x1 && top >= y0 && bottom <= y1)) continue;
                blocks::alphaOf(block, alpha);
                for (int i = 0; i < 16; ++i)
                    if (alpha[i] != 0) {
                        const int x = left + i % kSide, y = top + i / kSide;
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            }
        inks[std::size_t(part)] = {x0, y0, x1, y1};
    };
    std::vector<std::thread> helpers;
    for (int part = 1; part < threads; ++part) helpers.emplace_back(scan, part);
    // The calling thread does part 0 itself; the joins must finish before inks and solid_ are
    // read.
    scan(0);
    for (std::thread& helper : helpers) helper.join();
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (const auto& ink : inks)
        if (ink[2] >= 0)
            x0 = std::min(x0, ink[0]), y0 = std::min(y0, ink[1]), x1 = std::max(x1, ink[2]), y1 = std::max(y1, ink[3]);
    // The edges are inclusive, hence the + 1: ink from column 3 to 10 is 8 wide.
    return x1 < 0 ? Rect{} : Rect{{float(x0), float(y0)}, {float(x1 - x0 + 1), float(y1 - y0 + 1)}};
}

bool Texture::uploadBlocks(const BlockImage& image) {
    if (!allocate({float(image.width), float(image.height)}, nullptr, false)) return false;
    glBindTexture(GL_TEXTURE_2D, name_);
    // Empties out errors left by earlier calls, so that the check after the upload speaks for this
    // upload alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GLsizei(image.width),
                           GLsizei(image.height), 0, GLsizei(image.blocks.size()), image.blocks.data());
    const bool taken = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!taken) return false;
    blocks_ = true;
    density_ = 1;
    canvas_ = {{}, pixels_};
    startSolid(image.width, image.height);
    opaque_ = markSolidBlocks(image);
    return true;
}

bool Texture::uploadFile(std::string bytes) {
    // DXT5 blocks go up as they are where the GL draws them, else unpacked as any other picture.
    if (glTakesBlocks()) {
        BlockImage blocks = images::decodeBlocks(bytes);
        if (!blocks.empty() && blocks.premultiplied) {
            // Swapping with a temporary frees the memory at once, where clear() may keep the
            // capacity. The blocks are already decoded, so the file's bytes are no longer needed.
            std::string().swap(bytes);
            if (uploadBlocks(blocks)) return true;
            log("Texture: the GL refused the blocks of %s; they go up unpacked", path_.c_str());
            return upload(images::unpack(blocks));
        }
    }
    // A sheet whose file holds its rows in bands goes up a band at a time, so that its pixels never exist whole
    // beside the file and the GL's copy.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the ink found so far, inclusive
    bool banded =
        images::decodeBands(bytes, {[this](int width, int height) {
                                        if (!allocate({float(width), float(height)})) return false;
                                        startSolid(width, height);
                                        return true;
                                    },
                                    [&](int firstRow, const Image& rows) {
                                        // allocate leaves nothing bound, so each band binds the
                                        // texture itself, then fills its rows of the storage
                                        // allocated beforehand.
                                        glBindTexture(GL_TEXTURE_2D, name_);
                                        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                                        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, GL_RGBA,
                                                        GL_UNSIGNED_BYTE, rows.pixels.data());
                                        glBindTexture(GL_TEXTURE_2D, 0);
                                        markSolid(firstRow, rows);
                                        images::PixelRect ink = images::opaqueBounds(rows);
                                        if (ink.width == 0) return;
                                        // Counts on bands coming from the top down: y0 is taken
                                        // once, from the first band with ink, and y1 is
                                        // overwritten by each later one. A band at row 64 with ink
                                        // from its row 2, 10 high, gives y1 = 75.
                                        if (x1 < 0) x0 = ink.x, y0 = firstRow + ink.y;
                                        x0 = std::min(x0, ink.x), x1 = std::max(x1, ink.x + ink.width - 1);
                                        y1 = firstRow + ink.y + ink.height - 1;
                                    }});
    if (banded) {
        // allocate gave a stamp before any band arrived; the pixels have changed since, so they
        // get a new one.
        touched();
        density_ = 1;
        opaque_ = x1 < 0 ? Rect{} : Rect{{float(x0), float(y0)}, {float(x1 - x0 + 1), float(y1 - y0 + 1)}};
        canvas_ = {{}, pixels_};
        return true;
    }
    // Any other picture is decoded whole; the file's bytes go before its pixels go up.
    Image image = images::decode(bytes);
    std::string().swap(bytes);
    if (image.empty()) {
        log("Texture: %s is damaged or of an unknown kind", path_.c_str());
        // Bands handed over before the damage showed are no picture.
        if (name_) glDeleteTextures(1, &name_);
        // With the name at 0 the destructor does not delete it again, and a later allocate asks
        // for a new one.
        name_ = 0;
        return false;
    }
    return upload(image);
}

std::size_t Texture::bytes() const {
    // RGBA takes 4 bytes a pixel and DXT5 one: 1024x512 counts as 2 MiB or 512 KiB.
    return unloaded_ ? 0 : std::size_t(pixels_.width) * std::size_t(pixels_.height) * (blocks_ ? 1 : 4);
}

void Texture::setSmooth(bool smooth) {
    if (smooth == smooth_) return;
    smooth_ = smooth;
    touched();
    redraw::request();
    // Without a GL texture the choice is only remembered; allocate applies it when the next one is
    // made.
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter(smooth_);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Only the GL's copy goes. Size, density, ink and solid cells stay, so layout and solidIn keep
// answering meanwhile.
void Texture::unload() {
    if (!fromFile_ || unloaded_) return;
    if (name_) glDeleteTextures(1, &name_);
    name_ = 0;
    unloaded_ = true;
    touched();
}

void Texture::unloadWhenUndrawn() {
    if (!fromFile_) return;
    undrawnGo().insert(this);
    // Asked for in frame 7, the texture survives the newFrame that ends 7; if frame 8 does not
    // draw it, the next newFrame unloads it.
    drawnIn_ = currentFrame;  // a frame to be drawn in first
}

bool Texture::reload() {
    if (!unloaded_) return true;
    // Once only: a file that has gone is not read again at every frame that draws it.
    unloaded_ = false;
    float density = density_;  // a sheet may have set it
    auto bytes = files::read(path_);
    bool loaded = bytes && uploadFile(std::move(*bytes));
    density_ = density;
    if (!loaded) log("Texture: %s could not be loaded again", path_.c_str());
    return loaded;
}

void Texture::restore() {
    // The old name died with the old context; deleting it now could free a texture of the new one.
    name_ = 0;
    // An unloaded texture has nothing to restore; reload() reads it when it is next wanted.
    if (unloaded_) return;
    float density = density_;
    if (fromFile_) {
        auto bytes = files::read(path_);
        if (!bytes || !uploadFile(std::move(*bytes))) {
            log("Texture: %s could not be loaded again", path_.c_str());
            return;
        }
        density_ = density;
    } else if (!kept_.empty()) {
        upload(kept_);
    } else {
        // Only the storage comes back; its contents are undefined until something is drawn into it
        // again.
        initEmpty(pixels_, density);
    }
}

namespace textures {

std::string densityFolderFor(float pixelsAPoint) {
    // A hair over 1 still takes the light set: a float's rounding must not double what a 640-wide window holds.
    return pixelsAPoint > 0 && pixelsAPoint <= 1.001f ? "1x" : "";
}

void chooseDensity(float pixelsAPoint) {
    files::setDensityFolder(densityFolderFor(pixelsAPoint));
}

Texture* load(const std::string& file) {
    std::string path = files::fullPath(file);
    auto& textures = cache();
    // A cached texture may have been unloaded, so it goes through reload() first. A failed first
    // load is not cached, and the next call tries the file again.
    if (auto found = textures.find(path); found != textures.end())
        return found->second->reload() ? found->second.get() : nullptr;
    Texture* texture = TextureAccess::load(path);
    if (texture) textures.emplace(path, texture);
    return texture;
}

void remove(const std::string& file) {
    cache().erase(files::fullPath(file));
}

void purgeUnused() {
    // A count of 1 is the cache's own Ref. erase returns the following entry, which keeps the loop
    // valid.
    auto& textures = cache();
    // A sheet's frames hold their texture, so a texture goes only once its sheet is gone too.
    for (auto it = textures.begin(); it != textures.end();)
        it = it->second->referenceCount() == 1 ? textures.erase(it) : std::next(it);
}

std::size_t bytes() {
    std::size_t total = 0;
    for (Texture* texture : alive()) total += texture->bytes();
    return total;
}

void restoreAll() {
    for (Texture* texture : alive()) texture->restore();
}

void newFrame() {
    // Compares before the counter moves, while currentFrame is still the frame just ended.
    // Textures stay in the set after unloading, so one drawn again later is dropped again once it
    // goes undrawn.
    for (Texture* texture : undrawnGo())
        if (TextureAccess::drawnIn(texture) != currentFrame && !texture->unloaded()) texture->unload();
    ++currentFrame;
}

unsigned frame() {
    return currentFrame;
}

}  // namespace textures
}  // namespace engine
