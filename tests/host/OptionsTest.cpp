/*
 * Checks parseSize and parseMoment on texts they must read in full and on near misses for which
 * they must return an empty result.
 */
#include "common/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

TEST(Options, AFrameSizeIsTwoWholeSidesInReason) {
    EXPECT_EQ(parseSize("640x1136"), (engine::Size{640, 1136}));
    EXPECT_EQ(parseSize("1536x2048"), (engine::Size{1536, 2048}));
    for (const char* bad : {"", "640", "640x", "x1136", "640x1136x2", "640 x 1136", "-640x1136", "10x10", "640x99999",
                            "640.5x1136", "640x1136 "})
        EXPECT_FALSE(parseSize(bad)) << bad;
}

// TZ belongs to the whole process and takes effect through tzset, so the zone is set before each
// parse and cleared at the end for later tests.
TEST(Options, AMomentIsLocalTime) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(parseMoment("2026-06-01T12:00:00"), 1780315200);
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // written out, so no zone files are needed
    ::tzset();
    EXPECT_EQ(parseMoment("2026-06-01T12:00:00"), 1780315200 - 2 * 3600);  // summer time, two hours east
    // Impossible dates must be refused, not rolled over as mktime would do: 31 February would
    // become 3 March.
    for (const char* bad : {"", "2026-06-01", "2026-06-01 12:00:00", "2026-02-31T12:00:00", "2026-13-01T00:00:00",
                            "2026-06-01T25:00:00", "1969-12-31T23:59:59", "2026-06-01T12:00:00Z"})
        EXPECT_FALSE(parseMoment(bad)) << bad;
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace host
