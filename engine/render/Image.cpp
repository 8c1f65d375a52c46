#include "engine/render/Image.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/Blocks.h"

namespace engine::images {
namespace {

constexpr double kPixelsPerMetreAtOnePixelAPoint = 2834.6457;  // 72 points an inch

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

bool sane(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::int32_t signed32(const unsigned char* p) {
    return std::int32_t(bigEndian32(p));
}

// What the chunks before the pixels say: the density of pHYs (in metres; else 1), and the canvas of a trimmed
// picture from oFFs (its top-left on the canvas) and vpAg (the canvas's size), both in pixels. A canvas that
// does not hold the picture whole is no canvas.
void readPngChunks(std::string_view bytes, Image& image) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 8;
    bool offset = false, canvas = false;
    std::int32_t x = 0, y = 0;
    std::uint32_t width = 0, height = 0;
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = bigEndian32(p + at);
        if (length > bytes.size() - at - 12) break;
        const unsigned char* type = p + at + 4;
        const unsigned char* data = type + 4;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
            std::uint32_t perMetre = bigEndian32(data);
            if (data[8] == 1 && perMetre != 0) {
                float density = float(std::round(perMetre / kPixelsPerMetreAtOnePixelAPoint * 100) / 100);
                if (density > 0) image.density = density;
            }
        } else if (std::memcmp(type, "oFFs", 4) == 0 && length == 9 && data[8] == 0) {
            offset = true, x = signed32(data), y = signed32(data + 4);
        } else if (std::memcmp(type, "vpAg", 4) == 0 && length == 9 && data[8] == 0) {
            canvas = true, width = bigEndian32(data), height = bigEndian32(data + 4);
        }
        at += 12 + length;
    }
    if (!offset || !canvas || !sane(width, height) || x < 0 || y < 0 ||
        std::int64_t(x) + image.width > std::int64_t(width) || std::int64_t(y) + image.height > std::int64_t(height))
        return;
    image.canvasX = x, image.canvasY = y, image.canvasWidth = int(width), image.canvasHeight = int(height);
}

void premultiply(Image& image) {
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        unsigned a = image.pixels[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) image.pixels[i + c] = std::uint8_t((image.pixels[i + c] * a + 127) / 255);
    }
}

// libjpeg reports fatal errors by calling error_exit, which must not return.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Kept free of C++ objects with destructors, since a damaged file leaves through longjmp.
bool jpegDecode(const unsigned char* data, unsigned long size, std::vector<std::uint8_t>* rgb, int* width,
                int* height) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !sane(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *width = int(info.output_width), *height = int(info.output_height);
    rgb->resize(std::size_t(*width) * *height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb->data() + std::size_t(info.output_scanline) * *width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool jpegEncode(const std::uint8_t* rgb, int width, int height, int quality, unsigned char** out, unsigned long* size) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rgb + std::size_t(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

template <class T>
T little(const unsigned char* p) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= T(p[i]) << (8 * i);
    return value;
}

// A sheet's rows may come in bands, each deflated on its own from a flushed, empty dictionary, so that bands
// inflate side by side. A metadata entry of this four-character code lists them: the rows a band (all but the
// last), then each band's compressed length. The bands end the stream, right before its Adler-32.
constexpr std::uint32_t kBandsCode = 'b' | 'a' << 8 | 'n' << 16 | 'd' << 24;
constexpr std::size_t kDensestInflate = 1032;  // the most bytes that zlib's densest stream gives a byte
constexpr std::size_t kZlibHeader = 2;

struct Bands {
    std::uint32_t rows = 0;
    std::vector<std::uint32_t> lengths;
};

// The band list in a PVR's metadata block, or none when it has none or it does not fit the picture.
Bands findBands(const unsigned char* metadata, std::size_t size, std::uint32_t height) {
    for (std::size_t at = 0; at + 12 <= size;) {
        auto code = little<std::uint32_t>(metadata + at), length = little<std::uint32_t>(metadata + at + 8);
        if (length > size - at - 12) break;
        if (code == kBandsCode && length >= 4 && length % 4 == 0) {
            Bands bands;
            bands.rows = little<std::uint32_t>(metadata + at + 12);
            std::size_t count = length / 4 - 1;
            if (bands.rows == 0 || count != (std::size_t(height) + bands.rows - 1) / bands.rows) return {};
            for (std::size_t i = 0; i < count; ++i)
                bands.lengths.push_back(little<std::uint32_t>(metadata + at + 16 + 4 * i));
            return bands;
        }
        at += 12 + length;
    }
    return {};
}

// Where each band starts in the file, or none when the lengths do not fit between `headEnd` and the Adler-32.
std::optional<std::vector<std::size_t>> bandStarts(std::string_view bytes, std::size_t headEnd, const Bands& bands) {
    const std::size_t count = bands.lengths.size();
    if (bytes.size() < headEnd + 4) return std::nullopt;
    std::vector<std::size_t> from(count + 1);
    from[count] = bytes.size() - 4;
    for (std::size_t i = count; i-- > 0;) {
        if (bands.lengths[i] > from[i + 1] - headEnd) return std::nullopt;
        from[i] = from[i + 1] - bands.lengths[i];
    }
    return from;
}

// Inflates one band, which must fill `out` exactly.
bool inflateBand(std::string_view bytes, std::size_t from, std::uint32_t length, std::uint8_t* out, std::size_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + from));
    stream.avail_in = uInt(length);
    stream.next_out = out;
    stream.avail_out = uInt(size);
    while (stream.avail_out > 0 && inflate(&stream, Z_SYNC_FLUSH) == Z_OK) {
    }
    const bool whole = stream.avail_out == 0;
    inflateEnd(&stream);
    return whole;
}

