#pragma once
// A moment in whole seconds since 1970 (64-bit, so past 2038) with its local calendar fields.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

class Date {
public:
    // Now, by the game's clock.
    Date();
    explicit Date(std::int64_t seconds);

    // This moment minus another: callers read it as a duration in seconds.
    Date operator-(const Date& other) const { return Date(seconds_ - other.seconds_); }
    bool operator==(const Date& other) const { return seconds_ == other.seconds_; }

    std::int64_t time() const { return seconds_; }
    const std::tm& calendar() const { return calendar_; }
    // Moves to now and returns the new seconds.
    std::int64_t update();

    // "YYYY-MM-DDTHH:MM:SSZ" over the local fields (the Z is a fixed letter, not a zone), 20 characters and a
    // terminator. A buffer of 20 bytes or fewer is left untouched.
    char* to_str(char* buffer, std::size_t size) const;
    std::string text() const;

private:
    void set(std::int64_t seconds);

    std::int64_t seconds_ = 0;
    std::tm calendar_{};
};
