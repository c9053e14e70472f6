// What the library exports to its Java host. The host calls all of it on the GL thread; docs/java-host.md has the rest.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

#include "Classes/app/GameApplication.h"
#include "Classes/app/demoClass.h"
#include "engine/Engine.h"
#include "engine/audio/mixer/MixerOutput.h"
#include "jni/Guarded.h"
#include "jni/JavaHost.h"

// The JVM finds a native method by this exact name, made of package, class and method, so a rename
// on the Java side must be repeated here. Renderer methods belong to an instance and receive a
// jobject; bridge methods are static and receive a jclass.
#define RENDERER_METHOD(name) extern "C" JNIEXPORT void JNICALL Java_com_tovrane_dunwhistle_engine_GameRenderer_##name
#define BRIDGE_METHOD(name) extern "C" JNIEXPORT void JNICALL Java_com_tovrane_dunwhistle_bridge_AndroidJNI_##name

namespace {

using Clock = std::chrono::steady_clock;
using jni::guarded;

// What has to survive from one host call to the next. Members are destroyed in reverse order, so
// the engine goes before the host that its game was given.
struct Library {
    JavaVM* vm = nullptr;
    /// None until the host has given a built asset folder. Without one the game does not start.
    std::optional<engine::AssetFolder> assetFolder;
    std::string dataFolder = ".";
    std::unique_ptr<jni::JavaHost> host;
    /// Null until the first surface exists. Whatever comes before that has nothing to act on.
    std::unique_ptr<engine::Engine> engine;
    // When the last frame began, or when the game last started, regained a surface or resumed.
    Clock::time_point lastFrame;
};

// Destroyed, with the game and its temporary folder, when the JVM unloads the library or the process ends: JNI_OnLoad
// arranges it.
Library& library = *new Library;

// Goes through library.host, so the host must exist before the engine that is given this function.
// The signature takes two Java strings and returns nothing.
void showMessageBox(const std::string& title, const std::string& text) {
    library.host->call(
        {game::HostClass::EngineActivity, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", {title, text}});
}

void launch(engine::Vec2 surface) {
    // The engine stays null here, so the next init tries again with whatever folder has been set
    // by then.
    if (!library.assetFolder) return;
    library.host = std::make_unique<jni::JavaHost>(library.vm);
    library.engine = std::make_unique<engine::Engine>(engine::Platform{*library.assetFolder, library.dataFolder,
                                                                       std::mt19937(std::random_device()()),
                                                                       engine::openMixerOutput(), showMessageBox});
    // The size must be known before run starts the application, which may lay out its first scene
    // by it.
    engine::renderer().setSurfaceSize(surface);
    library.engine->run(std::make_unique<game::GameApplication>(*library.host));
}

engine::Vec2 onCanvas(jfloat x, jfloat y) {
    return engine::renderer().canvasPoint({x, y});
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // The VM is kept rather than a JNIEnv, because an environment is valid only on its own thread.
    // JavaHost gets one from the VM at each visit.
    library.vm = vm;
    // Arranged after everything that the library made as it was loaded, and so done before any of that is destroyed.
    std::atexit([] { delete &library; });
    return JNI_VERSION_1_4;
}

RENDERER_METHOD(setFolders)(JNIEnv* env, jobject, jstring assetFolder, jstring dataFolder) {
    guarded("setFolders", [&] {
        engine::CheckedAssetFolder checked = engine::AssetFolder::examine(
            jni::textOf(env, assetFolder), "setFolders needs the folder that the asset build makes");
        // A refused folder is logged and then stored as none, even over an earlier good one, and
        // launch then does nothing.
        if (!checked.folder) engine::logError("{}", checked.refusal);
        library.assetFolder = std::move(checked.folder);
        library.dataFolder = jni::textOf(env, dataFolder);
    });
}

RENDERER_METHOD(init)(JNIEnv*, jobject, jint width, jint height) {
    guarded("init", [&] {
        // A surface can be replaced while the game runs. The game then keeps its state, takes the
        // new size and restores its graphics; launching again would throw the player's progress in
        // the scene away.
        if (library.engine) {
            engine::renderer().setSurfaceSize({width, height});
            library.engine->restoreGraphics();
        } else {
            launch({width, height});
        }
        // Taken last, so that the time spent loading does not count towards the first frame.
        library.lastFrame = Clock::now();
    });
}

RENDERER_METHOD(frame)(JNIEnv*, jobject) {
    guarded("frame", [&] {
        if (!library.engine) return;
        const auto now = Clock::now();
        // The exchange stores the new time and yields the old one, so no time is lost or counted
        // twice between frames. Two frames 16 ms apart pass 0.016.
        library.engine->update(std::chrono::duration<double>(now - std::exchange(library.lastFrame, now)).count());
        library.engine->draw();
        library.engine->loadAhead();
    });
}

RENDERER_METHOD(touchDown)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    guarded("touchDown", [&] {
        if (library.engine) library.engine->input().down(finger, onCanvas(x, y));
    });
}

RENDERER_METHOD(touchesMoved)(JNIEnv* env, jobject, jintArray fingers, jfloatArray points) {
    guarded("touchesMoved", [&] {
        if (!library.engine || !fingers || !points) return;
        std::vector<engine::Input::Motion> motions;
        // Finger i has its x at 2i and its y at 2i + 1. The shorter array decides: three fingers
        // with five floats give min(3, 5 / 2) = 2 motions, and nothing is read past an end, which
        // would raise a Java exception.
        for (jsize i = 0; i < std::min(env->GetArrayLength(fingers), env->GetArrayLength(points) / 2); ++i) {
            jint finger = 0;
            jfloat point[2] = {};
            env->GetIntArrayRegion(fingers, i, 1, &finger);
            env->GetFloatArrayRegion(points, 2 * i, 2, point);
            motions.push_back({finger, onCanvas(point[0], point[1])});
        }
        // Handed over as one batch, so that the fingers of one event move together.
        library.engine->input().move(motions);
    });
}

RENDERER_METHOD(touchUp)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    guarded("touchUp", [&] {
        if (library.engine) library.engine->input().up(finger, onCanvas(x, y));
    });
}

RENDERER_METHOD(touchCancelled)(JNIEnv*, jobject, jint finger) {
    // A cancelled touch has no position, and goes to the input separately from a release.
    guarded("touchCancelled", [&] {
        if (library.engine) library.engine->input().cancel(finger);
    });
}

RENDERER_METHOD(backKey)(JNIEnv*, jobject) {
    guarded("backKey", [&] {
        if (library.engine) library.engine->input().back();
    });
}

RENDERER_METHOD(pause)(JNIEnv*, jobject) {
    guarded("pause", [&] {
        if (library.engine) library.engine->pause();
    });
}

RENDERER_METHOD(resume)(JNIEnv*, jobject) {
    guarded("resume", [&] {
        if (library.engine) library.engine->resume();
        // Restarts the clock, or a minute in the background would reach update as a single step of
        // 60 seconds.
        library.lastFrame = Clock::now();
    });
}

BRIDGE_METHOD(ScaleMyView)(JNIEnv* env, jclass, jstring number) {
    guarded("ScaleMyView", [&] {
        // The report arrives as text and is copied out of Java here; the game does the parsing.
        if (library.engine) game::host_reports::ScaleMyView(jni::textOf(env, number));
    });
}

BRIDGE_METHOD(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    guarded("isAdColonyAdAvailable", [&] {
        if (library.engine) game::host_reports::isAdColonyAdAvailable();
    });
}

BRIDGE_METHOD(AdColonyVideoShown)(JNIEnv*, jclass) {
    guarded("AdColonyVideoShown", [&] {
        if (library.engine) game::host_reports::AdColonyVideoShown();
    });
}

BRIDGE_METHOD(saveShareCallback)(JNIEnv*, jclass) {
    guarded("saveShareCallback", [&] { game::host_reports::saveShareCallback(); });
}
