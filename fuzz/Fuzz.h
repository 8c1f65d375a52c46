#pragma once
// What every fuzz target shares: a quiet log and a writable folder of its own for the files it reads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder that lives as long as the process, set as the game's writable directory. The name is never freed,
// so that the removal at exit can still read it.
inline const std::string& folder() {
    static const std::string& path = *new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumira-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::files::setWritableDir(pattern);
        engine::files::setAssetRoot(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        });
        return pattern;
    }());
    return path;
}

// Puts the bytes in a file of the folder and gives its full path.
inline std::string put(const std::string& name, std::string_view bytes) {
    const std::string path = folder() + "/" + name;
    if (!engine::files::writeAtomic(path, bytes)) std::abort();
    return path;
}

}  // namespace fuzz
