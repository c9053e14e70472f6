/*
 * Draws the lower share of the picture, cutting region and drawn height alike so that nothing is
 * stretched.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture()) return;
    const float share = percentage_ / 100;
    Rect filled = texture()->bounds();
    // At 25 percent, a texture 80 high is shown from row 60 down.
    filled.min.y = filled.max.y * (1 - share);
    renderer.draw(*texture(), filled, toTarget * Transform::placing({}, 0, size() * Vec2{1, share}), {colour()});
}

}  // namespace engine
