#include "desktop/Window.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "Classes/app/Globals.h"

namespace desktop {
namespace {

/// With no display, SDL falls back on drivers that show nothing.
bool showsNothing(std::string_view driver) {
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

/// What a window manager may put round a window: a title bar and borders, with some to spare. Some put the frame round
/// the window where it was placed, some put the frame's corner there and the window below it, so the window, centred,
/// leaves room for either.
constexpr int kFrameWidth = 32, kFrameHeight = 80;

/// The first window: the largest that fits the screen's usable area with room for a frame, no larger than the canvas,
/// centred there. It has the canvas's shape exactly, so that it opens with no bars.
SDL_Rect firstWindowPlace(const SDL_Rect& usable) {
    // The canvas's shape in its smallest whole steps, 4 by 3, and as many of them as fit.
    const int steps = std::gcd(int(game::My_ScreenSize.x), int(game::My_ScreenSize.y));
    const int stepWidth = game::My_ScreenSize.x / steps, stepHeight = game::My_ScreenSize.y / steps;
    const int fitting = std::min((usable.w - kFrameWidth) / stepWidth, (usable.h - kFrameHeight) / stepHeight);
    const int taken = std::clamp(fitting, 1, steps);
    const int width = taken * stepWidth, height = taken * stepHeight;
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

SDL_Rect windowPlace(bool fullScreen) {
    constexpr int centred = SDL_WINDOWPOS_CENTERED;
    // Full screen is asked for at the screen's size too, which is all there is to it with no window manager.
    SDL_DisplayMode screen{};
    if (fullScreen && SDL_GetDesktopDisplayMode(0, &screen) == 0) return {centred, centred, screen.w, screen.h};
    SDL_Rect usable{};
    if (!fullScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        return firstWindowPlace(usable);
    }
    return {centred, centred, int(game::My_ScreenSize.x), int(game::My_ScreenSize.y)};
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
    const SDL_Rect place = windowPlace(fullScreen);
    window_.reset(SDL_CreateWindow("Larkmeadow", place.x, place.y, place.w, place.h, flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error("There is no OpenGL ES 2 to draw with: run ./play, which installs it.");
    SDL_GL_SetSwapInterval(1);
    GLint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    drawable_ = {largest[0], largest[1]};
    // A window manager keeps to this; with none, canDrawOn takes a window back to it.
    const engine::Vec2 points = size(), pixels = sdlSizeInPixels();
    SDL_SetWindowMaximumSize(window_.get(), int(drawable_.x * points.x / pixels.x),
                             int(drawable_.y * points.y / pixels.y));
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

bool Window::canDrawOn(engine::Vec2 pixels) {
    if (pixels.x <= drawable_.x && pixels.y <= drawable_.y) return true;
    // A software driver that is made to draw on more crashes in a thread of its own. SDL may not have heard of the new
    // size yet, but its points and pixels keep their ratio.
    const engine::Vec2 points = size(), sdlPixels = sdlSizeInPixels();
    SDL_SetWindowSize(window_.get(), int(std::floor(std::min(pixels.x, drawable_.x) * points.x / sdlPixels.x)),
                      int(std::floor(std::min(pixels.y, drawable_.y) * points.y / sdlPixels.y)));
    return false;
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
