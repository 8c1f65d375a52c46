#include "headless/RandomPlayer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "app/GameApplication.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/storage/Store.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "minigames/fish/FishRules.h"
#include "minigames/fish/ZumiFishGameScene.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/whack/CCatchMouseGameScene.h"
#include "minigames/whack/WhackRules.h"
#include "minigames/words/CDoveRiriGameScene.h"
#include "pet/Pet.h"
#include "shop/NewShopScene.h"
#include "ui/PopupView.h"
#include "watch/ZumiWatchGameScene.h"

namespace host {
namespace {

using K = Command::Kind;

std::string className(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// What a child types into a name field: names, nothing, emoji, markup, a return, and far too much.
const char* const kTexts[] = {
    "Mochi", "a",        " ",         "Tom & <Jerry> \"cat\"",
    "Zoë 🐱", "日本の猫", "\n",        "0123456789012345678901234567890123456789012345678901234567890123456789",
    "\t\t",  "%s%n%d",   "Ω≈ç√∫˜µ≤≥÷"};

// Buttons that close what is open, tried when the back key alone does not lead home; a question is answered
// "no" first, so that a kitten is never given up on the way home.
const std::vector<std::string> kClosers = {"no",
                                           "ok button.png",
                                           "buttons/cancel_button.png",
                                           "small_okbutton.png",
                                           "btn_ok.png",
                                           "doveriri/btn_ok.png",
                                           "close.png",
                                           "shop/close_btn.png",
                                           "achievements/btn_back_brown.png",
                                           "minigame_common/button/btn_back.png",
                                           "btn_back.png"};

// The buttons that close a popup over a game; its back button would leave the game.
const std::vector<std::string> kPopupClosers = {"ok button.png", "small_okbutton.png", "btn_ok.png", "close.png"};

// The places a child who knows the game goes to from the home screen, each for a stint: the home itself, the
// dialogs, the shop, the outdoor places (by their number), the achievements, the games and the clock.
const std::vector<Errand> kErrands = {
    {"MainScreen room", {}},
    {"MainScreen room · GamesPopup", {"actions.png", "games0001.png"}},
    {"MainScreen room · SettingsPopup", {"actions.png", "setup.png"}},
    {"MainScreen room · SnapshotPopup", {"camera.png"}},
    {"MainScreen shop", {"shop.png"}},
    {"MainScreen place 1", {"place.png", "garden.png"}},
    {"MainScreen place 2", {"place.png", "field.png"}},
    {"MainScreen place 3", {"place.png", "lake.png"}},
    {"MainScreen place 4", {"place.png", "road.png"}},
    {"MainScreen place 5", {"place.png", "town.png"}},
    {"MainScreen place 6", {"place.png", "forest.png"}},
    {"AchievementsScene", {"actions.png", "levels.png"}},
    {"CCatchMouseGameScene", {"actions.png", "games0001.png", "whack.png"}},
    {"ZumiFishGameScene", {"actions.png", "games0001.png", "fish.png"}},
    {"CZumiHeroGameScene", {"actions.png", "games0001.png", "hero.png"}},
    {"CZumiClimbGameScene", {"actions.png", "games0001.png", "climb.png"}},
    {"CZumiFallGameScene", {"actions.png", "games0001.png", "fall.png"}},
    {"CDoveRiriGameScene", {"actions.png", "games0001.png", "hang.png"}},
    {"CZumiPianoGameScene", {"actions.png", "games0001.png", "piano.png"}},
    {"CZumiWatchGameScene", {"actions.png", "games0001.png", "watch.png"}},
};

// The records that a grown kitten's player has made: each game's key prefix.
const char* const kGamePrefixes[] = {"Whack", "Fish", "Hero", "Climb", "Fall", "Hang", "Piano"};

// What a game shows, and what the alarm clock shows; where() names them after the scene.
const char* const kGameStates[] = {"panel", "pause", "level up", "game over", "complete", "play"};
const char* const kClockStates[] = {"clock", "mode", "alarm", "ringing"};

constexpr long kLevelUpFrames = 120;  // the two seconds of the rising "level up"

template <class Layer>
Layer* layerOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children())
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    return nullptr;
}

// The last shown popup under `node`, in drawing order.
const PopupView* topPopup(const engine::Node* node) {
    const PopupView* found = nullptr;
    for (const engine::Node* child : node->children()) {
        if (!child->visible()) continue;
        if (auto* popup = dynamic_cast<const PopupView*>(child); popup && popup->isShown()) found = popup;
        if (const PopupView* inner = topPopup(child)) found = inner;
    }
    return found;
}

bool shownNode(const engine::Node* node) {
    return node && node->isReallyVisible();
}

}  // namespace

