// One player's whole story, through the headless host and real touches only: a kitten adopted in an empty
// folder, named, stroked, fed, combed and washed, food bought in the shop and eaten, the first achievement
// closed, each of the seven minigames started, played a moment and left, an alarm set on the alarm clock, and
// then the game closed and started again by another process: everything is still there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/storage/Value.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/Goods.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "minigames/climb/CZumiClimbGameScene.h"
#include "minigames/fall/CZumiFallGameScene.h"
#include "minigames/fish/ZumiFishGameScene.h"
#include "minigames/hero/CZumiHeroGameScene.h"
#include "minigames/piano/CZumiPianoGameScene.h"
#include "minigames/whack/CCatchMouseGameScene.h"
#include "minigames/words/CDoveRiriGameScene.h"
#include "pet/Pet.h"
#include "pet/PetColors.h"
#include "pet/PetState.h"
#include "support/GameDrive.h"
#include "support/Tools.h"
#include "watch/ZumiWatchGameScene.h"

namespace {

using json = nlohmann::ordered_json;

class Journey : public support::GameDrive {
protected:
    // An empty saves folder: a new kitten.
    void SetUp() override { ASSERT_TRUE(start({640, 1136}, std::nullopt)) << drive.error(); }
    std::string saves() const { return dir / "saves"; }

    // Waits in small steps, as a player watches, until `done` holds; false if it never did.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) {
            if (done()) return true;
            wait(0.25f);
        }
        return done();
    }
    bool atHome() const { return screen<MainScreen>() != nullptr; }
    static Pet* pet() { return GameApplication::sharedInstance()->getPet(); }
    static int coins() { return GameManager::getInstance()->money; }

    // The popups that a player closes with their OK: achievements, messages.
    void closePopups() {
        for (int i = 0; i < 8 && shows("small_okbutton.png"); ++i) {
            tap("small_okbutton.png");
            wait(0.8f);
        }
    }
    // A stroke across the kitten; it takes none while an idle move plays, so the player tries again.
    bool stroke() {
        const int before = pet()->getXP() + 1000 * pet()->getLevel();
        for (int attempt = 0; attempt < 20; ++attempt) {
            drag({280, 200}, {{315, 205}, {350, 210}, {385, 215}, {420, 220}});
            if (pet()->getXP() + 1000 * pet()->getLevel() > before) return true;
            wait(0.7f);
        }
        return false;
    }
    // Opens the shop, turns its pages until one lists the thing, taps its Buy button `times` and closes the shop.
    void buy(const std::string& thing, int times = 1) {
        ASSERT_TRUE(tap("shop.png"));
        wait(1.5f);
        for (int i = 0; i < 6 && !shows(thing); ++i) {
            tap("shop/right arrow.png");
            wait(1);
        }
        ASSERT_TRUE(shows(thing));
        for (int i = 0; i < times; ++i) {
            tap(engine::Vec2{538, box(thing)->midY()});  // the row's Buy button
            wait(0.4f);
        }
        ASSERT_TRUE(tap("shop/close_btn.png"));
        wait(1.5f);
    }
    // A power booster from the care menu fills the kitten's playfulness.
    void cheerUp() {
        const std::size_t owned = GameManager::getInstance()->boughtMedicine.size();
        ASSERT_TRUE(tap("pet.png"));
        wait(0.6f);
        ASSERT_TRUE(tap("medicine20001.png"));
        wait(0.6f);
        ASSERT_TRUE(tap("medicine_buttons/power booster.png"));
        wait(1);
        EXPECT_EQ(pet()->getPlayful(), 100);
        EXPECT_EQ(GameManager::getInstance()->boughtMedicine.size(), owned - 1);
        closePopups();
    }
    // The star menu, the game chooser, then a tile.
    void openFromChooser(const std::string& tile) {
        ASSERT_TRUE(atHome());
        closePopups();
        ASSERT_TRUE(tap("actions.png"));
        wait(0.6f);
        ASSERT_TRUE(tap("games0001.png"));
        wait(1);
        ASSERT_TRUE(tap(tile));
        wait(2.5f);
    }
    // Back, as often as it takes (achievements reached in play show on the first press), until home.
    void goHome() {
        for (int i = 0; i < 10 && !atHome(); ++i) {
            if (shows("small_okbutton.png"))
                tap("small_okbutton.png");
            else
                run("back");
            wait(1.2f);
        }
        wait(1);
        ASSERT_TRUE(atHome());
        closePopups();
    }
    // The texts and pictures that the home screen shows, less the kitten's own frames.
    std::multiset<std::string> homeView(const json& tree) const {
        std::multiset<std::string> out;
        for (const json& node : tree["tree"]) {
            if (node.value("tag", 0) == mainscreen::kTagCat) continue;
            // An animation's frames are one picture: the flies round a dirty kitten go on buzzing.
            const std::string picture =
                std::regex_replace(node.value("picture", ""), std::regex{R"(\d{4}\.png$)"}, "#.png");
            out.insert(node.value("type", "") + " " + picture + " " + node.value("text", ""));
        }
        return out;
    }
};

