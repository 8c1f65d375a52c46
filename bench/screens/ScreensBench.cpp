// Every screen of the game, played on the headless host at 640 x 1136 on the software GL, as a table: the
// stall of the change that opens it, a frame's own work (the game's code alone, the time inside GL calls taken
// out) as median and 99th percentile, the whole frame (up to a finished picture) as median and 99th
// percentile, draw calls, and the peak resident memory while it was shown. Then launch to the home screen,
// the minute's day-time check and a save. `bench/screens` runs it with the minimised desktop host's CPU use.
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/ShopItems.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/storage/Store.h"
#include "headless/Drive.h"
#include "mainscreen/MainScreen.h"
#include "pet/Pet.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Time spent inside GL calls since the counter was last cleared, and in each entry point since the start.
double glTime = 0;
std::map<const char*, double>& glByName() {
    static std::map<const char*, double> times;
    return times;
}
struct GlTimer {
    const char* name;
    Clock::time_point start = Clock::now();
    ~GlTimer() {
        double spent = seconds(start, Clock::now());
        glTime += spent;
        glByName()[name] += spent;
    }
};

}  // namespace

// Each GL entry point that the game calls, timed around the driver's own. The program's definitions come before
// the GL library's, so the game's calls land here; the driver's function is the next one of that name.
#define TIMED_GL(ret, name, params, args)                                   \
    extern "C" GL_APICALL ret GL_APIENTRY name params {                     \
        using Real = ret(GL_APIENTRY*) params;                              \
        static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, #name)); \
        GlTimer timer{#name};                                               \
        return real args;                                                   \
    }
TIMED_GL(void, glActiveTexture, (GLenum a), (a))
TIMED_GL(void, glAttachShader, (GLuint a, GLuint b), (a, b))
TIMED_GL(void, glBindAttribLocation, (GLuint a, GLuint b, const GLchar* c), (a, b, c))
TIMED_GL(void, glBindBuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindFramebuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindTexture, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBlendFunc, (GLenum a, GLenum b), (a, b))
TIMED_GL(void, glBufferData, (GLenum a, GLsizeiptr b, const void* c, GLenum d), (a, b, c, d))
TIMED_GL(GLenum, glCheckFramebufferStatus, (GLenum a), (a))
TIMED_GL(void, glClear, (GLbitfield a), (a))
TIMED_GL(void, glClearColor, (GLfloat a, GLfloat b, GLfloat c, GLfloat d), (a, b, c, d))
TIMED_GL(void, glColorMask, (GLboolean a, GLboolean b, GLboolean c, GLboolean d), (a, b, c, d))
TIMED_GL(void, glCompileShader, (GLuint a), (a))
TIMED_GL(GLuint, glCreateProgram, (), ())
TIMED_GL(GLuint, glCreateShader, (GLenum a), (a))
TIMED_GL(void, glDeleteBuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteFramebuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteProgram, (GLuint a), (a))
TIMED_GL(void, glDeleteShader, (GLuint a), (a))
TIMED_GL(void, glDeleteTextures, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDisable, (GLenum a), (a))
TIMED_GL(void, glDrawElements, (GLenum a, GLsizei b, GLenum c, const void* d), (a, b, c, d))
TIMED_GL(void, glEnable, (GLenum a), (a))
TIMED_GL(void, glEnableVertexAttribArray, (GLuint a), (a))
TIMED_GL(void, glFramebufferTexture2D, (GLenum a, GLenum b, GLenum c, GLuint d, GLint e), (a, b, c, d, e))
TIMED_GL(void, glGenBuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenFramebuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenTextures, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGetIntegerv, (GLenum a, GLint* b), (a, b))
TIMED_GL(GLint, glGetUniformLocation, (GLuint a, const GLchar* b), (a, b))
TIMED_GL(void, glLinkProgram, (GLuint a), (a))
TIMED_GL(void, glPixelStorei, (GLenum a, GLint b), (a, b))
TIMED_GL(void, glReadPixels, (GLint a, GLint b, GLsizei c, GLsizei d, GLenum e, GLenum f, void* g),
         (a, b, c, d, e, f, g))
TIMED_GL(void, glScissor, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))
TIMED_GL(void, glShaderSource, (GLuint a, GLsizei b, const GLchar* const* c, const GLint* d), (a, b, c, d))
TIMED_GL(void, glTexImage2D,
         (GLenum a, GLint b, GLint c, GLsizei d, GLsizei e, GLint f, GLenum g, GLenum h, const void* i),
         (a, b, c, d, e, f, g, h, i))
