#include "engine/storage/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

struct State {
    MissingAssetHandler missing;
    std::string assetRoot;
    std::string writableDir = "./";
    std::vector<std::string> searchPaths;
    std::string densityFolder;  // with its slash, or empty
    // Saves that could not be read nor moved aside: left as they are until the game ends.
    std::set<std::string> kept;
};

// The writer's temporary file is the target's name, six characters that make it unique and this ending, so
// that a start can tell what a stopped save left behind from anything else in the folder.
constexpr std::string_view kTemporaryEnd = ".saving";
constexpr std::size_t kUniqueLength = 6;

State& state() {
    static State s;
    return s;
}

WriteFault& writeFault() {
    static WriteFault fault;
    return fault;
}

std::string withSlash(std::string directory) {
    if (directory.empty()) return "./";
    if (directory.back() != '/') directory += '/';
    return directory;
}

void logFailure(const char* what, const std::string& path, int error) {
    logLine(LogLevel::Error, fmt::format("Cannot {} {}: {}", what, path, std::strerror(error)));
}

std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Opens a file to read it without waiting (a pipe would wait for a writer) and only when it is a regular file;
// -1 otherwise, with the reason in `why`.
int openRegular(const std::string& path, std::string* why = nullptr) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (why) *why = "it is not a regular file";
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool isTemporaryName(std::string_view name) {
    const std::size_t tail = 1 + kUniqueLength + kTemporaryEnd.size();
    if (name.size() <= tail || !name.ends_with(kTemporaryEnd)) return false;
    std::string_view unique = name.substr(name.size() - tail, 1 + kUniqueLength);
    if (unique.front() != '.') return false;
    return std::all_of(unique.begin() + 1, unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

void setAssetRoot(const std::string& directory) {
    // Held in full: a path made from the root (a sheet's texture beside its list) must come back unchanged
    // when it is looked up again.
    if (directory.empty()) {
        state().assetRoot.clear();
        return;
    }
    std::error_code error;
    const std::filesystem::path root = std::filesystem::absolute(directory, error);
    state().assetRoot = withSlash(error ? directory : root.string());
}

void setWritableDir(const std::string& directory) {
    state().writableDir = withSlash(directory);
}

std::string writableDir() {
    return state().writableDir;
}

void setSearchPaths(std::vector<std::string> paths) {
    for (auto& path : paths)
        if (!path.empty()) path = withSlash(path);
    state().searchPaths = std::move(paths);
}

void setDensityFolder(std::string folder) {
    state().densityFolder = folder.empty() ? folder : withSlash(folder);
}

std::string fullPath(const std::string& name) {
    if (name.empty()) return name;
    if (name.front() == '/') return name;
    const State& s = state();
    for (const auto& search : s.searchPaths) {
        if (!s.densityFolder.empty()) {
            std::string dense = s.assetRoot + search + s.densityFolder + name;
            if (exists(dense)) return dense;
        }
        std::string candidate = s.assetRoot + search + name;
        if (exists(candidate)) return candidate;
    }
    return s.assetRoot + name;
}

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> read(const std::string& path) {
    std::string why;
    int fd = openRegular(path, &why);
    if (fd < 0) {
        // A missing file is often a first start; only other failures are errors.
        if (errno == ENOENT) {
            logLine(LogLevel::Info, fmt::format("No file {}", path));
            const std::string& root = state().assetRoot;
            if (!root.empty() && path.compare(0, root.size(), root) == 0) reportMissingAsset(path.substr(root.size()));
        } else
            logLine(LogLevel::Error, fmt::format("Cannot read {}: {}", path, why));
        return std::nullopt;
    }
    std::string bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            logFailure("read", path, error);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return bytes;
}

Found readSave(const std::string& path, std::string& bytes) {
    bytes.clear();
    struct stat info;
    // A link that leads nowhere is no save: the next one replaces the link, not what it names.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return Found::Nothing;
    if (std::optional<std::string> text = read(path)) {
        bytes = std::move(*text);
        return Found::Bytes;
    }
    keepAside(path);
    return Found::Unreadable;
}

bool keepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        logLine(LogLevel::Error, fmt::format("{} cannot be used; it is kept as {}", path, aside));
        return true;
    }
    logLine(LogLevel::Error, fmt::format("{} cannot be used nor moved aside ({}); the game leaves it as it is and "
                                         "keeps nothing in its place",
                                         path, std::strerror(errno)));
    state().kept.insert(path);
    return false;
}

