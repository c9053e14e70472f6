/*
 * Moves, blinks and scales one hand and one ring, both created hidden and reused for every hint. A
 * hint places its sprite and then starts one or more actions that run side by side, often one to
 * reveal it after a delay and one to repeat the motion. The hand's hints share its position,
 * scale, rotation and opacity, so what one leaves behind is the start of the next. Hiding stops
 * the actions as well. The static helpers animate other nodes and touch neither sprite.
 */
#include "Classes/toolkit/HintAnimation.h"

#include "Classes/toolkit/Toolkit.h"

namespace game {
namespace {

constexpr Vec2 kUnused{1000000, 1000000};
constexpr Vec2 kPutAway{10000, 100000};
constexpr float kHandScale = 0.6f;

void putAway(Sprite* sprite) {
    // Must come first, or a running fade would bring the opacity back.
    sprite->stopActions();
    sprite->setPosition(kPutAway);
    sprite->setOpacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand_(addSprite(this, "Tovrane Hand.png", kUnused)), ring_(addSprite(this, "Indication.png", kUnused)) {
    hand_->setScale(kHandScale);
    hand_->setRotation(340);
    hand_->setOpacity(0);
    ring_->setOpacity(0);
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int times, int seconds) {
    constexpr Vec2 kFingertipShift{50, 0};
    from += kFingertipShift;
    to += kFingertipShift;
    hand_->stopActions();
    hand_->setPosition(from);
    // A hint stopped between hide() and show() leaves the hand invisible, which fading in alone
    // would not undo.
    hand_->run(sequence(delay(wait), show()));
    hand_->run(sequence(delay(wait), fadeIn(0),
                        repeat(times, sequence(moveTo(seconds, to), hide(), place(from), delay(0.2f), show()))));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int times, int seconds) {
    hand_->stopActions();
    hand_->setRotation(0);
    hand_->setVisible(true);
    hand_->setPosition(from);
    // One round is there and back, so 2 times at 1 second take 4 seconds after the wait. The hand
    // then stays in sight at the start until it is hidden.
    hand_->run(sequence(delay(wait), fadeIn(0), repeat(times, sequence(moveTo(seconds, to), moveTo(seconds, from)))));
}

void HintAnimation::BlinkHint(Vec2 point) {
    hand_->stopActions();
    hand_->setOpacity(255);
    blinkAt(point);
}

void HintAnimation::BlinkHint(Vec2 point, float wait) {
    // Blinking starts at once, but scale 0 keeps the hand unseen until the delayed action sets its
    // normal size.
    hand_->setScale(0);
    hand_->run(sequence(delay(wait), scaleTo(0, kHandScale)));
    hand_->setRotation(0);
    blinkAt(point);
}

void HintAnimation::blinkAt(Vec2 point) {
    hand_->setVisible(true);
    hand_->setPosition(point);
    hand_->run(forever(fadeIn(0.3f), delay(0.3f), fadeOut(0.3f), delay(0.2f)));
}

void HintAnimation::ScaleHint(Vec2 point, float pause) {
    hand_->setScale(0);
    hand_->setOpacity(255);
    hand_->setPosition(point);
    // The size swings on its own 0.4 second cycle, independent of the fade below, whose cycle
    // grows with the pause.
    hand_->run(pulse(0.2f, 0.7f, kHandScale));
    hand_->run(forever(spawn(SoundAction::create("door knock.mp3", 0.8f), fadeIn(0.3f)), delay(0.3f), fadeOut(0.3f),
                       delay(pause)));
}

void HintAnimation::HideHint() {
    putAway(hand_);
    // A hand hidden while it was waiting at scale 0 would otherwise stay unseen in every later hint.
    hand_->setScale(kHandScale);
}

void HintAnimation::RoundHint(Vec2 point, float wait) {
    ring_->setScale(0);
    // Clears an earlier ring pulse, which would otherwise compete with the new one over the scale.
    ring_->stopActions();
    ring_->setZ(100000);
    ring_->run(sequence(delay(wait), fadeTo(0.01f, 255), scaleTo(0, 0.8f)));
    ring_->setRotation(0);
    ring_->setVisible(true);
    ring_->setPosition(point);
    ring_->run(forever(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f)));
}

void HintAnimation::HideRoundHint() {
    putAway(ring_);
}

void HintAnimation::setScalingEffect(Node* sender) {
    StopScalingEffect(sender);
    sender->run(pulse(0.3f, 1.1f, 1));
}

void HintAnimation::ToolPut(Node* sender) {
    StopScalingEffect(sender);
    sender->run(squash());
}

// Stops every action on the node, not just a pulse. Starting from here keeps pulses from piling up
// and lets a squash begin at scale 1.
void HintAnimation::StopScalingEffect(Node* sender) {
    sender->stopActions();
    sender->setScale(1);
}

}  // namespace game