TIMED_GL(void, glTexParameteri, (GLenum a, GLenum b, GLint c), (a, b, c))
TIMED_GL(void, glTexSubImage2D,
         (GLenum a, GLint b, GLint c, GLint d, GLsizei e, GLsizei f, GLenum g, GLenum h, const void* i),
         (a, b, c, d, e, f, g, h, i))
TIMED_GL(void, glUniform1f, (GLint a, GLfloat b), (a, b))
TIMED_GL(void, glUniform1fv, (GLint a, GLsizei b, const GLfloat* c), (a, b, c))
TIMED_GL(void, glUniform1i, (GLint a, GLint b), (a, b))
TIMED_GL(void, glUniform2f, (GLint a, GLfloat b, GLfloat c), (a, b, c))
TIMED_GL(void, glUniform2fv, (GLint a, GLsizei b, const GLfloat* c), (a, b, c))
TIMED_GL(void, glUniform3f, (GLint a, GLfloat b, GLfloat c, GLfloat d), (a, b, c, d))
TIMED_GL(void, glUniform3fv, (GLint a, GLsizei b, const GLfloat* c), (a, b, c))
TIMED_GL(void, glUniform4f, (GLint a, GLfloat b, GLfloat c, GLfloat d, GLfloat e), (a, b, c, d, e))
TIMED_GL(void, glUniform4fv, (GLint a, GLsizei b, const GLfloat* c), (a, b, c))
TIMED_GL(void, glUniformMatrix4fv, (GLint a, GLsizei b, GLboolean c, const GLfloat* d), (a, b, c, d))
TIMED_GL(void, glUseProgram, (GLuint a), (a))
TIMED_GL(void, glVertexAttribPointer, (GLuint a, GLint b, GLenum c, GLboolean d, GLsizei e, const void* f),
         (a, b, c, d, e, f))
TIMED_GL(void, glViewport, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))
#undef TIMED_GL

namespace {

constexpr float kFrame = 1.0f / 60;
// 640 x 1136, or the size that BENCH_SIZE gives ("1080x1920").
engine::Size windowSize() {
    int width = 0, height = 0;
    if (const char* size = std::getenv("BENCH_SIZE");
        size && std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
        return {float(width), float(height)};
    return {640, 1136};
}
const engine::Size kWindow = windowSize();

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto at = std::size_t(std::ceil(share * double(values.size()))) - (share > 0 ? 1 : 0);
    return values[std::min(at, values.size() - 1)];
}

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// Starts a new peak of resident memory from what is resident now.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Row {
    std::string screen;
    double stall = -1;  // the longest frame of the change that opened it; -1 when it opens without one
    double ownMedian = 0, ownP99 = 0, wholeMedian = 0, wholeP99 = 0;
    int drawCalls = 0;
    long peakKb = 0;
    std::size_t textureBytes = 0;
};

class Bench {
public:
    std::vector<Row> rows;
    std::vector<std::pair<std::string, std::string>> notes;

    ~Bench() { stop(); }

