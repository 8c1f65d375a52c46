/*
 * Feeds script lines to a Drive and checks the JSON it answers with, its error text and the state
 * of the game behind it. A test first starts the game on saves in a temporary folder, then sends
 * commands, each of which must finish before the next. Some tests also reach into the shared
 * Director, GameApplication or GameManager, which belong to the whole process and not to one
 * Drive.
 */
#include "headless/Drive.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "engine/TempDir.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"

namespace host {
namespace {

using json = nlohmann::ordered_json;
using testing_support::TempDir;

// Starts a Drive and keeps what it says. The order of the members matters: drive is declared last
// and so destroyed first, while the folder it saves in and the list its callback appends to still
// exist.
class Driving : public ::testing::Test {
protected:
    // The art is not all there yet, so these runs go on past what is missing; the last test fails on it.
    bool start(DriveOptions options = {.allowMissingAssets = true}) {
        options.dataDir = dir / "saves";
        // The environment fills in the assets only when the test named none, so the test of a
        // missing asset keeps its empty folder.
        if (options.assets.empty())
            if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
        options.at = 1780315200;
        return drive.start(options);
    }
    bool run(const std::string& line) {
        // Emptied before each command, so what a test reads afterwards was said by the latest
        // command alone.
        said.clear();
        return drive.runLine(line);
    }
    // Needs a command that has said at least one line: back() on an empty list is undefined.
    const json& answer() const { return said.back(); }

    TempDir dir;
    std::vector<json> said;
    Drive drive{[this](const json& line) { said.push_back(line); }};
};

TEST_F(Driving, EachCommandIsAnsweredWithOneLine) {
    ASSERT_TRUE(start()) << drive.error();
    for (const char* line : {"wait 0.5", "skip 60", "tap 10 10", "down 1 5 5", "move 1 6 6", "up 1", "type hi",
                             "tilt 0.3", "back", "background", "foreground"}) {
        ASSERT_TRUE(run(line)) << line << ": " << drive.error();
        // Compares the whole object, so an extra key in the answer fails too.
        EXPECT_EQ(answer(), (json{{"ok", true}})) << line;
    }
    // The figures are the last frame drawn's, and stay so while no frame is drawn.
    for (const char* line : {"wait 0.1", "background"}) {
        ASSERT_TRUE(run(line));
        ASSERT_TRUE(run("stats"));
        EXPECT_GT(answer()["stats"]["drawCalls"].get<int>(), 0) << "after " << line;
    }
    // The loop above ended in the background, so the game is brought forward before the last
    // figures are read.
    ASSERT_TRUE(run("foreground"));
    ASSERT_TRUE(run("stats"));
    EXPECT_TRUE(answer()["stats"].contains("textureBytes"));
    EXPECT_GT(answer()["stats"]["liveObjects"].get<int>(), 0);
}

TEST_F(Driving, TheTreeListsWhatIsDrawnInOrderWithBoxesInPoints) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(run("tree"));
    const json& nodes = answer()["tree"];
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0]["type"], "Scene");
    EXPECT_EQ(nodes[0]["box"], (json{0.0, 0.0, 640.0, 1136.0}));
    for (const auto& node : nodes) {
        EXPECT_TRUE(node.contains("box"));
        EXPECT_TRUE(node.contains("opacity"));
    }
}

TEST_F(Driving, TappingANameThatIsNotOnScreenFails) {
    ASSERT_TRUE(start());
    EXPECT_FALSE(run("tap \"no such button.png\""));
    EXPECT_NE(drive.error().find("no such button.png"), std::string::npos);
    EXPECT_FALSE(run("wait"));
    EXPECT_NE(drive.error().find("wait SECONDS"), std::string::npos);
    EXPECT_FALSE(run("up 3"));  // a finger that never came down
    ASSERT_TRUE(run("down 3 10 10"));
    // Finger 3 is still down from the line before, and one finger cannot come down twice.
    EXPECT_FALSE(run("down 3 20 20"));
}

// A picture that knows its name, and a layer that notes where it was touched.
class Picture : public engine::Node {
public:
    static Picture* create(engine::Vec2 at) { return engine::create<Picture>(at); }
    bool init(engine::Vec2 at) {
        setPosition(at);
        setContentSize({100, 50});
        return true;
    }
    // Each Picture gives the same name, so a tap by name has to choose among them by visibility
    // and drawing order.
    engine::NodeInfo info() const override { return {"Sprite", "play.png", ""}; }
};

class Pad : public engine::Layer {
public:
    static Pad* create() { return engine::create<Pad>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(engine::Touch* touch) override {
        // Noted in the layer's own list, which the test reads after the tap to learn where the
        // finger landed.
        touched.push_back(touch->location());
        return true;
    }
    std::vector<engine::Vec2> touched;
};

TEST_F(Driving, TappingANameTouchesTheMiddleOfTheTopmostVisibleNodeShowingIt) {
    ASSERT_TRUE(start());
    engine::Scene* scene = engine::Scene::create();
    engine::Ref<Pad> pad = Pad::create();
    scene->addChild(pad);
    scene->addChild(Picture::create({10, 20}), 1);
    scene->addChild(Picture::create({300, 400}), 2);  // drawn over the first
    engine::Node* hidden = Picture::create({500, 600});
    hidden->setVisible(false);
    scene->addChild(hidden, 3);
    engine::Director::shared().replaceScene(scene);
    // Lets frames run with the new scene before a name is looked up in it.
    ASSERT_TRUE(run("wait 0.1"));
    ASSERT_TRUE(run("tap \"play.png\"")) << drive.error();
    ASSERT_EQ(pad->touched.size(), 1u);
    // The second picture stands at {300, 400} and measures 100 by 50, so its middle is {300 + 50,
    // 400 + 25}. The first would have given {60, 45} and the hidden one {550, 625}.
    EXPECT_EQ(pad->touched[0], (engine::Vec2{350, 425}));
}

TEST_F(Driving, AShotIsAPictureOfTheFrame) {
    ASSERT_TRUE(start({.size = {320, 480}, .allowMissingAssets = true}));
    ASSERT_TRUE(run("shot " + (dir / "home.png")));
    auto png = engine::files::read(dir / "home.png");
    ASSERT_TRUE(png);
    engine::Image image = engine::images::decodePng(*png);
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 480);
    EXPECT_FALSE(run("shot " + (dir / "no/folder/x.png")));
}

