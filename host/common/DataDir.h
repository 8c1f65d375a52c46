#pragma once
// The folder that holds a player's saves on a computer: made if missing, locked against a second copy of the
// game, with the device identifier that the save digests are keyed on.
#include <optional>
#include <string>

namespace host {

class DataDir {
public:
    // The folder named, or $XDG_DATA_HOME/zumira, or ~/.local/share/zumira.
    static std::string defaultPath();

    // Makes the folder, takes its lock, clears what stopped saves left and reads or makes the device identifier.
    // On failure, error() says why in one line and nothing is held. A folder that can be read but not written
    // opens read-only, logged. A damaged identifier is kept aside and replaced by a new one, logged.
    bool open(const std::string& path);
    ~DataDir();

    const std::string& path() const { return path_; }
    const std::string& deviceId() const { return deviceId_; }
    const std::string& error() const { return error_; }
    bool readOnly() const { return readOnly_; }

private:
    bool fail(std::string message);
    std::string path_, deviceId_, error_;
    int lock_ = -1;     // the folder
    int oldLock_ = -1;  // the lock file of earlier games, where there is one
    bool readOnly_ = false;
};

// A fresh random identifier: 32 lower-case hexadecimal digits.
std::string newDeviceId();

}  // namespace host
