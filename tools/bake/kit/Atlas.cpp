#include "Atlas.h"

#include <squish.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Pool.h"

namespace bake {

namespace {

struct Unique {
    Image image;       // trimmed pixels
    PixelRect placed;  // where they went in the texture
};

struct Extent {
    int width, height;
};

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// Shelves, tallest first, no wider than `width`, each item in `padding` pixels of its own, its place rounded up to
// a multiple of `align`; returns the width and height used, the height above the limit when they do not fit.
Extent shelve(const std::vector<Unique*>& items, int width, int padding, int align, bool place) {
    int x = 0, y = 0, shelf = 0, used = 0;
    for (Unique* item : items) {
        const int w = roundUp(item->image.width + 2 * padding, align);
        const int h = roundUp(item->image.height + 2 * padding, align);
        if (w > width) return {width, maxTextureSide + 1};
        if (x + w > width) x = 0, y += shelf, shelf = 0;
        if (place) item->placed = {x + padding, y + padding, item->image.width, item->image.height};
        x += w;
        used = std::max(used, x);
        shelf = std::max(shelf, h);
    }
    return {used, y + shelf};
}

// Places the items in the smallest texture that holds them, squarer on a tie, and returns its size. The texture
// is as wide as its shelves reach, which may be less than the width tried.
Extent arrange(std::vector<Unique>& uniques, int padding, int align) {
    // Tallest first; ties by width, then by first appearance, so the layout never depends on chance.
    std::vector<Unique*> order;
    for (Unique& unique : uniques) order.push_back(&unique);
    std::stable_sort(order.begin(), order.end(), [](const Unique* a, const Unique* b) {
        if (a->image.height != b->image.height) return a->image.height > b->image.height;
        return a->image.width > b->image.width;
    });
    long area = 0;
    int widest = 0;
    for (const Unique& unique : uniques) {
        const int w = roundUp(unique.image.width + 2 * padding, align);
        const int h = roundUp(unique.image.height + 2 * padding, align);
        area += long(w) * h;
        widest = std::max(widest, w);
    }
    if (widest > maxTextureSide) throw std::runtime_error("a frame is wider than a texture may be");
    int bestWidth = 0, bestHeight = 0;
    int bestLimit = 0;
    for (int width = std::max(widest, 16); width <= maxTextureSide; width += 4) {
        const Extent used = shelve(order, width, padding, align, false);
        if (used.height > maxTextureSide) continue;
        const long size = long(used.width) * used.height, best = long(bestWidth) * bestHeight;
        if (!bestWidth || size < best ||
            (size == best && std::abs(used.width - used.height) < std::abs(bestWidth - bestHeight)))
            bestWidth = used.width, bestHeight = used.height, bestLimit = width;
        if (long(width) * width > 4 * area && bestWidth) break;
    }
    if (!bestWidth) throw std::runtime_error("the frames do not fit into one texture of 4096 pixels a side");
    shelve(order, bestLimit, padding, align, true);
    return {bestWidth, bestHeight};
}

// Keeps one copy of equal pixels: the index of the copy of `image`, added when it is new.
class Store {
public:
    explicit Store(std::vector<Unique>& uniques) : uniques_(uniques) {}
    size_t add(Image image) {
        const size_t hash = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size()));
        const auto key = std::make_pair(hash, std::make_pair(image.width, image.height));
        for (auto [it, end] = byHash_.equal_range(key); it != end; ++it)
            if (uniques_[it->second].image.rgba == image.rgba) return it->second;
        byHash_.emplace(key, uniques_.size());
        uniques_.push_back({std::move(image), {}});
        return uniques_.size() - 1;
    }

private:
    std::vector<Unique>& uniques_;
    std::multimap<std::pair<size_t, std::pair<int, int>>, size_t> byHash_;
};