// Whether the stream's Adler-32, its last four bytes, is that of `head` (the header and metadata) followed by
// the bands, each of `size(i)` bytes and summed alone.
bool checksumHolds(std::string_view bytes, const std::vector<std::uint8_t>& head, const std::vector<uLong>& sums,
                   const std::function<std::size_t(std::size_t)>& size) {
    uLong sum = adler32(adler32(0, nullptr, 0), head.data(), uInt(head.size()));
    for (std::size_t i = 0; i < sums.size(); ++i) sum = adler32_combine(sum, sums[i], z_off_t(size(i)));
    return std::uint32_t(sum) == bigEndian32(reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - 4));
}

std::size_t inflateThreads(std::size_t bands) {
    return std::min<std::size_t>({bands, std::max(1u, std::thread::hardware_concurrency()), 8});
}

// Inflates the bands into `pixels` (already of the picture's size) on several threads, and checks the stream's
// Adler-32. False when the bands do not add up: the caller then reads the stream on its own. The bands lie
// between `headEnd` and the Adler-32.
bool inflateBands(std::string_view bytes, std::size_t headEnd, const std::vector<std::uint8_t>& head,
                  const Bands& bands, std::size_t rowBytes, std::vector<std::uint8_t>& pixels) {
    const std::size_t count = bands.lengths.size();
    const auto from = bandStarts(bytes, headEnd, bands);
    if (!from) return false;
    const std::size_t bandBytes = rowBytes * bands.rows;
    auto outOf = [&](std::size_t i) { return std::min(bandBytes, pixels.size() - i * bandBytes); };
    std::vector<uLong> sums(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (std::size_t i; !failed && (i = next++) < count;) {
            std::uint8_t* out = pixels.data() + i * bandBytes;
            if (!inflateBand(bytes, (*from)[i], bands.lengths[i], out, outOf(i))) failed = true;
            sums[i] = adler32(adler32(0, nullptr, 0), out, uInt(outOf(i)));
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < inflateThreads(count); ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    return !failed && checksumHolds(bytes, head, sums, outOf);
}

// What comes before a ".pvr.ccz"'s pixels.
struct PvrHead {
    std::uint32_t width = 0, height = 0;
    bool premultiplied = false;
    bool blocks = false;              // DXT5 blocks, a byte a pixel, rather than RGBA8888
    std::vector<std::uint8_t> bytes;  // the header and metadata as inflated, which the stream's checksum covers
    Bands bands;
};
constexpr std::size_t kPvrHeader = 52;

// Inflates the header and metadata from the start of `stream`, and checks them: RGBA8888, or DXT5 blocks whose
// sides are whole blocks, one flat surface of a sane size. Only the header is inflated before it is checked, so
// that nothing large is allocated on its word.
bool readPvrHead(z_stream& stream, std::string_view bytes, PvrHead& head) {
    constexpr std::uint64_t kRgba8888 = 0x0808080861626772ull;  // 'r','g','b','a',8,8,8,8
    constexpr std::uint64_t kDxt5 = 11;                         // a compressed format's number, its high half 0
    std::vector<std::uint8_t>& out = head.bytes;
    out.resize(kPvrHeader);
    auto fill = [&](std::size_t from) {
        stream.next_out = out.data() + from;
        stream.avail_out = uInt(out.size() - from);
        while (stream.avail_out > 0) {
            int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END) break;
            if (result != Z_OK) return false;
        }
        return stream.avail_out == 0;
    };
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    if (bytes.size() > 0xffffffffu || !fill(0)) return false;
    const unsigned char* h = out.data();
    auto version = little<std::uint32_t>(h);
    auto format = little<std::uint64_t>(h + 8);
    auto channelType = little<std::uint32_t>(h + 20);
    head.height = little<std::uint32_t>(h + 24), head.width = little<std::uint32_t>(h + 28);
    auto depth = little<std::uint32_t>(h + 32), surfaces = little<std::uint32_t>(h + 36);
    auto faces = little<std::uint32_t>(h + 40), metadata = little<std::uint32_t>(h + 48);
    head.premultiplied = little<std::uint32_t>(h + 4) & 0x02;
    head.blocks = format == kDxt5;
    if (version != 0x03525650 || (format != kRgba8888 && !head.blocks) || channelType != 0 || depth != 1 ||
        surfaces != 1 || faces != 1 || !sane(head.width, head.height) || metadata > (1u << 20))
        return false;
    if (head.blocks && (head.width % blocks::kSide != 0 || head.height % blocks::kSide != 0)) return false;
    if (metadata > 0) {
        out.resize(kPvrHeader + metadata);
        if (!fill(kPvrHeader)) return false;
    }
    head.bands = findBands(out.data() + kPvrHeader, metadata, head.height);
    return true;
}

}  // namespace

