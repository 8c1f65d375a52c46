// The library's entry points, called by the phone host's Java side on its GL thread. The host's renderer is
// org.zumira.game.ZumiraRenderer; places arrive in surface pixels from the top-left.
#include <jni.h>

#include <chrono>
#include <memory>
#include <vector>

#include "common/Game.h"
#include "engine/platform/Application.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "jni/Bridge.h"

namespace {

std::unique_ptr<engine::Application> application;
std::chrono::steady_clock::time_point lastFrame;

// Where the host keeps the assets and the saves: asked of the host class, with fallbacks for a host that
// does not say.
std::string askHost(const char* method, const char* fallback) {
    auto result = engine::host::call({method, "()Ljava/lang/String;", {}});
    if (result)
        if (auto* text = std::get_if<std::string>(&*result); text && !text->empty()) return *text;
    return fallback;
}

engine::Vec2 place(jfloat x, jfloat y) {
    return engine::runtime::toPoints({float(x), float(y)});
}

// Moves and cancels come for several fingers at once.
template <class Each>
void forEachTouch(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, const Each& each) {
    if (!ids || !xs || !ys) return;
    jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) < n || env->GetArrayLength(ys) < n) return;
    std::vector<jint> id(std::size_t(n) + 1);
    std::vector<jfloat> x(std::size_t(n) + 1), y(std::size_t(n) + 1);
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return;
    }
    for (jsize i = 0; i < n; ++i) each(int(id[std::size_t(i)]), place(x[std::size_t(i)], y[std::size_t(i)]));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    host::jni::setVM(vm);
    engine::host::setHandler(host::jni::call);
    if (JNIEnv* env = host::jni::environment()) host::jni::findHostClass(env);
    return JNI_VERSION_1_4;
}

// Called whenever the host's GL surface is made. The first time the game starts; later, after the phone
// threw the context away, only the GL state is made again.
JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeSurfaceCreated(JNIEnv* env, jobject, jint width,
                                                                                jint height) {
    host::jni::findHostClass(env);
    engine::Size pixels{float(width), float(height)};
    lastFrame = std::chrono::steady_clock::now();
    if (application) {
        engine::runtime::resize(pixels);
        engine::runtime::contextRestored();
        return;
    }
    // A phone runs one copy of the game, so whatever a stopped save left in its folder is nobody's.
    const std::string saves = askHost("writablePath", ".");
    engine::files::removeTemporaries(saves);
    engine::runtime::start({askHost("assetRoot", "assets"), saves, pixels});
    application = host::makeGame();
    application->launched();
}

// One frame; false once the game has ended, so that the host closes.
JNIEXPORT jboolean JNICALL Java_org_zumira_game_ZumiraRenderer_nativeDrawFrame(JNIEnv*, jobject) {
    if (!application) return JNI_TRUE;
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - lastFrame).count();
    lastFrame = now;
    if (engine::Director::shared().animating()) engine::runtime::frame(dt);
    return engine::runtime::ended() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativePause(JNIEnv*, jobject) {
    if (application) engine::runtime::enterBackground();
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeResume(JNIEnv*, jobject) {
    lastFrame = std::chrono::steady_clock::now();
    if (application) engine::runtime::enterForeground();
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeFingerDown(JNIEnv*, jobject, jint id, jfloat x,
                                                                            jfloat y) {
    if (application) engine::runtime::touchBegan(int(id), place(x, y));
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeFingerUp(JNIEnv*, jobject, jint id, jfloat x,
                                                                          jfloat y) {
    if (application) engine::runtime::touchEnded(int(id), place(x, y));
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeFingersMoved(JNIEnv* env, jobject, jintArray ids,
                                                                              jfloatArray xs, jfloatArray ys) {
    if (application)
        forEachTouch(env, ids, xs, ys, [](int id, engine::Vec2 at) { engine::runtime::touchMoved(id, at); });
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeFingersCancelled(JNIEnv* env, jobject, jintArray ids,
                                                                                  jfloatArray xs, jfloatArray ys) {
    if (application) forEachTouch(env, ids, xs, ys, [](int id, engine::Vec2) { engine::runtime::touchCancelled(id); });
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeBack(JNIEnv*, jobject) {
    if (application) engine::runtime::backKey();
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeTyped(JNIEnv* env, jobject, jstring text) {
    if (application) engine::runtime::typeText(host::jni::fromJava(env, text));
}

JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeErased(JNIEnv*, jobject) {
    if (application) engine::runtime::eraseCharacter();
}

// The sensor's values in m/s², as Android reports them: the force that holds the phone up. The game reads
// gravity in units of g, so the signs turn and the scale divides.
JNIEXPORT void JNICALL Java_org_zumira_game_ZumiraRenderer_nativeTilt(JNIEnv*, jobject, jfloat x, jfloat y, jfloat z,
                                                                      jlong) {
    constexpr float kEarth = 9.80665f;
    if (application) engine::runtime::accelerate(-x / kEarth, -y / kEarth, -z / kEarth);
}

}  // extern "C"