// Cuts a trimmed frame, which sat at `at` of its canvas, on the canvas's grid of tiles. Each tile takes a
// border of the frame's neighbouring pixels, its edge repeated where the frame ends, and then its right and
// bottom border repeated up to a multiple of `align`; a tile that is clear border and all is left out, since
// nothing sampled near it could show.
std::vector<AtlasTile> cut(const Image& image, const PixelRect& at, int align, Store& store,
                           std::vector<size_t>& stored) {
    std::vector<AtlasTile> tiles;
    const int left = at.x / tileSide * tileSide, top = at.y / tileSide * tileSide;
    for (int gy = top; gy < at.y + at.height; gy += tileSide) {
        const int y0 = std::max(gy, at.y) - at.y, y1 = std::min(gy + tileSide, at.y + at.height) - at.y;
        for (int gx = left; gx < at.x + at.width; gx += tileSide) {
            const int x0 = std::max(gx, at.x) - at.x, x1 = std::min(gx + tileSide, at.x + at.width) - at.x;
            Image tile{roundUp(x1 - x0 + 2, align), roundUp(y1 - y0 + 2, align), image.density, {}};
            tile.rgba.resize(size_t(tile.width) * tile.height * 4);
            bool seen = false;
            for (int y = 0; y < tile.height; ++y) {
                const int sy = std::clamp(y0 + std::min(y, y1 - y0 + 1) - 1, 0, image.height - 1);
                for (int x = 0; x < tile.width; ++x) {
                    const uint8_t* p = image.at(std::clamp(x0 + std::min(x, x1 - x0 + 1) - 1, 0, image.width - 1), sy);
                    std::memcpy(tile.at(x, y), p, 4);
                    seen = seen || p[3] != 0;
                }
            }
            if (!seen) continue;
            tiles.push_back({x0, y0, x1 - x0, y1 - y0, 0, 0});
            stored.push_back(store.add(std::move(tile)));
        }
    }
    return tiles;
}

// Copies the frame, then repeats its outermost pixels once around it.
void blit(Image& texture, const Image& image, const PixelRect& at) {
    for (int y = -1; y <= image.height; ++y) {
        const int sy = std::clamp(y, 0, image.height - 1);
        for (int x = -1; x <= image.width; ++x) {
            const int sx = std::clamp(x, 0, image.width - 1);
            std::memcpy(texture.at(at.x + x, at.y + y), image.at(sx, sy), 4);
        }
    }
}

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string formatNumber(double value) {
    double rounded = std::round(value * 10000) / 10000;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return std::string(buffer, result.ptr);
}

Atlas pack(const std::vector<NamedImage>& frames, Trim trim, Layout layout, int align) {
    Atlas atlas;
    if (frames.empty()) throw std::runtime_error("a sheet needs at least one frame");
    atlas.density = frames.front().image.density;

    // Trim, then keep one copy of equal pixels; frames refer to their copy by index.
    std::vector<Unique> uniques;
    Store store(uniques);
    std::vector<size_t> uniqueOf;
    std::vector<PixelRect> trimmed;
    for (const NamedImage& frame : frames) {
        const Image& image = frame.image;
        if (image.density != atlas.density)
            throw std::runtime_error("frame " + frame.name + " has another density than the rest of its sheet");
        PixelRect rect{0, 0, image.width, image.height};
        if (trim == Trim::Yes) {
            rect = image.opaqueBounds();
            if (rect.width == 0) rect = {image.width / 2, image.height / 2, 1, 1};
        }
        uniqueOf.push_back(store.add(image.crop(rect)));
        trimmed.push_back(rect);
    }

    // A tiled sheet stores the tiles of its frames in place of the frames. Equal frames that sat at the same
    // place on the grid are cut once.
    std::vector<Unique> tiles;
    Store tileStore(tiles);
    std::vector<std::vector<AtlasTile>> tilesOf(frames.size());
    std::vector<std::vector<size_t>> storedOf(frames.size());
    if (layout == Layout::Tiles) {
        std::map<std::tuple<size_t, int, int>, size_t> cutAlready;
        for (size_t i = 0; i < frames.size(); ++i) {
            const PixelRect& rect = trimmed[i];
            const auto key = std::make_tuple(uniqueOf[i], rect.x % tileSide, rect.y % tileSide);
            if (auto found = cutAlready.find(key); found != cutAlready.end()) {
                tilesOf[i] = tilesOf[found->second];
                storedOf[i] = storedOf[found->second];
                continue;
            }
            cutAlready.emplace(key, i);
            tilesOf[i] = cut(uniques[uniqueOf[i]].image, rect, align, tileStore, storedOf[i]);
        }
    }

    std::vector<Unique>& placed = layout == Layout::Tiles ? tiles : uniques;
    const int padding = layout == Layout::Tiles ? 0 : framePadding;
    if (placed.empty()) placed.push_back({Image{1, 1, atlas.density, std::vector<uint8_t>(4)}, {}});
    const Extent size = arrange(placed, padding, align);
    atlas.texture = {size.width, size.height, atlas.density,
                     std::vector<uint8_t>(size_t(size.width) * size.height * 4)};
    for (const Unique& unique : placed) {
        if (padding) {
            blit(atlas.texture, unique.image, unique.placed);
            continue;
        }
        for (int y = 0; y < unique.image.height; ++y)
            std::memcpy(atlas.texture.at(unique.placed.x, unique.placed.y + y), unique.image.at(0, y),
                        size_t(unique.image.width) * 4);
    }

    for (size_t i = 0; i < frames.size(); ++i) {
        const Image& image = frames[i].image;
        const PixelRect& rect = trimmed[i];
        AtlasFrame frame{frames[i].name, uniques[uniqueOf[i]].placed};
        frame.offsetX = (rect.x + rect.width / 2.0 - image.width / 2.0) / atlas.density;
        frame.offsetY = -(rect.y + rect.height / 2.0 - image.height / 2.0) / atlas.density;
        frame.width = image.width / atlas.density;
        frame.height = image.height / atlas.density;
        if (layout == Layout::Tiles) {
            frame.rect = {0, 0, rect.width, rect.height};
            frame.tiled = true;
            frame.tiles = tilesOf[i];
            for (size_t t = 0; t < frame.tiles.size(); ++t) {
                // The tile's own pixels start inside its border.
                const PixelRect& at = tiles[storedOf[i][t]].placed;
                frame.tiles[t].u = at.x + 1, frame.tiles[t].v = at.y + 1;
            }
        }
        atlas.frames.push_back(std::move(frame));
    }
    std::sort(atlas.frames.begin(), atlas.frames.end(),
              [](const AtlasFrame& a, const AtlasFrame& b) { return a.name < b.name; });
    for (size_t i = 1; i < atlas.frames.size(); ++i)
        if (atlas.frames[i].name == atlas.frames[i - 1].name)
            throw std::runtime_error("two frames are named " + atlas.frames[i].name);
    return atlas;
}