Image decodePng(std::string_view bytes) {
    Image image;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return image;
    if (!sane(png.width, png.height)) {
        png_image_free(&png);
        return image;
    }
    png.format = PNG_FORMAT_RGBA;
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    image.width = int(png.width), image.height = int(png.height);
    readPngChunks(bytes, image);
    premultiply(image);
    return image;
}

Image decodeJpeg(std::string_view bytes) {
    std::vector<std::uint8_t> rgb;
    int width = 0, height = 0;
    if (bytes.empty() || !jpegDecode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned long>(bytes.size()), &rgb, &width, &height))
        return {};
    Image image;
    image.width = width, image.height = height;
    image.pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0, n = std::size_t(width) * height; i < n; ++i) {
        std::memcpy(&image.pixels[i * 4], &rgb[i * 3], 3);
        image.pixels[i * 4 + 3] = 255;
    }
    return image;
}

namespace {

// Inflates the rest of `stream`, which must hold exactly `want` bytes more, into `out`. The bytes are inflated
// where they stay. The buffer grows with what the stream really holds, so a short file that claims a huge picture
// costs no more memory than its own contents: the room set aside up front is at most what zlib's densest stream
// of this length could hold, and only what is written is touched.
bool inflateRest(z_stream& stream, std::size_t fileSize, std::size_t want, std::vector<std::uint8_t>& out) {
    constexpr std::size_t kStep = 1 << 20;
    out.reserve(std::min(want, fileSize * kDensestInflate));
    bool whole = true;
    for (std::size_t have = 0; whole && have < want;) {
        std::size_t next = std::min(want, have + kStep);
        out.resize(next);
        stream.next_out = out.data() + have;
        stream.avail_out = uInt(next - have);
        // The stream's end, a damaged stream or one that runs dry all stop it short.
        while (stream.avail_out > 0 && inflate(&stream, Z_NO_FLUSH) == Z_OK) {
        }
        whole = stream.avail_out == 0;
        have = next;
    }
    // The stream ends right after the pixels, with its checksum: a damaged stream refuses the picture.
    if (whole) {
        std::uint8_t spare = 0;
        stream.next_out = &spare;
        stream.avail_out = 1;
        whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    }
    return whole;
}

}  // namespace

BlockImage decodeBlocks(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    BlockImage image;
    PvrHead head;
    if (!readPvrHead(stream, bytes, head) || !head.blocks) {
        inflateEnd(&stream);
        return {};
    }
    // Blocks are a byte a pixel, and bands hold whole rows of them.
    const std::size_t want = blocks::bytesFor(int(head.width), int(head.height));
    bool read = false;
    if (!head.bands.lengths.empty() && head.bands.rows % blocks::kSide == 0 && want <= bytes.size() * kDensestInflate) {
        image.blocks.resize(want);
        read = inflateBands(bytes, kZlibHeader, head.bytes, head.bands, head.width, image.blocks);
        if (!read) image.blocks.clear();
    }
    read = read || inflateRest(stream, bytes.size(), want, image.blocks);
    inflateEnd(&stream);
    if (!read) return {};
    image.width = int(head.width), image.height = int(head.height);
    image.premultiplied = head.premultiplied;
    return image;
}

