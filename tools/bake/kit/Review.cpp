/*
 * Renders baked pictures side by side onto labelled pages, for looking at them. A group is baked
 * into a Collector, which keeps its pictures in memory; renderAll draws them on the pool and
 * recolours them, and layOut writes the pages as PNG files. contactSheet shows one group by name,
 * while animationStrip bakes the groups in turn and picks the frames whose names share a prefix.
 * Both throw when they find nothing to show.
 */
#include "Review.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "Baker.h"
#include "Draw.h"
#include "Image.h"
#include "Pool.h"

namespace bake {

namespace {

// Keeps the pictures a group would write, without writing or encoding anything.
class Collector : public Output {
public:
    explicit Collector(std::string source) : source_(std::move(source)) {}
    void picture(const Picture& picture) override { collect({picture}); }
    void pictures(const std::vector<Picture>& more) override { collect(more); }
    void sheet(const Sheet& sheet) override {
        std::vector<Picture> frames = sheet.frames;
        // animationStrip splits the name at this ": " again, so the two must stay alike.
        for (Picture& frame : frames) frame.name = sheet.name + ": " + frame.name;
        collect(frames);
    }
    void sound(const Sound&) override {}
    void music(const std::string&, const std::string&) override {}
    // Pictures that a group makes itself, such as a bitmap font's page, are shown too.
    void file(const std::string& name, const std::string& bytes) override {
        // Files with another ending, or with ".PNG" in capitals, are dropped.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) return;
        Image image = decodePng(bytes);
        // Taken after decoding, so that tasks adding pictures at the same time do not wait for it.
        std::lock_guard lock(mutex_);
        made.push_back({name, std::move(image)});
    }
    std::string read(const std::string& file) override { return readFile(source_ + "/" + file); }

    std::vector<Picture> collected;
    std::vector<std::pair<std::string, Image>> made;

private:
    void collect(const std::vector<Picture>& more) {
        std::lock_guard lock(mutex_);
        collected.insert(collected.end(), more.begin(), more.end());
    }

    std::mutex mutex_;
    std::string source_;
};

// Gives "a" for "a/b.cpp" and "." for a name without a slash.
std::string folderOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

// "cat_2" before "cat_10": runs of digits compare by value.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // For "cat_2" and "cat_10" the first four characters match, then 2 is compared with
            // 10. Runs of equal value, such as "01" and "1", count as the same and the comparison
            // goes on behind them.
            const std::string x = a.substr(i, ei - i), y = b.substr(j, ej - j);
            const long long vx = std::stoll(x), vy = std::stoll(y);
            if (vx != vy) return vx < vy;
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    // One name has run out, so the one with less left comes first: "cat" before "cat_2". With
    // nothing left on both sides neither is less, and the stable sort keeps their order.
    return a.size() - i < b.size() - j;
}

struct Cell {
    std::string label;
    Image image;
};

// Lays the cells out in rows on a checked ground that shows transparency, each with its label under it. What
// does not fit on one picture goes on to "name-2.png" and so on.
void layOut(const std::vector<Cell>& cells, int columns, double cellWidth, double cellHeight, const std::string& png) {
    const double label = 30, gap = 12, most = 8000;
    // Keeps a page within 8000 pixels a side, but with at least one column and one row even for a
    // huge cell. Cells of 256 allow 29 columns and 26 rows, so 8 columns put 208 cells on a page.
    columns = std::max(1, std::min(columns, int((most - gap) / (cellWidth + gap))));
    const int rowsPerPage = std::max(1, int((most - gap) / (cellHeight + label + gap)));
    const size_t perPage = size_t(columns) * size_t(rowsPerPage);
    for (size_t first = 0, page = 1; first < cells.size(); first += perPage, ++page) {
        const size_t count = std::min(perPage, cells.size() - first);
        // Rounded up: 10 cells in 8 columns take 2 rows.
        const int rows = int((count + size_t(columns) - 1) / size_t(columns));
        Picture sheet{"review", gap + columns * (cellWidth + gap), gap + rows * (cellHeight + label + gap), 1};
        sheet.draw = [&](cairo_t* c) {
            box(c, 0, 0, sheet.width, sheet.height, 0, palette::paper);
            for (size_t k = 0; k < count; ++k) {
                const Cell& cell = cells[first + k];
                const double x = gap + double(k % size_t(columns)) * (cellWidth + gap);
                const double y = gap + double(k / size_t(columns)) * (cellHeight + label + gap);
                // Whole squares only; a remainder under 16 keeps the paper colour.
                for (int cy = 0; cy < int(cellHeight / 16); ++cy)
                    for (int cx = 0; cx < int(cellWidth / 16); ++cx)
                        box(c, x + cx * 16, y + cy * 16, 16, 16, 0, (cx + cy) % 2 ? "#e8e0d4" : "#f8f4ee");
                const Image& image = cell.image;
                // Shrinks but never enlarges. An image of 512 by 256 in a cell of 256 gets 0.5,
                // becomes 256 by 128 and is moved down by 64 to the middle.
                const double fit = std::min({1.0, cellWidth / image.width, cellHeight / image.height});
                const double w = image.width * fit, h = image.height * fit;
                cairo_save(c);
                cairo_translate(c, x + (cellWidth - w) / 2, y + (cellHeight - h) / 2);
                // The density is multiplied in because w and h above are counted in the image's
                // pixels, and the page has one pixel a point.
                cairo_scale(c, fit * image.density, fit * image.density);
                drawImage(c, image, 0, 0);
                cairo_restore(c);
                box(c, x, y, cellWidth, cellHeight, 0, {}, "#66330060", 1);
                const std::string caption =
                    cell.label + "  " + std::to_string(image.width) + "x" + std::to_string(image.height);
                cairo_save(c);
                // Cuts off a long caption at the cell's sides, so it does not run into its
                // neighbours.
                cairo_rectangle(c, x, y + cellHeight, cellWidth, label);
                cairo_clip(c);
                text(c, caption, x + cellWidth / 2, y + cellHeight + 20,
                     {.size = 13, .fill = palette::ink, .align = 0.5, .font = Font::Bold});
                cairo_restore(c);
            }
        };
        std::string name = png;
        if (page > 1) {
            const auto dot = png.rfind('.');
            // "cats.png" becomes "cats-2.png" for the second page; a name with no dot just gets
            // "-2" at its end.
            name = png.substr(0, dot) + "-" + std::to_string(page) + (dot == std::string::npos ? "" : png.substr(dot));
        }
        writeFile(name, encodePng(render(sheet)));
    }
}

std::vector<Cell> renderAll(const std::vector<Picture>& pictures, const ReviewLook& look) {
    // Sized beforehand, so each task fills its own place without a lock and the order of the
    // pictures is kept.
    std::vector<Cell> cells(pictures.size());
    parallelFor(pictures.size(), [&](size_t i) {
        cells[i] = {pictures[i].name, render(pictures[i])};
        recolour(cells[i].image, look);
    });
    return cells;
}

}  // namespace

