#pragma once

#include <vector>

#include "Classes/toolkit/Toolkit.h"
#include "engine/input/Touch.h"

namespace game::painting {

/// The stickers on the plaster. One finger drags one; two turn and resize it.
class Stickers final : public ScenePart {
public:
    Stickers(Node& layer, const Node* plaster) : ScenePart(layer), plaster_(plaster) {}

    /// One of the eight kinds, from 1, somewhere on the plaster.
    void add(int kind);
    void removeAll();

    /// Answers whether a sticker was grabbed. `point` is in the layer's space.
    bool touchesBegan(Vec2 point, Touches touches);
    void touchesMoved(Vec2 point, Touches touches);
    void touchEnded();

private:
    void pinch(const Touch& a, const Touch& b);
    void turnAlong(Vec2 a, Vec2 b);

    const Node* plaster_;
    /// Oldest first.
    std::vector<Sprite*> stickers_;
    /// The one that gestures act on.
    Sprite* current_ = nullptr;
    bool isGrabbed_ = false;
    bool hasTwoFingers_ = false;
};

}  // namespace game::painting
