/*
 * Sizes a layer to the canvas and turns touch events into calls on the three touch handlers, with
 * the point brought into the layer's own space.
 */
#include "engine/scene/Layer.h"

#include <algorithm>

#include "engine/Services.h"

namespace engine {

Layer::Layer() {
    setSize(canvasSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

void Layer::onTouches(TouchPhase phase, Touches touches) {
    // Either way the result may be the end, and then the event is dropped.
    const auto touch = firstFingerOnly_ ? std::ranges::find_if(touches, &Touch::isFirst) : touches.begin();
    if (touch == touches.end()) return;
    const Vec2 point = fromCanvas(touch->point);
    switch (phase) {
        case TouchPhase::Began: return touchBegan(point);
        case TouchPhase::Moved: return touchMoved(point);
        case TouchPhase::Ended: return touchEnded(point);
        case TouchPhase::Cancelled: return;
    }
}

}  // namespace engine