bool holds(const std::string& path, std::string_view bytes) {
    int fd = openRegular(path);
    if (fd < 0) return false;
    struct stat info;
    bool same = ::fstat(fd, &info) == 0 && std::uint64_t(info.st_size) == bytes.size();
    char buffer[1 << 16];
    for (std::size_t at = 0; same && at < bytes.size();) {
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, bytes.size() - at));
        if (n < 0 && errno == EINTR) continue;
        same = n > 0 && std::memcmp(buffer, bytes.data() + at, std::size_t(n)) == 0;
        at += n > 0 ? std::size_t(n) : 0;
    }
    ::close(fd);
    return same;
}

bool writeAtomic(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        logLine(LogLevel::Error, "Cannot write a file without a name");
        return false;
    }
    if (writeFault() && writeFault()(path)) {
        logLine(LogLevel::Error, fmt::format("Cannot write {}: write failed on purpose", path));
        return false;
    }
    if (state().kept.count(path) != 0) {
        logLine(LogLevel::Error, fmt::format("Cannot write {}: it could not be used, and is left as it is", path));
        return false;
    }
    // What is there (through a link: the link itself is replaced, never written through) must be a file.
    struct stat there;
    if (::stat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
        logLine(LogLevel::Error, fmt::format("Cannot write {}: it is not a regular file", path));
        return false;
    }
    // A save that changes nothing costs a read, not two syncs.
    if (holds(path, bytes)) return true;
    std::string temporary = path + "." + std::string(kUniqueLength, 'X') + std::string(kTemporaryEnd);
    int fd = ::mkostemps(temporary.data(), int(kTemporaryEnd.size()), O_CLOEXEC);
    if (fd < 0) {
        logFailure("create a temporary file for", path, errno);
        return false;
    }
    auto fail = [&](const char* what) {
        int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        logFailure(what, path, error);
        return false;
    };
    // mkstemp makes the file private; saves are ordinary files of the user.
    if (::fchmod(fd, 0644) != 0) return fail("set the permissions of");
    if (!writeAll(fd, bytes)) return fail("write");
    if (::fsync(fd) != 0) return fail("sync");
    int closing = ::close(fd);
    fd = -1;
    if (closing != 0) return fail("close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("replace");
    // The rename is durable only once the directory itself is on disk.
    std::string directory = directoryOf(path);
    int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        logFailure("open the directory of", path, errno);
        return false;
    }
    int synced = ::fsync(dir);
    int error = errno;
    ::close(dir);
    if (synced != 0) {
        logFailure("sync the directory of", path, error);
        return false;
    }
    return true;
}

void removeTemporaries(const std::string& directory) {
    DIR* folder = ::opendir(directory.c_str());
    if (!folder) return;
    const std::string prefix = withSlash(directory);
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryName(entry->d_name)) continue;
        std::string path = prefix + entry->d_name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlink(path.c_str()) == 0)
            logLine(LogLevel::Info, fmt::format("Removed {}, left by a save that was stopped", path));
        else
            logFailure("remove", path, errno);
    }
    ::closedir(folder);
}

void setWriteFault(WriteFault fault) {
    writeFault() = std::move(fault);
}

void setMissingAssetHandler(MissingAssetHandler handler) {
    state().missing = std::move(handler);
}

void reportMissingAsset(const std::string& name) {
    // Copied, so that a handler may replace itself.
    if (MissingAssetHandler handler = state().missing) handler(name);
}

bool remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    logFailure("remove", path, errno);
    return false;
}

}  // namespace engine::files