RandomPlayer::RandomPlayer(DriveOptions options, std::uint64_t seed) : options_(std::move(options)), random_(seed) {}

RandomPlayer::~RandomPlayer() = default;

std::string RandomPlayer::sceneName() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return "none";
    if (dynamic_cast<engine::Transition*>(scene)) return "Transition";
    for (engine::Node* child : scene->children()) {
        // The shop and the outdoor places are parts of the home screen, and are counted on their own.
        if (auto* home = dynamic_cast<MainScreen*>(child)) {
            if (home->childByTag(mainscreen::kTagShop)) return "MainScreen shop";
            if (home->getBgSection() > 0) return "MainScreen place " + std::to_string(home->getBgSection());
            return "MainScreen";
        }
        if (auto* layer = dynamic_cast<engine::Layer*>(child)) return className(typeid(*layer));
    }
    return className(typeid(*scene));
}

std::string RandomPlayer::where() const {
    std::string at = sceneName();
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene || at == "Transition") return at;
    if (at == "MainScreen") {
        at = "MainScreen room";
    } else if (at == "MainScreen shop") {
        if (auto* home = layerOf<MainScreen>(scene))
            if (auto* shop = dynamic_cast<NewShopScene*>(home->childByTag(mainscreen::kTagShop)))
                at += " page " + std::to_string(shop->getCurrentPage());
    } else if (auto* game = layerOf<MinigameFrame>(scene)) {
        const char* state = game->isComplete()                              ? "complete"
                            : game->isGameOver()                            ? "game over"
                            : game->levelPanelOpen()                        ? "panel"
                            : game->isPaused()                              ? "pause"
                            : game == levelGame_ && frames_ < levelUpUntil_ ? "level up"
                                                                            : "play";
        at += std::string(" ") + state;
    } else if (auto* clock = layerOf<CZumiWatchGameScene>(scene)) {
        const char* state = shownNode(clock->getSnoozeBackground()) ? "ringing"
                            : shownNode(clock->getModePanel())      ? "mode"
                            : shownNode(clock->getAlarmPanel())     ? "alarm"
                                                                    : "clock";
        at += std::string(" ") + state;
    }
    if (const PopupView* popup = topPopup(scene)) at += " · " + className(typeid(*popup));
    return at;
}

bool RandomPlayer::fail(const std::string& what) {
    error_ = what + " (after " + std::to_string(frames_) + " frames, step " + std::to_string(steps_) + ", in " +
             where() + ", last command: " + lastCommand_ + ")";
    return false;
}

bool RandomPlayer::start(bool regrow) {
    // Nothing is saved on the way out, as when the system kills a phone's app.
    drive_.reset();
    drive_ = std::make_unique<Drive>([](const nlohmann::ordered_json&) {});
    DriveOptions options = options_;
    const bool grown = options.level && (starts_ == 0 || regrow);
    if (starts_ > 0) {
        options.at = engine::clock::now();
        if (!regrow) options.level = options.coins = std::nullopt;
    }
    ++starts_;
    if (!drive_->start(options)) return fail("the game did not start: " + drive_->error());
    if (grown) {
        // Some games hardly begun, others played to their last level or through it.
        for (const char* prefix : kGamePrefixes) {
            const int level = std::bernoulli_distribution(0.4)(random_)
                                  ? std::uniform_int_distribution<int>(19, 20)(random_)
                                  : std::uniform_int_distribution<int>(0, 18)(random_);
            engine::store::setInt(std::string(prefix) + "LEVEL", level);
        }
        engine::store::flush();
    }
    levelGame_ = nullptr;
    lastSeen_.clear();
    return true;
}

