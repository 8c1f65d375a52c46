#pragma once
// The game's printf-style log, and the failed-check report that logs and lets execution go on.
#include <fmt/format.h>
#include <string_view>

namespace engine {

// Where log lines go; a host sets it (the desktop host shows them only with --verbose).
enum class LogLevel { Info, Error };
using LogSink = void (*)(LogLevel, std::string_view line);
void setLogSink(LogSink sink);

void logLine(LogLevel level, std::string_view line);

// printf-style, as the game's messages are written ("Hunger = %d").
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
// A failed check: logs "Assert failed: <message>" and "<file> function:<function> line:<line>" as an error.
void assertFailed(const char* message, const char* file, const char* function, int line);

}  // namespace engine

// Checks a condition that callers should have kept; on failure it reports and execution goes on.
#define ENGINE_CHECK(condition, message) \
    ((condition) ? true : (::engine::assertFailed(message, __FILE__, __func__, __LINE__), false))
