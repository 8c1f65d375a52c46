#pragma once
// Writes sheets (".plist" over ".pvr.ccz") as the baker does, and damaged ones, for the loaders' tests.
#include <zlib.h>

#include <cstdint>
#include <string>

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

inline std::string pvrCcz(const engine::Image& image, PvrHeader header = {}, std::size_t dropBytes = 0) {
    if (!header.width) header.width = std::uint32_t(image.width);
    if (!header.height) header.height = std::uint32_t(image.height);
    std::string raw;
    auto put = [&](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) raw.push_back(char(value >> (8 * i)));
    };
    put(header.version, 4), put(header.flags, 4), put(header.format, 8), put(header.colourSpace, 4);
    put(header.channelType, 4), put(header.height, 4), put(header.width, 4), put(header.depth, 4);
    put(header.surfaces, 4), put(header.faces, 4), put(header.mips, 4), put(header.metadata, 4);
    raw.append(std::min<std::uint32_t>(header.metadata, 64), 'm');  // a claimed size, not a real one
    raw.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    raw.resize(raw.size() - std::min(dropBytes, raw.size()));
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