bool RandomPlayer::command(Command c) {
    const std::string scene = where();
    const long before = drive_->framesPlayed();
    lastCommand_ = std::to_string(int(c.kind)) + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " " +
                   std::to_string(c.seconds) + " " + c.text;
    const bool ok = drive_->run(c);
    const long played = drive_->framesPlayed() - before;
    frames_ += played;
    framesPerScene_[scene] += played;
    if (!ok) return fail(drive_->error());
    // A level advance shows for a while after the touch that made it.
    if (auto* game = layerOf<MinigameFrame>(engine::Director::shared().runningScene())) {
        if (game == levelGame_ && game->getLevel() > lastLevel_) levelUpUntil_ = frames_ + kLevelUpFrames;
        levelGame_ = game;
        lastLevel_ = game->getLevel();
    } else {
        levelGame_ = nullptr;
    }
    return true;
}

engine::Vec2 RandomPlayer::anywhere() {
    const engine::Size size = engine::runtime::designSize();
    std::uniform_real_distribution<float> x(0, size.width), y(0, size.height);
    return {x(random_), y(random_)};
}

engine::Vec2 RandomPlayer::inside(const engine::Rect& box) {
    const engine::Size size = engine::runtime::designSize();
    std::uniform_real_distribution<float> u(0, 1);
    engine::Vec2 at{box.origin.x + u(random_) * box.size.width, box.origin.y + u(random_) * box.size.height};
    return {std::clamp(at.x, 0.0f, size.width), std::clamp(at.y, 0.0f, size.height)};
}

void RandomPlayer::tapSomethingShown() {
    std::vector<engine::Rect> boxes;
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        for (const auto& drawn : engine::drawnNodes(scene))
            if (drawn.world.size.width > 0 && drawn.world.size.height > 0) boxes.push_back(drawn.world);
    Command c{.kind = K::TapAt, .at = anywhere()};
    if (!boxes.empty()) {
        // What is drawn last is on top: a dialog's buttons, a popup. A child goes for those first.
        const double u = std::uniform_real_distribution<double>(0, 1)(random_);
        const std::size_t pick =
            boxes.size() - 1 - std::min(boxes.size() - 1, std::size_t(double(boxes.size()) * u * u * u));
        c.at = std::bernoulli_distribution(0.5)(random_) ? boxes[pick].center() : inside(boxes[pick]);
    }
    command(c);
}

void RandomPlayer::drag(int fingers) {
    std::vector<int> ids;
    for (int i = 0; i < fingers; ++i) {
        ids.push_back(i + 1);
        if (!command({.kind = K::Down, .at = anywhere(), .id = i + 1})) return;
    }
    const int moves = std::uniform_int_distribution<int>(1, 12)(random_);
    for (int i = 0; i < moves; ++i) {
        int id = ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random_)];
        if (!command({.kind = K::Move, .at = anywhere(), .id = id})) return;
    }
    std::shuffle(ids.begin(), ids.end(), random_);
    for (int id : ids)
        if (!command({.kind = K::Up, .id = id})) return;
}

void RandomPlayer::typeSomething() {
    if (std::bernoulli_distribution(0.3)(random_)) {
        const int erase = std::uniform_int_distribution<int>(1, 20)(random_);
        for (int i = 0; i < erase; ++i) engine::runtime::eraseCharacter();
        command({.kind = K::Wait, .seconds = 1.0 / 60});
        return;
    }
    command({.kind = K::Type,
             .text = kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(random_)]});
}

