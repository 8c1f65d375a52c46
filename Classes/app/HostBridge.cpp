/*
 * Turns plain C++ calls into host calls, each made of a method name, a JNI signature and a list of
 * arguments. Most go through one helper that ignores the result; only the device id reads an
 * answer. The arguments must agree with the signature in number, order and type, so the two have
 * to be changed together.
 */
#include "app/HostBridge.h"

#include <cstdint>

#include "engine/platform/Host.h"

namespace {

using engine::host::Argument;

// A picture path, or a null reference when there is none.
Argument picture(const std::string& path) {
    if (path.empty()) return nullptr;
    return path;
}

void command(const char* method, const char* signature, std::vector<Argument> arguments = {}) {
    engine::host::call({method, signature, std::move(arguments)});
}

// Shared by the three share methods: picture path first, then message, with nothing returned.
constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

std::string getDeviceIdAndroid() {
    auto result = engine::host::call({"deviceId", "()Ljava/lang/String;", {}});
    // No result and a result that is not a string both give an empty id.
    if (!result) return {};
    if (auto* text = std::get_if<std::string>(&*result)) return *text;
    return {};
}

void setAlarm(int hour, int minute, const std::string& sound, int repeat) {
    // The signature reads as two ints, a string and a boolean, so any nonzero repeat is passed as
    // true.
    command("setZumiWatchAlarm", "(IILjava/lang/String;Z)V",
            {std::int32_t(hour), std::int32_t(minute), sound, repeat != 0});
}

void cancelAlarm() {
    command("cancelZumiWatchAlarm", "()V");
}
void vibrate() {
    command("vibrate", "()V");
}
void playZumiHeroMelody(int melody) {
    command("playZumiHeroMelody", "(I)V", {std::int32_t(melody)});
}
void stopZumiHeroMelody() {
    command("stopZumiHeroMelody", "()V");
}
void pauseZumiHeroMelody() {
    command("pauseZumiHeroMelody", "()V");
}
void resumeZumiHeroMelody() {
    command("resumeZumiHeroMelody", "()V");
}
void setZumiHeroMute(bool mute) {
    command("setZumiHeroMute", "(Z)V", {mute});
}

void facebookShareAndroid(const std::string& imagePath, const std::string& message) {
    command("facebookShare", kShareSignature, {picture(imagePath), message});
}
void twitterShareAndroid(const std::string& imagePath, const std::string& message) {
    command("twitterShare", kShareSignature, {picture(imagePath), message});
}
void emailShareAndroid(const std::string& imagePath, const std::string& message) {
    command("emailShare", kShareSignature, {picture(imagePath), message});
}
void facebookShareAndroid(const std::string& message) {
    // The empty path becomes a null reference in picture, so the same host method serves shares
    // with and without a picture.
    facebookShareAndroid(std::string(), message);
}
void twitterShareAndroid(const std::string& message) {
    twitterShareAndroid(std::string(), message);
}
void emailShareAndroid(const std::string& message) {
    emailShareAndroid(std::string(), message);
}

void likeScreenshot(const std::string& imagePath) {
    command("likeScreenshot", "(Ljava/lang/String;)V", {picture(imagePath)});
}

void setScreenOn(bool on) {
    command("setScreenOn", "(Z)V", {on});
}
