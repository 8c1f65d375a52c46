/*
 * Checks the small text and file helpers: number parsing that never fails, and whole-file reads
 * and writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>

#include "AppTest.h"
#include "app/TextUtils.h"

namespace {

TEST(TextUtils, IntegerTextBothWays) {
    EXPECT_EQ(util::to_string(-7), "-7");
    EXPECT_EQ(util::to_string(0), "0");
    struct Case {
        const char* text;
        int value;
    };
    // Leading white space and one sign are accepted, and parsing stops at the first other
    // character. "- 5" gives 0 because a digit must follow the sign. Values out of range stop at
    // the limit: 2147483648 becomes INT_MAX.
    const Case cases[] = {
        {" 42abc", 42},
        {"abc", 0},
        {"-3,", -3},
        {"", 0},
        {"+5", 5},
        {"- 5", 0},
        {"\t\n12", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999999999999999999999999999999", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(util::stoi(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(AppTest, ReadFileGivesExactlyTheBytesAndNothingForAMissingFile) {
    // The length is given because a plain C string would end at the zero byte.
    put("raw", std::string("a\0b\xff", 4));
    EXPECT_EQ(util::readFile(path("raw")), std::string("a\0b\xff", 4));
    EXPECT_EQ(util::readFile(path("missing")), "");
}

TEST_F(AppTest, WriteToFileReplacesTheFileOrReportsFailure) {
    EXPECT_TRUE(util::writeToFile(path("f.txt"), "new"));
    EXPECT_EQ(contents("f.txt"), "new");
    EXPECT_FALSE(util::writeToFile(path("no/such/dir/f.txt"), "x"));
    if (::geteuid() != 0) {  // root writes anywhere
        ::chmod(dir_.c_str(), 0500);
        EXPECT_FALSE(util::writeToFile(path("f.txt"), "lost"));
        ::chmod(dir_.c_str(), 0700);
    }
    engine::files::setWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(util::writeToFile(path("f.txt"), "lost"));
    // Failed writes leave the earlier content whole.
    EXPECT_EQ(contents("f.txt"), "new");
}

}  // namespace