bool RandomPlayer::step() {
    ++steps_;
    if (onStep_) onStep_(steps_);
    if (!drive_ || engine::runtime::ended()) return start();
    // A grown kitten that was given up for a new one is grown again, so that every screen stays in reach.
    if (options_.level && GameApplication::sharedInstance() && GameApplication::sharedInstance()->getPet() &&
        GameApplication::sharedInstance()->getPet()->getLevel() < *options_.level &&
        !GameApplication::sharedInstance()->getPet()->getIsInitState() && sceneName() == "MainScreen")
        return start(true);
    if (frames_ >= stintEnd_) return nextStint();
    std::uniform_real_distribution<double> u(0, 1);
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (auto* game = layerOf<MinigameFrame>(scene); game && u(random_) < 0.3) return aimInGame(*game);
    if (auto* clock = layerOf<CZumiWatchGameScene>(scene); clock && u(random_) < 0.2) return aimInClock(*clock);
    // Sent somewhere else by a stray tap, the player goes back to where the stint is.
    if (homeAndIdle() && kErrands[stint_].key != where() && u(random_) < 0.1) return run(kErrands[stint_]);
    const double roll = u(random_);
    if (roll < 0.36) {
        tapSomethingShown();
    } else if (roll < 0.44) {
        command({.kind = K::TapAt, .at = anywhere()});
    } else if (roll < 0.52) {
        drag(1);
    } else if (roll < 0.55) {
        drag(std::uniform_int_distribution<int>(2, 4)(random_));
    } else if (roll < 0.555) {
        command({.kind = K::Back});
    } else if (roll < 0.60) {
        const float tilts[] = {0, 0.3f, -0.3f, 0.9f, -0.9f, 2.5f};
        command({.kind = K::Tilt, .amount = tilts[std::uniform_int_distribution<int>(0, 5)(random_)]});
    } else if (roll < 0.63) {
        typeSomething();
    } else if (roll < 0.65) {
        if (!command({.kind = K::Background})) return false;
        // Away for a moment or an evening, and now and then for a week.
        const double away = std::exp(u(random_) * std::log(u(random_) < 0.05 ? 7 * 86400.0 : 86400.0));
        if (!command({.kind = K::Skip, .seconds = away})) return false;
        command({.kind = K::Foreground});
    } else if (roll < 0.67) {
        // The user sets the device's clock: forwards or back by up to a day.
        if (u(random_) < 0.5)
            command({.kind = K::Skip, .seconds = std::exp(u(random_) * std::log(86400.0))});
        else
            engine::clock::simulate(engine::clock::nowPrecise() - std::exp(u(random_) * std::log(86400.0)));
    } else if (roll < 0.69) {
        // Off on an errand of its own, in the middle of a stint.
        return run(kErrands[std::uniform_int_distribution<std::size_t>(0, kErrands.size() - 1)(random_)]);
    } else if (roll < 0.6905) {
        // Killed by the system, wherever it was.
        return start();
    } else {
        // Watching: most of a child's time is spent looking at what happens.
        command({.kind = K::Wait, .seconds = std::exp(u(random_) * std::log(240.0)) / 60});
    }
    return error_.empty();
}

bool RandomPlayer::run(const Errand& errand) {
    const auto& taps = errand.taps;
    // A menu left open by earlier taps is where the way goes on.
    std::size_t from = 0;
    for (std::size_t i = 0; i < taps.size(); ++i)
        if (shown(taps[i])) from = i;
    for (std::size_t i = from; i < taps.size(); ++i) {
        // The first tap may only have closed another menu: the button is tapped once more.
        if (i > from && !shown(taps[i]) && tapIfShown({taps[i - 1]}))
            if (!command({.kind = K::Wait, .seconds = 0.8})) return false;
        if (!tapIfShown({taps[i]})) break;
        if (!command({.kind = K::Wait, .seconds = 0.8})) return false;
    }
    // A scene change takes its transition's time.
    if (sceneName() == "Transition" && !command({.kind = K::Wait, .seconds = 1.5})) return false;
    return error_.empty();
}

