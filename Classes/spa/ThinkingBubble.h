#pragma once

#include "Classes/spa/Props.h"

namespace game::spa {

/// The bubble beside the cat's head, with a picture of the tool that it wishes for.
class ThinkingBubble {
public:
    explicit ThinkingBubble(Node& layer);

    void wishFor(Tool tool);
    void openAfter(float wait);
    void open();
    void close();

private:
    Sprite* icon() const { return bubble_icon[wish_ - 1]; }

    Sprite* bubble;
    std::array<Sprite*, kTreatmentCount> bubble_icon;
    Tool wish_ = kSpotCream;
};

}  // namespace game::spa
