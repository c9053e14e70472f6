/*
 * Lets a Java host renew one shared off-screen surface and read its pixels.
 */
#include <jni.h>

#include "tools/harness/OffscreenSurface.h"

extern "C" JNIEXPORT void JNICALL Java_TestHost_newContext(JNIEnv*, jclass) {
    harness::OffscreenSurface::shared().recreate();
}

extern "C" JNIEXPORT jint JNICALL Java_TestHost_pixel(JNIEnv*, jclass, jint x, jint y) {
    const engine::Colour pixel = harness::OffscreenSurface::shared().read().at(x, y);
    // Gives 0xRRGGBB: red 1, green 2 and blue 3 become 0x010203.
    return pixel.red << 16 | pixel.green << 8 | pixel.blue;
}
