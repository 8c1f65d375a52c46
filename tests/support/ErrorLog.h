#pragma once
// The error lines that the game logs while one is alive, for tests of what a player is told.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace support {

class ErrorLog {
public:
    ErrorLog() {
        lines().clear();
        engine::setLogSink([](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) lines().emplace_back(line);
        });
    }
    ~ErrorLog() { engine::setLogSink(nullptr); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // The lines that hold the text, and all of them.
    std::vector<std::string> with(std::string_view text) const {
        std::vector<std::string> found;
        for (const auto& line : lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
    const std::vector<std::string>& all() const { return lines(); }
    void clear() { lines().clear(); }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> kept;
        return kept;
    }
};

}  // namespace support
