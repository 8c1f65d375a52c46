#pragma once
// The real game on the headless host, with saves of its own, for tests that play a screen as a player would:
// taps and drags at window points, waits, and what is drawn. The kitten starts named and at a level, so the
// home screen comes up at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TempDir.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Store.h"
#include "headless/Drive.h"

namespace support {

class GameDrive : public ::testing::Test {
protected:
    using json = nlohmann::ordered_json;

    // Starts the game; `missingAssets` lets a run go on past art that is not there. Without a level the saves
    // folder starts empty, for a new kitten.
    bool start(engine::Size size = {640, 1136}, std::optional<int> level = 10, bool missingAssets = false) {
        host::DriveOptions options{.size = size, .level = level, .allowMissingAssets = missingAssets};
        options.dataDir = dir / "saves";
        if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
        options.at = 1780315200;  // 2026-06-01, a Monday
        if (!drive.start(options)) return false;
        wait(2.5f);
        return true;
    }
    // Starts the game the first time a test asks, in the window of that first call.
    bool startOnce(engine::Size size) {
        if (!started_) started_ = start(size);
        return started_;
    }
    // Brings in a game with its stored level and score, kept under `prefix`, and waits until its level plays.
    template <class Game>
    Game* enterPlaying(const std::string& prefix, int savedLevel, engine::Size size) {
        if (!startOnce(size)) return nullptr;
        engine::store::setInt(prefix + "LEVEL", savedLevel);
        engine::store::setInt(prefix + "SCORE", 0);
        engine::Director::shared().replaceScene(Game::scene());
        for (int i = 0; i < 120 && !(screen<Game>() && screen<Game>()->isPlaying()); ++i) wait(1.f / 60);
        return screen<Game>();
    }
    // One step of the test, whose answers replace the last step's in `said`.
    bool run(const std::string& line) {
        said.clear();
        return command(line);
    }
    void wait(float seconds) {
        run("wait " + std::to_string(seconds));
        afterStep();
    }
    void tap(engine::Vec2 at) {
        run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
        afterStep();
    }
    bool tap(const std::string& name) {
        const bool ok = run("tap \"" + name + "\"");
        afterStep();
        return ok;
    }
    // Called after each wait and tap, for a fixture that keeps what the steps answered past the next step.
    virtual void afterStep() {}
    // The window point at a node's place: its centre, for a node anchored there.
    static engine::Vec2 centreOf(const engine::Node* node) { return node->parent()->toWorldSpace(node->position()); }
    // A finger put down at `from`, moved to each point in turn, and lifted at the last.
    // It is one step: what the finger's first touch set off is still in `said` when it is lifted.
    void drag(engine::Vec2 from, const std::vector<engine::Vec2>& path) {
        said.clear();
        command("down 7 " + std::to_string(from.x) + " " + std::to_string(from.y));
        for (engine::Vec2 p : path) command("move 7 " + std::to_string(p.x) + " " + std::to_string(p.y));
        command("up 7");
    }
    // The window box of the topmost visible node that shows that picture or text.
    std::optional<engine::Rect> box(const std::string& name) const {
        if (auto drawn = drive.find(name)) return drawn->world;
        return std::nullopt;
    }
    bool shows(const std::string& name) const { return drive.find(name).has_value(); }
    // The layer of the running scene, as its class.
    template <class Layer>
    Layer* screen() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children())
            if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
        return nullptr;
    }
    // Whether a sound or music of that file was started in the last step (a tap, a wait, a drag or a run).
    bool played(const std::string& file) const {
        for (const json& line : said)
            if ((line.contains("sound") && line["sound"] == file) || (line.contains("music") && line["music"] == file))
                return true;
        return false;
    }

    // Runs one command, adding its answers to the step's.
    bool command(const std::string& line) {
        const bool ok = drive.runLine(line);
        EXPECT_TRUE(ok) << line << ": " << drive.error();
        return ok;
    }

    // Ends the game as a kill would, and lets go of its saves folder.
    void end() { game.reset(); }

    testing_support::TempDir dir;
    std::vector<json> said;  // what the last step's commands answered, in order
    std::unique_ptr<host::Drive> game =
        std::make_unique<host::Drive>([this](const json& line) { said.push_back(line); });
    host::Drive& drive = *game;
    bool started_ = false;
};

}  // namespace support
