#include "desktop/Window.h"

#include <EGL/egl.h>

#include <cmath>
#include <stdexcept>

#include "Classes/app/Globals.h"

namespace desktop {
namespace {

/// With no display, SDL falls back on drivers that show nothing.
bool showsNothing(std::string_view driver) {
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The engine is written for EGL, which also starts sooner than GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on: start the game from a desktop.");
    }
}

Window::Window(bool fullScreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Full screen is asked for at the screen's size too, which is all there is to it with no window manager.
    SDL_DisplayMode screen{};
    const bool fillsScreen = fullScreen && SDL_GetDesktopDisplayMode(0, &screen) == 0;
    const engine::Vec2 size = fillsScreen ? engine::Vec2(screen.w, screen.h) : game::My_ScreenSize;
    window_.reset(
        SDL_CreateWindow("Larkmeadow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error("There is no OpenGL ES 2 to draw with: run ./play, which installs it.");
    SDL_GL_SetSwapInterval(1);
}

engine::Vec2 Window::size() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

engine::Vec2 Window::sizeInPixels() const {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    if (surface != EGL_NO_SURFACE && eglQuerySurface(display, surface, EGL_WIDTH, &width) &&
        eglQuerySurface(display, surface, EGL_HEIGHT, &height) && width > 0 && height > 0) {
        return {width, height};
    }
    return sdlSizeInPixels();
}

engine::Vec2 Window::sdlSizeInPixels() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

engine::Vec2 Window::pixelOf(engine::Vec2 point) const {
    const engine::Vec2 points = size(), pixels = sdlSizeInPixels();
    return {point.x * pixels.x / points.x, point.y * pixels.y / points.y};
}

void Window::showMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get());
}

engine::Rect letterbox(engine::Vec2 canvas, engine::Vec2 window) {
    const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
    const engine::Vec2 size{std::round(canvas.x * scale), std::round(canvas.y * scale)};
    const engine::Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
    return engine::Rect::at(corner, size);
}

}  // namespace desktop
