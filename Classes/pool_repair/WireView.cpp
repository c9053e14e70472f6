/*
 * Shows a close-up in which three wires are joined by strokes of the finger, and calls back when
 * they are all whole. open_wireView() grows the view, and touches count from one second later.
 * Each move() then puts fingerProbe_ under the finger and lets touchAnEnd() look for an end: the
 * first one met takes its wire in hand, the other one joins it. A join schedules close_wireView(),
 * which does nothing while a wire is still apart. inHand_ points into wires_, so that vector must
 * not grow after the constructor.
 */
#include "Classes/pool_repair/WireView.h"

#include <algorithm>
#include <utility>

namespace game::pool_repair {
namespace {

struct EndPlan {
    const char* half;
    Vec2 halfPlace;
    Vec2 zone;
    Vec2 sparks;
};

struct WirePlan {
    EndPlan ends[2];
    const char* whole;
    Vec2 wholePlace;
    const char* trail;
    Vec2 burst;
};

constexpr WirePlan kWires[] = {
    {.ends = {{"poolRepair_redLeft.png", {490, 478}, {406, 503}, {412, 507}},
              {"poolRepair_redRight.png", {489, 481}, {472, 558}, {473, 564}}},
     .whole = "poolRepair_redWireWhole.png",
     .wholePlace = {492, 479},
     .trail = "Z_redWireTail.plist",
     .burst = {483, 585}},
    {.ends = {{"poolRepair_greenLeft.png", {490, 481}, {459, 616}, {465, 615}},
              {"poolRepair_greenRight.png", {490, 478}, {534, 613}, {537, 610}}},
     .whole = "poolRepair_greenWireWhole.png",
     .wholePlace = {490, 484},
     .trail = "Z_greenWireTail.plist",
     .burst = {426, 512}},
    {.ends = {{"poolRepair_blueLeft1.png", {490, 431}, {605, 324}, {604, 344}},
              {"poolRepair_blueRight1.png", {490, 431}, {676, 352}, {674, 363}}},
     .whole = "poolRepair_blueWireWhole.png",
     .wholePlace = {490, 431},
     .trail = "Z_blueWireTail.plist",
     .burst = {639, 353}},
};

constexpr float kProbeScale = 1.4f;

}  // namespace

// Members are initialised in the order of their declaration, so view_ must stay declared before
// fingerProbe_ and hand_, which are added to it.
WireView::WireView(RepairLayer& repair, std::function<void()> onAllJoined)
    : RepairPart(repair),
      view_(repair.add(Layer::create(), 3)),
      fingerProbe_(addProbe(view_, kScreenCentre, kProbeScale)),
      hand_(addSprite(view_, "Tovrane Hand.png", {500, 543}, 10)),
      onAllJoined_(std::move(onAllJoined)) {
    view_->setScale(0);
    addSprite(view_, "poolRepair_wires_back.png", {490, 439});
    const auto addEnd = [this](const EndPlan& plan) {
        return End{addSprite(view_, plan.half, plan.halfPlace), addProbe(view_, plan.zone, kProbeScale),
                   addParticles(view_, "mobile_short_circuit_paricale.plist", kParked, 1), plan.sparks};
    };
    for (const WirePlan& plan : kWires) {
        wires_.push_back({{addEnd(plan.ends[0]), addEnd(plan.ends[1])},
                          addHiddenSprite(view_, plan.whole, plan.wholePlace),
                          addParticles(layer(), plan.trail, kParked, 4),
                          plan.burst});
    }
    hand_->setScale(0.6f);
    hand_->run(forever(moveTo(1, {580, 546}), moveTo(1, {500, 543})));
    after(0.0f, &WireView::ShowSparkPartcl);
}

void WireView::ShowSparkPartcl() {
    for (const Wire& wire : wires_) {
        for (const End& end : wire.ends) end.sparks->setPosition(end.sparkPlace);
    }
}

void WireView::open_wireView() {
    view_->run(scaleTo(0.5f, 1));
    after(1.0f, &WireView::Wire_On);
}

void WireView::Wire_On() {
    audio().play("4.connect the wires properly.mp3");
    isOn_ = true;
}

void WireView::move(Vec2 finger) {
    if (!isOn_) return;
    fingerProbe_->setPosition(finger);
    touchAnEnd();
    // Asked after touchAnEnd(), which may just have joined the wire and emptied the hand.
    if (!inHand_) return;
    inHand_->trail->setPosition(finger);
    // However often the finger moves, the next crackle has to wait 0.45 s, until Reset_sfx()
    // clears the flag.
    if (!std::exchange(crackleBusy_, true)) {
        after(0.45f, &WireView::Reset_sfx);
        audio().play("cable joint.mp3");
    }
}

void WireView::release() {
    if (!isOn_) return;
    audio().stopAllEffects();
    if (!inHand_) return;
    // Forgets the unfinished stroke, so that both ends can be met again. A joined wire is no
    // longer in hand here and keeps its marks, which stops touchAnEnd() from taking it a second
    // time.
    for (End& end : inHand_->ends) end.isTouched = false;
    dropWire();
}

void WireView::touchAnEnd() {
    for (Wire& wire : wires_) {
        if (inHand_ && inHand_ != &wire) continue;
        for (End& end : wire.ends) {
            if (end.isTouched || !fingerProbe_->meets(end.zone)) continue;
            end.isTouched = true;
            hand_->setVisible(false);
            // exchange() returns the earlier value: null at the first end, which only takes the
            // wire, and the wire itself at the second, which joins it. For the red wire, meeting
            // {406, 503} takes it and {472, 558} then joins it.
            if (std::exchange(inHand_, &wire)) join(wire);
            return;
        }
    }
}

void WireView::join(Wire& wire) {
    dropWire();
    wire.whole->setVisible(true);
    for (const End& end : wire.ends) {
        end.half->setVisible(false);
        park(end.sparks);
    }
    repair().bursts()->MyParticle(Burst::Phase, wire.burstPlace, 0.5f);
    after(2.0f, &WireView::close_wireView);
}

// Needs a wire in hand, as the old pointer is used without a check. Both callers make sure of
// that.
void WireView::dropWire() {
    parkTrail(std::exchange(inHand_, nullptr)->trail);
}

void WireView::close_wireView() {
    if (!std::ranges::all_of(wires_, &Wire::isJoined)) return;
    isOn_ = false;
    repair().bursts()->ResetParticle(Burst::Tool, {472, 455}, 0.1f);
    view_->run(sequence(delay(0.7f), scaleTo(0.5f, 0)));
    onAllJoined_();
}

}  // namespace game::pool_repair
