#include "engine/platform/Clock.h"

#include <sys/time.h>

#include <cmath>
#include <optional>
#include <random>

namespace engine::clock {
namespace {
// Whole seconds and nanoseconds apart, so that adding 1/60 s a frame for days drifts by nothing one can see.
bool isSimulated = false;
std::int64_t simulatedSeconds = 0, simulatedNanos = 0;
constexpr std::int64_t kNanos = 1000000000;

void add(double seconds) {
    double whole = std::floor(seconds);
    simulatedSeconds += std::int64_t(whole);
    simulatedNanos += std::llround((seconds - whole) * double(kNanos));
    simulatedSeconds += simulatedNanos / kNanos;
    simulatedNanos %= kNanos;
}
}  // namespace

std::int64_t now() {
    if (isSimulated) return simulatedSeconds;
    timeval tv;
    ::gettimeofday(&tv, nullptr);
    return std::int64_t(tv.tv_sec);
}

double nowPrecise() {
    if (isSimulated) return double(simulatedSeconds) + double(simulatedNanos) / double(kNanos);
    timeval tv;
    ::gettimeofday(&tv, nullptr);
    return double(tv.tv_sec) + double(tv.tv_usec) / 1e6;
}

std::tm localTime(std::int64_t seconds) {
    std::time_t t = std::time_t(seconds);
    std::tm fields{};
    ::localtime_r(&t, &fields);
    return fields;
}

void simulate(double seconds) {
    isSimulated = true;
    simulatedSeconds = 0;
    simulatedNanos = 0;
    add(seconds);
}

void advance(double seconds) {
    if (isSimulated && seconds > 0) add(seconds);
}

bool simulated() {
    return isSimulated;
}

}  // namespace engine::clock

namespace engine::random {
namespace {
// X(n+1) = (a X(n) + c) mod 2^48, with the constants and seeding of the C library's generator.
constexpr std::uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ull << 48) - 1;
std::uint64_t state = 0x1234ABCD330Eull;  // the generator's state before any seed

std::uint64_t step() {
    state = (kMultiplier * state + kIncrement) & kMask;
    return state;
}
}  // namespace

void seed(long value) {
    // Only the low 32 bits of the seed count, whatever the width of long.
    state = ((std::uint64_t(value) & 0xFFFFFFFFull) << 16) | 0x330Eull;
}

long next() {
    return long(step() >> 17);
}

double uniform() {
    return std::ldexp(double(step()), -48);
}

namespace {
std::optional<std::uint64_t> fixedSystem;  // the repeatable stream's state, once a host has fixed it
}

void fixSystem(std::uint64_t start) {
    fixedSystem = start & kMask;
}

std::uint32_t nextSystem() {
    if (!fixedSystem) {
        static std::random_device device;
        return std::uint32_t(device());
    }
    // Fixed, it runs on its own state, on the same recurrence as the seeded one.
    fixedSystem = (kMultiplier * *fixedSystem + kIncrement) & kMask;
    return std::uint32_t(*fixedSystem >> 16);
}

}  // namespace engine::random
