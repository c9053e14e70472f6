/*
 * Leads the player through mending a chair in a fixed order: saw, new leg, nail, hammer. A touch
 * is offered to the saw first, and after that the state says what the finger carries or which tool
 * is waiting. carry() tests the carried thing against the mark, and its arrival moves the state
 * on. Delayed calls bring in the next thing and start its hint, and the third blow of the hammer
 * ends the repair.
 */
#include "Classes/pool_repair/Chair_Repairing.h"

#include "engine/scene/Director.h"

namespace game::pool_repair {
namespace {

constexpr Vec2 kLegOnChair{482, 355};
constexpr Vec2 kNewLegPlace{698, 417};
constexpr Vec2 kJoint{484, 472};
constexpr Vec2 kToolPlace{720, 545};
constexpr Vec2 kToolHint{780, 485};
constexpr float kHammerScale = 0.7f;
constexpr int kBlowsNeeded = 3;
constexpr std::array<const char*, 6> kChairPraise = {"GOOD JOB .mp3",       "GREAT JOB .mp3", "PERFECT .mp3",
                                                     "THAT'S CORRECT .mp3", "VERY GOOD .mp3", nullptr};

/// Returns its broken leg.
Sprite* addChair(Node* popup) {
    addSprite(popup, "poolRepair_lifeguardChair.png", {462, 442});
    return addSprite(popup, "poolRepair_leg_broken.png", kLegOnChair);
}

}  // namespace

// The mark is declared ahead of the saw, which is given it. The new leg, the nail and the hammer
// start far to the right, at x 1198, 1300 and 2000, and later steps slide them in.
Chair_Repairing::Chair_Repairing()
    : RepairLayer({.done = globals.isChairDone,
                   .closed = globals.isChairClose,
                   .openingLine = "LET'S REPAIR THE CHAIR .mp3",
                   .panel = "poolRepair_panal.png",
                   .panelPlace = {492, 438},
                   .closeButtonPlace = {791, 677},
                   .closeSoundWait = 0.4f}),
      brokenLeg_(addChair(popup())),
      fixedLeg_(addHiddenSprite(popup(), "poolRepair_leg_fixed1.png", kLegOnChair)),
      mark_(addProbe(popup(), {488, 438})),
      saw_(*this, mark_, [this] { dropBrokenLeg(); }),
      newLeg_(addSprite(popup(), "poolRepair_leg_fixed2.png", {1198, 417})),
      nail_(addSprite(popup(), "poolRepair_nail01.png", {1300, 545})),
      hammer_(addSprite(popup(), "poolRepair_hammer_tool.png", {2000, 417})) {
    hammer_->setScale(kHammerScale);
}

void Chair_Repairing::Random_Appriciation() {
    playOneOf(kChairPraise);
}

void Chair_Repairing::Close_Popup() {
    director().pop();
}

void Chair_Repairing::press(Vec2 point) {
    if (saw_.take(point)) return;
    // The hidden fixed leg stands for a step not yet done; once it shows, the new leg can't be
    // taken again.
    if (!fixedLeg_->isVisible() && newLeg_->holds(point)) {
        TapButtonSound();
        pickUp(newLeg_, State::LegInHand, {482, 475});
    } else if (state_ == State::Idle && nail_->holds(point)) {
        TapButtonSound();
        // Caught while sliding in, it must not start to beckon once it is in the wood.
        cancel(&Chair_Repairing::Nail_ZoomInOut);
        pickUp(nail_, State::NailInHand, kJoint);
    } else if (state_ == State::HammerWaiting && hammer_->holds(point)) {
        pickUp(hammer_, State::HammerInHand, kJoint);
    } else if (state_ == State::HammerOnNail && hammer_->holds(point)) {
        hand()->HideHint();
        // A blow needs a second since the last one and fewer than three so far; otherwise the tap
        // just hides the hint.
        if (mayStrike_ && blows_ < kBlowsNeeded) strike();
    }
}

// An arrival changes the state, so later moves of the same touch no longer drag the thing, and
// touchEnded() doesn't put it back.
void Chair_Repairing::touchMoved(Vec2 point) {
    saw_.move(point);
    if (state_ == State::LegInHand && carry(newLeg_, point)) fitLeg();
    // The nail rides 100 above the finger, and it is the nail, not the finger, that has to meet
    // the mark.
    if (state_ == State::NailInHand && carry(nail_, point + Vec2{0, 100})) setNail();
    if (state_ == State::HammerInHand && carry(hammer_, point + Vec2{0, 30})) aimHammer();
}

void Chair_Repairing::touchEnded(Vec2 /*point*/) {
    saw_.release();
    if (state_ == State::LegInHand) {
        putBack(newLeg_, kNewLegPlace, State::Idle);
        newLeg_->run(beckon());
    } else if (state_ == State::NailInHand) {
        putBack(nail_, kToolPlace, State::Idle);
        Nail_ZoomInOut();
    } else if (state_ == State::HammerInHand) {
        // Not Idle, since the nail is already in the joint and Idle would let press() pick it up
        // again.
        putBack(hammer_, kToolPlace, State::HammerWaiting);
        Hammer_ZoomInOut();
    }
}

// The target places the ring and nothing more; arrival is judged against the mark. For the leg the
// ring is at (482, 475) and the mark at (484, 472).
void Chair_Repairing::pickUp(Sprite* thing, State state, Vec2 target) {
    state_ = state;
    thing->stopActions();
    hand()->HideHint();
    showRing(0, target);
}

bool Chair_Repairing::carry(Sprite* thing, Vec2 position) {
    thing->setPosition(position);
    if (!thing->meets(mark_)) return false;
    hideRings();
    return true;
}

void Chair_Repairing::putBack(Sprite* thing, Vec2 place, State state) {
    state_ = state;
    thing->setPosition(place);
    hideRings();
}

void Chair_Repairing::dropBrokenLeg() {
    constexpr Vec2 kStump{519, 507};
    // Moved while the new leg is still three seconds away, because carry() tests against wherever
    // the mark now stands.
    mark_->setPosition(kJoint);
    praiseAfter(1.3f);
    bursts()->ResetParticle(Burst::Tool, kStump, 1.5f);
    moreBursts()->MyParticle(Burst::Tool, kStump, 0.5f);
    // The moves and the pause take 1 + 1.5 + 0.5 seconds, so the old leg is gone at 3.0, just as
    // the new one sets off.
    brokenLeg_->run(sequence(moveBy(1, {0, -20}), delay(1.5f),
                             spawn(moveTo(0.5f, {1300, 526}), SoundAction::create("object out.mp3", 3))));
    newLeg_->run(sequence(delay(3), spawn(moveTo(0.5f, kNewLegPlace), SoundAction::create("object in .mp3", 1)),
                          SoundAction::create("LET'S FIX THE CHAIR.mp3", 3)));
    after(3.0f, &Chair_Repairing::Hide_UseSaw);
}

void Chair_Repairing::Hide_UseSaw() {
    newLeg_->run(beckon());
    hand()->BlinkHint({760, 400});
    saw_.putAway();
}

void Chair_Repairing::fitLeg() {
    state_ = State::Idle;
    park(newLeg_);
    // The dragged sprite is parked, and this one, in place on the chair from the start, takes
    // over.
    fixedLeg_->setVisible(true);
    bursts()->ResetParticle(Burst::Tool, {516, 506}, 0.1f);
    praiseAfter(0.5f);
    // The pause of 1.5 and the slide of 0.5 end at 2.0, which is when the beckoning below begins.
    nail_->run(sequence(delay(1.5f), moveTo(0.5f, {721, 522}), SoundAction::create("13.fix the nails.mp3", 1.33f)));
    after(2.0f, &Chair_Repairing::Nail_ZoomInOut);
}

void Chair_Repairing::Nail_ZoomInOut() {
    nail_->run(beckon());
    hand()->BlinkHint(kToolHint);
}

void Chair_Repairing::setNail() {
    state_ = State::HammerWaiting;
    nail_->setPosition({485, 483});
    bursts()->ResetParticle(Burst::Tool, kJoint, 0.1f);
    praiseAfter(0.5f);
    hammer_->run(sequence(delay(2), moveTo(1, {701, 520}), SoundAction::create("14.use the hammer.mp3", 1.31f)));
    // Matches the hammer's pause of two seconds and slide of one.
    after(3.0f, &Chair_Repairing::Hammer_ZoomInOut);
}

void Chair_Repairing::Hammer_ZoomInOut() {
    hammer_->run(pulse(0.5f, 0.65f, kHammerScale));
    // Once the hammer is on the nail, the hint moves from the tool's resting place to the joint.
    hand()->BlinkHint(state_ == State::HammerOnNail ? Vec2{572, 459} : kToolHint);
}

void Chair_Repairing::aimHammer() {
    state_ = State::HammerOnNail;
    hammer_->setPosition({540, 458});
    Hammer_ZoomInOut();
}

void Chair_Repairing::strike() {
    TapButtonSound();
    // Hammer_TouchManage() lifts this a second later.
    mayStrike_ = false;
    after(1.0f, &Chair_Repairing::Hammer_TouchManage);
    const bool isLast = ++blows_ == kBlowsNeeded;

    // A quick tap comes before the last swing is back, and would leave the hammer askew.
    hammer_->stopActions();
    hammer_->setRotation(0);
    // The count has already gone up, so the three swings are 15, 20 and 25 degrees.
    const float swing = 10 + 5 * blows_;
    hammer_->run(sequence(rotateBy(0.3f, -swing), SoundAction::create("Hammer.mp3", 0.65f), rotateBy(0.3f, swing)));
    // The first blow shows picture 2 and the third picture 4.
    nail_->run(ImageChange::create(numbered("poolRepair_nail0%d.png", blows_ + 1), isLast ? 1 : 0.3f));
    bursts()->MyParticle(Burst::Tool, nail_->position(), 0.4f);
    if (!isLast) return after(0.7f, &Chair_Repairing::Hammer_ZoomInOut);

    // This runs beside the swing begun above, not after it.
    hammer_->run(sequence(delay(0.4f), moveTo(0.5f, {5820, 571})));
    moreBursts()->ResetParticle(Burst::Tool, nail_->position(), 2);
    praiseAfter(0.1f);
    finish(3);
}

}  // namespace game::pool_repair
