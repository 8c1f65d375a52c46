#pragma once
// The game's host calls as static methods of the phone host's one Java class, and text across the boundary.
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Host.h"

namespace host::jni {

// The Java class that serves the host calls; the phone host provides its class under this path.
constexpr const char* kHostClass = "org/zumira/game/ZumiraActivity";

void setVM(JavaVM* vm);
// The calling thread's environment, attaching it when needed; null without a VM.
JNIEnv* environment();
// Looks the class up now, while the loader that loaded the library is at hand; quiet if it is missing.
void findHostClass(JNIEnv* env);

// Calls the static method; nullopt, with any exception cleared, when the class or method is missing or the
// arguments do not fit the signature.
std::optional<engine::host::Result> call(const engine::host::Call& call);

// Java strings are UTF-16 inside; the conversion goes through it, so any UTF-8 (emoji too) arrives intact.
// Invalid UTF-8 becomes U+FFFD. Returns a new local reference, or null when out of memory.
jstring toJava(JNIEnv* env, std::string_view utf8);
std::string fromJava(JNIEnv* env, jstring text);
std::u16string utf16(std::string_view utf8);
std::string utf8(std::u16string_view utf16);

}  // namespace host::jni
