#pragma once

#include "Classes/smoothie/Ingredients.h"

namespace game::smoothie {

/// The speech bubble with two different fruits and a bottle in it, each ticked off as it goes into the jug.
class Order final : public ScenePart {
public:
    explicit Order(Node& layer);

    /// Draws a new order, which comes into view a second later.
    void draw();
    int numberOf(Item item) const { return lines_[item].number; }
    bool wants(Item item) const;
    void tickOff(Item item);
    void stopPulsing();
    void fadeAway();

private:
    struct Line {
        int number = 0;
        Sprite* icon = nullptr;
        Sprite* tick = nullptr;
    };

    void showIcon(Item item, Vec2 position);

    Layer* order_layer;
    Sprite* order_bubble;
    std::array<Line, kItems.size()> lines_;
};

}  // namespace game::smoothie
