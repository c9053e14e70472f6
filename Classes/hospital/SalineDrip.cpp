/*
 * Leads through the drip with one counter, step_, that IvaBegIndication raises. bringTools rolls
 * the stand in and schedules the first call, and each accepted tap does its own work and then
 * schedules the next call through awaitNextStep. At kFlowing the treatment finishes.
 */
#include "Classes/hospital/SalineDrip.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {
namespace {

constexpr const char* kFullBag = "Doctore_iv_ivBag_01.png";
constexpr const char* kSqueezedBag = "Doctore_iv_ivBag_02.png";
constexpr Vec2 kAtTheBag{196, 478};

}  // namespace

SalineDrip::SalineDrip(Doctore_View& ward) : Treatment(ward), stand_(ward.add(Layer::create(), 10)) {
    stand_->setPosition(Vec2{-500, 0} + kLowered);
    addSprite(stand_, "Doctore_iv_ivStand.png", {93, 405});
    addHiddenSprite(stand_, "Doctore_iv_fluid1.png", {252, 574});
    addHiddenSprite(stand_, "Doctore_iv_fluid2.png", {252, 598});
    looseLine_ = addSprite(stand_, "Doctore_iv_ivConected_02.png", {135, 565});
    bag_ = addSprite(stand_, kSqueezedBag, {154, 602});
    lineInArm_ = addHiddenSprite(stand_, "Doctore_iv_ivConected_01.png", {299, 387});
    lineInArm_->setScale({1.02f, 1.2f});
}

void SalineDrip::bringTools() {
    stand_->run(moveTo(0.5f, kLowered));
    after(0.6f, &SalineDrip::IvaBegIndication);
}

void SalineDrip::IvaBegIndication() {
    bag_->swapTexture(kFullBag);
    // From kArriving (0) the first call gives kConnect and a hint, two more give the two presses,
    // and the fourth reaches kFlowing and goes on to the finish.
    if (++step_ < kFlowing) return ward.hint()->BlinkHint(kAtTheBag, 0.5f);
    ward.markers()->particleShow(Burst::Tool, kAtTheBag);
    ward.disableTouch();
    finish();
}

// A tap does not change step_ itself, as that comes half a second later, so the one that connects
// the line cannot also press the bag.
void SalineDrip::touchBegan(Vec2 point) {
    if (step_ == kConnect && looseLine_->holds(point)) connectLine();
    if (step_ >= kFirstPress && ward.hint()->hand()->holds(point)) pressBag();
}

void SalineDrip::connectLine() {
    audio().play("iv pit in hand.mp3");
    ward.PickTool();
    looseLine_->setVisible(false);
    lineInArm_->setVisible(true);
    awaitNextStep();
}

void SalineDrip::pressBag() {
    audio().play("bottle press.mp3");
    bag_->run(scaleThrough(0.2f, {{0.8f, 1}, {1, 1}}));
    bag_->swapTexture(kSqueezedBag);
    awaitNextStep();
}

void SalineDrip::awaitNextStep() {
    ward.markers()->IndicationHide(kTargetMarker);
    ward.hint()->HideHint();
    after(0.5f, &SalineDrip::IvaBegIndication);
}

}  // namespace game::hospital
