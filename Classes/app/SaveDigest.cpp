#include "app/SaveDigest.h"

#include "app/SHA256.h"
#include "app/TextUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace saves {
namespace {

std::string stagedKey(const std::string& key) {
    return key + "Staged";
}

std::string& currentDeviceId() {
    static std::string id;
    return id;
}

}  // namespace

void setDeviceId(std::string id) {
    currentDeviceId() = std::move(id);
}
const std::string& deviceId() {
    return currentDeviceId();
}

std::string digest(std::string_view text) {
    SHA256 hasher;
    const std::string& id = deviceId();
    hasher.add(id.data(), id.size());
    hasher.add(text.data(), text.size());
    return hasher.getHash();
}

bool vouches(const std::string& key, std::string_view text) {
    std::string computed = digest(text);
    std::string staged = stagedKey(key);
    bool current = engine::store::getString(key) == computed;
    if (!current && engine::store::has(staged) && engine::store::getString(staged) == computed) {
        // The last save replaced the file but was stopped before its digest moved over: finish it now.
        engine::store::setString(key, computed);
        current = true;
    }
    if (engine::store::has(staged)) {
        engine::store::erase(staged);
        engine::store::flush();
    }
    return current;
}

void storeDigest(const std::string& key, std::string_view text) {
    engine::store::setString(key, digest(text));
}

void stageDigest(const std::string& key, std::string_view text) {
    engine::store::setString(stagedKey(key), digest(text));
}

bool writeVouchedFile(const std::string& path, std::string_view bytes, const std::string& key) {
    std::string staged = stagedKey(key);
    // The file on disk already holds these bytes and its digest vouches for them: nothing to write.
    if (engine::store::has(staged) && engine::store::getString(staged) == engine::store::getString(key) &&
        engine::files::holds(path, bytes)) {
        engine::store::erase(staged);
        return true;
    }
    // Until the staged digest is on disk, the new file would have nothing to vouch for it.
    if (!engine::store::flush()) return false;
    if (!util::writeToFile(path, bytes)) return false;
    if (engine::store::has(staged)) {
        engine::store::setString(key, engine::store::getString(staged));
        engine::store::erase(staged);
        // Should this flush fail, the staged digest on disk still vouches for the new file.
        if (!engine::store::flush()) engine::log("%s: its digest is kept staged until the next save", path.c_str());
    }
    return true;
}

bool writeFileWithDigest(const std::string& path, std::string_view bytes, const std::string& key,
                         std::string_view digestText) {
    stageDigest(key, digestText);
    return writeVouchedFile(path, bytes, key);
}

}  // namespace saves
