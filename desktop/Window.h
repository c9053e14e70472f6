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

    /// What the mouse counts in.
    engine::Vec2 size() const;
    engine::Vec2 sizeInPixels() const;
    void present() { SDL_GL_SwapWindow(window_.get()); }
    void showMessage(const std::string& title, const std::string& text);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace desktop
