/*
 * Makes an OpenGL ES 2 context on a pbuffer through EGL's surfaceless platform, so that no window
 * system is needed, and reads its pixels back. The constructor sets up display and pbuffer once
 * and leaves the context to recreate(), which is also the way to replace one later.
 */
#include "tools/harness/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <stdexcept>

namespace harness {
namespace {

void require(bool condition) {
    if (!condition) throw std::runtime_error("There is no OpenGL ES 2 to draw with: run ./play to install it.");
}

}  // namespace

OffscreenSurface& OffscreenSurface::shared() {
    static OffscreenSurface surface;
    return surface;
}

OffscreenSurface::OffscreenSurface()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(kSize.x), EGL_HEIGHT, static_cast<EGLint>(kSize.y), EGL_NONE};
    // eglChooseConfig also succeeds when nothing matches, with a count of 0, so require() tests
    // the count too.
    EGLint found = 0;
    require(eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wanted, &config_, 1, &found) &&
            found);
    surface_ = eglCreatePbufferSurface(display_, config_, size);
    recreate();
}

void OffscreenSurface::recreate() {
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    require(context_ && eglMakeCurrent(display_, surface_, surface_, context_));
}

engine::Image OffscreenSurface::read() const {
    engine::Image image(kSize.x, kSize.y);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first.
    image.flipRows();
    image.makeOpaque();
    return image;
}

}  // namespace harness