long RandomPlayer::framesIn(const std::string& key) const {
    long sum = 0;
    for (auto it = framesPerScene_.lower_bound(key); it != framesPerScene_.end(); ++it) {
        const std::string& at = it->first;
        if (at.compare(0, key.size(), key) != 0) break;
        if (at.size() == key.size() || at[key.size()] == ' ') sum += it->second;
    }
    return sum;
}

bool RandomPlayer::nextStint() {
    std::uniform_int_distribution<long> stint(2400, 9600);
    stintEnd_ = frames_ + stint(random_);
    // The place played least so far, counting each time it could not be reached (a game still locked at the
    // kitten's level, a place the sick kitten will not go to) as a stint spent there. One that is not reached
    // is left for the next.
    std::vector<std::size_t> order(kErrands.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random_);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return framesIn(kErrands[a].key) + misses_[a] * 3000 < framesIn(kErrands[b].key) + misses_[b] * 3000;
    });
    for (std::size_t i = 0; i < 4 && error_.empty(); ++i) {
        if (!reachHome()) return error_.empty();
        stint_ = order[i];
        const Errand& errand = kErrands[stint_];
        // A kitten with no wish to play is left for an hour or two first, as the game asks.
        Pet* pet = GameApplication::sharedInstance() ? GameApplication::sharedInstance()->getPet() : nullptr;
        if (pet && pet->getPlayful() < 1 && errand.taps.size() == 3 && errand.key != "CZumiWatchGameScene") {
            if (!command({.kind = K::Background}) || !command({.kind = K::Skip, .seconds = 5400}) ||
                !command({.kind = K::Foreground}))
                return false;
        }
        if (!run(errand)) return false;
        if (where().compare(0, errand.key.size(), errand.key) == 0) break;
        ++misses_[stint_];
    }
    return error_.empty();
}

bool RandomPlayer::aimInGame(MinigameFrame& game) {
    // What the player has seen least of this game, among the less seen half, is what it goes for.
    const std::string scene = sceneName();
    std::vector<std::pair<long, std::string>> seen;
    for (const char* state : kGameStates) seen.emplace_back(framesIn(scene + " " + state), state);
    std::sort(seen.begin(), seen.end());
    const std::string goal = seen[std::uniform_int_distribution<std::size_t>(0, seen.size() / 2 - 1)(random_)].second;
    const bool panel = game.levelPanelOpen(), paused = game.isPaused();
    if (goal == "panel" && !panel && !game.isComplete()) {
        tapNode(game.getLevelSelectItem());
    } else if (goal == "panel") {
        // The slider's tip dragged to another level, which a later tap beside the panel plays.
        const auto tip = boxOf(game.getTip()), pad = boxOf(game.getPanelPad());
        if (!tip || !pad) return command({.kind = K::Wait, .seconds = 0.5});
        const float y = std::uniform_real_distribution<float>(0, 1)(random_) * pad->size.height + pad->origin.y;
        if (!command({.kind = K::Down, .at = tip->center(), .id = 1})) return false;
        if (!command({.kind = K::Move, .at = {tip->center().x, y}, .id = 1})) return false;
        command({.kind = K::Up, .id = 1});
    } else if (goal == "pause" && !paused && !panel) {
        tapNode(game.getPausePicture());
    } else if (goal == "pause" || goal == "game over") {
        // Watching the pause or the end; a game still on loses HP to taps at nothing.
        if (paused || game.isGameOver() || game.isComplete())
            command({.kind = K::Wait, .seconds = 1});
        else
            command({.kind = K::TapAt, .at = anywhere()});
    } else if (paused) {
        tapNode(game.getPlayPicture());
    } else if (panel) {
        const engine::Size size = engine::runtime::designSize();
        command({.kind = K::TapAt, .at = {size.width * 0.7f, size.height * 0.5f}});
    } else if (game.isGameOver()) {
        tapNode(game.getOkItem());
    } else {
        // A while of playing to win, until the level advances or the game ends.
        const int level = game.getLevel();
        const int moves = std::uniform_int_distribution<int>(20, 400)(random_);
        for (int i = 0; i < moves && error_.empty(); ++i) {
            if (layerOf<MinigameFrame>(engine::Director::shared().runningScene()) != &game || game.isGameOver() ||
                game.isComplete() || game.isPaused() || game.levelPanelOpen() || game.getLevel() != level)
                break;
            if (topPopup(game.parent())) {
                if (!tapIfShown(kPopupClosers)) break;
                command({.kind = K::Wait, .seconds = 0.5});
            } else {
                playToWin(game);
            }
        }
    }
    return error_.empty();
}

