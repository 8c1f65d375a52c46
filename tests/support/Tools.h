#pragma once
// Independent tools that check the game's files from outside: what a command prints, and whether it is here.
#include <cstdio>
#include <string>

namespace support {

inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

inline bool have(const std::string& tool) {
    return !run("command -v " + tool).empty();
}

}  // namespace support
