#include "common/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace host {
namespace {
constexpr const char* kLockFile = ".lock";
constexpr const char* kDeviceIdFile = "device-id";

bool validId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-')) return false;
    return true;
}

std::string trimmedLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}
}  // namespace

std::string DataDir::defaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/zumira";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share/zumira";
}

std::string newDeviceId() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) id += hex[b >> 4], id += hex[b & 15];
    return id;
}

bool DataDir::fail(std::string message) {
    error_ = std::move(message);
    if (oldLock_ >= 0) ::close(oldLock_);
    if (lock_ >= 0) ::close(lock_);
    lock_ = oldLock_ = -1;
    return false;
}

bool DataDir::open(const std::string& path) {
    path_ = path.empty() ? defaultPath() : path;
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) return fail("Cannot make the save folder " + path_ + ": " + error.message());
    if (!std::filesystem::is_directory(path_)) return fail("The save folder " + path_ + " is not a folder");
    if (::access(path_.c_str(), R_OK | X_OK) != 0)
        return fail("Cannot read the save folder " + path_ + ": " + std::strerror(errno));
    // A folder the game may read but not write is played from as it stands: every save then fails, is logged,
    // and leaves the files there whole, as on a full disk.
    readOnly_ = ::access(path_.c_str(), W_OK) != 0;
    if (readOnly_) {
        const int why = errno;
        engine::logLine(engine::LogLevel::Error, "Cannot write in the save folder " + path_ + ": " +
                                                     std::strerror(why) + "; the game plays, but keeps nothing");
    }

    // The folder itself is locked: a lock on a file in it is lost when someone deletes the file. Games made
    // before lock the file .lock, so it is taken too where it can be, never through a symbolic link.
    lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) return fail("Cannot open the save folder " + path_ + ": " + std::strerror(errno));
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return fail("Zumira is already running with the saves in " + path_);
        return fail("Cannot lock the save folder " + path_ + ": " + std::strerror(errno));
    }
    std::string lockPath = path_ + "/" + kLockFile;
    const int lockFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    oldLock_ = readOnly_ ? ::open(lockPath.c_str(), O_RDONLY | lockFlags)
                         : ::open(lockPath.c_str(), O_RDWR | O_CREAT | lockFlags, 0644);
    struct stat lockInfo;
    if (oldLock_ >= 0 && (::fstat(oldLock_, &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode))) {
        ::close(oldLock_);
        oldLock_ = -1;
    }
    if (oldLock_ >= 0 && ::flock(oldLock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return fail("Zumira is already running with the saves in " + path_);
        ::close(oldLock_);
        oldLock_ = -1;
    }
    // Only now that no other game writes here may what a stopped save left behind go.
    if (!readOnly_) engine::files::removeTemporaries(path_);

    // Made once: the save digests are keyed on it, so a new one would reset the money and purchases.
    std::string idPath = path_ + "/" + kDeviceIdFile;
    std::string text;
    const engine::files::Found found = engine::files::readSave(idPath, text);
    deviceId_ = trimmedLine(text);
    if (found == engine::files::Found::Bytes && validId(deviceId_)) return true;
    // Without one, no save there can be vouched for; a read-only folder then plays a new game.
    bool free = found == engine::files::Found::Nothing;
    if (found != engine::files::Found::Nothing) {
        // One that cannot be read was kept aside by the reader; one that holds no identifier is kept aside here.
        struct stat there;
        free = found == engine::files::Found::Bytes ? engine::files::keepAside(idPath)
                                                    : ::lstat(idPath.c_str(), &there) != 0;
        engine::logLine(engine::LogLevel::Error,
                        idPath +
                            " holds no device identifier; with a new one, the coins, goods, kitten's stats and "
                            "achievement progress that it vouched for read as their defaults");
    }
    deviceId_ = newDeviceId();
    if (free && !readOnly_ && !engine::files::writeAtomic(idPath, deviceId_ + "\n"))
        return fail("Cannot write " + idPath);
    return true;
}

DataDir::~DataDir() {
    if (oldLock_ >= 0) ::close(oldLock_);
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace host