void RandomPlayer::playToWin(MinigameFrame& game) {
    if (auto* whack = dynamic_cast<CCatchMouseGameScene*>(&game)) {
        // The first mouse that has risen, once the paw is back.
        for (int hole = 0; hole < whack::kHoles && !whack->isPawBusy(); ++hole) {
            const engine::Node* target = whack->target(hole);
            if (!target || CCatchMouseGameScene::isBomb(target) || !target->visible() || target->opacity() < 255 ||
                target->position().y < whack->mousePosition(hole).y - 0.5f)
                continue;
            command({.kind = K::TapAt, .at = target->parent()->toWorldSpace(target->position())});
            command({.kind = K::Wait, .seconds = 0.2});
            return;
        }
        command({.kind = K::Wait, .seconds = 1.0 / 30});
        return;
    }
    if (auto* fish = dynamic_cast<ZumiFishGameScene*>(&game)) {
        // A fish, struck where the paw that hangs from the finger covers it.
        const engine::Sprite* paw = fish->getPaw();
        const fishrules::Pond& pond = fish->pond();
        std::vector<const engine::Node*> fishes;
        for (const engine::Node* creature : fish->getFishLayer()->children())
            if (creature->visible() && !fishrules::isShark(fishrules::kindOf(creature->tag())) &&
                creature->boundingBox().minX() > 20 && creature->boundingBox().maxX() < pond.w - 20)
                fishes.push_back(creature);
        if (fishes.empty() || !paw) {
            command({.kind = K::Wait, .seconds = 1.0 / 30});
            return;
        }
        const engine::Node* target = fishes[std::uniform_int_distribution<std::size_t>(0, fishes.size() - 1)(random_)];
        const engine::Size size = paw->contentSize();
        const float sx = 0.5f * pond.sx, sy = 0.5f * pond.sy;
        const engine::Rect hanging{{-paw->anchor().x * size.width * sx, -paw->anchor().y * size.height * sy},
                                   {size.width * sx, size.height * sy}};
        const engine::Vec2 at = target->boundingBox().center() - fishrules::pawBox(pond, hanging).center();
        command({.kind = K::TapAt, .at = fish->getFishLayer()->toWorldSpace(at)});
        command({.kind = K::Wait, .seconds = 0.1});
        return;
    }
    if (auto* words = dynamic_cast<CDoveRiriGameScene*>(&game)) {
        // A good guess mostly: a letter of the word, now and then any letter.
        std::string letters;
        for (char c : words->getCurrentWord())
            if (c >= 'a' && c <= 'z') letters += c;
        if (letters.empty() || std::bernoulli_distribution(0.3)(random_)) letters = "abcdefghijklmnopqrstuvwxyz";
        const char letter = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random_)];
        command({.kind = K::TapAt, .at = words->keyPosition(letter)});
        command({.kind = K::Wait, .seconds = 0.3});
        return;
    }
    tapWhatMoves();
}