TEST_F(Driving, AnHourPassesInSeconds) {
    // On the home screen with a kitten on it, the busiest screen a long wait is spent on.
    ASSERT_TRUE(start({.level = 5, .allowMissingAssets = true}));
    auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(run("wait 3600"));
    // Measured on the real clock: 3600 seconds of play in under 30 means at least 120 times the
    // speed of life.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
}

TEST_F(Driving, GoingToTheBackgroundSavesAndTheEndOfTheScriptDoesNot) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(run("tap 100 100"));
    // Not there after the start and a tap, so the file found below was written on going to the
    // background.
    EXPECT_FALSE(engine::files::exists(dir / "saves/store.plist"));
    ASSERT_TRUE(run("background"));
    EXPECT_TRUE(engine::files::exists(dir / "saves/store.plist"));
    EXPECT_TRUE(engine::files::exists(dir / "saves/device-id"));
}

TEST_F(Driving, TheHomeStartsItsTrackFromItsBeginningOnEveryWayIn) {
    // Looks through the lines of the last command only, since run empties the list. After "wait 2"
    // it tells of those two seconds, and after "back" of that command alone.
    const auto homeTrackStarted = [this] {
        for (const json& line : said)
            if (line.contains("music") && line["music"] == "POL-green-tea-long.mp3") return true;
        return false;
    };
    ASSERT_TRUE(start({.level = 7, .allowMissingAssets = true}));
    ASSERT_TRUE(run("wait 1"));
    // The achievements screen leaves the track playing; coming home starts it over all the same.
    ASSERT_TRUE(run("tap \"actions.png\"") && run("wait 1"));
    ASSERT_TRUE(run("tap \"levels.png\""));
    ASSERT_TRUE(run("wait 2"));
    EXPECT_FALSE(homeTrackStarted());
    // The home comes in as the fade begins.
    ASSERT_TRUE(run("back"));
    EXPECT_TRUE(homeTrackStarted());
}

TEST_F(Driving, AStartingSaveGivesANamedHappyKittenWithItsLevelAndCoins) {
    ASSERT_TRUE(start({.level = 7, .coins = 1234, .allowMissingAssets = true})) << drive.error();
    ASSERT_TRUE(run("wait 1"));
    Pet* pet = GameApplication::sharedInstance()->getPet();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->getName(), "Mochi");
    EXPECT_EQ(pet->getLevel(), 7);
    EXPECT_TRUE(pet->isInStateWithTag(kPetStateHappy));
    EXPECT_FALSE(pet->getIsInitState());
    EXPECT_EQ(GameManager::getInstance()->money, 1234);
}

TEST_F(Driving, CoinsAloneChangeOnlyTheCoinsOfAKittenThatHasPlayed) {
    // Two Drives run one after the other here, so the options are filled in by hand as start does
    // for the fixture's own.
    DriveOptions options{.level = 7, .coins = 1234, .allowMissingAssets = true};
    options.dataDir = dir / "saves";
    if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
    options.at = 1780315200;
    {
        // Gone at the end of this block, before the second Drive starts on the same folder.
        Drive first([](const json&) {});
        ASSERT_TRUE(first.start(options)) << first.error();
        ASSERT_TRUE(first.runLine("wait 1"));
        // A value set by hand and saved by the next command, to be recognised after the second
        // start.
        GameApplication::sharedInstance()->getPet()->setHunger(60);
        ASSERT_TRUE(first.runLine("background"));
    }
    // With no level given, the 7 checked below can only come from the save.
    options.level = std::nullopt;
    options.coins = 50;
    Drive again([](const json&) {});
    ASSERT_TRUE(again.start(options)) << again.error();
    ASSERT_TRUE(again.runLine("wait 1"));
    Pet* pet = GameApplication::sharedInstance()->getPet();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->getLevel(), 7);
    // The game has run for a second since loading, hence the tolerance.
    EXPECT_NEAR(pet->getHunger(), 60, 1);
    EXPECT_EQ(GameManager::getInstance()->money, 50);
}

TEST_F(Driving, AFailedCheckOfTheGameEndsTheCommand) {
    ASSERT_TRUE(start());
    // Raised between two commands, so it is the next command that fails with it, and the one after
    // that runs again.
    ENGINE_CHECK(false, "Pet instance can't be NULL");  // as the game reports one
    EXPECT_FALSE(run("wait 0.1"));
    EXPECT_EQ(drive.error(), "failed check: Pet instance can't be NULL");
    EXPECT_TRUE(run("wait 0.1"));  // told once
}

TEST_F(Driving, AMissingAssetEndsTheRun) {
    TempDir empty;
    // Names only the assets, which leaves allowMissingAssets at the default of DriveOptions and
    // not at the true that start uses when called without options.
    EXPECT_FALSE(start({.assets = empty.path()}));
    EXPECT_NE(drive.error().find("missing asset"), std::string::npos) << drive.error();
}

}  // namespace
}  // namespace host
