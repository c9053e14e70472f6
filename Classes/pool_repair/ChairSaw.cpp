/*
 * Runs the saw from touches that its owner passes in through take(), move() and release(). The
 * icon is dragged to the cut mark and parked, and the working saw appears in its stead. Moving the
 * finger then counts strokes, and the ninth calls onCutThrough_. The grip records which of the two
 * tools the finger holds, if either.
 */
#include "Classes/pool_repair/ChairSaw.h"

#include <utility>

namespace game::pool_repair {
namespace {

constexpr Vec2 kIconPlace{669, 272};
constexpr Vec2 kSawPlace{465, 395};
constexpr float kTeethY = 438;
constexpr float kLeftmostFinger = 376;
constexpr float kRightmostFinger = 500;
constexpr int kHalfwayStroke = 4;
constexpr int kLastStroke = 9;
constexpr std::array kEncouragement = {"GREAT GOING .mp3", "11.CUT IT PROPERLY.mp3"};

}  // namespace

ChairSaw::ChairSaw(RepairLayer& repair, const Sprite* cutMark, std::function<void()> onCutThrough)
    : RepairPart(repair),
      icon_(addSprite(popup(), "poolRepair_woodSaw_icon.png", kIconPlace)),
      saw_(addHiddenSprite(popup(), "poolRepair_woodSaw_tool.png", kSawPlace, 1)),
      cutMark_(cutMark),
      probes_{addProbe(popup(), kParked), addProbe(popup(), kParked)},
      sawingHand_(addHiddenSprite(popup(), "Tovrane Hand.png", {478, 419}, 10)),
      onCutThrough_(std::move(onCutThrough)) {
    EntryEffects::EntryAction(icon_, 3, EnterFromRight);
    icon_->run(beckon());
    repair.hand()->BlinkHint({820, 210}, 1);
    saw_->setRotation(20);
    sawingHand_->setScale(0.6f);
    sawingHand_->run(forever(moveTo(1, {403, 419}), moveTo(0.01f, {478, 419})));
}

bool ChairSaw::take(Vec2 point) {
    // Just one of the two can be taken: the icon until the saw shows, and the saw from then on.
    if (!(saw_->isVisible() ? saw_ : icon_)->holds(point)) return false;
    TapButtonSound();
    if (saw_->isVisible()) {
        grip_ = Grip::Saw;
        holdStill();
        sawingHand_->setVisible(false);
    } else {
        grip_ = Grip::Icon;
        icon_->stopActions();
        repair().hand()->HideHint();
        repair().showRing(0, {486, 433});
    }
    return true;
}

void ChairSaw::move(Vec2 finger) {
    if (grip_ == Grip::Icon) dragIcon(finger);
    if (grip_ == Grip::Saw && saw_->isVisible() && finger.x > kLeftmostFinger && finger.x < kRightmostFinger) {
        work(finger.x);
    }
}

void ChairSaw::release() {
    sound_.stop();
    if (grip_ == Grip::Icon) {
        icon_->setPosition(kIconPlace);
        icon_->run(beckon());
        repair().hideRings();
    }
    grip_ = Grip::None;
}

void ChairSaw::dragIcon(Vec2 finger) {
    icon_->setPosition(finger + Vec2{-60, 65});
    if (!icon_->meets(cutMark_)) return;
    // Dropping the grip first keeps release() from putting the parked icon back in its place. It
    // also means that the finger must be lifted and must touch the saw before it can cut.
    grip_ = Grip::None;
    park(icon_);
    saw_->setVisible(true);
    after(2.0f, &ChairSaw::funUseSawON);
    repair().hideRings();
    sawingHand_->setVisible(true);
}

void ChairSaw::work(float fingerX) {
    holdStill();
    // Each working move restarts this wait, so the saw pulses again after five seconds without
    // one.
    after(5.0f, &ChairSaw::funUseSawON);
    saw_->setPosition({fingerX + 30, kSawPlace.y});
    // The exchange sets the flag and reports its old value, so however many moves arrive, the
    // sound starts at most once in 2.5 seconds.
    if (!std::exchange(soundBusy_, true)) {
        after(2.5f, &ChairSaw::Vocal_Reset);
        sound_.play("wood cut with jigsaw.mp3");
    }
    addParticles(layer(), "my_Cutting.plist", cutMark_->position(), 10)->removeWhenFinished();

    probes_[0]->setPosition({fingerX + 110, kTeethY});
    probes_[1]->setPosition({fingerX + 70, kTeethY});
    // The parity of the count picks the probe that must meet the mark next. With the mark at x
    // 488, probe 0 is centred on it when the finger is at 378, and probe 1 at 418, so the finger
    // has to go to and fro.
    if (probes_[strokes_ % 2]->meets(cutMark_)) {
        ++strokes_;
        Leg_Cut();
    }
}

void ChairSaw::Leg_Cut() {
    if (strokes_ == kHalfwayStroke) playOneOf(kEncouragement);
    // An exact match, so a tenth stroke can't call the callback again.
    if (strokes_ != kLastStroke) return;
    sound_.stop();
    grip_ = Grip::None;
    saw_->run(sequence(delay(2), moveTo(0.5f, {1300, 526})));
    onCutThrough_();
}

// The scale is reset because a pulse may be stopped halfway.
void ChairSaw::holdStill() {
    saw_->stopActions();
    saw_->setScale(1);
    cancel(&ChairSaw::funUseSawON);
}

}  // namespace game::pool_repair
