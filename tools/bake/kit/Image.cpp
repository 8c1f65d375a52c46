/*
 * Renders a picture's drawing callback to pixels and moves those pixels between Cairo surfaces,
 * memory and PNG bytes. Cairo holds premultiplied words while an Image holds straight RGBA, so
 * fromSurface divides by alpha on the way in and drawImage multiplies by it on the way out. The
 * density travels with the pixels, through crops and the PNG's resolution chunk, so that drawImage
 * can bring an image back to its size in points. Failures inside Cairo drawing or libpng leave as
 * exceptions after the library objects are released.
 */
#include "Image.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace bake {

PixelRect Image::opaqueBounds() const {
    // The bounds start inside out, so the first pixel with any alpha sets all four. A lone pixel
    // at (3, 5) gives {3, 5, 1, 1}; right stays -1 when there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y)[3]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie inside the image, as rows are copied without a check.
Image Image::crop(const PixelRect& rect) const {
    Image out{rect.width, rect.height, density, std::vector<uint8_t>(size_t(rect.width) * rect.height * 4)};
    for (int y = 0; y < rect.height; ++y) std::memcpy(out.at(0, y), at(rect.x, rect.y + y), size_t(rect.width) * 4);
    return out;
}

Image fromSurface(cairo_surface_t* surface, double density) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image{width, height, density, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t word = row[x];
            uint32_t a = word >> 24, r = (word >> 16) & 255, g = (word >> 8) & 255, b = word & 255;
            uint8_t* out = image.at(x, y);
            // Colour has no meaning at alpha 0, and the divisions below would divide by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Undoes the premultiplication; adding a / 2 rounds to nearest. With alpha 128 a
            // stored 64 becomes (16320 + 64) / 128 = 128.
            out[0] = uint8_t((r * 255 + a / 2) / a);
            out[1] = uint8_t((g * 255 + a / 2) / a);
            out[2] = uint8_t((b * 255 + a / 2) / a);
            out[3] = uint8_t(a);
        }
    }
    return image;
}

Image render(const Picture& picture) {
    // Asking for "not greater than 0" also turns away NaN, which a test for "0 or less" would let
    // through.
    if (!(picture.width > 0 && picture.height > 0 && picture.density > 0))
        throw std::runtime_error("picture " + picture.name + " has no size");
    const int width = int(std::lround(picture.width * picture.density));
    const int height = int(std::lround(picture.height * picture.density));
    if (width > 8192 || height > 8192) throw std::runtime_error("picture " + picture.name + " is too large");
    // A tiny picture may round to 0 pixels, so each side is at least 1.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    cairo_t* c = cairo_create(surface);
    cairo_scale(c, picture.density, picture.density);
    // An exception from the drawing is kept as text until the context and surface are destroyed,
    // then thrown again with the picture's name. It goes before Cairo's own status, which has to
    // be read while the context still exists.
    std::string failure;
    try {
        if (picture.draw) picture.draw(c);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    cairo_status_t status = cairo_status(c);
    cairo_destroy(c);
    Image image = fromSurface(surface, picture.density);
    cairo_surface_destroy(surface);
    if (!failure.empty()) throw std::runtime_error(picture.name + ": " + failure);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(picture.name + ": " + cairo_status_to_string(status));
    return image;
}

void drawImage(cairo_t* c, const Image& image, double x, double y) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int py = 0; py < image.height; ++py) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(py) * stride);
        for (int px = 0; px < image.width; ++px) {
            const uint8_t* p = image.at(px, py);
            uint32_t a = p[3];
            // The counterpart of the division in fromSurface, rounded to nearest: 128 at alpha 128
            // becomes (16384 + 127) / 255 = 64.
            auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
            row[px] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_save(c);
    cairo_translate(c, x, y);
    // One image pixel becomes one unit here: 100 pixels at density 2 cover 50 points.
    cairo_scale(c, 1 / image.density, 1 / image.density);
    cairo_set_source_surface(c, surface, 0, 0);
    cairo_paint(c);
    cairo_restore(c);
    cairo_surface_destroy(surface);
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<std::pair<const std::string*, size_t>*>(png_get_io_ptr(png));
    // The pair holds the text and the offset of the next unread byte. png_error does not return;
    // it jumps to the setjmp in decodePng, so the copy never runs past the end.
    if (source->second + length > source->first->size()) png_error(png, "truncated");
    std::memcpy(data, source->first->data() + source->second, length);
    source->second += length;
}

}  // namespace

std::string encodePng(const Image& image, const PixelRect& canvas) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // 72 points an inch over 0.0254 metres make 2834.6457 points a metre. The chunk holds whole
    // numbers: density 2 is written as 5669 and reads back as about 1.9999.
    const auto perMetre = png_uint_32(std::lround(image.density * 2834.6457));
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    if (canvas.width > 0) png_set_oFFs(png, info, canvas.x, canvas.y, PNG_OFFSET_PIXEL);
    // The header chunks have to be out before the hand-written chunk and the rows that follow.
    png_write_info(png, info);
    if (canvas.width > 0) {
        // The canvas's size, in pixels (unit 0), before the pixels.
        png_byte page[9] = {};
        // PNG integers are big-endian, which png_save_uint_32 takes care of: width in bytes 0 to
        // 3, height in 4 to 7.
        png_save_uint_32(page, png_uint_32(canvas.width));
        png_save_uint_32(page + 4, png_uint_32(canvas.height));
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("vpAg"), page, sizeof page);
    }
    for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Image decodePng(const std::string& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::pair<const std::string*, size_t> source{&bytes, 0};
    Image image;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("not a PNG");
    }
    png_set_read_fn(png, &source, readBytes);
    png_read_info(png, info);
    // These conversions bring palette, grey, 16-bit and alpha-less files to four 8-bit channels,
    // with 255 for a missing alpha. Rows then have the four bytes a pixel that the buffer below is
    // sized for.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    png_uint_32 perMetreX = 0, perMetreY = 0;
    int unit = 0;
    // Without a resolution in metres the density stays 1; otherwise the horizontal one counts for
    // both directions.
    if (png_get_pHYs(png, info, &perMetreX, &perMetreY, &unit) && unit == PNG_RESOLUTION_METER)
        image.density = perMetreX / 2834.6457;
    image.rgba.resize(size_t(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) png_read_row(png, image.at(0, y), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace bake
