// The game started a second time in the same process, on a new GL context, as a phone's host does when the
// system destroys its window and makes a new one, draws its screens as the first start did.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/TempDir.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "headless/Drive.h"

namespace {

// The share of the frame's pixels that are not black.
double litShare(host::Drive& drive, const std::string& path) {
    if (!drive.runLine("shot " + path)) return 0;
    auto png = engine::files::read(path);
    if (!png) return 0;
    engine::Image image = engine::images::decode(*png);
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        lit += image.pixels[i] > 8 || image.pixels[i + 1] > 8 || image.pixels[i + 2] > 8;
    return image.pixels.empty() ? 0 : double(lit) / double(image.pixels.size() / 4);
}

TEST(Restart, ASecondStartInTheSameProcessDrawsTheHomeAsTheFirstDid) {
    testing_support::TempDir dir;
    host::DriveOptions options{.size = {320, 568}, .level = 10};
    options.dataDir = dir / "saves";
    if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
    options.at = 1780315200;  // 2026-06-01, a Monday
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        host::Drive drive([](const nlohmann::ordered_json&) {});
        ASSERT_TRUE(drive.start(options)) << drive.error();
        ASSERT_TRUE(drive.runLine("wait 3"));
        EXPECT_GT(litShare(drive, dir / "home.png"), 0.9);
        options.level = std::nullopt;
    }
}

}  // namespace
