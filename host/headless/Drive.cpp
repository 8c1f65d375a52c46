/*
 * Plays the game without a window, turning script commands into touches, tilts, keys and stretches
 * of simulated time. start() prepares the clock, GL, audio and host handlers before it makes the
 * game; run() then carries out one command, largely through oneFrame(), and emits an answer if
 * nothing failed. Engine callbacks do not fail a command themselves: they leave a message in
 * missing_ or failedCheck_, which checkFailures() turns into an error afterwards. Sounds and host
 * calls are emitted as they happen, so they come before the answer of the command that caused
 * them.
 */
#include "headless/Drive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/Game.h"
#include "common/StartingSave.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Host.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"

namespace host {
namespace {

using json = nlohmann::ordered_json;
// Seconds of game time in one frame; a wait of 0.8 seconds is 48 of them.
constexpr double kFrame = 1.0 / 60;

// The null alternative needs its own branch to become a JSON null; the other types convert by
// themselves.
json argumentJson(const engine::host::Argument& argument) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return nullptr;
            else
                return v;
        },
        argument);
}

// Text must match in full, and an empty name matches no text. A picture "shop/close_btn.png"
// answers to that whole path and to "close_btn.png", but not to "btn.png".
bool shows(const engine::NodeInfo& info, const std::string& name) {
    if (!name.empty() && info.text == name) return true;
    if (info.picture.empty()) return false;
    if (info.picture == name) return true;
    // A picture found through a search path still answers to its own name.
    auto slash = info.picture.rfind('/');
    return slash != std::string::npos && info.picture.compare(slash + 1, std::string::npos, name) == 0;
}

// Keeps two decimals, so 12.346 is reported as about 12.35.
float rounded(float v) {
    return std::round(v * 100) / 100;
}

}  // namespace

namespace {
// The drive that the log reports to: the log is one for the process, and so is a running drive.
Drive* current = nullptr;
constexpr std::string_view kFailedCheck = "Assert failed: ";
}  // namespace

Drive::Drive(Emit emit) : emit_(std::move(emit)) {}

// Static, because the sink is set as a plain function; it reaches the drive through current. The
// line is a view that need not end in a null, hence the explicit length when printing.
void Drive::logged(engine::LogLevel level, std::string_view line) {
    if (!current) return;
    if (current->log_)
        current->log_(level, line);
    else if (level == engine::LogLevel::Error)
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    // The first failed check is kept until checkFailures() takes it, since later ones often follow
    // from it. A line shorter than the prefix just does not match.
    if (line.substr(0, kFailedCheck.size()) == kFailedCheck && current->failedCheck_.empty())
        current->failedCheck_ = line.substr(kFailedCheck.size());
}

Drive::~Drive() {
    // Nothing is saved: a drive ends as a killed game does. The engine lets go of the game for the next one.
    if (started_) engine::runtime::stop();
    // The game goes while the GL context still exists; gl_ is released last.
    app_.reset();
    // If another drive has taken over the log since, its sink is left in place.
    if (current == this) {
        current = nullptr;
        engine::setLogSink(nullptr);
    }
    // The listener and the handlers capture this drive, so they must not outlive it.
    engine::audio::setListener(nullptr);
    engine::files::setMissingAssetHandler(nullptr);
    engine::host::setHandler(nullptr);
    gl_.reset();
}

