#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "kit/Pool.h"

using namespace bake;

TEST(Pool, NestedWorkFinishesAndFailuresComeBack) {
    // Groups draw sheets whose frames are drawn in parallel again: nesting must neither starve nor lose work.
    std::atomic<int> done = 0;
    parallelFor(8, [&](size_t) { parallelFor(50, [&](size_t) { parallelFor(3, [&](size_t) { ++done; }); }); });
    EXPECT_EQ(done, 8 * 50 * 3);

    EXPECT_THROW(parallelFor(20,
                             [](size_t i) {
                                 if (i == 13) throw std::runtime_error("frame 13");
                             }),
                 std::runtime_error);

    TaskGroup background;
    for (int i = 0; i < 30; ++i) background.run([&] { ++done; });
    background.run([] { throw std::runtime_error("encoding failed"); });
    EXPECT_THROW(background.wait(), std::runtime_error);
    EXPECT_EQ(done, 8 * 50 * 3 + 30);
    background.wait();  // the failure was reported once
}
