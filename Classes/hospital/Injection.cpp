/*
 * Runs the injection pop-up as a chain of steps held in step_: the syringe is carried to the arm
 * and pressed, then a band-aid is carried to nearly the same spot. press picks what may be touched
 * in the current step, carry looks for contact with the ring of ringHint_, and restOnArm, inject,
 * DoneInjection and stickBandAid move the chain on. The ward has a band-aid of its own, which
 * appears at the end and walks out with the patient.
 */
#include "Classes/hospital/Injection.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {
namespace {

constexpr const char* kSyringe = "Doctore_Inj_Injection_0%d.png";
constexpr Vec2 kSyringeRest{219, 220};
constexpr Vec2 kBandAidAway{-500, 250};
constexpr Vec2 kBandAidRest{212, 247};
constexpr Vec2 kRestHint{277, 220};

}  // namespace

Injection::Injection(Doctore_View& ward)
    : CloseUp(ward, {.toolPicture = "Doctore_Inj_Injection_panel.png",
                     .away = {-450, 405},
                     .onTray = {195 - I5_Width, 405},
                     .target = {438, 487},
                     .aboveFinger = 100,
                     .secondsBackAfterMiss = 0.5f,
                     .secondsBackAfterClosing = 0.5f,
                     .backKeyLog = "log 1"}),
      wardBandAid_(addSprite(&ward, "Doctore_Inj_bandaid_03.png", {434, 485}, 5)),
      probe_(addHiddenSprite(&ward, "Hidden_fire.png", tool()->position(), 10)),
      ringHint_(ward.add(HintAnimation::create(), 100)) {
    wardBandAid_->setOpacity(0);
}

// The probe is shared with the pop-up, where carry puts it elsewhere, so its place is worked out
// afresh on each call.
const Node* Injection::toolTip() {
    probe_->setPosition(tool()->position() + Vec2{80, 10});
    return probe_;
}

void Injection::toolMissed() {
    // Slightly longer than the 0.5 seconds set for the tool's way back after a miss, so it is home
    // before touch returns.
    ward.pauseTouch(0.6f);
}

void Injection::CreateInjectionPopUp() {
    Layer* popUp = newPopUp(10);
    // The patient's picture has a panel of its own.
    addHiddenSprite(popUp, "Doctore_Inj_panel.png", kScreenCentre);
    addSprite(popUp, numbered("Doctore_Inj_charectre_0%d.png", ward.patientNumber()), {482, 383});
    addHiddenSprite(popUp, "DoctoreView_panel_01.png", kScreenCentre)->setScale({0.8f, 1});
    addCloseButton({846, 635});
    prick_ = addSprite(popUp, "Doctore_Inj_injuries-all.png", {375, 379});
    syringe_ = addSprite(popUp, numbered(kSyringe, 1), kSyringeRest);
    bandAidOnArm_ = addSprite(popUp, "Doctore_Inj_bandaid_02.png", {387, 378});
    bandAid_ = addSprite(popUp, "Doctore_Inj_bandaid_01.png", kBandAidAway);
    startOver(kSyringeRest, kRestHint);
}

void Injection::ComeInjPopUp() {
    // A reopened pop-up starts the syringe at another place than a newly built one; a missed drag
    // returns it to kSyringeRest in both.
    startOver({340, 220}, {403, 188});
    springOpen();
}

void Injection::startOver(Vec2 syringePlace, Vec2 hintPlace) {
    pointAt(hintPlace);
    step_ = Step::CarrySyringe;
    for (Sprite* later : {prick_, bandAidOnArm_, bandAid_}) later->setOpacity(0);
    bandAid_->stopActions();
    bandAid_->setPosition(kBandAidAway);
    // inject leaves the syringe on its last picture.
    syringe_->setPicture(numbered(kSyringe, 1));
    syringe_->setOpacity(255);
    syringe_->setPosition(syringePlace);
    beckon(syringe_);
}

void Injection::OutInjPopUp() {
    ward.disableTouch();
    shrinkAway();
    ringHint_->HideRoundHint();
}

void Injection::breakOff() {
    audio().stopAllEffects();
    // DoneInjection would otherwise turn touch on again and bring in the band-aid after the pop-up
    // has closed.
    cancel(&Injection::DoneInjection);
    OutInjPopUp();
}

// Injecting has no branch here, so presses are refused until DoneInjection makes the band-aid due.
bool Injection::press(Vec2 point) {
    if (step_ == Step::CarrySyringe && syringe_->holds(point)) {
        pick(syringe_, {382, 373});
    } else if (step_ == Step::PressPlunger && ringHint_->ring()->holds(point)) {
        inject();
    } else if (step_ == Step::CarryBandAid && bandAid_->holds(point)) {
        pick(bandAid_, {378, 378});
    } else {
        return false;
    }
    return true;
}

void Injection::pick(Sprite* thing, Vec2 target) {
    ward.hint()->HideHint();
    // The beckoning or the move back to rest would pull against the finger.
    thing->stopActions();
    TapButtonSound();
    hold(thing);
    ringHint_->RoundHint(target, 0.1f);
}

void Injection::carry(Vec2 point) {
    held()->setPosition(point + Vec2{0, 100});
    if (held() == syringe_) {
        // With the finger at (472, 323) the syringe is at (472, 423) and its point at (382, 373),
        // exactly where pick put the ring.
        probe_->setPosition(syringe_->position() - Vec2{90, 50});
        if (probe_->meets(ringHint_->ring())) restOnArm();
    } else if (bandAid_->meets(ringHint_->ring())) {
        stickBandAid();
    }
}

void Injection::letGo(Sprite* thing) {
    park(probe_);
    beckon(thing);
    thing->run(moveTo(0.1f, thing == syringe_ ? kSyringeRest : kBandAidRest));
    ringHint_->HideRoundHint();
    pointAt(kRestHint);
}

void Injection::restOnArm() {
    syringe_->run(moveTo(0.5f, {445, 430}));
    hold(nullptr);
    park(probe_);
    step_ = Step::PressPlunger;
    ringHint_->HideRoundHint();
    ringHint_->RoundHint({492, 466}, 1);
}

void Injection::inject() {
    audio().play("injection.mp3");
    step_ = Step::Injecting;
    ringHint_->HideRoundHint();
    syringe_->run(frames(numbered(kSyringe, 2, 4), 0.1f));
    ward.disableTouch();
    // Pictures 2 to 4 at 0.1 seconds each are through by then.
    after(0.4f, &Injection::DoneInjection);
}

void Injection::DoneInjection() {
    audio().play("A AA IT WAS TOO PAINFUL.mp3");
    step_ = Step::CarryBandAid;
    ward.enableTouch();
    ward.markers()->particleShow(Burst::Tool, {590, 395});
    prick_->setOpacity(255);
    syringe_->setOpacity(0);
    park(syringe_);
    bandAid_->setOpacity(255);
    beckon(bandAid_);
    bandAid_->run(eased(ease::backInOut, moveTo(0.5f, kBandAidRest)));
    pointAt(kRestHint);
}

void Injection::stickBandAid() {
    audio().play("bandage tape.mp3");
    bandAid_->setOpacity(0);
    park(bandAid_);
    bandAidOnArm_->setOpacity(255);
    ward.markers()->particleShow(Burst::Tool, {590, 400});
    OutInjPopUp();
    playClosingSound();
    wardBandAid_->setOpacity(255);
    finish(0.2f);
}

}  // namespace game::hospital