bool Drive::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// The log sink comes first so that a check failing during the launch is already caught. On false,
// error() holds the reason.
bool Drive::start(const DriveOptions& options) {
    log_ = options.log;
    current = this;
    engine::setLogSink(logged);
    if (!data_.open(options.dataDir)) return fail(data_.error());
    engine::clock::simulate(double(options.at.value_or(std::int64_t(std::time(nullptr)))));
    // A drive repeats: the system's random stream starts at the same place every time.
    engine::random::fixSystem(0x5A17C0FFEE11ull);

    gl_ = std::make_unique<engine::OffscreenGL>();
    if (!gl_->init(int(options.size.width), int(options.size.height))) return fail("No GL ES 2.0 context");

    engine::audio::setOutput(engine::audio::Output::Silent);
    engine::audio::setListener([this](engine::audio::Kind kind, const std::string& file, bool) {
        emit_({{kind == engine::audio::Kind::Music ? "music" : "sound", file}});
    });
    if (!options.allowMissingAssets)
        engine::files::setMissingAssetHandler([this](const std::string& name) {
            // Only the first name is kept, and the game carries on until the command's end, where
            // checkFailures() reports it.
            if (missing_.empty()) missing_ = name;
        });
    std::string deviceId = data_.deviceId();
    // Each call is emitted before it is answered. The device id is answered here, the melody
    // player gets the next chance, and whatever it declines receives a default result.
    engine::host::setHandler([this, deviceId](const engine::host::Call& call) -> std::optional<engine::host::Result> {
        json args = json::array();
        for (const auto& argument : call.arguments) args.push_back(argumentJson(argument));
        emit_({{"host", call.method}, {"args", args}});
        if (call.method == "deviceId") return engine::host::Result(deviceId);
        if (auto melody = melodies_.serve(call)) return melody;
        return engine::host::Result();
    });

    engine::runtime::start({options.assets, data_.path(), options.size});
    std::string error;
    // Needs the open data directory for the device id, and must come before makeGame() so that the
    // save is in place at launch.
    if (!writeStartingSave({options.level, options.coins}, data_.deviceId(), error)) return fail(error);
    app_ = makeGame();
    if (!app_->launched()) return fail("The game did not start");
    // From here on the destructor also stops the runtime.
    started_ = true;
    oneFrame(true);
    return checkFailures();
}

// Taking a message clears it, so one failure does not fail the next command too. With both set,
// the missing asset is reported and the failed check waits for the next call.
bool Drive::checkFailures() {
    if (!missing_.empty()) return fail("missing asset " + std::exchange(missing_, {}));
    if (!failedCheck_.empty()) return fail("failed check: " + std::exchange(failedCheck_, {}));
    return true;
}

void Drive::oneFrame(bool draw) {
    ++framesPlayed_;
    // The clock moves before the game runs, so the game sees this frame's time.
    engine::clock::advance(kFrame);
    // A phone's sensor reports all the time, so a tilt is felt on every frame until it changes.
    if (tilt_ != 0) engine::runtime::accelerate(tilt_, 0, -1);
    gl_->bind();
    if (draw) {
        engine::runtime::frame(float(kFrame));
        gl_->finish();
    } else {
        engine::runtime::tick(float(kFrame));
    }
}

void Drive::frames(double seconds) {
    // Rounds to the nearest whole frame: 0.01 seconds gives one frame, 0.008 gives none.
    long count = std::lround(seconds / kFrame);
    // In the background the game gets no frames, only time.
    if (engine::runtime::inBackground()) {
        // Uses the rounded count, so a wait takes the same time here as in the foreground;
        // framesPlayed_ stays as it is.
        engine::clock::advance(double(count) * kFrame);
        return;
    }
    // Only the last frame is drawn: nothing on screen changes the game, and an hour passes in seconds.
    for (long i = 0; i < count; ++i) oneFrame(i == count - 1);
}

bool Drive::runLine(std::string_view line) {
    Parsed parsed = parseCommand(line);
    if (auto* e = std::get_if<ParseError>(&parsed))
        return fail("bad command \"" + std::string(line) + "\": " + e->message);
    if (auto* c = std::get_if<Command>(&parsed)) return run(*c);
    // Neither an error nor a command: nothing runs and no answer is emitted.
    return true;
}

