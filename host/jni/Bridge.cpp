/*
 * Carries the game's host calls to static Java methods and converts text between UTF-8 and Java's
 * UTF-16. A call's signature is parsed first, its arguments are checked and packed against it, the
 * method is run by its result type, and any Java exception is cleared before returning. The VM
 * pointer and the class reference are shared state: setVM has to run before any call can get
 * through, and the class is looked up once and then kept. Failures come back as nullopt, null or
 * empty text, so no exception stays pending for the next JNI call.
 */
#include "jni/Bridge.h"

#include <vector>

#include "engine/core/Log.h"

namespace host::jni {
namespace {

JavaVM* javaVM = nullptr;
jclass hostClass = nullptr;  // a global reference once found

// One argument type of a JNI signature: Z, I, J, F, D or a string.
enum class Slot { Bool, Int, Long, Float, Double, String, Unsupported };

// What a JNI signature asks for. When returnsVoid is set, result stays Unsupported and must not be
// read.
struct Signature {
    std::vector<Slot> arguments;
    Slot result = Slot::Unsupported;
    bool returnsVoid = false;
};

// Reads a whole signature or gives nothing. "(ILjava/lang/String;)V" becomes the arguments Int and
// String with returnsVoid set. Arrays, bytes, chars, shorts and classes other than String are
// refused.
std::optional<Signature> parse(std::string_view text) {
    // The shortest signature is "()V", three characters.
    if (text.size() < 3 || text[0] != '(') return std::nullopt;
    Signature signature;
    std::size_t i = 1;
    // Reads one type and moves the index past it: one character for a primitive, everything up to
    // and including the semicolon for a class.
    auto slot = [&](std::size_t& at) -> Slot {
        char c = text[at++];
        switch (c) {
        case 'Z': return Slot::Bool;
        case 'I': return Slot::Int;
        case 'J': return Slot::Long;
        case 'F': return Slot::Float;
        case 'D': return Slot::Double;
        case 'L': {
            auto end = text.find(';', at);
            if (end == std::string_view::npos) return Slot::Unsupported;
            bool string = text.substr(at, end - at) == "java/lang/String";
            at = end + 1;
            return string ? Slot::String : Slot::Unsupported;
        }
        default: return Slot::Unsupported;
        }
    };
    while (i < text.size() && text[i] != ')') {
        Slot s = slot(i);
        if (s == Slot::Unsupported) return std::nullopt;
        signature.arguments.push_back(s);
    }
    if (i >= text.size() || text[i] != ')') return std::nullopt;
    ++i;
    // V counts only as the last character and only as a result; among the arguments, slot refuses
    // it.
    if (i + 1 == text.size() && text[i] == 'V') {
        signature.returnsVoid = true;
        return signature;
    }
    // Guards the read in slot, which takes its first character without a bounds check.
    if (i >= text.size()) return std::nullopt;
    signature.result = slot(i);
    // Anything left over after the result type makes the signature invalid.
    if (signature.result == Slot::Unsupported || i != text.size()) return std::nullopt;
    return signature;
}

// Tells whether an exception was pending and clears it. Most JNI functions may not be called while
// one is pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Gives the cached class or looks it up. A failed lookup is not remembered, so the next call tries
// again.
jclass findClass(JNIEnv* env) {
    if (hostClass) return hostClass;
    jclass local = env->FindClass(kHostClass);
    if (!local) {
        clearException(env);
        return nullptr;
    }
    // A local reference ends with the native call that made it and belongs to one thread; the
    // global one can be kept in a static and used from others.
    hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return hostClass;
}

// Encodes one code point; a lone surrogate or a value past U+10FFFF becomes U+FFFD.
void put(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Decodes by lead byte, then continuation bytes of six bits each. C3 A9 gives (3 << 6) | 0x29 =
// U+00E9.
std::u16string utf16(std::string_view in) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes.
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        auto byte = [&](std::size_t k) { return std::uint8_t(in[k]); };
        std::uint8_t b = byte(i);
        char32_t c;
        std::size_t length;
        if (b < 0x80) {
            c = b, length = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F, length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F, length = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07, length = 4;
        } else {
            // A stray continuation byte, or a lead byte that no valid sequence starts with (C0,
            // C1, F5 and up), costs one byte and gives one replacement.
            out += u'\uFFFD';
            ++i;
            continue;
        }
        // Counts the bytes taken, the lead included; it stops short of length at the end of the
        // input or at a byte that does not continue the sequence.
        std::size_t k = 1;
        for (; k < length && i + k < in.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
            c = (c << 6) | (byte(i + k) & 0x3F);
        // Truncated, overlong, surrogate or out-of-range sequences are one replacement character each.
        bool bad = k < length || (length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
                   (c >= 0xD800 && c <= 0xDFFF);
        if (bad) {
            out += u'\uFFFD';
            // Skips only the bytes taken, so the byte that broke the sequence is read again as a
            // start: E2 82 41 gives U+FFFD and then "A".
            i += k;
            continue;
        }
        if (c >= 0x10000) {
            // Splits into a surrogate pair. U+1F600 leaves 0xF600, whose top ten bits give D83D
            // and low ten bits DE00.
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
        i += length;
    }
    return out;
}

// Joins surrogate pairs before encoding: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. Half
// a pair goes to put as it is and comes out as U+FFFD.
std::string utf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        }
        put(out, c);
    }
    return out;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::u16string units = utf16(text);
    // NewString takes UTF-16 and a length, so zero characters inside the text survive.
    // NewStringUTF would expect JNI's modified UTF-8, which writes emoji differently.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
    if (!s) clearException(env);
    return s;
}

// A null string and a failed copy both give empty text. The region is copied into our own buffer,
// so there is nothing to release to the VM.
std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    std::u16string units(std::size_t(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env)) return {};
    return utf8(units);
}