std::string atlasPlist(const Atlas& atlas, const std::string& texture) {
    auto pair = [](double a, double b) { return "{" + formatNumber(a) + "," + formatNumber(b) + "}"; };
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "    <key>frames</key>\n    <dict>\n";
    for (const AtlasFrame& frame : atlas.frames) {
        const PixelRect& r = frame.rect;
        out += "        <key>" + escape(frame.name) + "</key>\n        <dict>\n";
        out += "            <key>rect</key>\n            <string>{" + pair(r.x, r.y) + "," + pair(r.width, r.height) +
               "}</string>\n";
        out +=
            "            <key>offset</key>\n            <string>" + pair(frame.offsetX, frame.offsetY) + "</string>\n";
        out += "            <key>size</key>\n            <string>" + pair(frame.width, frame.height) + "</string>\n";
        if (frame.tiled) {
            // Six whole numbers a tile: x, y, width and height in the trimmed frame, then x and y in the texture.
            out += "            <key>tiles</key>\n            <string>";
            for (size_t t = 0; t < frame.tiles.size(); ++t) {
                const AtlasTile& tile = frame.tiles[t];
                if (t) out += ' ';
                out += std::to_string(tile.x) + ',' + std::to_string(tile.y) + ',' + std::to_string(tile.width) + ',' +
                       std::to_string(tile.height) + ',' + std::to_string(tile.u) + ',' + std::to_string(tile.v);
            }
            out += "</string>\n";
        }
        out += "        </dict>\n";
    }
    out += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
    out += "        <key>texture</key>\n        <string>" + escape(texture) + "</string>\n";
    out += "        <key>density</key>\n        <real>" + formatNumber(atlas.density) + "</real>\n";
    out += "    </dict>\n</dict>\n</plist>\n";
    return out;
}

