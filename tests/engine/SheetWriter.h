#pragma once
// Writes sheets (".plist" over ".pvr.ccz") as the baker does, and damaged ones, for the loaders' tests.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace testing_support {

struct PvrHeader {
    std::uint32_t version = 0x03525650, flags = 0x02;
    std::uint64_t format = 0x0808080861626772ull;
    std::uint32_t colourSpace = 0, channelType = 0, height = 0, width = 0, depth = 1, surfaces = 1, faces = 1, mips = 1,
                  metadata = 0;
};

inline std::string zlibCompress(const std::string& raw) {
    uLongf size = compressBound(raw.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    out.resize(size);
    return out;
}

// Appends `value` in little-endian order, `bytes` bytes of it.
inline void putLittle(std::string& raw, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) raw.push_back(char(value >> (8 * i)));
}

inline void putHeader(std::string& raw, const PvrHeader& header) {
    auto put = [&raw](std::uint64_t value, int bytes) { putLittle(raw, value, bytes); };
    put(header.version, 4), put(header.flags, 4), put(header.format, 8), put(header.colourSpace, 4);
    put(header.channelType, 4), put(header.height, 4), put(header.width, 4), put(header.depth, 4);
    put(header.surfaces, 4), put(header.faces, 4), put(header.mips, 4), put(header.metadata, 4);
}

inline std::string pvrCcz(const engine::Image& image, PvrHeader header = {}, std::size_t dropBytes = 0) {
    if (!header.width) header.width = std::uint32_t(image.width);
    if (!header.height) header.height = std::uint32_t(image.height);
    std::string raw;
    putHeader(raw, header);
    raw.append(std::min<std::uint32_t>(header.metadata, 64), 'm');  // a claimed size, not a real one
    raw.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    raw.resize(raw.size() - std::min(dropBytes, raw.size()));
    return zlibCompress(raw);
}

// `data` of `rowBytes` a row of pixels as the baker writes a large sheet: in bands of `rows` rows, each deflated
// alone and listed in the metadata, so that the game can read them side by side. The header gives the size.
inline std::string bandedPvr(const std::vector<std::uint8_t>& data, std::size_t rowBytes, std::uint32_t rows,
                             PvrHeader header) {
    auto deflated = [](const std::uint8_t* bytes, std::size_t size, bool last) {
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&stream, uLong(size)) + 16, '\0');
        stream.next_in = const_cast<Bytef*>(bytes);
        stream.avail_in = uInt(size);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        return out;
    };
    const std::size_t bandBytes = rowBytes * rows;
    std::vector<std::string> bands;
    for (std::size_t at = 0; at < data.size(); at += bandBytes) {
        const std::size_t size = std::min(bandBytes, data.size() - at);
        bands.push_back(deflated(data.data() + at, size, at + size == data.size()));
    }
    header.metadata = std::uint32_t(12 + 4 * (1 + bands.size()));
    std::string raw;
    putHeader(raw, header);
    raw += "band";
    putLittle(raw, 0, 4), putLittle(raw, 4 * (1 + bands.size()), 4), putLittle(raw, rows, 4);
    for (const std::string& band : bands) putLittle(raw, band.size(), 4);
    std::string packed = "\x78\xda" + deflated(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size(), false);
    for (const std::string& band : bands) packed += band;
    uLong sum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(raw.data()), uInt(raw.size()));
    sum = adler32(sum, data.data(), uInt(data.size()));
    for (int shift = 24; shift >= 0; shift -= 8) packed += char((sum >> shift) & 255);
    return packed;
}

// A picture as the baker writes a large sheet, in bands of `rows` rows.
inline std::string bandedPvrCcz(const engine::Image& image, std::uint32_t rows, PvrHeader header = {}) {
    header.width = std::uint32_t(image.width), header.height = std::uint32_t(image.height);
    return bandedPvr(image.pixels, std::size_t(image.width) * 4, rows, header);
}

// DXT5 blocks of a `width` x `height` picture (a byte a pixel), in bands of `rows` rows, or in one stream when 0.
inline std::string blocksPvrCcz(int width, int height, const std::vector<std::uint8_t>& blocks, std::uint32_t rows = 0,
                                PvrHeader header = {.format = 11}) {
    header.width = std::uint32_t(width), header.height = std::uint32_t(height);
    if (rows) return bandedPvr(blocks, std::size_t(width), rows, header);
    std::string raw;
    putHeader(raw, header);
    raw.append(reinterpret_cast<const char*>(blocks.data()), blocks.size());
    return zlibCompress(raw);
}

// A frame's entry; `tiles`, when given, makes it a tiled frame ("x,y,w,h,u,v ...").
inline std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset,
                              const std::string& size, const char* tiles = nullptr) {
    return "<key>" + name + "</key><dict><key>rect</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>size</key><string>" + size + "</string>" +
           (tiles ? "<key>tiles</key><string>" + std::string(tiles) + "</string>" : std::string()) + "</dict>";
}

inline std::string sheetPlist(const std::string& frames, const std::string& texture,
                              const std::string& density = "2.0") {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)" + frames +
           "</dict><key>metadata</key><dict><key>texture</key><string>" + texture +
           "</string><key>density</key><real>" + density + "</real></dict></dict></plist>";
}

}  // namespace testing_support
