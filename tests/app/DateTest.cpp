/*
 * Checks Date's text form, its arithmetic and how it follows the engine clock. The text is local
 * time, so those tests pin TZ with a scoped guard that restores it; the last test simulates the
 * clock to get exact seconds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/Date.h"
#include "engine/platform/Clock.h"

namespace {

class InZone {
public:
    explicit InZone(const char* zone) {
        const char* old = std::getenv("TZ");
        // Copied before setenv can invalidate getenv's pointer; had_ tells an unset TZ from an
        // empty one.
        if (old) saved_ = old, had_ = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~InZone() {
        if (had_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST(Date, TextIsTheLocalCalendarWithAFixedZ) {
    {
        InZone utc("UTC0");
        EXPECT_EQ(Date(0).text(), "1970-01-01T00:00:00Z");
        // Past 2038, where 32-bit seconds would have wrapped.
        EXPECT_EQ(Date(std::int64_t(1) << 32).text(), "2106-02-07T06:28:16Z");
    }
    // POSIX offsets count westward, so -1 lies one hour east of UTC and midnight reads 01:00.
    InZone east("ZUM-1");
    EXPECT_EQ(Date(0).text(), "1970-01-01T01:00:00Z");
}

TEST(Date, ToStrNeedsMoreThanTwentyBytesAndWritesExactlyTwenty) {
    InZone utc("UTC0");
    // The text has 20 characters and its terminator needs a 21st byte, so this buffer must stay
    // untouched.
    char small[20];
    std::memset(small, '#', sizeof small);
    Date(0).to_str(small, sizeof small);
    EXPECT_EQ(std::string(small, sizeof small), std::string(20, '#'));

    char large[64];
    std::memset(large, '#', sizeof large);
    EXPECT_EQ(Date(0).to_str(large, sizeof large), large);
    EXPECT_EQ(std::strlen(large), 20u);
}

TEST(Date, DifferencesAreDurationsAndUpdateFollowsTheClock) {
    Date a(1000), b(1090);
    EXPECT_EQ((b - a).time(), 90);
    EXPECT_EQ((a - b).time(), -90);

    engine::clock::simulate(5000000000.0);
    Date now;
    EXPECT_EQ(now.time(), 5000000000);
    engine::clock::advance(3600);
    EXPECT_EQ(now.update(), 5000003600);
    EXPECT_EQ(now.calendar().tm_year, Date(5000003600).calendar().tm_year);
}

}  // namespace
