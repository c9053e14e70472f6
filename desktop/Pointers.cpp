/*
 * Follows the mouse and each finger from press to release and passes them to the game under small
 * numbers. handle sorts SDL's events into press, move and release. A press that is refused leaves
 * no entry in fingers_, so the later moves and release of that pointer do nothing. Moves wait in
 * moves_ until deliverMoves.
 */
#include "desktop/Pointers.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/render/Renderer.h"

namespace desktop {

using engine::Vec2;

namespace {

/// Where a pixel of the window, from its top left, is on the canvas. A drag that leaves the canvas, for a bar or
/// beyond the window, stays on its edge.
Vec2 onCanvas(Vec2 pixel) {
    const Vec2 point = engine::renderer().canvasPoint(pixel), size = engine::canvasSize();
    return {std::clamp(point.x, 0.0f, size.x), std::clamp(point.y, 0.0f, size.y)};
}

bool isOnCanvas(Vec2 pixel) {
    // Clamping leaves a point on the canvas as it was, so the two are equal just there, edges
    // included.
    return onCanvas(pixel) == engine::renderer().canvasPoint(pixel);
}

}  // namespace

void Pointers::handle(const SDL_Event& event, const Window& window, bool severalFingers) {
    constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};
    const auto mouseAt = [&](int x, int y) { return window.pixelOf({x, y}); };
    const SDL_MouseButtonEvent& click = event.button;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is 400,
    // which pixelOf then turns into pixels.
    const auto fingerAt = [&] { return window.pixelOf(Vec2{touch.x, touch.y} * window.size()); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (click.button == SDL_BUTTON_LEFT) press(kMouse, mouseAt(click.x, click.y), severalFingers);
            break;
        case SDL_MOUSEMOTION: move(kMouse, mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (click.button == SDL_BUTTON_LEFT) release(kMouse, mouseAt(click.x, click.y));
            break;
        case SDL_FINGERDOWN:
            // A touchpad's fingers are not on the screen.
            if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            press({touch.touchId, touch.fingerId}, fingerAt(), severalFingers);
            break;
        case SDL_FINGERMOTION: move({touch.touchId, touch.fingerId}, fingerAt()); break;
        case SDL_FINGERUP: release({touch.touchId, touch.fingerId}, fingerAt()); break;
        default: break;
    }
}

void Pointers::press(Pointer pointer, Vec2 pixel, bool severalFingers) {
    // The bars are not the game's.
    if (fingers_.contains(pointer) || (!severalFingers && !fingers_.empty()) || !isOnCanvas(pixel)) return;
    // Numbers start again only when nothing is held. If 0 is lifted while 1 stays down, the next
    // press becomes 2.
    if (fingers_.empty()) nextFinger_ = 0;
    fingers_[pointer] = nextFinger_;
    input_.down(nextFinger_++, onCanvas(pixel));
}

void Pointers::move(Pointer pointer, Vec2 pixel) {
    const auto held = fingers_.find(pointer);
    if (held == fingers_.end()) return;
    // Only a finger's latest place is kept, so it makes one move per delivery however many events
    // came.
    std::erase_if(moves_, [&](const auto& earlier) { return earlier.finger == held->second; });
    moves_.push_back({held->second, onCanvas(pixel)});
}

void Pointers::release(Pointer pointer, Vec2 pixel) {
    const auto held = fingers_.extract(pointer);
    if (!held) return;
    // The gathered moves go first, or the game would see the finger move after it was lifted.
    deliverMoves();
    input_.up(held.mapped(), onCanvas(pixel));
}

void Pointers::deliverMoves() {
    input_.move(moves_);
    moves_.clear();
}

void Pointers::cancelAll() {
    for (const auto& [pointer, finger] : fingers_) input_.cancel(finger);
    fingers_.clear();
    // Moves still waiting belong to fingers that have just been cancelled.
    moves_.clear();
}

}  // namespace desktop
