// The phone's library in a real JVM, under the JVM's own JNI checks, with a small Java class as the host.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/HostBridge.h"
#include "engine/TempDir.h"
#include "engine/platform/OffscreenGL.h"
#include "jni/Bridge.h"

// The leak checker's tracer cannot stop the JVM's threads (it crashes reading their thread-local storage), so
// this program, the one that runs a JVM, is left out of the leak check; the game's code is checked by the others.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_options() {
    // The leak checker finds this function by its name, so it needs C linkage, default visibility
    // and the mark that keeps an uncalled function in the program.
    return "detect_leaks=0";
}

namespace {

using testing_support::TempDir;

// Collects what the JVM prints. The text is made on first use, so it is ready for a message that
// comes while the JVM is still starting.
std::string& jvmOutput() {
    static std::string text;
    return text;
}

// Takes the place of vfprintf inside the JVM, whichever stream it writes to. A message longer than
// 4095 characters is cut in the collected text, while the returned count is that of the full
// message.
jint JNICALL capture(FILE*, const char* format, va_list args) {
    char line[4096];
    int n = std::vsnprintf(line, sizeof line, format, args);
    jvmOutput() += line;
    return n;
}

// One JVM for the process: a JVM cannot be made twice.
JNIEnv* java() {
    // The lambda runs once. Later calls give the same pointer, also when it is null because the
    // JVM could not be made. A JNIEnv belongs to the thread that got it, so the tests must call
    // this from one thread.
    static JNIEnv* env = [] {
        // Kept in a variable because the options hold only a pointer into it, which must stay
        // valid until the JVM is made.
        std::string classPath = std::string("-Djava.class.path=") + ZUMIRA_JAVA_CLASSES;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(capture)},
        };
        // The 3 is the number of options above and must change with them. JNI_FALSE makes an
        // option the JVM does not know an error instead of letting it pass unnoticed.
        JavaVMInitArgs init{JNI_VERSION_1_8, 3, options, JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* made = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &init) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        // host::jni::call takes no JNIEnv, so the bridge is given the JVM here, before a test can
        // use it.
        host::jni::setVM(vm);
        return made;
    }();
    return env;
}

// Gives a local reference that the caller deletes. If the class is not found, the result is null
// and an exception is pending.
jclass hostClass(JNIEnv* env) {
    return env->FindClass("org/zumira/game/ZumiraActivity");
}

// Fetches the calls the Java class has noted, as text, in order. The tests count on each fetch
// emptying that list: after one call they expect exactly one entry.
std::vector<std::string> takeCalls(JNIEnv* env) {
    jclass cls = hostClass(env);
    jmethodID take = env->GetStaticMethodID(cls, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(cls, take));
    std::vector<std::string> calls;
    // The exception is left pending, so the test fails in TearDown even if an empty list was what
    // it expected.
    if (env->ExceptionCheck()) return calls;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        // With an exception pending few JNI functions may be called. DeleteLocalRef is one of
        // them, so the clean-up after the loop can still run.
        if (env->ExceptionCheck()) break;
        calls.push_back(host::jni::fromJava(env, s));
        // Dropped inside the loop, so the number of live local references does not grow with the
        // length of the list.
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(cls);
    return calls;
}