namespace {

// Deflates `bytes` as a stream of its own, from an empty dictionary; all but the last end on a full flush, at a
// byte, so that the pieces join into one deflate stream and each can also be inflated alone.
std::string deflatePiece(const uint8_t* bytes, size_t size, bool last) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("texture compression failed");
    std::string out(deflateBound(&stream, uLong(size)) + 16, '\0');
    stream.next_in = const_cast<Bytef*>(bytes);
    stream.avail_in = uInt(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    const bool done = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (!done) throw std::runtime_error("texture compression failed");
    return out;
}

std::vector<uint8_t> premultiplied(const Image& straight) {
    std::vector<uint8_t> pixels(straight.rgba.size());
    for (size_t i = 0; i < straight.rgba.size(); i += 4) {
        const uint32_t a = straight.rgba[i + 3];
        for (int k = 0; k < 3; ++k) pixels[i + k] = uint8_t((straight.rgba[i + k] * a + 127) / 255);
        pixels[i + 3] = uint8_t(a);
    }
    return pixels;
}

// A version-3 PVR of premultiplied `data` in a zlib stream, `rowBytes` a row of pixels. The rows go in bands
// of about half a megabyte (a multiple of `rowStep` rows), each deflated alone, for the game to inflate side
// by side.
std::string packPvr(uint64_t format, int width, int height, const std::vector<uint8_t>& data, size_t rowBytes,
                    uint32_t rowStep) {
    std::string pvr;
    auto u32 = [&pvr](uint32_t value) {
        for (int i = 0; i < 4; ++i) pvr += char((value >> (8 * i)) & 255);
    };
    uint32_t rows = uint32_t(std::max<size_t>(1, (size_t(1) << 19) / std::max<size_t>(rowBytes, 1)));
    rows = std::max(rowStep, rows / rowStep * rowStep);
    std::vector<std::string> bands;
    for (size_t at = 0; at < data.size(); at += rowBytes * rows) {
        const size_t size = std::min(rowBytes * rows, data.size() - at);
        bands.push_back(deflatePiece(data.data() + at, size, at + size == data.size()));
    }

    u32(0x03525650);  // version 3
    u32(0x02);        // premultiplied
    u32(uint32_t(format)), u32(uint32_t(format >> 32));
    u32(0);  // linear colour space
    u32(0);  // unsigned normalised bytes
    u32(uint32_t(height));
    u32(uint32_t(width));
    for (int i = 0; i < 4; ++i) u32(1);  // depth, surfaces, faces, mip levels
    // One metadata entry: the bands, as four-character code, key, size, then rows a band and each band's length.
    u32(uint32_t(12 + 4 * (1 + bands.size())));
    pvr += "band";
    u32(0);
    u32(uint32_t(4 * (1 + bands.size())));
    u32(rows);
    for (const std::string& band : bands) u32(uint32_t(band.size()));

    // A zlib stream: its header, the PVR header and metadata, the bands, then the Adler-32 of all it holds.
    std::string packed = "\x78\xda";
    packed += deflatePiece(reinterpret_cast<const uint8_t*>(pvr.data()), pvr.size(), bands.empty());
    for (const std::string& band : bands) packed += band;
    uLong sum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(pvr.data()), uInt(pvr.size()));
    sum = adler32(sum, data.data(), uInt(data.size()));
    for (int shift = 24; shift >= 0; shift -= 8) packed += char((sum >> shift) & 255);
    return packed;
}

}  // namespace

std::string pvrCcz(const Image& straight) {
    constexpr uint64_t kRgba8888 = 0x0808080861626772ull;  // 'r','g','b','a',8,8,8,8
    return packPvr(kRgba8888, straight.width, straight.height, premultiplied(straight), size_t(straight.width) * 4, 1);
}

std::string pvrCczBlocks(const Image& straight) {
    if (straight.width % blockSide != 0 || straight.height % blockSide != 0)
        throw std::runtime_error("a sheet of blocks must be whole blocks a side");
    constexpr int kFit = squish::kDxt5 | squish::kColourIterativeClusterFit;
    const std::vector<uint8_t> pixels = premultiplied(straight);
    const int across = straight.width / blockSide;
    std::vector<uint8_t> blocks(size_t(squish::GetStorageRequirements(straight.width, straight.height, kFit)));
    // A row of blocks at a time on the bake's own workers: each block is fitted alone, so the bytes never depend
    // on the order.
    parallelFor(size_t(straight.height / blockSide), [&](size_t row) {
        uint8_t block[blockSide * blockSide * 4];
        for (int bx = 0; bx < across; ++bx) {
            for (int y = 0; y < blockSide; ++y)
                std::memcpy(block + y * blockSide * 4,
                            pixels.data() +
                                ((row * blockSide + size_t(y)) * size_t(straight.width) + size_t(bx) * blockSide) * 4,
                            blockSide * 4);
            squish::Compress(block, blocks.data() + (row * size_t(across) + size_t(bx)) * 16, kFit);
        }
    });
    // A row of blocks is four rows of pixels at a byte a pixel; bands hold whole rows of blocks.
    constexpr uint64_t kDxt5 = 11;  // a compressed format: its number, then 0
    return packPvr(kDxt5, straight.width, straight.height, blocks, size_t(straight.width), blockSide);
}

}  // namespace bake
