#pragma once
// The real game without a window, on a clock that moves only with the frames: a kitten of level 50 at home,
// taken to the alarm clock through the game chooser by touches, with what the game played and asked of its
// host written down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "engine/TempDir.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Store.h"
#include "headless/Drive.h"
#include "watch/ZumiWatchGameScene.h"

class ClockDrive : public ::testing::Test {
public:
    using json = nlohmann::ordered_json;

    // Local time as the drive reads it: the test time zone is the process's own.
    static std::int64_t at(int hour, int minute, int second, int day = 1) {
        std::tm t{};
        t.tm_year = 2026 - 1900, t.tm_mon = 5, t.tm_mday = day, t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
        t.tm_isdst = -1;
        return std::int64_t(std::mktime(&t));
    }

    // Starts the game at that moment, with the options written as the alarm clock would have stored them.
    void start(std::int64_t when, const std::vector<std::pair<const char*, int>>& stored = {},
               engine::Size size = {640, 1136}, bool allowMissing = false) {
        // Each start is a new game on saves of its own.
        drive_.reset();
        said.clear();
        // The achievement progress is the process's: each game reads its own saves again.
        AchievementModel::discardInstance();
        AchievementManager::discardInstance();
        drive_ = std::make_unique<host::Drive>([this](const json& line) { said.push_back(line); });
        host::DriveOptions options{.dataDir = (dir / ("saves" + std::to_string(starts_++))),
                                   .size = size,
                                   .at = when,
                                   .level = 50,
                                   .allowMissingAssets = allowMissing};
        if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
        ASSERT_TRUE(drive_->start(options)) << drive_->error();
        // The watch-time rewards have their own test; here their popups would only cover the clock.
        for (int id = 24001; id <= 24006; ++id) engine::store::setBool(std::to_string(id), true);
        for (const auto& [key, value] : stored) engine::store::setInt(key, value);
    }
    void open(std::int64_t when, const std::vector<std::pair<const char*, int>>& stored = {},
              engine::Size size = {640, 1136}) {
        start(when, stored, size);
        run("wait 1");
        tap(size.width - 65, 66);  // the star menu
        run("wait 0.6");
        run("tap \"games0001.png\"");
        run("wait 0.8");
        run("tap \"watch.png\"");
        run("wait 1.5");
        ASSERT_NE(clock(), nullptr);
    }

    void TearDown() override { drive_.reset(); }
    void run(const std::string& line) { ASSERT_TRUE(drive_->runLine(line)) << line << ": " << drive_->error(); }
    void wait(double seconds) { run("wait " + std::to_string(seconds)); }
    void tap(float x, float y) { run("tap " + std::to_string(x) + " " + std::to_string(y)); }
    void tap(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        tap(box.midX(), box.midY());
    }
    // A finger drawn from a point by dy in moves of at most `each`, held still at the end so that it lets go
    // without speed.
    void drag(engine::Vec2 from, float dy, float each = 17, bool fling = false) {
        run("down 7 " + point(from));
        const int moves = int(std::ceil(std::fabs(dy) / each));
        for (int i = 1; i <= moves; ++i) {
            run("move 7 " + point({from.x, from.y + dy * float(i) / float(moves)}));
            // A flick's moves come a frame apart, so the wheel is let go while it is still fast.
            if (fling) run("wait 0.016");
        }
        if (!fling)
            for (int i = 0; i < 5; ++i) run("move 7 " + point({from.x, from.y + dy}));
        run("up 7");
    }

    CZumiWatchGameScene* clock() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children())
            if (auto* watch = dynamic_cast<CZumiWatchGameScene*>(child)) return watch;
        return nullptr;
    }
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        const engine::Node* parent = node->parent();
        const engine::Vec2 a = parent->toWorldSpace({box.minX(), box.minY()});
        const engine::Vec2 b = parent->toWorldSpace({box.maxX(), box.maxY()});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
    }

    // The menu over the clock, then one of its buttons.
    void menu(const char* picture) {
        tap(40, 500);
        wait(0.4);
        run(std::string("tap \"") + picture + "\"");
        wait(0.4);
    }

    // What happened since the last look.
    int played(const std::string& file) {
        return int(std::count_if(said.begin(), said.end(),
                                 [&](const json& j) { return j.contains("sound") && j["sound"] == file; }));
    }
    std::vector<json> hostCalls(const std::string& method) const {
        std::vector<json> calls;
        for (const json& j : said)
            if (j.contains("host") && j["host"] == method) calls.push_back(j["args"]);
        return calls;
    }
    void forget() { said.clear(); }

    testing_support::TempDir dir;
    std::vector<json> said;

private:
    std::unique_ptr<host::Drive> drive_;
    int starts_ = 0;
    static std::string point(engine::Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }
};