void recolour(Image& image, const ReviewLook& look) {
    if (!look.fur && !look.eyes) return;
    // Through the shader's own arithmetic, which works on premultiplied pixels as the textures hold them.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by cairo's stride, which may be more than four bytes a pixel.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            // Adding 127 rounds to the nearest value: 255 at alpha 128 gives 128. Fully
            // transparent pixels become 0.
            auto premultiplied = [a = uint32_t(p[3])](uint8_t c) { return (uint32_t(c) * a + 127) / 255; };
            row[x] = uint32_t(p[3]) << 24 | premultiplied(p[0]) << 16 | premultiplied(p[1]) << 8 | premultiplied(p[2]);
        }
    }
    // Cairo has to be told of pixels written directly, as the flush before has to come ahead of
    // touching them.
    cairo_surface_mark_dirty(surface);
    bake::recolour(surface, look.fur, look.eyes);
    image = fromSurface(surface, image.density);
    cairo_surface_destroy(surface);
}

void contactSheet(const std::string& group, const std::string& png, const ReviewLook& look) {
    for (const Group& candidate : groups()) {
        if (candidate.name != group) continue;
        Collector collector(folderOf(candidate.source));
        candidate.bake(collector);
        std::vector<Cell> cells = renderAll(collector.collected, look);
        // Added after renderAll, so images the group made itself keep their own colours.
        for (auto& [name, image] : collector.made) cells.push_back({name, std::move(image)});
        if (cells.empty()) throw std::runtime_error("group " + group + " has no pictures");
        // Many pictures get smaller cells, so that a page shows more of them.
        const double cell = cells.size() > 64 ? 160 : 256;
        // Aims at a square: 10 pictures give 4 columns and 100 give 10, up to 8 columns of large
        // cells or 16 of small ones.
        const int columns = std::clamp(int(std::ceil(std::sqrt(double(cells.size())))), 1, cells.size() > 64 ? 16 : 8);
        layOut(cells, columns, cell, cell, png);
        return;
    }
    throw std::runtime_error("there is no group named " + group);
}

void animationStrip(const std::string& prefix, const std::string& png, const ReviewLook& look) {
    std::vector<Picture> frames;
    for (const Group& group : groups()) {
        Collector collector(folderOf(group.source));
        group.bake(collector);
        for (Picture& picture : collector.collected) {
            // Sheet frames are collected as "sheet: frame"; the prefix matches the frame's own name.
            const auto colon = picture.name.find(": ");
            const std::string own = colon == std::string::npos ? picture.name : picture.name.substr(colon + 2);
            // Searching backwards from position 0 can match only at the very start. An empty
            // prefix takes in all collected pictures.
            if (own.rfind(prefix, 0) == 0) {
                picture.name = own;
                frames.push_back(std::move(picture));
            }
        }
    }
    if (frames.empty()) throw std::runtime_error("no frame starts with " + prefix);
    // The frames come in the order the groups delivered them, so they are sorted by number before
    // rendering; equal names keep that order.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Picture& a, const Picture& b) { return naturalLess(a.name, b.name); });
    std::vector<Cell> cells = renderAll(frames, look);
    double width = 0, height = 0;
    for (const Cell& cell : cells)
        width = std::max(width, double(cell.image.width)), height = std::max(height, double(cell.image.height));
    // One factor for the whole strip, taken from the tallest frame, keeps the frames' sizes
    // comparable: a tallest frame of 640 pixels gives cells at half size, and one of 320 or less
    // stays as it is.
    const double fit = std::min(1.0, 320 / height);
    layOut(cells, std::min(int(cells.size()), 12), width * fit, height * fit, png);
}

}  // namespace bake
