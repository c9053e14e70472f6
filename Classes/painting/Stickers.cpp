/*
 * Puts stickers on the layer and lets a gesture move, turn or resize one of them. touchesBegan()
 * chooses current_, touchesMoved() acts on it by the number of fingers, and touchEnded() lowers
 * it, forgets it and clears both flags. Once two fingers have been seen, hasTwoFingers_ keeps a
 * single remaining finger from dragging the sticker until touchEnded().
 */
#include "Classes/painting/Stickers.h"

#include <algorithm>
#include <cmath>

namespace game::painting {
namespace {

constexpr Vec2 kPlaces[] = {{562, 472}, {573, 495}, {613, 488}, {604, 460}, {593, 436}, {640, 422}, {659, 387},
                            {694, 365}, {722, 368}, {741, 345}, {774, 322}, {802, 307}, {771, 312}};
constexpr int kRestingZ = 15;
constexpr int kHandledZ = 16;
constexpr float kLowestDrag = 230;

Vec2 midpoint(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}

// The box follows the sticker's scale but takes no account of its rotation.
Rect grabBox(const Sprite* sticker) {
    const Vec2 size = sticker->size() * sticker->scale();
    return Rect::at(sticker->position() - size / 2.2f, size);
}

}  // namespace

void Stickers::add(int kind) {
    stickers_.push_back(addSprite(layer(), numbered("Paint_Use_sticker%d.png", kind), randomOf(kPlaces), kRestingZ));
}

void Stickers::removeAll() {
    for (Sprite* sticker : stickers_) sticker->removeFromParent();
    stickers_.clear();
    // This may point at one of the sprites just removed, so it must not outlive them.
    current_ = nullptr;
}

bool Stickers::touchesBegan(Vec2 point, Touches touches) {
    // Newest first. A touch that misses them all leaves the oldest current.
    for (auto sticker = stickers_.rbegin(); sticker != stickers_.rend(); ++sticker) {
        current_ = *sticker;
        if (!grabBox(current_).contains(point)) continue;
        // Returning here skips the two-finger step below; a second finger then takes effect in
        // touchesMoved().
        if (current_->holds(point)) return isGrabbed_ = true;
        // In the box but not held: the sticker can be pinched, yet one finger will not drag it, as
        // isGrabbed_ stays false.
        current_->setZ(kHandledZ);
        break;
    }
    if (current_ && touches.size() == 2) {
        hasTwoFingers_ = true;
        isGrabbed_ = false;
        current_->setPosition(midpoint(touches[0].point, touches[1].point));
        turnAlong(touches[0].point, touches[1].point);
    }
    return false;
}

void Stickers::touchesMoved(Vec2 point, Touches touches) {
    if (!current_ || touches.size() > 2) return;
    if (touches.size() == 2) return pinch(touches[0], touches[1]);
    if (hasTwoFingers_ || point.y < kLowestDrag) return;
    current_->setZ(kHandledZ);
    // When the finger leaves the plaster's box, the sticker stays at its last place inside.
    if (isGrabbed_ && plaster_->box().meets(Rect::at(point, {1, 1}))) current_->setPosition(point);
}

void Stickers::touchEnded() {
    if (current_) current_->setZ(kRestingZ);
    current_ = nullptr;
    isGrabbed_ = hasTwoFingers_ = false;
}

void Stickers::pinch(const Touch& a, const Touch& b) {
    hasTwoFingers_ = true;
    const float spread = distance(a.point, b.point);
    const float before = distance(a.previous, b.previous);
    // At scale 1, fingers going from 100 to 120 apart give 1.2. Fingers 0.2 or less apart give a
    // factor of 0, which avoids a wild ratio and is clamped to the smallest scale, 0.6.
    const float factor = spread > 0.2f && before > 0.2f ? spread / before : 0;
    current_->setScale(std::clamp(current_->scale().x * factor, 0.6f, 1.5f));
    turnAlong(a.point, b.point);
}

void Stickers::turnAlong(Vec2 a, Vec2 b) {
    current_->setRotation(static_cast<float>(-(std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14)));
}

}  // namespace game::painting
