#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/Input.h"

namespace desktop {

/// Turns the mouse and the fingers on a touch screen into the game's touches.
/// Some rubbing rules count move events, so moves are gathered and delivered once a frame.
class Pointers {
public:
    explicit Pointers(engine::Input& input) : input_(input) {}

    void handle(const SDL_Event& event, engine::Vec2 windowSize, bool severalFingers);
    void deliverMoves();
    void cancelAll();

private:
    /// A touch device and one of its fingers.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void press(Pointer pointer, engine::Vec2 point, bool severalFingers);
    void move(Pointer pointer, engine::Vec2 point);
    void release(Pointer pointer, engine::Vec2 point);

    engine::Input& input_;
    std::map<Pointer, int> fingers_;
    std::vector<engine::Input::Motion> moves_;
    int nextFinger_ = 0;
};

}  // namespace desktop
