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
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/Pet.h"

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

// Ways a child who knows the game takes from the home screen: the games, the clock, the shop, the places.
const std::vector<std::vector<std::string>> kErrands = {
    {"actions.png", "games0001.png", "whack.png"},
    {"actions.png", "games0001.png", "fish.png"},
    {"actions.png", "games0001.png", "hero.png"},
    {"actions.png", "games0001.png", "climb.png"},
    {"actions.png", "games0001.png", "fall.png"},
    {"actions.png", "games0001.png", "hang.png"},
    {"actions.png", "games0001.png", "piano.png"},
    {"actions.png", "games0001.png", "watch.png"},
    {"actions.png", "levels.png"},
    {"actions.png", "setup.png"},
    {"shop.png"},
    {"camera.png"},
    {"place.png", "garden.png"},
    {"place.png", "field.png"},
    {"place.png", "lake.png"},
    {"place.png", "road.png"},
    {"place.png", "forest.png"},
    {"place.png", "town.png"},
    {"place.png", "home.png"},
};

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

bool RandomPlayer::fail(const std::string& what) {
    error_ = what + " (after " + std::to_string(frames_) + " frames, step " + std::to_string(steps_) + ", in " +
             sceneName() + ", last command: " + lastCommand_ + ")";
    return false;
}

bool RandomPlayer::start(bool regrow) {
    // Nothing is saved on the way out, as when the system kills a phone's app.
    drive_.reset();
    drive_ = std::make_unique<Drive>([](const nlohmann::ordered_json&) {});
    DriveOptions options = options_;
    if (starts_ > 0) {
        options.at = engine::clock::now();
        if (!regrow) options.level = options.coins = std::nullopt;
    }
    ++starts_;
    if (!drive_->start(options)) return fail("the game did not start: " + drive_->error());
    return true;
}

bool RandomPlayer::command(Command c) {
    const std::string scene = sceneName();
    const long before = drive_->framesPlayed();
    lastCommand_ = std::to_string(int(c.kind)) + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " " +
                   std::to_string(c.seconds) + " " + c.text;
    const bool ok = drive_->run(c);
    const long played = drive_->framesPlayed() - before;
    frames_ += played;
    framesPerScene_[scene] += played;
    if (!ok) return fail(drive_->error());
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
    std::uniform_real_distribution<double> u(0, 1);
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
    } else if (roll < 0.70) {
        const auto& errand = kErrands[std::uniform_int_distribution<std::size_t>(0, kErrands.size() - 1)(random_)];
        // A menu left open by earlier taps is where the way goes on.
        std::size_t from = 0;
        for (std::size_t i = 0; i < errand.size(); ++i)
            if (shown(errand[i])) from = i;
        for (std::size_t i = from; i < errand.size(); ++i) {
            // The first tap may only have closed another menu: the button is tapped once more.
            if (i > from && !shown(errand[i]) && tapIfShown({errand[i - 1]}))
                if (!command({.kind = K::Wait, .seconds = 0.8})) return false;
            if (!tapIfShown({errand[i]})) break;
            if (!command({.kind = K::Wait, .seconds = 0.8})) return false;
        }
    } else if (roll < 0.701) {
        // Killed by the system, wherever it was.
        return start();
    } else {
        // Watching: most of a child's time is spent looking at what happens.
        command({.kind = K::Wait, .seconds = std::exp(u(random_) * std::log(240.0)) / 60});
    }
    return error_.empty();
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

bool RandomPlayer::strokeAtHome() {
    if (!drive_ && !start()) return false;
    command({.kind = K::Tilt, .amount = 0});
    std::string why = "the home screen never came";
    for (int i = 0; i < 40 && error_.empty(); ++i) {
        if (engine::runtime::ended()) {
            if (!start()) return false;
        } else if (auto box = shown("namebox.png")) {
            // A kitten still to name: what refused the last name is closed, and the name typed again.
            tapIfShown({"small_okbutton.png"});
            command({.kind = K::TapAt, .at = box->center()});
            for (int i = 0; i < 64; ++i) engine::runtime::eraseCharacter();
            command({.kind = K::Type, .text = "Mochi"});
            tapIfShown({"ok button.png"});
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

}  // namespace host
