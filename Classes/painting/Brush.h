#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine/input/Touch.h"
#include "engine/widgets/RenderTexture.h"

namespace game::painting {

/// Free drawing: a round stamp, pressed along the finger's path onto a canvas over the plaster.
class Brush final : public ScenePart {
public:
    /// It starts as the magic pen, whose colour keeps changing.
    Brush(Node& layer, const Node* plaster);

    void setColour(Colour colour) { stamp_->setColour(colour); }
    void startMagic();
    /// The colour stays what it last was.
    void endMagic() { isMagic_ = false; }
    void wipe() { canvas_->clear(); }

    void press();
    void stroke(const Touch& touch);
    void lift() { swish_.stop(); }

private:
    void hush() { swish_.setPaused(true); }

    const Node* plaster_;
    RenderTexture* canvas_;
    std::shared_ptr<Sprite> stamp_;
    SoundChannel swish_;
    Spacer colourChange_;
    bool isMagic_ = true;
};

}  // namespace game::painting
