/*
 * Compares the engine's seeded random numbers with the C library's, draw by draw, and drives a
 * simulated clock by hand to check its whole and fractional seconds. Seeds and simulated time
 * outlast the call that sets them, so the tests set what they rely on first.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

TEST(Random, RepeatsTheCLibrarySequenceForAnySeed) {
    // The last seed is wider than 32 bits and -1 is negative; srand48 keeps just the low 32 bits
    // of either.
    for (long seed : {0L, 1L, 42L, 1780315200L, -1L, 0x1234567890L}) {
        SCOPED_TRACE(seed);
        random::seed(seed);
        ::srand48(seed);
        for (int i = 0; i < 1000; ++i) {
            // Every third draw is a fraction, the rest are integers. The C calls share one state,
            // so mixing them fails if the engine keeps separate states or skips a step.
            if (i % 3 == 2)
                ASSERT_EQ(random::uniform(), ::drand48());
            else
                ASSERT_EQ(random::next(), ::lrand48());
        }
    }
}

TEST(Random, TheSystemStreamDiffersByRunUnlessFixedAndSeedingLeavesItAlone) {
    const auto draws = [] {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 8; ++i) out.push_back(random::nextSystem());
        return out;
    };
    // Read from the system, two runs of draws are not the same.
    EXPECT_NE(draws(), draws());
    random::fixSystem(42);
    const std::vector<std::uint32_t> fixed = draws();
    random::fixSystem(42);
    // Seeding the other stream between fixing and drawing must not change the eight numbers.
    random::seed(7);
    EXPECT_EQ(draws(), fixed);
}

TEST(Clock, ASimulatedClockMovesOnlyWhenAdvanced) {
    clock::simulate(1780315200.5);
    EXPECT_TRUE(clock::simulated());
    // The half second is cut off here, but nowPrecise() still has it after the advance.
    EXPECT_EQ(clock::now(), 1780315200);
    clock::advance(3600);
    EXPECT_EQ(clock::now(), 1780318800);
    EXPECT_DOUBLE_EQ(clock::nowPrecise(), 1780318800.5);
    clock::advance(-100);  // time never runs back
    EXPECT_EQ(clock::now(), 1780318800);
}

TEST(Clock, FramesAddUpToWholeSecondsWithoutDrift) {
    clock::simulate(1780315200);
    // 1/60 has no exact binary form, and this adds it 216000 times. A sum that ended slightly
    // short would read as 3599 whole seconds.
    for (int frame = 0; frame < 60 * 3600; ++frame) clock::advance(1.0 / 60);
    EXPECT_EQ(clock::now(), 1780315200 + 3600);
    EXPECT_NEAR(clock::nowPrecise(), 1780315200.0 + 3600, 1e-3);
}

TEST(Clock, SecondsBeyond2038AreKept) {
    clock::simulate(4102444800.0);  // 2100-01-01
    EXPECT_EQ(clock::now(), 4102444800LL);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // UTC is set first because a zone west of it would still be in December 2099. tm_year counts
    // from 1900, so 200 is 2100, and months count from 0.
    std::tm fields = clock::localTime(clock::now());
    EXPECT_EQ(fields.tm_year, 200);
    EXPECT_EQ(fields.tm_mon, 0);
    EXPECT_EQ(fields.tm_mday, 1);
}

}  // namespace
}  // namespace engine
