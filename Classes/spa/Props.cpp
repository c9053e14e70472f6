/*
 * Builds the hidden markers, rub marks and looping pulses with which the treatments show where to
 * touch or rub.
 */
#include "Classes/spa/Props.h"

namespace game::spa {
namespace {

ActionPtr breathe(float first, float second) {
    return forever(scaleTo(0.5f, first), delay(0.01f), scaleTo(0.5f, second), delay(0.01f));
}

}  // namespace

Sprite* addMarker(Node* parent, Vec2 position, float scale) {
    Sprite* marker = addHiddenSprite(parent, "Indication.png", position, kMarkerZ);
    marker->setScale(scale);
    marker->run(markerPulse());
    return marker;
}

// These sizes are absolute: a marker made at 0.3 grows to 0.4 and returns, and another starting
// scale would end in the same loop.
ActionPtr markerPulse() {
    return breathe(0.4f, 0.3f);
}

void beckon(Node* tool) {
    if (!tool->actionWithTag(kPulseTag)) tool->run(breathe(1.1f, 1), kPulseTag);
}

Sprite* addRubMark(Node* parent, Vec2 position, float scale) {
    Sprite* mark = addHiddenSprite(parent, "rub_indication.png", position, kMarkerZ);
    mark->setScale(scale);
    return mark;
}

void showSpinning(Node* mark) {
    mark->setVisible(true);
    // Without the test, a second call would add another turn on top of the first.
    if (!isBusy(mark)) mark->run(forever(rotateBy(2.0f, 360)));
}

void shrinkAway(Node* node) {
    node->stopActions();
    node->setScale(0);
}

}  // namespace game::spa
