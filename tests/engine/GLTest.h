#pragma once
// A fixture for what draws: a GL ES context without a window, an asset root of its own, and the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"

namespace testing_support {

inline std::vector<std::string>& logged() {
    static std::vector<std::string> lines;
    return lines;
}

class GLTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64, kHeight = 64;

    void SetUp() override {
        logged().clear();
        engine::setLogSink([](engine::LogLevel, std::string_view line) { logged().emplace_back(line); });
        engine::files::setAssetRoot(assets.path());
        ASSERT_TRUE(gl().ready()) << "no GL ES 2.0 context";
        gl().bind();
    }
    void TearDown() override {
        scene = nullptr;
        engine::Director::shared().purge();
        engine::Object::drainReleasePool();
        engine::sheets::clear();
        engine::textures::purgeUnused();
        engine::files::setAssetRoot("");
        engine::setLogSink(nullptr);
    }

    static engine::OffscreenGL& gl() {
        static engine::OffscreenGL context;
        if (!context.ready()) context.init(kWidth, kHeight);
        return context;
    }

    // A running scene on a window of `points` over the context's 64 by 64 pixels.
    void showScene(engine::Size points = {kWidth, kHeight}) {
        engine::Director::shared().setWinSize(points, {kWidth, kHeight});
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        engine::Director::shared().tick(0);
    }
    // Draws one frame and reads the window's pixel (x, y), counted from the bottom-left.
    engine::Color pixel(int x, int y, bool draw = true) {
        if (draw) {
            gl().bind();
            engine::Director::shared().frame(0);
        }
        if (pixels_.empty() || draw) pixels_ = gl().pixels();
        const std::uint8_t* p = &pixels_[(std::size_t(kHeight - 1 - y) * kWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    const engine::RenderStats& stats() { return engine::Director::shared().renderer().stats(); }

    // Writes an asset file.
    void asset(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(assets / name).parent_path());
        ASSERT_TRUE(engine::files::writeAtomic(assets / name, bytes));
    }

    bool loggedSomething(const std::string& part) const {
        for (const auto& line : logged())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir assets;
    engine::Ref<engine::Scene> scene;

private:
    std::vector<std::uint8_t> pixels_;
};

// A picture of one colour (straight alpha given, stored premultiplied).
inline engine::Image solid(int width, int height, engine::Color c, float density = 1) {
    engine::Image image{width, height, density, {}};
    image.pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = std::uint8_t(c.r * c.a / 255);
        image.pixels[i + 1] = std::uint8_t(c.g * c.a / 255);
        image.pixels[i + 2] = std::uint8_t(c.b * c.a / 255);
        image.pixels[i + 3] = c.a;
    }
    return image;
}

}  // namespace testing_support
