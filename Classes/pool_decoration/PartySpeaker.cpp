#include "Classes/pool_decoration/PartySpeaker.h"

namespace game::pool_decoration {
namespace {

constexpr float kSwitchingSeconds = 1.5f;

}  // namespace

PartySpeaker::PartySpeaker(Node& scene, Node* floor)
    : ScenePart(scene),
      touchBox_(addHiddenSprite(floor, "poolDesign_speaker.png", {961, 455}, 10)),
      skeleton_(addSkeleton(floor, "Speaker", {1022, 414}, 2)),
      notes_(addParticles(&scene, "Speaker_Partical.plist", {973, 453}, 100)),
      taps_(scene) {
    touchBox_->setScale({0.9f, 1.1f});
    EntryEffects::EntryAction(touchBox_, 2.0f, EnterFromTop);
    skeleton_->setScale({-0.37f, 0.33f});
    notes_->stop();
}

void PartySpeaker::touchBegan(Vec2 point) {
    if (!touchBox_->holds(point) || state_ == State::SwitchingOn || !taps_.take(0.3f)) return;
    if (state_ == State::Off) {
        switchOn();
    } else {
        switchOff();
    }
}

void PartySpeaker::switchOn() {
    state_ = State::SwitchingOn;
    after(kSwitchingSeconds, &PartySpeaker::speaker_sound1_method);
    playPartyMusic();
    notes_->reset();
    skeleton_->loop("Idle");
}

void PartySpeaker::switchOff() {
    notes_->stop();
    after(kSwitchingSeconds, &PartySpeaker::speaker_sound2_method);
    playGentleMusic();
    skeleton_->clearTracks();
}

}  // namespace game::pool_decoration
