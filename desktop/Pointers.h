#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "desktop/Window.h"
#include "engine/input/Input.h"

namespace desktop {

/// Turns the mouse and the fingers on a touch screen into the game's touches, where the window shows the canvas.
/// Some rubbing rules count move events, so moves are gathered and delivered once a frame.
class Pointers {
public:
    explicit Pointers(engine::Input& input) : input_(input) {}

    void handle(const SDL_Event& event, const Window& window, bool severalFingers);
    void deliverMoves();
    void cancelAll();

private:
    /// A touch device and one of its fingers.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    // These take pixels of the window, from its top left.
    void press(Pointer pointer, engine::Vec2 pixel, bool severalFingers);
    void move(Pointer pointer, engine::Vec2 pixel);
    void release(Pointer pointer, engine::Vec2 pixel);

    engine::Input& input_;
    std::map<Pointer, int> fingers_;
    std::vector<engine::Input::Motion> moves_;
    int nextFinger_ = 0;
};

}  // namespace desktop
