/*
 * Pairs a hidden touch box with a skeleton and its notes: a tap on the box goes to the switch,
 * whose callback returns to setDancing() to start or stop both.
 */
#include "Classes/pool_decoration/PartySpeaker.h"

namespace game::pool_decoration {

// The switch is the last member, so the notes and the skeleton are set before its callback can
// run.
PartySpeaker::PartySpeaker(Node& scene, Node* floor)
    : touchBox_(addHiddenSprite(floor, "poolDesign_speaker.png", {961, 455}, 10)),
      skeleton_(addSkeleton(floor, "Speaker", {1022, 414}, 2)),
      notes_(addParticles(&scene, "Speaker_Partical.plist", {973, 453}, 100)),
      switch_(scene, [this](bool dancing) { setDancing(dancing); }) {
    touchBox_->setScale({0.9f, 1.1f});
    EntryEffects::EntryAction(touchBox_, 2.0f, EnterFromTop);
    skeleton_->setScale({-0.37f, 0.33f});
    setDancing(false);
}

void PartySpeaker::touchBegan(Vec2 point) {
    if (touchBox_->holds(point)) switch_.tap();
}

void PartySpeaker::setDancing(bool dancing) {
    dancing ? notes_->reset() : notes_->stop();
    dancing ? skeleton_->loop("Idle") : skeleton_->clearTracks();
}

}  // namespace game::pool_decoration
