/*
 * Paints by stamping a sprite along each stretch of the finger's path, with a looped sound that is
 * paused whenever no paint is going on. The looped sound starts paused on the press, and a stroke
 * over the plaster lets it be heard.
 */
#include "Classes/painting/Brush.h"

namespace game::painting {
namespace {

/// Each channel from `least` to 254.
Colour randomColour(unsigned least) {
    const auto channel = [least] {
        // With least 150 the product shifts down to 0 to 104, giving 150 to 254.
        return static_cast<std::uint8_t>(least + (std::uint64_t{randomBits()} * (255 - least) >> 32));
    };
    return {channel(), channel(), channel()};
}

}  // namespace

Brush::Brush(Node& layer, const Node* plaster)
    : ScenePart(layer),
      plaster_(plaster),
      canvas_(layer.add(RenderTexture::create(My_ScreenSize), plaster->z())),
      stamp_(Sprite::create("Paint_brush2.png")),
      colourChange_(layer) {
    canvas_->setPosition(kScreenCentre);
    setColour(randomColour(0));
}

void Brush::startMagic() {
    isMagic_ = true;
    setColour(randomColour(150));
}

void Brush::press() {
    swish_.playLooped("color draw.mp3");
    hush();
}

void Brush::stroke(const Touch& touch) {
    if (isMagic_ && colourChange_.take(0.2f)) setColour(randomColour(0));
    const float length = distance(touch.point, touch.previous);
    // Also keeps the division by length below from being by zero.
    if (length == 0) return;

    canvas_->paint([&](Painter& painter) {
        // A length of 3.6 gives stamps at 3, 2, 1 and 0 units back. Ending at the finger leaves
        // the stamp there for the sound test below.
        for (int back = static_cast<int>(length); back >= 0; --back) {
            stamp_->setPosition(lerp(touch.point, touch.previous, back / length));
            if (stamp_->meets(plaster_)) painter.draw(stamp_.get());
        }
    });
    // It is heard only for as long as paint is going on.
    swish_.setPaused(!stamp_->meets(plaster_));
    restart(0.15f, &Brush::hush);
}

}  // namespace game::painting