TEST_F(Journey, AKittenAdoptedInAnEmptyFolderLivesThroughEveryScreenAndIsAllThereAfterARestart) {
    // Adoption: the colour dialog opens first; a fur and an eye colour, then the name.
    wait(2);
    ASSERT_TRUE(shows("color_background.png"));
    tap(engine::Vec2{148, 647});  // the second fur colour
    tap(engine::Vec2{222, 412});  // the third eye colour
    ASSERT_TRUE(tap("ok button.png"));
    EXPECT_EQ(engine::store::getInt(kFurColorIndexKey), 1);
    EXPECT_EQ(engine::store::getInt(kEyesColorIndexKey), 2);
    wait(1.5f);
    ASSERT_TRUE(tap("Enter name"));
    run("type Pip");
    ASSERT_TRUE(tap("ok button.png"));
    wait(2);
    ASSERT_TRUE(atHome());
    EXPECT_TRUE(shows("Pip"));
    EXPECT_FALSE(pet()->getIsInitState());

    // Care: the first stroke pays a coin and the first achievement, whose popup the player closes.
    ASSERT_TRUE(stroke());
    ASSERT_TRUE(waitFor([&] { return shows("small_okbutton.png"); }, 3));
    EXPECT_TRUE(shows("Cuddly"));
    closePopups();
    const int afterStroke = coins();
    EXPECT_GT(afterStroke, 1) << "the achievement's reward";
    EXPECT_TRUE(shows(std::to_string(afterStroke)));

    // The shop: a fish can bought on the food page with those coins.
    buy("Fish Can");
    EXPECT_LT(coins(), afterStroke);
    EXPECT_EQ(GameManager::getInstance()->boughtFood.size(), 1u);
    ASSERT_TRUE(atHome());

    // ...and eaten, once the kitten is hungry again.
    run("skip 10800");
    wait(2);
    closePopups();
    const float hunger = pet()->getHunger();
    ASSERT_TRUE(tap("food.png"));
    wait(0.6f);
    ASSERT_TRUE(tap("canned.png"));
    wait(0.6f);
    ASSERT_TRUE(tap("fish can.png"));
    wait(4);
    EXPECT_LT(pet()->getHunger(), hunger);
    EXPECT_TRUE(GameManager::getInstance()->boughtFood.empty());
    closePopups();

    // Weeks of play later: a grown kitten with savings, so that every game and the alarm clock are open.
    pet()->setLevel(50);
    pet()->setCoins(float(coins() + 5000));
    wait(1);
    closePopups();

    // Power boosters from the shop's medicine page, for a kitten that is too tired to play.
    buy("Power Booster", 7);
    EXPECT_EQ(GameManager::getInstance()->boughtMedicine.count(goods::kPowerBooster), 7u);
    closePopups();

    // Combed, then washed (each costs coins): each runs its own show, and the kitten is ready for care after.
    for (const char* tool : {"comb.png", "wash.png"}) {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(tap("pet.png"));
        wait(0.6f);
        ASSERT_TRUE(tap("groom.png"));
        wait(0.6f);
        ASSERT_TRUE(tap(tool));
        wait(0.2f);
        EXPECT_TRUE(pet()->isGroomedNow());
        EXPECT_TRUE(waitFor([] { return !pet()->isGroomedNow(); }, 15));
        wait(1);
        closePopups();
    }

    // Each of the seven minigames from the chooser: started, played a moment with taps and tilt, and left.
    struct Game {
        const char* tile;
        std::function<bool()> running;
    };
    const Game games[] = {
        {"whack.png", [this] { return screen<CCatchMouseGameScene>() != nullptr; }},
        {"fish.png", [this] { return screen<ZumiFishGameScene>() != nullptr; }},
        {"hero.png", [this] { return screen<CZumiHeroGameScene>() != nullptr; }},
        {"climb.png", [this] { return screen<CZumiClimbGameScene>() != nullptr; }},
        {"fall.png", [this] { return screen<CZumiFallGameScene>() != nullptr; }},
        {"hang.png", [this] { return screen<CDoveRiriGameScene>() != nullptr; }},
        {"piano.png", [this] { return screen<CZumiPianoGameScene>() != nullptr; }},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.tile);
        if (pet()->getPlayful() < 50) cheerUp();
        openFromChooser(game.tile);
        ASSERT_TRUE(game.running()) << pet()->getPlayful();
        closePopups();
        for (engine::Vec2 at : {engine::Vec2{320, 500}, {200, 300}, {440, 700}, {320, 400}}) {
            tap(at);
            wait(0.5f);
        }
        drag({150, 400}, {{260, 405}, {380, 415}, {490, 420}});
        run("tilt 0.3");
        wait(1);
        run("tilt -0.3");
        wait(1);
        run("tilt 0");
        EXPECT_TRUE(game.running());
        goHome();
        ASSERT_TRUE(atHome());
    }

    // The alarm clock: an alarm set on its panel goes to the host.
    openFromChooser("watch.png");
    ASSERT_NE(screen<CZumiWatchGameScene>(), nullptr);
    tap(engine::Vec2{40, 500});  // the menu over the clock
    wait(0.4f);
    ASSERT_TRUE(tap("buttons/alarm.png"));
    wait(0.4f);
    ASSERT_TRUE(tap("buttons/set_button.png"));
    bool handed = false;
    for (const json& line : said) handed |= line.value("host", "") == "setZumiWatchAlarm";
    EXPECT_TRUE(handed);
    wait(1);
    goHome();

    // Quitting: the back key at home saves and ends the game, and the host leaves through the background, as
    // the desktop does. Another process starts on the same folder and shows the same home.
    wait(2);
    const json before = drive.tree();
    const std::int64_t now = engine::clock::now();
    const int savedCoins = coins();
    run("back");
    EXPECT_TRUE(engine::runtime::ended());
    run("background");
    end();  // the restart is another process
    const auto store = [&] { return engine::parsePlist(engine::files::read(saves() + "/store.plist").value_or("")); };
    const std::optional<engine::Value> storedBefore = store();
    ASSERT_TRUE(storedBefore && storedBefore->isMap());
    std::tm local{};
    const std::time_t t = std::time_t(now);
    ::localtime_r(&t, &local);
    char moment[32];
    std::strftime(moment, sizeof moment, "%Y-%m-%dT%H:%M:%S", &local);
    const std::string script = dir / "again.txt";
    ASSERT_TRUE(engine::files::writeAtomic(script, "wait 3\ntree\nbackground\n"));
    const std::string out =
        support::run("./zumira-drive --data '" + saves() + "' --at " + moment + " < '" + script + "' 2>&1");
    json after;
    for (std::size_t at = 0, end; at < out.size(); at = end + 1) {
        end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        json line = json::parse(out.substr(at, end - at), nullptr, false);
        if (line.is_object() && line.contains("tree")) after = line;
    }
    ASSERT_FALSE(after.is_null()) << out;
    EXPECT_EQ(homeView(after), homeView(before));
    std::multiset<std::string> texts;
    for (const json& node : after["tree"]) texts.insert(node.value("text", ""));
    EXPECT_TRUE(texts.count("Pip"));
    EXPECT_TRUE(texts.count("Level 50"));
    EXPECT_TRUE(texts.count(std::to_string(savedCoins)));
    // What the restarted game saved again on its way out is what it had read.
    const std::optional<engine::Value> storedAfter = store();
    ASSERT_TRUE(storedAfter && storedAfter->isMap());
    for (const auto& [key, value] : storedBefore->asMap()) {
        // The kitten's stats move with the clock (their digest with them), and every change of its
        // playfulness is counted.
        if (key == "petStatsStringHash" || key == "Noob") continue;
        const engine::Value& again = (*storedAfter)[key];
        if (!(again == value))
            ADD_FAILURE() << key << ": " << engine::writePlistElement(value) << " -> "
                          << engine::writePlistElement(again);
    }
}

