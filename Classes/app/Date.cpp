/*
 * Keeps the seconds and their local calendar fields in step by writing both in one place, which
 * both constructors and the update go through.
 */
#include "app/Date.h"

#include "engine/platform/Clock.h"

Date::Date() {
    set(engine::clock::now());
}

Date::Date(std::int64_t seconds) {
    set(seconds);
}

void Date::set(std::int64_t seconds) {
    seconds_ = seconds;
    calendar_ = engine::clock::localTime(seconds);
}

std::int64_t Date::update() {
    set(engine::clock::now());
    return seconds_;
}

char* Date::to_str(char* buffer, std::size_t size) const {
    constexpr std::size_t kLength = 20;
    if (!buffer || size <= kLength) return buffer;
    std::strftime(buffer, size, "%Y-%m-%dT%H:%M:%SZ", &calendar_);
    // A year past 9999 would run longer; the stored form is always the fixed 20 characters.
    buffer[kLength] = 0;
    return buffer;
}

std::string Date::text() const {
    // Larger than the 21 bytes to_str needs, so the text is filled in here.
    char buffer[32] = {};
    return to_str(buffer, sizeof buffer);
}