void setHostText(JNIEnv* env, const char* field, const std::string& value) {
    jclass cls = hostClass(env);
    // NewStringUTF reads Java's modified UTF-8, which equals plain UTF-8 for ASCII but not for
    // characters such as emoji.
    jstring text = env->NewStringUTF(value.c_str());  // paths of ASCII only
    env->SetStaticObjectField(cls, env->GetStaticFieldID(cls, field, "Ljava/lang/String;"), text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
}

// Gives each test the shared JVM with an empty call list and empty output, as both outlive a
// single test.
class Jni : public ::testing::Test {
protected:
    void SetUp() override {
        env = java();
        ASSERT_TRUE(env) << "no JVM";
        takeCalls(env);
        jvmOutput().clear();
    }
    void TearDown() override {
        // A pending exception would also carry over into the next test, which uses the same JVM.
        EXPECT_FALSE(env->ExceptionCheck());
        // The JVM's checks report misuse of JNI as warnings; any at all is a fault.
        EXPECT_EQ(jvmOutput().find("WARNING"), std::string::npos) << jvmOutput();
    }
    JNIEnv* env = nullptr;
};

TEST_F(Jni, EveryHostMethodIsCalledWithItsExactSignature) {
    using engine::host::Argument;
    // A call as the game makes it, and the line the Java class notes on hearing it: the method's
    // name, then its arguments. A nullptr argument arrives as Java's null and is noted as "null".
    struct Case {
        engine::host::Call call;
        std::string heard;
    };
    const std::string picture = "/saves/zumira_screenshot.jpg", message = "See how my Zumira looks :)";
    const Case cases[] = {
        {{"deviceId", "()Ljava/lang/String;", {}}, "deviceId"},
        {{"setZumiWatchAlarm", "(IILjava/lang/String;Z)V", {7, 30, std::string("BirdAlarm.mp3"), true}},
         "setZumiWatchAlarm 7 30 BirdAlarm.mp3 true"},
        {{"cancelZumiWatchAlarm", "()V", {}}, "cancelZumiWatchAlarm"},
        {{"playZumiHeroMelody", "(I)V", {5}}, "playZumiHeroMelody 5"},
        {{"stopZumiHeroMelody", "()V", {}}, "stopZumiHeroMelody"},
        {{"pauseZumiHeroMelody", "()V", {}}, "pauseZumiHeroMelody"},
        {{"resumeZumiHeroMelody", "()V", {}}, "resumeZumiHeroMelody"},
        {{"setZumiHeroMute", "(Z)V", {false}}, "setZumiHeroMute false"},
        {{"facebookShare", "(Ljava/lang/String;Ljava/lang/String;)V", {picture, message}},
         "facebookShare " + picture + " " + message},
        {{"twitterShare", "(Ljava/lang/String;Ljava/lang/String;)V", {nullptr, message}},
         "twitterShare null " + message},
        {{"emailShare", "(Ljava/lang/String;Ljava/lang/String;)V", {picture, message}},
         "emailShare " + picture + " " + message},
        {{"likeScreenshot", "(Ljava/lang/String;)V", {nullptr}}, "likeScreenshot null"},
        {{"setScreenOn", "(Z)V", {true}}, "setScreenOn true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.method);
        auto result = host::jni::call(c.call);
        // A call of a method that returns nothing still gives a result, so an empty one means that
        // the call failed.
        ASSERT_TRUE(result);
        // Compares the whole list, so a call made twice fails as well.
        EXPECT_EQ(takeCalls(env), std::vector<std::string>{c.heard});
    }
    auto id = host::jni::call(cases[0].call);
    ASSERT_TRUE(id);
    EXPECT_EQ(std::get<std::string>(*id), "0123456789abcdef0123456789abcdef");
}

// The game's own bridge, end to end: each of its calls reaches the Java class by its exact name and signature,
// and the one that the class lacks (vibrate) is skipped.
TEST_F(Jni, TheGamesBridgeCallsReachTheHostClass) {
    // From here on the game's functions, such as setAlarm, end in host::jni::call.
    engine::host::setHandler(host::jni::call);
    // The cat, the angle brackets and the percent sign must arrive as they are, neither escaped
    // nor taken for a format.
    const std::string picture = "/saves/zumira_screenshot.jpg", message = "Mochi 🐱 & <friends> 100%";
    struct Case {
        std::function<void()> call;
        std::vector<std::string> heard;
    };
    // The game's arguments can differ from Java's: the 1 that ends setAlarm arrives as true, and
    // twitterShareAndroid, which takes no picture, sends null for it.
    const Case cases[] = {
        {[] { setAlarm(7, 30, "BirdAlarm.mp3", 1); }, {"setZumiWatchAlarm 7 30 BirdAlarm.mp3 true"}},
        {cancelAlarm, {"cancelZumiWatchAlarm"}},
        {vibrate, {}},
        {[] { playZumiHeroMelody(3); }, {"playZumiHeroMelody 3"}},
        {stopZumiHeroMelody, {"stopZumiHeroMelody"}},
        {pauseZumiHeroMelody, {"pauseZumiHeroMelody"}},
        {resumeZumiHeroMelody, {"resumeZumiHeroMelody"}},
        {[] { setZumiHeroMute(true); }, {"setZumiHeroMute true"}},
        {[&] { facebookShareAndroid(picture, message); }, {"facebookShare " + picture + " " + message}},
        {[&] { twitterShareAndroid(message); }, {"twitterShare null " + message}},
        {[&] { emailShareAndroid(picture, message); }, {"emailShare " + picture + " " + message}},
        {[&] { likeScreenshot(picture); }, {"likeScreenshot " + picture}},
        {[] { setScreenOn(false); }, {"setScreenOn false"}},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(takeCalls(env), c.heard);
    }
    EXPECT_EQ(getDeviceIdAndroid(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(takeCalls(env), std::vector<std::string>{"deviceId"});
    // The handler is shared by the whole process, so it is taken out again for the tests that
    // follow. The checks above are EXPECTs, which go on after a failure, so this line is still
    // reached.
    engine::host::setHandler(nullptr);
}

TEST_F(Jni, AMissingMethodIsSkippedAndTheGameGoesOn) {
    EXPECT_FALSE(host::jni::call({"vibrate", "()V", {}}));                                // the host lacks it
    EXPECT_FALSE(host::jni::call({"deviceId", "(I)Ljava/lang/String;", {1}}));            // not with that signature
    EXPECT_FALSE(host::jni::call({"fail", "()V", {}}));                                   // it threw
    EXPECT_FALSE(host::jni::call({"playZumiHeroMelody", "(I)V", {std::string("one")}}));  // does not fit
    // A failed method lookup leaves an exception pending, as a throwing method does. The bridge
    // has to clear it, or the next JNI call would be misuse.
    EXPECT_FALSE(env->ExceptionCheck());
    // Only the method that threw was entered; the other three calls stopped before reaching Java.
    EXPECT_EQ(takeCalls(env), std::vector<std::string>{"fail"});
    EXPECT_TRUE(host::jni::call({"stopZumiHeroMelody", "()V", {}}));
}

TEST_F(Jni, AnyTextCrossesIntact) {
    struct Case {
        std::string sent, back;
        int units;  // UTF-16 code units that Java sees
    };
    // Java counts the cat as 2 units, a surrogate pair. The fifth text adds up as 5 letters, a
    // space, 2 and 2 for the cat and the ribbon, a space, and 2 for the heart with its variation
    // selector: 13. Bytes that are not valid UTF-8 come back as U+FFFD, one unit each time: a lone
    // bad byte gives one, and so does a character cut after two bytes.
    const Case cases[] = {
        {"", "", 0},
        {"Mochi", "Mochi", 5},
        {"Chloé", "Chloé", 5},
        {"🐱", "🐱", 2},
        {"Mochi 🐱🎀 ❤️", "Mochi 🐱🎀 ❤️", 13},
        {std::string("a\0b", 3), std::string("a\0b", 3), 3},
        {"bad \xff byte", "bad \xEF\xBF\xBD byte", 10},
        {"cut \xF0\x9F", "cut \xEF\xBF\xBD", 5},
    };
    for (const auto& c : cases) {
        // Names the case by the text that comes back, as the text sent may not be valid UTF-8.
        SCOPED_TRACE(c.back);
        auto result = host::jni::call({"echo", "(Ljava/lang/String;)Ljava/lang/String;", {c.sent}});
        ASSERT_TRUE(result);
        EXPECT_EQ(std::get<std::string>(*result), c.back);
        auto calls = takeCalls(env);
        ASSERT_EQ(calls.size(), 1u);
        // The Java side notes the length it saw before the text, so the cat alone is heard as
        // "echo 2 🐱". The length shows that the text was right inside Java and not merely restored
        // on the way back.
        EXPECT_EQ(calls[0], "echo " + std::to_string(c.units) + " " + c.back);
    }
}

TEST_F(Jni, TheLibraryExportsOnlyItsEntryPoints) {
    // RTLD_NOW resolves the library's functions at once, so one that is missing fails here and not
    // at its first use.
    void* library = ::dlopen(ZUMIRA_JNI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << ::dlerror();
    EXPECT_TRUE(::dlsym(library, "JNI_OnLoad"));
    EXPECT_TRUE(::dlsym(library, "Java_org_zumira_game_ZumiraRenderer_nativeDrawFrame"));
    // Mangled C++ names of engine functions, which must stay hidden inside the library.
    EXPECT_FALSE(::dlsym(library, "_ZN6engine5clock3nowEv"));
    EXPECT_FALSE(::dlsym(library, "_ZN6engine6random4nextEv"));
    ::dlclose(library);
}

TEST_F(Jni, TheGamePlaysThroughTheEntryPoints) {
    TempDir saves;
    // Set before the first surface, because the launch asks the host for its writablePath.
    setHostText(env, "saves", saves.path());
    // A save that was stopped before its rename left its temporary file behind.
    const std::filesystem::path leftover = std::filesystem::path(saves.path()) / "store.plist.Xq3r9Z.saving";
    std::FILE* stopped = std::fopen(leftover.c_str(), "w");
    ASSERT_TRUE(stopped);
    std::fclose(stopped);
    if (const char* assets = std::getenv("ZUMIRA_ASSETS")) setHostText(env, "assets", assets);

    jclass rendererClass = env->FindClass("org/zumira/game/ZumiraRenderer");
    ASSERT_TRUE(rendererClass);
    jstring path = env->NewStringUTF(ZUMIRA_JNI_LIBRARY);
    // Java does the loading, since the JVM binds native methods to libraries loaded through it;
    // the dlopen of the test above would not do.
    env->CallStaticVoidMethod(rendererClass, env->GetStaticMethodID(rendererClass, "load", "(Ljava/lang/String;)V"),
                              path);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(path);
    jobject renderer = env->NewObject(rendererClass, env->GetMethodID(rendererClass, "<init>", "()V"));
    auto method = [&](const char* name, const char* signature) {
        jmethodID id = env->GetMethodID(rendererClass, name, signature);
        EXPECT_TRUE(id) << name;
        return id;
    };
    // Every entry point returns with no exception pending.
    auto call = [&](const char* name, const char* signature, auto... arguments) {
        // The arguments pass through C varargs unchecked, so their types must fit the signature: a
        // J needs a real jlong, hence the jlong(0) for the tilt below.
        env->CallVoidMethod(renderer, method(name, signature), arguments...);
        EXPECT_FALSE(env->ExceptionCheck()) << name;
    };
    auto frame = [&] {
        bool running = env->CallBooleanMethod(renderer, method("nativeDrawFrame", "()Z"));
        EXPECT_FALSE(env->ExceptionCheck());
        return running;
    };

    // The phone's GL thread has its surface's context current when it starts the renderer.
    engine::OffscreenGL gl;
    ASSERT_TRUE(gl.init(640, 1136));
    call("nativeSurfaceCreated", "(II)V", 640, 1136);
    auto launch = takeCalls(env);
    EXPECT_NE(std::find(launch.begin(), launch.end(), "deviceId"), launch.end());
    EXPECT_NE(std::find(launch.begin(), launch.end(), "writablePath"), launch.end());
    // The launch has cleared the leftover save away.
    EXPECT_FALSE(std::filesystem::exists(leftover));

    for (int i = 0; i < 10; ++i) EXPECT_TRUE(frame());

    call("nativeFingerDown", "(IFF)V", 0, 100.f, 1000.f);
    // The three arrays go together by index: entry 0 says that finger 0 is now at (120, 990).
    jintArray ids = env->NewIntArray(1);
    jfloatArray xs = env->NewFloatArray(1), ys = env->NewFloatArray(1);
    jint id = 0;
    jfloat x = 120, y = 990;
    env->SetIntArrayRegion(ids, 0, 1, &id);
    env->SetFloatArrayRegion(xs, 0, 1, &x);
    env->SetFloatArrayRegion(ys, 0, 1, &y);
    call("nativeFingersMoved", "([I[F[F)V", ids, xs, ys);
    frame();
    call("nativeFingerUp", "(IFF)V", 0, 120.f, 990.f);
    // Finger 0 is already up, so this cancels a touch that has ended, and that must raise no
    // exception.
    call("nativeFingersCancelled", "([I[F[F)V", ids, xs, ys);
    call("nativeTilt", "(FFFJ)V", 1.f, 0.f, 9.8f, jlong(0));
    // Made with toJava and not NewStringUTF, because of the cat.
    jstring typed = host::jni::toJava(env, "Mochi 🐱");
    call("nativeTyped", "(Ljava/lang/String;)V", typed);
    call("nativeErased", "()V");
    frame();

    // Going to the background saves.
    call("nativePause", "()V");
    EXPECT_FALSE(std::filesystem::is_empty(saves.path()));
    call("nativeResume", "()V");

    // A new surface after the phone threw the context away: the game goes on, it does not start again.
    takeCalls(env);
    // What the game had made in the old context is gone, so the next surface must bring its
    // pictures back without a new launch.
    ASSERT_TRUE(gl.loseContext());
    call("nativeSurfaceCreated", "(II)V", 640, 1136);
    EXPECT_TRUE(frame());
    auto again = takeCalls(env);
    // The launch asked for the deviceId, and the list was emptied before the new surface, so
    // finding it here would mean a second launch.
    EXPECT_EQ(std::find(again.begin(), again.end(), "deviceId"), again.end());

    call("nativeBack", "()V");
    frame();
    EXPECT_FALSE(env->ExceptionCheck());
    // Local references are freed by themselves when native code returns to Java, which this test
    // does not do, so it deletes its own.
    for (jobject o : {jobject(typed), jobject(ids), jobject(xs), jobject(ys), renderer, jobject(rendererClass)})
        env->DeleteLocalRef(o);
}

}  // namespace