bool RandomPlayer::aimInClock(CZumiWatchGameScene& clock) {
    const std::string scene = sceneName();
    std::vector<std::pair<long, std::string>> seen;
    for (const char* state : kClockStates) seen.emplace_back(framesIn(scene + " " + state), state);
    std::sort(seen.begin(), seen.end());
    const std::string goal = seen[std::uniform_int_distribution<std::size_t>(0, 1)(random_)].second;
    const bool ringing = shownNode(clock.getSnoozeBackground());
    const bool panel = shownNode(clock.getModePanel()) || shownNode(clock.getAlarmPanel());
    if (ringing) {
        // It rings on until the child stops it or snoozes; meanwhile it is listened to.
        command({.kind = K::Wait, .seconds = 1});
    } else if (goal == "mode" || goal == "alarm") {
        if (!panel)
            tapIfShown({goal == "mode" ? "buttons/mode.png" : "buttons/alarm.png"});
        else
            command({.kind = K::Wait, .seconds = 0.5});
    } else if (panel) {
        // The alarm panel's OK sets an alarm at the time on its wheels; the mode panel is left as it was.
        tapIfShown({"buttons/set_button.png", "buttons/cancel_button.png"});
    } else if (goal == "ringing" && !clock.committed().hasAlarm()) {
        tapIfShown({"buttons/alarm.png"});
    } else if (goal == "ringing") {
        // The child waits with the clock open until the alarm's minute comes.
        const watch::Options& alarm = clock.committed();
        const std::time_t now = std::time_t(engine::clock::now());
        std::tm day = engine::clock::localTime(now);
        day.tm_hour = alarm.alarmHourOfDay();
        day.tm_min = alarm.alarmMinute;
        day.tm_sec = 0;
        std::time_t when = std::mktime(&day);
        if (when <= now + 1) when += 86400;
        if (!command({.kind = K::Skip, .seconds = double(when - now) - 1.5})) return false;
        command({.kind = K::Wait, .seconds = 3});
    } else {
        command({.kind = K::Wait, .seconds = 1});
    }
    return error_.empty();
}

void RandomPlayer::tapWhatMoves() {
    const engine::Size size = engine::runtime::designSize();
    std::map<const void*, engine::Rect> seen;
    std::vector<engine::Rect> moving;
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        for (const auto& drawn : engine::drawnNodes(scene)) {
            const engine::Rect& box = drawn.world;
            if (box.size.width <= 0 || box.size.height <= 0) continue;
            // Backgrounds and panels are no targets.
            if (box.size.width * box.size.height > size.width * size.height / 8) continue;
            seen[drawn.node] = box;
            auto last = lastSeen_.find(drawn.node);
            if (last == lastSeen_.end() || last->second.origin.x != box.origin.x ||
                last->second.origin.y != box.origin.y)
                moving.push_back(box);
        }
    lastSeen_ = std::move(seen);
    if (moving.empty()) {
        command({.kind = K::Wait, .seconds = 1.0 / 60});
        return;
    }
    const engine::Rect& target = moving[std::uniform_int_distribution<std::size_t>(0, moving.size() - 1)(random_)];
    command({.kind = K::TapAt, .at = target.center()});
}

bool RandomPlayer::play(long frames) {
    if (!drive_ && !start()) return false;
    const long until = frames_ + frames;
    while (frames_ < until)
        if (!step()) return false;
    return true;
}

bool RandomPlayer::atHome() const {
    return sceneName().rfind("MainScreen", 0) == 0 && GameApplication::sharedInstance() &&
           GameApplication::sharedInstance()->getPet();
}

std::optional<engine::Rect> RandomPlayer::shown(const std::string& name) const {
    // A closed drop-down menu keeps its items, folded and transparent.
    if (auto drawn = drive_->find(name);
        drawn && drawn->world.size.width > 0 && drawn->world.size.height > 0 && drawn->node->displayedOpacity() > 0)
        return drawn->world;
    return std::nullopt;
}

bool RandomPlayer::tapIfShown(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (auto box = shown(name)) {
            command({.kind = K::TapAt, .at = box->center()});
            return true;
        }
    return false;
}

