/*
 * Keeps typed values by key in one map in memory and mirrors it to a property list in the writable
 * directory. Getters and setters reach the map through current(), which loads the file on first
 * use and again once the writable directory has changed. Setters alter only the map and mark it
 * dirty; flush() turns it into text for files::writeAtomic, unless flushes are held. Changes that
 * were not flushed are lost when a load replaces the map. Nothing here locks, so calls must not
 * overlap.
 */
#include "engine/storage/Store.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Value.h"

namespace engine::store {
namespace {

constexpr const char* kFileName = "store.plist";

struct State {
    std::string path;  // the file the values came from; empty before the first use
    Value values = ValueMap{};
    bool dirty = false;
};

State& state() {
    static State s;
    return s;
}

void load(State& s, const std::string& path) {
    // Set before reading, so that a missing or damaged file leaves an empty store that current()
    // does not load again on each call.
    s.path = path;
    s.values = ValueMap{};
    s.dirty = false;
    std::string text;
    // One that cannot be read is kept aside by the reader, which logs it.
    if (files::readSave(path, text) != files::Found::Bytes) return;
    std::optional<Value> parsed = parsePlist(text);
    // A readable list whose root is not a dict counts as damaged too.
    if (parsed && parsed->isMap()) {
        s.values = std::move(*parsed);
        return;
    }
    // Keep the damaged file aside rather than overwrite it with the next flush: someone may want it back.
    logLine(LogLevel::Error, fmt::format("{} is damaged; starting with an empty store", path));
    files::keepAside(path);
}

// The store of the current writable directory, read on first use.
State& current() {
    State& s = state();
    std::string path = files::writableDir() + kFileName;
    if (s.path != path) load(s, path);
    return s;
}

const Value* find(const std::string& key) {
    const auto& map = current().values.asMap();
    auto it = map.find(key);
    // The pointer leads into the map, so it is good only until the next change or load.
    return it == map.end() ? nullptr : &it->second;
}

void put(const std::string& key, Value value) {
    State& s = current();
    auto& map = s.values.map();
    auto it = map.find(key);
    // An equal value leaves the store clean, which saves the next flush a write.
    if (it != map.end() && it->second == value) return;
    map.insert_or_assign(key, std::move(value));
    s.dirty = true;
}

}  // namespace

bool getBool(const std::string& key, bool fallback) {
    const Value* v = find(key);
    return v ? v->asBool(fallback) : fallback;
}

int getInt(const std::string& key, int fallback) {
    const Value* v = find(key);
    if (!v) return fallback;
    std::int64_t i = v->asInt(fallback);
    // Stored integers have 64 bits: 3000000000 comes back as INT32_MAX.
    if (i > INT32_MAX) return INT32_MAX;
    if (i < INT32_MIN) return INT32_MIN;
    return int(i);
}

float getFloat(const std::string& key, float fallback) {
    const Value* v = find(key);
    return v ? float(v->asReal(fallback)) : fallback;
}

std::string getString(const std::string& key, const std::string& fallback) {
    const Value* v = find(key);
    return v ? v->asString(fallback) : fallback;
}

bool has(const std::string& key) {
    return find(key) != nullptr;
}

void setBool(const std::string& key, bool value) {
    put(key, Value(value));
}

void setInt(const std::string& key, int value) {
    put(key, Value(value));
}

void setFloat(const std::string& key, float value) {
    put(key, Value(value));
}

void setString(const std::string& key, const std::string& value) {
    put(key, Value(value));
}

void erase(const std::string& key) {
    State& s = current();
    if (s.values.map().erase(key) > 0) s.dirty = true;
}

namespace {
int heldFlushes = 0;
}

void holdFlushes() {
    ++heldFlushes;
}

bool releaseFlushes() {
    if (heldFlushes > 0) --heldFlushes;
    return flush();
}

bool flush() {
    State& s = current();
    // True also while flushes are held, so an inner release reports success before anything is
    // written.
    if (!s.dirty || heldFlushes > 0) return true;
    if (!files::writeAtomic(s.path, writePlist(s.values))) return false;
    s.dirty = false;
    return true;
}

void reload() {
    // Takes state() rather than current(), which would load only when the path differs.
    State& s = state();
    load(s, files::writableDir() + kFileName);
}

}  // namespace engine::store