// A kitten that has played is tired: left alone at home it dozes off, can be neither fed nor taken out while it
// sleeps, and a touch wakes it to take strokes again.
class Evening : public Journey {
protected:
    void SetUp() override { ASSERT_TRUE(start({640, 1136}, 10)) << drive.error(); }
    static bool asleep() { return pet()->isInStateWithTag(kPetStateSleeping); }
    bool enabled(int button) const {
        engine::Node* menu = screen<MainScreen>()->childByTag(mainscreen::kTagMainMenu);
        return static_cast<engine::MenuItem*>(menu->childByTag(button))->enabled();
    }
};

TEST_F(Evening, AKittenTiredByAGameDozesOffWhenLeftAloneAtHomeAndATouchWakesIt) {
    closePopups();
    // Playing wears the kitten's playfulness down; a kitten that is fully playful never sleeps.
    openFromChooser("whack.png");
    ASSERT_NE(screen<CCatchMouseGameScene>(), nullptr);
    wait(240);
    goHome();
    ASSERT_LT(pet()->getPlayful(), 100);

    // Nobody touches it: it grows sleepy after three minutes, then falls asleep, and the meal and the way out are
    // shut while it sleeps.
    ASSERT_TRUE(waitFor(asleep, 600));
    wait(3);
    closePopups();
    ASSERT_TRUE(asleep());
    EXPECT_FALSE(enabled(mainscreen::kTagFoodButton));
    EXPECT_FALSE(enabled(mainscreen::kTagPlaceButton));

    // A touch on the sleeping kitten wakes it, nine times in ten.
    engine::Sprite* cat = pet()->getPetSprite();
    const engine::Vec2 body = cat->position() + engine::Vec2{0, cat->contentSize().height / 2};
    for (int i = 0; i < 10 && asleep(); ++i) {
        tap(body);
        wait(0.5f);
    }
    ASSERT_FALSE(asleep());
    EXPECT_TRUE(pet()->isInStateWithTag(kPetStateHappy));
    EXPECT_TRUE(enabled(mainscreen::kTagFoodButton));
    EXPECT_TRUE(enabled(mainscreen::kTagPlaceButton));
    wait(3);
    closePopups();
    EXPECT_TRUE(stroke());
}

}  // namespace
