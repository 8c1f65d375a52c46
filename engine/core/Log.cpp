/*
 * Sends log lines to one replaceable sink, standard error by default. The printf-style log() and
 * the failed-check report both format their text and pass it through logLine().
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
void standardError(LogLevel, std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}
LogSink sink = standardError;
}  // namespace

void setLogSink(LogSink newSink) {
    // Null restores the default, so logLine() can call the sink without a test.
    sink = newSink ? newSink : standardError;
}

void logLine(LogLevel level, std::string_view line) {
    sink(level, line);
}

void log(const char* format, ...) {
    va_list args, copy;
    va_start(args, format);
    // The measuring pass uses up its argument list, so the second pass needs one of its own.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One char more than the length, for the terminator: "Hunger = 5" measures 10 and takes 11.
    std::vector<char> text(length > 0 ? length + 1 : 1);
    if (length > 0) std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    logLine(LogLevel::Info, std::string_view(text.data(), length > 0 ? length : 0));
}

void assertFailed(const char* message, const char* file, const char* function, int line) {
    logLine(LogLevel::Error, fmt::format("Assert failed: {}", message));
    logLine(LogLevel::Error, fmt::format("{} function:{} line:{}", file, function, line));
}

}  // namespace engine
