#pragma once
// The desktop game as a player starts it: a program with its standard error on a pipe, the environment
// without a display, and a virtual display of its own on a free number.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace support {

// A program started with its standard error on a pipe; killed if it still runs at the end.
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
        if (::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.data()) != 0) {
            pid_ = -1;
            status_ = 127 << 8;  // as a shell reports a program it cannot run
        }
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
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) { ::kill(pid_, number); }
    bool running() {
        drain();
        if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
        return pid_ > 0;
    }
    // The exit code, or -1 if it did not end in time (then it is killed).
    int wait(std::chrono::seconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (!running()) {
                drain();
                return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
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
    int status_ = 0;
    std::string text_;
};

// The environment without any display and with a silent sound card, so that each test says which display
// the game gets (and how the address sanitizer treats it, where it runs under one).
inline std::vector<std::string> bareEnvironment() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0)
            continue;
        out.push_back(entry);
    }
    out.push_back("SDL_AUDIODRIVER=dummy");
    return out;
}

// A virtual display on a free number, which the server itself picks and tells; stopped at the end.
class VirtualDisplay {
public:
    static bool available() { return ::access("/usr/bin/Xvfb", X_OK) == 0; }
    explicit VirtualDisplay(const std::string& screen = "1280x1024x24") {
        int displayFds[2];
        if (::pipe(displayFds) != 0) return;
        std::string fd = std::to_string(displayFds[1]), size = screen;
        char program[] = "Xvfb";
        std::vector<char*> args = {program,
                                   const_cast<char*>("-displayfd"),
                                   fd.data(),
                                   const_cast<char*>("-screen"),
                                   const_cast<char*>("0"),
                                   size.data(),
                                   const_cast<char*>("-nolisten"),
                                   const_cast<char*>("tcp"),
                                   nullptr};
        if (::posix_spawnp(&pid_, program, nullptr, nullptr, args.data(), environ) != 0) pid_ = -1;
        ::close(displayFds[1]);
        char c;
        pollfd p{displayFds[0], POLLIN, 0};
        while (pid_ > 0 && ::poll(&p, 1, 10000) > 0 && ::read(displayFds[0], &c, 1) == 1 && c != '\n') number_ += c;
        ::close(displayFds[0]);
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty if the server did not start.
    std::string name() const { return number_.empty() ? "" : ":" + number_; }

private:
    pid_t pid_ = -1;
    std::string number_;
};

}  // namespace support
