#pragma once
// The key-value store: typed values by key, kept in "store.plist" in the writable directory.
#include <cstdint>
#include <string>

namespace engine::store {

bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});
bool has(const std::string& key);

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);
void erase(const std::string& key);

// Writes the file only when something changed since the last flush; false when the write failed (logged).
bool flush();
// Holds flushes back until as many releases as holds: everything written meanwhile reaches the file in one
// write, whole or not at all. The release reports that write; a failed one leaves the values to the next flush.
void holdFlushes();
bool releaseFlushes();

// Drops what is in memory and reads the file again (a new process, for the tests and the drive host).
void reload();

}  // namespace engine::store