Image unpack(const BlockImage& blocks) {
    Image image;
    if (blocks.empty() || blocks.width % blocks::kSide != 0 || blocks.height % blocks::kSide != 0 ||
        blocks.blocks.size() != blocks::bytesFor(blocks.width, blocks.height))
        return image;
    image.width = blocks.width, image.height = blocks.height;
    image.pixels.resize(std::size_t(blocks.width) * blocks.height * 4);
    blocks::unpackRows(blocks.blocks.data(), blocks.width, 0, blocks.height, image.pixels.data());
    if (!blocks.premultiplied) premultiply(image);
    return image;
}

Image decodePvrCcz(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    Image image;
    PvrHead head;
    if (!readPvrHead(stream, bytes, head)) {
        inflateEnd(&stream);
        return image;
    }
    if (head.blocks) {
        // Unpacked for a GL that cannot draw the blocks themselves.
        inflateEnd(&stream);
        return unpack(decodeBlocks(bytes));
    }
    const std::uint32_t width = head.width, height = head.height;
    const std::size_t want = std::size_t(width) * height * 4;
    if (!head.bands.lengths.empty() && want <= bytes.size() * kDensestInflate) {
        image.pixels.resize(want);
        if (inflateBands(bytes, kZlibHeader, head.bytes, head.bands, std::size_t(width) * 4, image.pixels)) {
            inflateEnd(&stream);
            image.width = int(width), image.height = int(height);
            if (!head.premultiplied) premultiply(image);
            return image;
        }
    }
    const bool whole = inflateRest(stream, bytes.size(), want, image.pixels);
    inflateEnd(&stream);
    if (!whole) return {};
    image.width = int(width), image.height = int(height);
    if (!head.premultiplied) premultiply(image);
    return image;
}

bool decodeBands(std::string_view bytes, const BandSink& sink) {
    if (bytes.size() <= kZlibHeader || static_cast<unsigned char>(bytes[0]) != 0x78) return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    PvrHead head;
    const bool read = readPvrHead(stream, bytes, head);
    inflateEnd(&stream);
    const Bands& bands = head.bands;
    // A band of blocks (a byte a pixel, whole rows of blocks) is unpacked into rows of pixels as it comes.
    const std::size_t count = bands.lengths.size(), rowBytes = std::size_t(head.width) * (head.blocks ? 1 : 4);
    if (!read || count == 0 || std::size_t(head.height) * rowBytes > bytes.size() * kDensestInflate ||
        (head.blocks && bands.rows % blocks::kSide != 0))
        return false;
    const auto from = bandStarts(bytes, kZlibHeader, bands);
    if (!from || !sink.start(int(head.width), int(head.height))) return false;

    // Helpers inflate the bands into a ring of slots, as far ahead of the hand-over as the ring allows; the
    // caller's thread hands them over in order, and a slot is written again only once its band has gone.
    auto rowsOf = [&](std::size_t i) { return std::min<std::size_t>(bands.rows, head.height - i * bands.rows); };
    const std::size_t threads = inflateThreads(count), slots = std::min(count, 2 * threads);
    std::vector<Image> ring(slots);
    std::vector<uLong> sums(count);
    enum : char { Pending, Ready, Damaged };
    std::vector<char> state(count, Pending);
    std::size_t handed = 0;
    bool stop = false;
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        std::vector<std::uint8_t> packed;  // a band of blocks, before it is unpacked
        for (std::size_t i; (i = next++) < count;) {
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [&] { return stop || i < handed + slots; });
                if (stop) return;
            }
            Image& band = ring[i % slots];
            band.width = int(head.width), band.height = int(rowsOf(i));
            std::vector<std::uint8_t>& inflated = head.blocks ? packed : band.pixels;
            inflated.resize(rowsOf(i) * rowBytes);
            const bool whole = inflateBand(bytes, (*from)[i], bands.lengths[i], inflated.data(), inflated.size());
            sums[i] = adler32(adler32(0, nullptr, 0), inflated.data(), uInt(inflated.size()));
            if (whole && head.blocks) {
                band.pixels.resize(rowsOf(i) * head.width * 4);
                blocks::unpackRows(packed.data(), band.width, 0, band.height, band.pixels.data());
            }
            if (whole && !head.premultiplied) premultiply(band);
            {
                std::lock_guard<std::mutex> held(lock);
                state[i] = whole ? Ready : Damaged;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 0; t < threads; ++t) helpers.emplace_back(work);
    for (std::size_t i = 0; i < count; ++i) {
        {
            std::unique_lock<std::mutex> held(lock);
            changed.wait(held, [&] { return state[i] != Pending; });
            if (state[i] == Damaged) break;
        }
        sink.band(int(i * bands.rows), ring[i % slots]);
        {
            std::lock_guard<std::mutex> held(lock);
            handed = i + 1;
        }
        changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> held(lock);
        stop = true;
    }
    changed.notify_all();
    for (std::thread& helper : helpers) helper.join();
    return handed == count &&
           checksumHolds(bytes, head.bytes, sums, [&](std::size_t i) { return rowsOf(i) * rowBytes; });
}