void setVM(JavaVM* vm) {
    javaVM = vm;
}

// An environment belongs to one thread, so it is asked for on each call and not cached. Null also
// when attaching fails.
JNIEnv* environment() {
    if (!javaVM) return nullptr;
    void* env = nullptr;
    jint got = javaVM->GetEnv(&env, JNI_VERSION_1_4);
    if (got == JNI_EDETACHED) {
        if (javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    } else if (got != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

void findHostClass(JNIEnv* env) {
    findClass(env);
}

// Runs on the caller's thread and blocks until the Java method returns. A missing class or method
// is passed over quietly; arguments that do not fit and exceptions are logged.
std::optional<engine::host::Result> call(const engine::host::Call& call) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    auto signature = parse(call.signature);
    // The counts must match before the packing loop, which indexes both lists together.
    if (!signature || signature->arguments.size() != call.arguments.size()) {
        engine::logLine(engine::LogLevel::Error,
                        fmt::format("Host call {} {} does not fit its arguments", call.method, call.signature));
        return std::nullopt;
    }
    jclass cls = findClass(env);
    if (!cls) return std::nullopt;
    jmethodID method = env->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
    if (!method) {
        clearException(env);
        return std::nullopt;
    }

    // The arguments, with the strings made for them, which are let go after the call.
    std::vector<jvalue> values(call.arguments.size());
    // A jvalue is a bare union: the VM reads whichever member the signature names, so each
    // argument's type is checked before it is stored.
    std::vector<jobject> made;
    bool fits = true;
    for (std::size_t i = 0; i < values.size() && fits; ++i) {
        const auto& a = call.arguments[i];
        switch (signature->arguments[i]) {
        case Slot::Bool:
            // An int will do for a boolean: 0 is false, anything else true.
            if (auto* v = std::get_if<bool>(&a))
                values[i].z = *v ? JNI_TRUE : JNI_FALSE;
            else if (auto* n = std::get_if<std::int32_t>(&a))
                values[i].z = *n != 0 ? JNI_TRUE : JNI_FALSE;
            else
                fits = false;
            break;
        case Slot::Int:
            if (auto* v = std::get_if<std::int32_t>(&a))
                values[i].i = *v;
            else
                fits = false;
            break;
        case Slot::Long:
            // An int32 widens to a long without loss; the Int slot above does not take an int64,
            // which might not fit.
            if (auto* v = std::get_if<std::int64_t>(&a))
                values[i].j = *v;
            else if (auto* n = std::get_if<std::int32_t>(&a))
                values[i].j = *n;
            else
                fits = false;
            break;
        case Slot::Float:
            if (auto* v = std::get_if<float>(&a))
                values[i].f = *v;
            else
                fits = false;
            break;
        case Slot::Double:
            if (auto* v = std::get_if<double>(&a))
                values[i].d = *v;
            else if (auto* f = std::get_if<float>(&a))
                values[i].d = *f;
            else
                fits = false;
            break;
        case Slot::String:
            if (std::holds_alternative<std::nullptr_t>(a)) {
                values[i].l = nullptr;
            } else if (auto* s = std::get_if<std::string>(&a)) {
                jstring js = toJava(env, *s);
                // Out of memory: the call is dropped, since Java would otherwise receive null in
                // place of the text.
                if (!js) fits = false;
                made.push_back(js);
                values[i].l = js;
            } else {
                fits = false;
            }
            break;
        case Slot::Unsupported: fits = false; break;
        }
    }
    // A native thread attached to the VM has no Java frame to return to, so its local references
    // would pile up if they were not deleted here.
    auto release = [&] {
        for (jobject o : made)
            if (o) env->DeleteLocalRef(o);
    };
    if (!fits) {
        release();
        engine::logLine(engine::LogLevel::Error,
                        fmt::format("Host call {} {} does not fit its arguments", call.method, call.signature));
        return std::nullopt;
    }

    engine::host::Result result;
    const jvalue* args = values.empty() ? nullptr : values.data();
    if (signature->returnsVoid) {
        env->CallStaticVoidMethodA(cls, method, args);
    } else {
        switch (signature->result) {
        case Slot::Bool: result = env->CallStaticBooleanMethodA(cls, method, args) == JNI_TRUE; break;
        // The casts pick the exact alternative of Result, whatever type the platform's jint and
        // jlong are.
        case Slot::Int: result = std::int32_t(env->CallStaticIntMethodA(cls, method, args)); break;
        case Slot::Long: result = std::int64_t(env->CallStaticLongMethodA(cls, method, args)); break;
        case Slot::Float: result = float(env->CallStaticFloatMethodA(cls, method, args)); break;
        case Slot::Double: result = double(env->CallStaticDoubleMethodA(cls, method, args)); break;
        case Slot::String: {
            auto s = static_cast<jstring>(env->CallStaticObjectMethodA(cls, method, args));
            // With an exception pending the string may not be read; deleting a local reference is
            // still allowed, here and in release.
            if (!env->ExceptionCheck()) result = fromJava(env, s);
            if (s) env->DeleteLocalRef(s);
            break;
        }
        case Slot::Unsupported: break;
        }
    }
    release();
    // After an exception the returned value means nothing, so it is thrown away.
    if (clearException(env)) {
        engine::logLine(engine::LogLevel::Error, fmt::format("The host's {} failed", call.method));
        return std::nullopt;
    }
    // A void method gives a default Result, which the caller can still tell from the nullopt of a
    // failed call.
    return result;
}

}  // namespace host::jni
