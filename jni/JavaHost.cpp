/*
 * Turns a HostCall, which names a Java class, method, signature and arguments, into a static JNI
 * call. Each public method opens one Visit, which attaches the thread and opens a frame for local
 * references, and closes that frame at its end. Results are references into that frame, so they
 * must be used or copied before the Visit goes. Steps that may raise a Java exception are followed
 * by threw(), which clears it, because most JNI calls are forbidden while one is pending.
 */
#include "jni/JavaHost.h"

#include <optional>

#include "engine/base/Log.h"

namespace jni {
namespace {

using game::HostCall;
using game::HostClass;

const char* classPathOf(HostClass owner) {
    // There is no default case, so that a compiler can warn when a new owner has no path.
    // FindClass wants slashes, not dots.
    switch (owner) {
        case HostClass::MainActivity: return "com/tovrane/dunwhistle/dunwhistle";
        case HostClass::VideoAdActivity: return "com/tovrane/dunwhistle/PellucorActivityWithoutMoreRate";
        case HostClass::Bridge: return "com/tovrane/dunwhistle/bridge/AndroidJNI";
        case HostClass::Analytics: return "com/tovrane/dunwhistle/bridge/Analytics";
        case HostClass::MediaManager: return "com/tovrane/dunwhistle/bridge/MediaManager";
        case HostClass::GlView: return "com/tovrane/dunwhistle/engine/GameView";
        case HostClass::EngineActivity: return "com/tovrane/dunwhistle/engine/GameActivity";
    }
    return "";
}

/// One visit to the Java side: attaches the thread, and releases every local reference made during it.
class Visit {
public:
    explicit Visit(JavaVM* vm) {
        if (!attach(vm, &JavaVM::AttachCurrentThread)) env_ = nullptr;
        // Sixteen is the room asked for, not a limit. On failure the pending exception is cleared
        // and env_ becomes null, so that the destructor does not pop a frame that was never
        // pushed.
        if (env_ && env_->PushLocalFrame(16) != JNI_OK) {
            threw();
            env_ = nullptr;
        }
    }
    ~Visit() {
        // Null means that no reference is carried out of the frame. The thread stays attached:
        // attaching one that already belongs to Java changes nothing, and detaching it would cut
        // Java off from its own thread.
        if (env_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    JNIEnv* env() const { return env_; }

    /// None if there is no such method; null if it returns nothing or throws.
    std::optional<jobject> callStatic(const HostCall& call) {
        if (!env_) return std::nullopt;
        jclass owner = env_->FindClass(classPathOf(call.owner));
        if (threw()) return std::nullopt;
        jmethodID method = env_->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
        if (threw()) return std::nullopt;

        std::vector<jvalue> arguments;
        for (const HostCall::Argument& argument : call.arguments) {
            // The type held in the argument picks the toJava overload. Making a string can run out
            // of memory; the method exists by then, so the answer is null and not none.
            arguments.push_back(std::visit([this](const auto& value) { return this->toJava(value); }, argument));
            if (threw()) return nullptr;
        }
        jobject result = nullptr;
        // The return type ends the signature. Anything but V is called as returning an object, so
        // a method that returns a primitive, such as ()I, does not fit here.
        if (call.signature.ends_with('V')) {
            env_->CallStaticVoidMethodA(owner, method, arguments.data());
        } else {
            result = env_->CallStaticObjectMethodA(owner, method, arguments.data());
        }
        if (!threw()) return result;
        engine::logDebug("The host's {} threw an exception", call.method);
        return nullptr;
    }

    // Needs a live environment and an object that is not null, which a non-null result from
    // callStatic guarantees.
    void callOn(jobject object, const std::string& name) {
        jmethodID method = env_->GetMethodID(env_->GetObjectClass(object), name.c_str(), "()V");
        if (threw()) return;
        env_->CallVoidMethod(object, method);
        threw();
    }

private:
    // The desktop's and Android's headers disagree on the type of the first parameter.
    template <class Environment>
    bool attach(JavaVM* vm, jint (JavaVM::*attachCurrentThread)(Environment**, void*)) {
        // The compiler deduces Environment from whichever header is in use, and the cast then fits
        // the pointer to it.
        return (vm->*attachCurrentThread)(reinterpret_cast<Environment**>(&env_), nullptr) == JNI_OK;
    }

    bool threw() {
        const bool pending = env_->ExceptionCheck();
        if (pending) env_->ExceptionClear();
        return pending;
    }

    // A jvalue is a union without a tag: the member set here must match the letter in the call's
    // signature, L for text, I, F and Z for the rest.
    jvalue toJava(const std::string& text) { return {.l = env_->NewStringUTF(text.c_str())}; }
    static jvalue toJava(int number) { return {.i = number}; }
    static jvalue toJava(float number) { return {.f = number}; }
    static jvalue toJava(bool flag) { return {.z = flag}; }

    JNIEnv* env_ = nullptr;
};

}  // namespace

std::string textOf(JNIEnv* env, jstring string) {
    const char* characters = string ? env->GetStringUTFChars(string, nullptr) : nullptr;
    // Covers both a null string and a failed conversion. Otherwise the characters are copied
    // before they are released, since the pointer dies with the release.
    if (!characters) return "";
    std::string text = characters;
    env->ReleaseStringUTFChars(string, characters);
    return text;
}

bool JavaHost::call(const HostCall& call) {
    Visit visit(vm_);
    const auto result = visit.callStatic(call);
    if (result && *result && !call.thenOnResult.empty()) visit.callOn(*result, call.thenOnResult);
    // True means that the method was found, not that it succeeded: one that throws or returns null
    // also gives true.
    return result.has_value();
}

std::string JavaHost::languageCode() {
    Visit visit(vm_);
    const auto code = visit.callStatic({HostClass::EngineActivity, "getLanguageCode", "()Ljava/lang/String;"});
    // A missing method, an exception and a null all fall back to the base class. The text is
    // copied while the visit still holds the reference.
    return code && *code ? textOf(visit.env(), static_cast<jstring>(*code)) : Host::languageCode();
}

}  // namespace jni