Image decode(std::string_view bytes) {
    auto starts = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (starts("\x89PNG\r\n\x1a\n")) return decodePng(bytes);
    if (starts("\xff\xd8\xff")) return decodeJpeg(bytes);
    // A zlib stream starts with 0x78 and a check value that makes its first two bytes a multiple of 31.
    if (bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0x78 &&
        ((static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1])) % 31 == 0)
        return decodePvrCcz(bytes);
    return {};
}

std::string encodePng(const Image& image) {
    if (image.empty() || image.pixels.size() != std::size_t(image.width) * image.height * 4) return {};
    // Files hold straight alpha.
    std::vector<std::uint8_t> straight(image.pixels);
    for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
        unsigned a = straight[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) straight[i + c] = std::uint8_t(std::min(255u, (straight[i + c] * 255 + a / 2) / a));
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width), png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, straight.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, straight.data(), 0, nullptr)) return {};
    out.resize(size);
    if (image.density != 1) {
        // pHYs goes before the first IDAT; the simplified writer puts IHDR first, 33 bytes after the signature.
        auto perMetre = std::uint32_t(std::lround(image.density * kPixelsPerMetreAtOnePixelAPoint));
        unsigned char chunk[21] = {0, 0, 0, 9, 'p', 'H', 'Y', 's'};
        for (int i = 0; i < 2; ++i)
            for (int b = 0; b < 4; ++b) chunk[8 + i * 4 + b] = std::uint8_t(perMetre >> (24 - 8 * b));
        chunk[16] = 1;
        std::uint32_t crc = std::uint32_t(crc32(0, chunk + 4, 13));
        for (int b = 0; b < 4; ++b) chunk[17 + b] = std::uint8_t(crc >> (24 - 8 * b));
        out.insert(33, reinterpret_cast<const char*>(chunk), sizeof chunk);
    }
    return out;
}

std::string encodeJpeg(const Image& image, int quality) {
    if (image.empty() || image.pixels.size() != std::size_t(image.width) * image.height * 4) return {};
    std::vector<std::uint8_t> rgb(std::size_t(image.width) * image.height * 3);
    for (std::size_t i = 0, n = std::size_t(image.width) * image.height; i < n; ++i)
        std::memcpy(&rgb[i * 3], &image.pixels[i * 4], 3);  // premultiplied colour is the colour on black
    unsigned char* out = nullptr;
    unsigned long size = 0;
    bool written = jpegEncode(rgb.data(), image.width, image.height, quality, &out, &size);
    std::string bytes = written ? std::string(reinterpret_cast<char*>(out), size) : std::string();
    std::free(out);
    return bytes;
}

PixelRect opaqueBounds(const Image& image) {
    auto ink = [&](int x, int y) { return image.at(x, y)[3] != 0; };
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < image.width; ++x)
            if (ink(x, y)) return true;
        return false;
    };
    // The first and last rows with ink, then in the rows between only the columns outside the bounds found so far:
    // a picture with ink near its edges costs a few rows and columns, not every pixel.
    int y0 = 0, y1 = image.height - 1;
    while (y0 < image.height && !rowHasInk(y0)) ++y0;
    if (y0 == image.height) return {};
    while (y1 > y0 && !rowHasInk(y1)) --y1;
    int x0 = image.width, x1 = -1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < x0; ++x)
            if (ink(x, y)) {
                x0 = x;
                break;
            }
        for (int x = image.width - 1; x > x1; --x)
            if (ink(x, y)) {
                x1 = x;
                break;
            }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image crop(const Image& image, PixelRect rect) {
    Image out;
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > image.width ||
        rect.y + rect.height > image.height)
        return out;
    out.width = rect.width, out.height = rect.height, out.density = image.density;
    out.pixels.resize(std::size_t(rect.width) * rect.height * 4);
    for (int y = 0; y < rect.height; ++y)
        std::memcpy(out.at(0, y), image.at(rect.x, rect.y + y), std::size_t(rect.width) * 4);
    return out;
}

void flipRows(Image& image) {
    std::size_t stride = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> line(stride);
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = image.at(0, y);
        std::uint8_t* b = image.at(0, image.height - 1 - y);
        std::memcpy(line.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, line.data(), stride);
    }
}

}  // namespace engine::images
