#pragma once
// The one seam for wall-clock time and random numbers, so that a run can be repeated exactly. The desktop
// uses the real clock; the drive host and the tests set a simulated one.
#include <cstdint>
#include <ctime>

namespace engine::clock {

// Seconds since 1970 (64-bit: no 2038 problem), with microseconds for gettimeofday-style callers.
std::int64_t now();
double nowPrecise();
// Local calendar fields of a moment, in the process's time zone.
std::tm localTime(std::int64_t seconds);

// A simulated clock: from now on, now() is `seconds` and advances only through advance().
void simulate(double seconds);
void advance(double seconds);
bool simulated();

}  // namespace engine::clock

namespace engine::random {

// The C library's 48-bit generator, as the game's rules were tuned on it: seed() is srand48, next() lrand48
// (0 to 2^31 - 1), uniform() drand48 in [0, 1).
void seed(long value);
long next();
double uniform();
// The system's own random source, 32 bits a draw, a stream apart from the seeded one: its draws never shift
// the seeded draws, and seeding leaves it alone. It differs from run to run unless a host fixes it.
std::uint32_t nextSystem();
// Makes the system's stream repeatable from this start, for hosts that replay a run exactly.
void fixSystem(std::uint64_t start);

}  // namespace engine::random
