/*
 * Shows and hides a bubble and one of its icons by scaling them between 0 and full size. wishFor()
 * picks the icon that openAfter(), open() and close() then work on.
 */
#include "Classes/spa/ThinkingBubble.h"

#include "engine/scene/Layer.h"

namespace game::spa {
namespace {

// Gives back the I5_Width that atLeft() takes off the layer's own x.
constexpr Vec2 kMargin{I5_Width, 0};
constexpr Vec2 kIconPlaces[] = {{728, 692}, {729, 689}, {733, 692}, {731, 688}, {733, 692}, {728, 685}};
constexpr float kIconScale = 0.5f;

}  // namespace

ThinkingBubble::ThinkingBubble(Node& layer) {
    Layer* bubble_layer = layer.add(Layer::create(), 11);
    bubble_layer->setPosition(atLeft(-53, 19));
    bubble_layer->setScale(0.95f);
    bubble = addShrunkSprite(bubble_layer, "Spaview_PopBox.png", Vec2{726, 669} + kMargin, 1);
    for (int i = 0; i < kTreatmentCount; ++i) {
        bubble_icon[i] =
            addShrunkSprite(bubble_layer, numbered("SpaView_Tool%d.png", i + 1), kIconPlaces[i] + kMargin, 11);
    }
}

void ThinkingBubble::wishFor(Tool tool) {
    for (Sprite* other : bubble_icon) other->setScale(0);
    // Has to be set before openAfter(), since icon() reads it. It must be one of the first six
    // tools: kShower would index past the icons.
    wish_ = tool;
    openAfter(1.0f);
}

void ThinkingBubble::openAfter(float wait) {
    icon()->run(sequence(delay(wait), scaleTo(0.5f, kIconScale)));
    bubble->run(sequence(delay(wait), scaleTo(0.5f, 1)));
}

void ThinkingBubble::open() {
    // Takes the place of a growth that may still be waiting in openAfter().
    runInstead(bubble, scaleTo(0.3f, 1));
    runInstead(icon(), scaleTo(0.3f, kIconScale));
}

void ThinkingBubble::close() {
    runInstead(bubble, scaleTo(0.3f, 0));
    runInstead(icon(), scaleTo(0.3f, 0));
}

}  // namespace game::spa
