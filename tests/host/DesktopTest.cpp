// The desktop command as a player starts it: the window on a virtual display, and the ways it refuses to start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"

extern char** environ;

namespace {

using testing_support::TempDir;

// A program started with its standard error on a pipe.
class Process {
public:
    Process(std::vector<std::string> argv, std::vector<std::string> environment) {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        std::vector<char*> args, env;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        for (auto& e : environment) env.push_back(e.data());
        env.push_back(nullptr);
        if (::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        error_ = pipeFds[0];
    }
    ~Process() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (error_ >= 0) ::close(error_);
    }
    void signal(int number) { ::kill(pid_, number); }
    // The exit code, or -1 if it did not end in time (then it is killed).
    int wait(std::chrono::seconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            drain();
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                drain();
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    const std::string& errorText() {
        drain();
        return text_;
    }

private:
    void drain() {
        pollfd p{error_, POLLIN, 0};
        char buffer[4096];
        while (error_ >= 0 && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            ssize_t n = ::read(error_, buffer, sizeof buffer);
            if (n <= 0) break;
            text_.append(buffer, std::size_t(n));
        }
    }
    pid_t pid_ = -1;
    int error_ = -1;
    std::string text_;
};

// The environment without any display, so that each test says which one the game gets.
std::vector<std::string> bareEnvironment() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        out.push_back(entry);
    }
    out.push_back("SDL_AUDIODRIVER=dummy");
    return out;
}

TEST(Desktop, WhatStopsItFromStartingIsSaidInOneLine) {
    TempDir dir;
    ASSERT_TRUE(engine::files::writeAtomic(dir / "file", "x"));
    const std::vector<std::string> cases[] = {
        {"./zumira", "--size", "10x10", "--data", dir / "a"},
        {"./zumira", "--size", "wide", "--data", dir / "b"},
        {"./zumira", "--frobnicate", "--data", dir / "b"},
        {"./zumira", "--data", dir / "file/saves"},  // a folder that cannot be made
        {"./zumira", "--data", "/proc/zumira"},      //
        {"./zumira", "--data", dir / "c"},           // no display at all
    };
    for (const auto& argv : cases) {
        SCOPED_TRACE(argv[2]);
        Process game(argv, bareEnvironment());
        int code = game.wait(std::chrono::seconds(20));
        EXPECT_GT(code, 0);
        std::string text = game.errorText();
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

TEST(Desktop, ASignalSavesAndEndsTheGame) {
    if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no virtual display here";
    // A virtual display on a free number, which it writes to the pipe.
    int displayFds[2];
    ASSERT_EQ(::pipe(displayFds), 0);
    std::string fd = std::to_string(displayFds[1]);
    pid_t display = -1;
    char program[] = "Xvfb";
    std::string screen = "1280x1024x24";
    std::vector<char*> args = {program,
                               const_cast<char*>("-displayfd"),
                               fd.data(),
                               const_cast<char*>("-screen"),
                               const_cast<char*>("0"),
                               screen.data(),
                               const_cast<char*>("-nolisten"),
                               const_cast<char*>("tcp"),
                               nullptr};
    ASSERT_EQ(::posix_spawnp(&display, program, nullptr, nullptr, args.data(), environ), 0);
    ::close(displayFds[1]);
    std::string number;
    char c;
    pollfd p{displayFds[0], POLLIN, 0};
    while (::poll(&p, 1, 10000) > 0 && ::read(displayFds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(displayFds[0]);
    ASSERT_FALSE(number.empty()) << "the virtual display did not start";

    TempDir dir;
    auto environment = bareEnvironment();
    environment.push_back("DISPLAY=:" + number);
    // The display's own libraries (D-Bus, the GL driver that is loaded and unloaded) keep memory to the end,
    // where the leak checker cannot tell it from ours; the drive tests check the game's memory.
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    {
        Process game({"./zumira", "--data", dir / "saves"}, environment);
        // Long enough for the loading scene to hand over to the home screen.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(std::chrono::seconds(20)), 0) << game.errorText();
    }
    EXPECT_TRUE(engine::files::exists(dir / "saves/device-id"));
    EXPECT_TRUE(engine::files::exists(dir / "saves/settings.plist"));
    EXPECT_TRUE(engine::files::exists(dir / "saves/store.plist"));
    ::kill(display, SIGTERM);
    ::waitpid(display, nullptr, 0);
}

}  // namespace
