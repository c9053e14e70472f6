#include "desktop/Pointers.h"

#include <algorithm>

#include "engine/Services.h"

namespace desktop {

using engine::Vec2;

namespace {

/// From a share of the window, counted from its top left. A drag that leaves the window stays on its edge.
Vec2 onCanvas(float x, float y) {
    return Vec2{std::clamp(x, 0.0f, 1.0f), 1 - std::clamp(y, 0.0f, 1.0f)} * engine::canvasSize();
}

}  // namespace

void Pointers::handle(const SDL_Event& event, Vec2 windowSize, bool severalFingers) {
    constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};
    const auto mouseAt = [&](int x, int y) { return onCanvas(x / windowSize.x, y / windowSize.y); };
    const SDL_MouseButtonEvent& click = event.button;
    const SDL_TouchFingerEvent& touch = event.tfinger;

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
            press({touch.touchId, touch.fingerId}, onCanvas(touch.x, touch.y), severalFingers);
            break;
        case SDL_FINGERMOTION: move({touch.touchId, touch.fingerId}, onCanvas(touch.x, touch.y)); break;
        case SDL_FINGERUP: release({touch.touchId, touch.fingerId}, onCanvas(touch.x, touch.y)); break;
        default: break;
    }
}

void Pointers::press(Pointer pointer, Vec2 point, bool severalFingers) {
    if (fingers_.contains(pointer) || (!severalFingers && !fingers_.empty())) return;
    if (fingers_.empty()) nextFinger_ = 0;
    fingers_[pointer] = nextFinger_;
    input_.down(nextFinger_++, point);
}

void Pointers::move(Pointer pointer, Vec2 point) {
    const auto held = fingers_.find(pointer);
    if (held == fingers_.end()) return;
    std::erase_if(moves_, [&](const auto& earlier) { return earlier.finger == held->second; });
    moves_.push_back({held->second, point});
}

void Pointers::release(Pointer pointer, Vec2 point) {
    const auto held = fingers_.extract(pointer);
    if (!held) return;
    deliverMoves();
    input_.up(held.mapped(), point);
}

void Pointers::deliverMoves() {
    input_.move(moves_);
    moves_.clear();
}

void Pointers::cancelAll() {
    for (const auto& [pointer, finger] : fingers_) input_.cancel(finger);
    fingers_.clear();
    moves_.clear();
}

}  // namespace desktop
