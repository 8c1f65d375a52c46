#pragma once
// The digests that vouch for saved progress: SHA-256 of the device identifier immediately followed by the
// value's text, kept in the key-value store. A value edited outside the game, or copied from another device,
// no longer matches and is rejected.
//
// A value kept in the store itself (money, the bought goods) lands in the same flush as its digest. A value kept
// in a file of its own (the pet, the achievement progress) cannot land together with its digest, so those saves
// go through stageDigest() and writeVouchedFile(), in this order:
//   1. the new digest is staged under the key with "Staged" appended, beside the current one, and the store is
//      flushed: the file on disk is still the old one and still matches the current digest;
//   2. the file is replaced atomically: from here the staged digest matches it;
//   3. the staged digest becomes the current one and the store is flushed again.
// A kill or a failed write at any step leaves a file that one of the two digests vouches for, so the next start
// finds the old state or the new one. vouches() accepts either and settles which one was right, so that a later
// save never stages over the digest that the file on disk depends on.
#include <string>
#include <string_view>

namespace saves {

// The device identifier that every digest starts with; the application sets it at launch.
void setDeviceId(std::string id);
const std::string& deviceId();
// The digest of a value's text on this device.
std::string digest(std::string_view text);
// Whether the digest stored under `key` matches the text; a missing digest matches nothing.
bool vouches(const std::string& key, std::string_view text);
// For values kept in the store: the digest of the text goes under `key`, to be flushed with the value.
void storeDigest(const std::string& key, std::string_view text);

// Step 1 of a file save: the digest of the text the new file will hold, not yet flushed.
void stageDigest(const std::string& key, std::string_view text);
// Steps 1 to 3: flushes the staged digest, replaces the file and makes the staged digest current. False when
// the new file did not land (the old one then stands, with its digest).
bool writeVouchedFile(const std::string& path, std::string_view bytes, const std::string& key);
// Both in one call, when the caller has the file and its digest text at hand.
bool writeFileWithDigest(const std::string& path, std::string_view bytes, const std::string& key,
                         std::string_view digestText);

}  // namespace saves