    // Launches the game and plays paced frames, as a window would, until `ready` holds; the seconds it took.
    double launch(const host::DriveOptions& options, const std::function<bool()>& ready) {
        resetPeakMemory();
        host::DriveOptions withLog = options;
        if (std::getenv("BENCH_LOG"))
            withLog.log = [](engine::LogLevel, std::string_view line) {
                std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
            };
        Clock::time_point start = Clock::now();
        drive_ = std::make_unique<host::Drive>([](const nlohmann::ordered_json&) {});
        if (!drive_->start(withLog)) {
            std::fprintf(stderr, "bench_screens: %s\n", drive_->error().c_str());
            std::exit(1);
        }
        Clock::time_point last = Clock::now();
        for (int i = 0; i < 600 && !ready(); ++i) {
            std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
            Clock::time_point now = Clock::now();
            engine::clock::advance(seconds(last, now));
            engine::runtime::frame(float(seconds(last, now)));
            glFinish();
            last = now;
        }
        glFinish();
        return seconds(start, Clock::now());
    }
    void stop() { drive_.reset(); }

    // One frame; `before` runs inside its time, as input handled at the start of a frame does.
    void frame(const std::function<void()>& before = {}) {
        engine::clock::advance(kFrame);
        glTime = 0;
        Clock::time_point start = Clock::now();
        if (before) before();
        engine::runtime::frame(kFrame);
        Clock::time_point drawn = Clock::now();
        double inGl = glTime;
        glFinish();
        Clock::time_point finished = Clock::now();
        lastOwn_ = seconds(start, drawn) - inGl;
        lastWhole_ = seconds(start, finished);
    }
    // Frames for that long; the longest whole frame among them.
    double frames(double time) {
        double longest = 0;
        for (int i = 0, n = int(std::lround(time / kFrame)); i < n; ++i) {
            frame();
            longest = std::max(longest, lastWhole_);
        }
        return longest;
    }

    bool shows(const std::string& name) const { return drive_->find(name).has_value(); }

    // A finger down and up on what shows that picture or text, then `settle` seconds of frames: the longest
    // frame from the lift on, or -1 when nothing shows it.
    double tap(const std::string& name, double settle = 1.5) {
        auto drawn = drive_->find(name);
        if (!drawn) return -1;
        return tapAt(drawn->world.center(), settle);
    }
    double tapAt(engine::Vec2 at, double settle = 1.5) {
        const int id = nextTouch_++;
        engine::runtime::touchBegan(id, at);
        frame();
        frame([&] { engine::runtime::touchEnded(id, at); });
        return std::max(lastWhole_, frames(settle));
    }
    // Anything in the game done inside one frame, then frames for `settle` seconds.
    double change(const std::function<void()>& act, double settle = 1.5) {
        frame(act);
        return std::max(lastWhole_, frames(settle));
    }
    // Closes the popups that a first visit or an achievement puts up: the longest of their stalls.
    double closePopups() {
        double longest = -1;
        for (int i = 0; i < 8 && shows("small_okbutton.png"); ++i)
            longest = std::max(longest, tap("small_okbutton.png", 1));
        return longest;
    }

    // Measures the screen now shown over `time` seconds after `settle` seconds of settling in.
    void measure(const std::string& screen, double stall, double settle = 1.5, double time = 6) {
        frames(settle);
        std::map<const char*, double> glBefore = glByName();
        std::vector<double> own, whole;
        int drawCalls = 0;
        for (int i = 0, n = int(std::lround(time / kFrame)); i < n; ++i) {
            frame();
            own.push_back(lastOwn_);
            whole.push_back(lastWhole_);
            drawCalls = std::max(drawCalls, int(engine::Director::shared().renderer().stats().drawCalls));
        }
        // A picture of each screen, with BENCH_SHOTS naming a folder.
        if (const char* shots = std::getenv("BENCH_SHOTS")) {
            std::string name = screen;
            for (char& c : name)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
            drive_->runLine("shot \"" + std::string(shots) + "/" + std::to_string(rows.size()) + "-" + name + ".png\"");
        }
        Row row{screen,
                stall,
                percentile(own, 0.5),
                percentile(own, 0.99),
                percentile(whole, 0.5),
                percentile(whole, 0.99),
                drawCalls,
                statusKb("VmHWM:"),
                engine::textures::bytes()};
        rows.push_back(row);
        print(row);
        // Where the driver's time went, with BENCH_GL set.
        if (std::getenv("BENCH_GL")) {
            std::vector<std::pair<double, const char*>> spent;
            for (const auto& [name, time] : glByName())
                spent.push_back({(time - glBefore[name]) / double(own.size()), name});
            std::sort(spent.rbegin(), spent.rend());
            for (std::size_t i = 0; i < spent.size() && i < 4; ++i)
                std::printf("    %-26s %9.2f ms a frame\n", spent[i].second, spent[i].first * 1000);
        }
        resetPeakMemory();
    }