// An early return emits no answer, though events from the command may already have gone out.
bool Drive::run(const Command& c) {
    using K = Command::Kind;
    json answer = {{"ok", true}};
    switch (c.kind) {
    case K::Wait: frames(c.seconds); break;
    // Moves the clock in one jump without giving the game a frame, unlike Wait.
    case K::Skip: engine::clock::advance(c.seconds); break;
    case K::TapAt:
    case K::TapName: {
        engine::Vec2 at = c.at;
        if (c.kind == K::TapName) {
            auto drawn = find(c.text);
            if (!drawn) return fail("nothing on screen shows \"" + c.text + "\"");
            at = drawn->world.center();
        }
        // Tap ids count up from 1000, which keeps them apart from a script's fingers as long as
        // those use lower ids.
        int id = tapId_++;
        engine::runtime::touchBegan(id, at);
        // A frame passes between press and release, so the game runs once with the finger down.
        oneFrame(false);
        engine::runtime::touchEnded(id, at);
        oneFrame(true);
        break;
    }
    case K::Down:
        if (fingers_.count(c.id)) return fail("finger " + std::to_string(c.id) + " is already down");
        fingers_[c.id] = c.at;
        engine::runtime::touchBegan(c.id, c.at);
        oneFrame(true);
        break;
    case K::Move:
        if (!fingers_.count(c.id)) return fail("finger " + std::to_string(c.id) + " is not down");
        fingers_[c.id] = c.at;
        engine::runtime::touchMoved(c.id, c.at);
        oneFrame(true);
        break;
    case K::Up: {
        auto finger = fingers_.find(c.id);
        if (finger == fingers_.end()) return fail("finger " + std::to_string(c.id) + " is not down");
        // The finger leaves where it last was.
        engine::runtime::touchEnded(c.id, finger->second);
        fingers_.erase(finger);
        oneFrame(true);
        break;
    }
    case K::Type:
        engine::runtime::typeText(c.text);
        oneFrame(true);
        break;
    case K::Tilt:
        tilt_ = c.amount;
        // Sent here as well because oneFrame() skips a tilt of zero; without it the game would not
        // hear that the device is level again.
        engine::runtime::accelerate(tilt_, 0, -1);
        oneFrame(true);
        break;
    case K::Back:
        engine::runtime::backKey();
        oneFrame(true);
        break;
    case K::Background:
        engine::runtime::enterBackground();
        melodies_.enteredBackground();
        break;
    case K::Foreground:
        // The reverse of the order on the way out: the melodies return before the game does.
        melodies_.enteredForeground();
        engine::runtime::enterForeground();
        oneFrame(true);
        break;
    case K::Shot:
        if (!shot(c.text)) return false;
        break;
    case K::Tree: answer = tree(); break;
    case K::Stats: answer = stats(); break;
    }
    // Checked after every kind of command that got this far, even Tree and Stats, so a pending
    // failure replaces their answer.
    if (!checkFailures()) return false;
    emit_(answer);
    return true;
}

bool Drive::shot(const std::string& path) {
    gl_->bind();
    // Draws the scene afresh with a zero time step; neither the clock nor framesPlayed_ moves.
    engine::runtime::frame(0);
    engine::Image image;
    image.width = gl_->width();
    image.height = gl_->height();
    // Four bytes a pixel with alpha last, so the loop sets bytes 3, 7, 11 and so on to opaque.
    image.pixels = gl_->pixels();
    // A screen has no transparency.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    std::string png = engine::images::encodePng(image);
    if (png.empty() || !engine::files::writeAtomic(path, png)) return fail("cannot write " + path);
    return true;
}

// Each match overwrites the one before, so the last in drawing order wins. Without a running scene
// nothing is found.
std::optional<engine::DrawnNode> Drive::find(const std::string& name) const {
    std::optional<engine::DrawnNode> found;
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        for (const auto& drawn : engine::drawnNodes(scene))
            if (shows(drawn.node->info(), name)) found = drawn;
    return found;
}

// Nodes are listed in drawing order. Picture, text and tag are left out when the node has none, so
// a reader must not count on those keys; box is x, y, width, height.
json Drive::tree() const {
    json nodes = json::array();
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        for (const auto& [node, box, depth] : engine::drawnNodes(scene)) {
            engine::NodeInfo info = node->info();
            json entry = {{"type", info.type}};
            if (!info.picture.empty()) entry["picture"] = info.picture;
            if (!info.text.empty()) entry["text"] = info.text;
            if (node->tag() != engine::kNoTag) entry["tag"] = node->tag();
            entry["box"] = {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width),
                            rounded(box.size.height)};
            entry["opacity"] = node->displayedOpacity();
            nodes.push_back(std::move(entry));
        }
    return {{"tree", nodes}};
}

// Texture bytes and live objects are asked of the engine as a whole, not of this drive.
json Drive::stats() const {
    const engine::RenderStats& render = engine::Director::shared().renderer().stats();
    return {{"stats",
             {{"drawCalls", render.drawCalls},
              {"quads", render.quads},
              {"textureBytes", engine::textures::bytes()},
              {"liveObjects", engine::Object::liveObjects()}}}};
}

}  // namespace host
