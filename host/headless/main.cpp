// zumira-drive: plays the game without a window from a script on standard input, one command a line.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "common/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/Runtime.h"
#include "headless/Drive.h"
#include "headless/RandomPlayer.h"

namespace {

bool verbose = false;

void logToStandardError(engine::LogLevel level, std::string_view line) {
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    if (verbose || level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

// Writes one answer as one line. Bytes that are not valid UTF-8 are replaced; with the default
// handler, dump would throw on them. The flush matters when standard output is a pipe: the reader
// gets each answer at once, not when the buffer fills.
void emit(const nlohmann::ordered_json& line) {
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Ends the process from any depth. With a reason, it goes out twice: as a JSON object for the
// program reading the answers, and as plain text on standard error. Here code 1 means a run that
// failed and 2 an option whose value could not be used.
[[noreturn]] void quit(int code, const std::string& why = {}) {
    if (!why.empty()) {
        emit({{"error", why}});
        std::fprintf(stderr, "zumira-drive: %s\n", why.c_str());
    }
    // _exit runs no destructors or exit handlers and does not flush stdio, so whatever is still
    // buffered has to be written first.
    std::fflush(stdout);
    std::fflush(stderr);
    // As a kill would: nothing is saved on the way out.
    ::_exit(code);
}

// Plays at random instead of from a script, then goes home and strokes the kitten. A step takes well under a
// second; one that takes fifteen minutes, even on a loaded machine under the sanitizers, is a hang: the run ends
// there, with the seed to play it again.
[[noreturn]] void playAtRandom(const host::DriveOptions& options, std::uint64_t seed, long frames,
                               const std::string& failureShot) {
    host::RandomPlayer player(options, seed);
    // The step and the done flag are the only things this thread and the watchdog share while the
    // game plays; both are atomic, so no lock is needed.
    std::atomic<long> step{0};
    std::atomic<bool> done{false};
    player.onStep([&](long n) { step = n; });
    std::thread watchdog([&] {
        // No step is numbered -1 at the start, so the first look takes step 0 as progress and
        // starts the clock from there.
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // The time limit is for one step, not the whole run: each new step number seen sets
            // the clock back to zero.
            if (step != seen) {
                seen = step;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::minutes(15)) {
                std::fprintf(stderr, "zumira-drive: seed %llu hangs at step %ld\n", (unsigned long long)seed, seen);
                // The playing thread is stuck and cannot be asked to stop, so the watchdog takes
                // the whole process down itself.
                std::abort();
            }
        }
    });
    // Short-circuit: when play fails, strokeAtHome is not tried, so the error and the screen stay
    // those of the failure.
    bool ok = player.play(frames) && player.strokeAtHome();
    // Must come before the join, since the watchdog loops until it sees the flag. It wakes five
    // times a second, so the join takes about 200 ms at worst.
    done = true;
    watchdog.join();
    nlohmann::ordered_json scenes;
    for (const auto& [name, count] : player.framesPerScene()) scenes[name] = count;
    // The summary is written for failed runs too. A failure therefore gives two JSON lines, this
    // one and then the error from quit.
    emit({{"seed", seed}, {"frames", player.frames()}, {"starts", player.starts()}, {"scenes", scenes}});
    if (!ok && !failureShot.empty()) player.shot(failureShot);
    if (!ok) quit(1, "seed " + std::to_string(seed) + ": " + player.error());
    quit(0);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays Zumira without a window, from a script on standard input."};
    cli.footer(R"(One command a line; places are points from the bottom-left of the frame:
  wait SECONDS         frames of 1/60 s          skip SECONDS        the clock alone
  tap X Y | tap "NAME" a picture, frame or text   down|move ID X Y, up ID
  type TEXT            tilt X (in g)             back, background, foreground
  shot FILE.png        tree                      stats
Each command is answered with one JSON object a line ({"ok":true} when there is nothing to say), after the
sounds, music and host calls that it caused. The end of the script ends the game without saving; a game
that closes itself (the back key at home) ends the run after its answer.)");
    std::string data, size = "640x1136", at, assets = host::defaultAssets();
    // Left empty unless the option is given, so that "not asked for" differs from every real
    // value, 0 coins included.
    std::optional<int> level, coins;
    cli.add_option("--data", data, "The folder of the saves")->required();
    cli.add_option("--size", size, "The frame in pixels, WxH");
    cli.add_option("--at", at, "The clock's start in local time, 2026-06-01T12:00:00");
    cli.add_option("--level", level, "Start with a kitten of this level")->check(CLI::Range(1, 100));
    cli.add_option("--coins", coins, "Start with this many coins")->check(CLI::Range(0, 9999999));
    cli.add_option("--assets", assets, "The baked assets");
    cli.add_flag("--verbose", verbose, "Show the game's log on standard error");
    std::optional<std::uint64_t> randomSeed;
    long frames = 100000;
    cli.add_option("--random", randomSeed, "Play at random from this seed instead of a script");
    cli.add_option("--frames", frames, "How many frames --random plays before it strokes the kitten at home")
        ->check(CLI::PositiveNumber);
    std::string failureShot;
    cli.add_option("--failure-shot", failureShot, "Where --random leaves a picture of the screen when it fails");
    bool allowMissing = false;
    cli.add_flag("--allow-missing-assets", allowMissing, "Go on past pictures and sounds that are not there");
    // One line for a bad argument, as for every other reason not to start.
    cli.failure_message(
        [](const CLI::App*, const CLI::Error& e) { return "zumira-drive: " + std::string(e.what()) + "\n"; });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives as a ParseError; exit prints the help and returns 0 for it,
        // and prints the failure message with a nonzero code for the rest.
        return cli.exit(e);
    }

    host::DriveOptions options;
    options.dataDir = data;
    options.assets = assets;
    options.level = level;
    options.coins = coins;
    options.allowMissingAssets = allowMissing;
    options.log = logToStandardError;
    auto frame = host::parseSize(size);
    // The default size passes through the same parser as one given by the user.
    if (!frame) quit(2, "--size takes WxH, each side from 64 to 8192 pixels, not " + size);
    options.size = *frame;
    if (!at.empty()) {
        options.at = host::parseMoment(at);
        if (!options.at) quit(2, "--at takes a local time such as 2026-06-01T12:00:00, not " + at);
    }

    // Does not return, so with --random standard input is left unread and the Drive below is never
    // made.
    if (randomSeed) playAtRandom(options, *randomSeed, frames, failureShot);

    // The drive writes its answers through emit, one line for each object.
    host::Drive drive(emit);
    if (!drive.start(options)) quit(1, drive.error());
    std::string line;
    while (std::getline(std::cin, line)) {
        // The first line that fails ends the run with code 1; the lines after it are not read.
        if (!drive.runLine(line)) quit(1, drive.error());
        // The game closed itself (the back key on the home screen), after saving, as a phone's app would.
        if (engine::runtime::ended()) quit(0);
    }
    // Leaves through quit and not by return, so the drive's destructor does not run.
    quit(0);
}
