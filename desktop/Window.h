#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace desktop {

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    /// Throws std::runtime_error, with a sentence for the user, if there is no display or no GL.
    explicit Window(bool fullScreen);

    /// What the mouse counts in, and what SDL takes a finger's place as a share of.
    engine::Vec2 size() const;
    /// What the window really has, as its surface tells: SDL takes a window in full screen to have the screen's size,
    /// even where nothing made it so.
    engine::Vec2 sizeInPixels() const;
    /// From a point of the window, as the mouse counts, to its pixel, both from the top left.
    engine::Vec2 pixelOf(engine::Vec2 point) const;
    /// Whether the driver can draw on a window of that many pixels. A larger one is made as large as it can, and shows
    /// nothing until it is.
    bool canDrawOn(engine::Vec2 pixels);
    void present() { SDL_GL_SwapWindow(window_.get()); }
    void showMessage(const std::string& title, const std::string& text);

private:
    engine::Vec2 sdlSizeInPixels() const;

    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    /// The most pixels that the driver draws on, across and down.
    engine::Vec2 drawable_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

/// Where the canvas goes in a window of that many pixels: as large as it fits undistorted, centred, on whole pixels
/// from the top left. The rest is bars.
engine::Rect letterbox(engine::Vec2 canvas, engine::Vec2 window);

}  // namespace desktop
