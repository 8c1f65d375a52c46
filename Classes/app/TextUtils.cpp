/*
 * Converts integers to text and back, and passes whole files through the engine's file layer.
 */
#include "app/TextUtils.h"

#include <climits>

#include "engine/storage/Files.h"

namespace util {

std::string to_string(int value) {
    return std::to_string(value);
}

int stoi(std::string_view text) {
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The magnitude is gathered without its sign in a wider type, so "-2147483648" can reach
        // 2147483648, one past INT_MAX, without leaving the loop, and turns into INT_MIN when
        // negated below.
        value = value * 10 + (text[i] - '0');
        // Past the int range nothing more can change the clamped result.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string readFile(const std::string& path) {
    std::string full = engine::files::fullPath(path);
    // A missing file gives the same empty string as an empty one, so a caller that must tell them
    // apart has to check for itself.
    if (!engine::files::exists(full)) return {};
    return engine::files::read(full).value_or(std::string());
}

bool writeToFile(const std::string& path, std::string_view text) {
    return engine::files::writeAtomic(path, text);
}

}  // namespace util