RandomPlayer::Stroke RandomPlayer::strokeTheKitten() {
    Pet* pet = GameApplication::sharedInstance()->getPet();
    engine::Rect kitten;
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        for (const auto& drawn : engine::drawnNodes(scene))
            if (drawn.node == pet->getPetSprite()) kitten = drawn.world;
    if (kitten.size.width <= 0) return Stroke::NotShown;
    const engine::Vec2 from = kitten.center();
    const float xp = pet->getXP(), playful = pet->getPlayful();
    command({.kind = K::Down, .at = from, .id = 1});
    const bool taken = pet->isPetted();
    command({.kind = K::Move, .at = from + engine::Vec2{kitten.size.width * 0.42f, 0}, .id = 1});
    command({.kind = K::Move, .at = from - engine::Vec2{kitten.size.width * 0.42f, 0}, .id = 1});
    command({.kind = K::Up, .id = 1});
    if (!taken) return Stroke::Refused;
    // A kitten with no wish to play takes the stroke and gains nothing from it.
    return playful <= 1 || pet->getXP() > xp ? Stroke::Stroked : Stroke::Refused;
}

bool RandomPlayer::nameTheKitten() {
    auto box = shown("namebox.png");
    if (!box) return false;
    // What refused the last name is closed, and the name typed again.
    tapIfShown({"small_okbutton.png"});
    command({.kind = K::TapAt, .at = box->center()});
    for (int i = 0; i < 64; ++i) engine::runtime::eraseCharacter();
    command({.kind = K::Type, .text = "Mochi"});
    tapIfShown({"ok button.png"});
    return true;
}

void RandomPlayer::leaveWhatIsOpen() {
    // An outdoor place is left by its own menu; anything else by a button that closes it, or the back key.
    if (where().rfind("MainScreen place", 0) == 0 && shown("place.png") && !shown("home.png")) {
        tapIfShown({"place.png"});
        command({.kind = K::Wait, .seconds = 0.5});
    }
    if (!tapIfShown(kClosers) && !tapIfShown({"home.png"})) command({.kind = K::Back});
}

bool RandomPlayer::homeAndIdle() const {
    return atHome() && where() == "MainScreen room";
}

bool RandomPlayer::reachHome() {
    for (int i = 0; i < 30 && error_.empty(); ++i) {
        if (engine::runtime::ended()) {
            if (!start()) return false;
        } else if (homeAndIdle()) {
            return true;
        } else if (sceneName() != "Transition" && !nameTheKitten()) {
            leaveWhatIsOpen();
        }
        command({.kind = K::Wait, .seconds = 1});
    }
    return false;
}

bool RandomPlayer::strokeAtHome() {
    if (!drive_ && !start()) return false;
    command({.kind = K::Tilt, .amount = 0});
    std::string why = "the home screen never came";
    for (int i = 0; i < 40 && error_.empty(); ++i) {
        if (engine::runtime::ended()) {
            if (!start()) return false;
        } else if (shown("namebox.png")) {
            nameTheKitten();
        } else if (atHome()) {
            command({.kind = K::Wait, .seconds = i == 0 ? 6.0 : 1.0});
            const Stroke stroke = strokeTheKitten();
            if (stroke == Stroke::Stroked) return error_.empty();
            why = stroke == Stroke::NotShown ? "the kitten is not shown" : "the kitten refuses the stroke";
            // A touch wakes a sleeping kitten; what covers it is closed, and the back key leaves the dressed
            // view or an outdoor place's menus. With nothing open the back key would close the game.
            if (!tapIfShown(kClosers) && stroke == Stroke::NotShown) command({.kind = K::Back});
        } else if (!tapIfShown(kClosers)) {
            // The back key leaves every other screen.
            command({.kind = K::Back});
        }
        command({.kind = K::Wait, .seconds = 2});
    }
    return error_.empty() ? fail("the kitten could not be stroked at home: " + why) : false;
}

std::optional<engine::Rect> RandomPlayer::boxOf(const engine::Node* node) const {
    if (!node || !node->isReallyVisible()) return std::nullopt;
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        for (const auto& drawn : engine::drawnNodes(scene))
            if (drawn.node == node && drawn.world.size.width > 0 && drawn.world.size.height > 0) return drawn.world;
    return std::nullopt;
}

bool RandomPlayer::tapNode(const engine::Node* node) {
    if (auto box = boxOf(node)) return command({.kind = K::TapAt, .at = box->center()});
    return command({.kind = K::Wait, .seconds = 1.0 / 60});
}

}  // namespace host