    static void header() {
        char screen[40];
        std::snprintf(screen, sizeof screen, "screen (%.0fx%.0f)", kWindow.width, kWindow.height);
        std::printf("%-30s %9s %9s %9s %9s %9s %6s %8s %8s\n", screen, "stall", "own med", "own p99", "frame med",
                    "frame p99", "draws", "peak RSS", "textures");
        std::printf("%-30s %9s %9s %9s %9s %9s %6s %8s %8s\n", "", "ms", "ms", "ms", "ms", "ms", "", "MB", "MB");
        std::fflush(stdout);
    }
    static void print(const Row& row) {
        char stall[16] = "-";
        if (row.stall >= 0) std::snprintf(stall, sizeof stall, "%.1f", row.stall * 1000);
        std::printf("%-30s %9s %9.2f %9.2f %9.2f %9.2f %6d %8.0f %8.0f\n", row.screen.c_str(), stall,
                    row.ownMedian * 1000, row.ownP99 * 1000, row.wholeMedian * 1000, row.wholeP99 * 1000, row.drawCalls,
                    double(row.peakKb) / 1024, double(row.textureBytes) / (1024 * 1024));
        std::fflush(stdout);
    }

private:
    std::unique_ptr<host::Drive> drive_;
    double lastOwn_ = 0, lastWhole_ = 0;
    int nextTouch_ = 1;
};

bool onHome() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene || dynamic_cast<engine::Transition*>(scene)) return false;
    for (engine::Node* child : scene->children())
        if (dynamic_cast<MainScreen*>(child)) return true;
    return false;
}

bool onScene() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    return scene && !dynamic_cast<engine::Transition*>(scene) && !scene->children().empty();
}

// Fills every place of the room that a piece of furniture can take, each with a piece of its own.
void furnish() {
    GameManager* keeper = GameManager::getInstance();
    RoomLayout& room = keeper->currentRoomLayout();
    const std::map<std::string, std::vector<const char*>> sides = {
        {"topWall", {layout::kRightItems, layout::kLeftItems}},
        {"aboveTopWall", {layout::kRightItems, layout::kLeftItems}},
        {"botWall", {layout::kRightItems, layout::kLeftItems, layout::kRightFarItems, layout::kLeftFarItems}},
    };
    std::map<std::string, std::size_t> taken;
    for (const ShopItem& item : keeper->shopItems->list(kAllFurniture)) {
        auto found = sides.find(item.slot);
        std::size_t places = found == sides.end() ? 1 : found->second.size();
        std::size_t& n = taken[item.slot];
        if (n >= places) continue;
        room[layout::kEquipItems].insert(item.id);
        if (found != sides.end()) room[found->second[n]].insert(item.id);
        ++n;
    }
    keeper->shopItems->updateSlots(room);
}

// The way home from a minigame, the alarm clock or the achievements: their back or close button, after
// the popups that hold them. The longest stall on the way.
double leave(Bench& bench) {
    double longest = bench.closePopups();
    // The alarm clock shows its buttons only once the clock has been touched.
    if (!onHome() && !bench.shows("btn_back.png") && !bench.shows("shop/close_btn.png"))
        longest = std::max(longest, bench.tapAt({160, 300}, 0.6));
    for (const char* button : {"btn_back.png", "shop/close_btn.png"}) {
        if (onHome()) break;
        longest = std::max(longest, bench.tap(button, 1.5));
        longest = std::max(longest, bench.closePopups());
        if (!onHome()) longest = std::max(longest, bench.tap(button, 1.5));
    }
    if (!onHome()) std::fprintf(stderr, "bench_screens: could not get home\n");
    return longest;
}

struct Game {
    const char* name;
    const char* tile;
    const char* prefix;  // of its stored records
};
constexpr Game kGames[] = {
    {"whack-a-mouse", "whack.png", "Whack"}, {"fish", "fish.png", "Fish"}, {"hero", "hero.png", "Hero"},
    {"climb", "climb.png", "Climb"},         {"fall", "fall.png", "Fall"}, {"words", "hang.png", "Hang"},
    {"piano", "piano.png", "Piano"},
};

double openChooser(Bench& bench) {
    double stall = bench.tap("actions.png", 0.6);
    return std::max(stall, bench.tap("games0001.png", 1));
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = std::filesystem::absolute(argc > 1 ? argv[1] : "assets").string();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zumira-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::int64_t morning = 1780308000;  // 2026-06-01 10:00 UTC, a Monday
    std::vector<std::pair<std::string, double>> once;

    Bench bench;
    // The whole frame waits for the software GL, which shares the machine: its load is part of the figures.
    std::ifstream load("/proc/loadavg");
    std::string average;
    load >> average;
    std::printf("load average %s on %u cores\n", average.c_str(), std::thread::hardware_concurrency());
    Bench::header();

    // A new player, the colour dialog and then the name dialog, in a process of its own: GL contexts and what the
    // engine keeps of them are one for a process.
    if (pid_t child = fork(); child == 0) {
        host::DriveOptions options{.size = kWindow};
        options.dataDir = (dir / "new").string();
        options.assets = assets;
        options.at = morning;
        double launched = bench.launch(options, [&] { return bench.shows("colors0001.png"); });
        bench.measure("colour dialog", -1);
        double stall = bench.tap("colors0001.png", 1.5);
        bench.measure("name dialog", stall);
        bench.stop();
        std::printf("\n%-50s %9.1f ms\n\n", "launch to the colour dialog (new kitten)", launched * 1000);
        std::fflush(stdout);
        std::_Exit(0);
    } else if (child > 0) {
        waitpid(child, nullptr, 0);
    }

    // A grown kitten with every game open and coins enough.
    host::DriveOptions options{.size = kWindow, .level = 60, .coins = 100000};
    options.dataDir = (dir / "grown").string();
    options.assets = assets;
    options.at = morning;
    double launched = bench.launch(options, onHome);
    once.push_back({"launch to the home screen", launched});
    // First outings and their popups are out of the way: the rows measure the places.
    for (int place = 18000; place <= 18006; ++place) engine::store::setBool(std::to_string(place), true);
    bench.measure("home, empty room", -1, 3);

    // The dialogs over the home.
    double stall = bench.tap("actions.png", 0.6);
    stall = std::max(stall, bench.tap("setup.png", 1));
    bench.measure("settings dialog", stall);
    stall = bench.change([] { engine::runtime::backKey(); });
    if (bench.shows("setup.png")) bench.tap("actions.png", 0.6);
    stall = std::max(stall, bench.tap("camera.png", 1));
    bench.measure("snapshot dialog", stall);
    stall = bench.change([] { engine::runtime::backKey(); });
    stall = std::max(stall, openChooser(bench));
    bench.measure("game chooser", stall);
    bench.change([] { engine::runtime::backKey(); });
    if (bench.shows("close.png")) bench.tap("close.png");

    // The shop's pages.
    stall = bench.tap("shop.png", 1);
    bench.measure("shop: decorations", stall);
    stall = bench.tap("Beds", 1);
    bench.measure("shop: beds list", stall);
    for (const char* page : {"food", "medicine", "clothes", "rooms"}) {
        stall = bench.tap("shop/right arrow.png", 1);
        bench.measure(std::string("shop: ") + page, stall);
    }
    bench.tap("shop/close_btn.png", 1);

    // The places outdoors, and home again.
    for (const char* place : {"garden", "field", "lake", "road", "forest", "town", "home"}) {
        double opened = bench.tap("place.png", 0.6);
        opened = std::max(opened, bench.tap(std::string(place) + ".png", 2));
        opened = std::max(opened, bench.closePopups());
        if (std::string(place) != "home") bench.measure(std::string("place: ") + place, opened);
    }

    // The day-time check of every minute, and the saves of going to the background.
    if (MainScreen* home = MainScreen::getInstance()) {
        std::vector<double> checks;
        for (int i = 0; i < 20; ++i) {
            engine::clock::advance(60);
            Clock::time_point start = Clock::now();
            home->changeDayTime(60);
            checks.push_back(seconds(start, Clock::now()));
            bench.frame();
        }
        once.push_back({"day-time check (longest of 20)", percentile(checks, 1)});
    }
    {
        std::vector<double> saves;
        for (int i = 0; i < 10; ++i) {
            Clock::time_point start = Clock::now();
            engine::runtime::enterBackground();
            saves.push_back(seconds(start, Clock::now()));
            engine::runtime::enterForeground();
            bench.frame();
        }
        once.push_back({"save on going to the background (longest of 10)", percentile(saves, 1)});
        std::vector<double> coins;
        for (int i = 0; i < 10; ++i) {
            Clock::time_point start = Clock::now();
            GameManager::getInstance()->money += 1;
            GameManager::getInstance()->saveMoneyToFile();
            coins.push_back(seconds(start, Clock::now()));
        }
        once.push_back({"save of the coins (longest of 10)", percentile(coins, 1)});
    }

    // The same home with every place of the room furnished.
    furnish();
    stall = bench.change([] {
        if (MainScreen* home = MainScreen::getInstance()) home->addFurniture();
    });
    bench.measure("home, furnished room", stall, 3);

    // The achievements.
    stall = bench.tap("actions.png", 0.6);
    stall = std::max(stall, bench.tap("levels.png", 2));
    bench.measure("achievements", stall);
    bench.measure("home from achievements", leave(bench));

    // Each game at its first level and at level 20, and the alarm clock.
    for (const Game& game : kGames) {
        for (int level : {1, 20}) {
            engine::store::setInt(std::string(game.prefix) + "LEVEL", level - 1);
            // Each game makes the kitten less playful, and a kitten that does not want to play opens none.
            if (GameApplication* app = GameApplication::sharedInstance(); app && app->getPet())
                app->getPet()->setPlayful(100);
            double opened = openChooser(bench);
            opened = std::max(opened, bench.tap(game.tile, 2.5));
            if (!onScene() || onHome()) std::fprintf(stderr, "bench_screens: %s did not open\n", game.name);
            bench.measure(std::string(game.name) + ", level " + std::to_string(level), opened);
            bench.measure(std::string("home from ") + game.name, leave(bench));
        }
    }
    stall = openChooser(bench);
    stall = std::max(stall, bench.tap("watch.png", 2));
    bench.measure("alarm clock", stall);
    bench.measure("home from the alarm clock", leave(bench));

    // What the software GL costs here: a bare scene, then with full-window translucent layers over it.
    for (int layers : {0, 1, 4}) {
        bench.change([layers] {
            engine::Scene* scene = engine::Scene::create();
            for (int i = 0; i < layers; ++i) scene->addChild(engine::ColorLayer::create({200, 120, 60, 128}));
            engine::Director::shared().replaceScene(scene);
        });
        bench.measure("bare scene, " + std::to_string(layers) + " full-window layers", -1, 0.5, 3);
    }

    std::printf("\n");
    for (const auto& [what, time] : once) std::printf("%-50s %9.1f ms\n", what.c_str(), time * 1000);
    long peak = 0;
    for (const Row& row : bench.rows) peak = std::max(peak, row.peakKb);
    std::printf("%-50s %9.0f MB\n", "peak resident memory, all screens", double(peak) / 1024);
    bench.stop();
    std::filesystem::remove_all(dir);
    return 0;
}
