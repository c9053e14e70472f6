/*
 * Runs the eye-drop pop-up, where one pipette serves both eyes in either order. Carrying it onto
 * an eye's marker sets it down there through holdOver, two squeezes heal the eye, and DoneOne
 * sends it back to rest. pending_ decides what a press means: while it is empty the pipette can be
 * picked up, and while it holds an eye the pipette there can be squeezed. The second eye done
 * closes the pop-up and finishes the treatment.
 */
#include "Classes/hospital/EyeDrops.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {
namespace {

constexpr const char* kPipette = "DoctoreView_pipette%d.png";
constexpr Vec2 kWardEyes = Vec2{519, 634} + kLowered;
constexpr Vec2 kPipetteRest{220, 280};
constexpr Vec2 kPipetteHint{297, 181};
constexpr std::array<Vec2, 2> kOverEye{{{451, 507}, {610, 531}}};
constexpr std::array<Vec2, 2> kReliefBurst{{{390, 435}, {560, 435}}};
constexpr int kSqueezesPerEye = 2;

}  // namespace

EyeDrops::EyeDrops(Doctore_View& ward)
    : CloseUp(ward, {.toolPicture = "DoctoreView_eyewash.png",
                     .away = {-455, 446},
                     .onTray = {200 - I5_Width, 446},
                     .target = kWardEyes,
                     .aboveFinger = 80,
                     .secondsBackAfterMiss = 0.2f,
                     .secondsBackAfterClosing = 0.1f,
                     .backKeyLog = "log 2"}),
      eyes_(ward) {
    // Clear for good: the patient's own red eyes show the soreness on the ward.
    addClearSprite(&ward, "DoctoreView_Char_EyRedL.png", {501, 634}, 3);
    addClearSprite(&ward, "DoctoreView_Char_EyRedR.png", {536, 634}, 3);
}

void EyeDrops::prepare() {
    eyes_.showOnWard(true);
    complain("NEED TO PUT THE EYE DROPS.mp3", 4.5f);
}

void EyeDrops::Create_EyeClean() {
    audio().stopAllEffects();
    audio().play("AWW EYE DROPS .mp3");
    Layer* popUp = newPopUp(20);
    eyes_.addTo(popUp, 1, 2);
    pipette_ = addSprite(popUp, numbered(kPipette, 1), kPipetteRest, 6);
    beckon(pipette_);
    pipetteAtEye_ = addSprite(popUp, numbered(kPipette, 1), kOverEye[kLeftEye], 3);
    drop_ = addClearSprite(popUp, "DoctoreView_drop.png", {396, 457}, 3);
    addCloseButton({863, 622}, 3);
    startOver();
}

void EyeDrops::ComeEyePopup() {
    ward.pauseTouch(1.3f);
    // startOver does not place the pipette, so a reopened pop-up has to. It begins 50 below
    // kPipetteRest and goes to the rest place after its first use.
    pipette_->setPosition({220, 230});
    startOver();
    springOpen();
}

void EyeDrops::startOver() {
    tool()->setOpacity(0);
    pointAt(kPipetteHint);
    eyes_.reset();
    pipette_->setOpacity(255);
    pipetteAtEye_->setOpacity(0);
    pending_.reset();
    squeezes_ = eyesDone_ = 0;
}

void EyeDrops::OutEyePopUp() {
    shrinkAway();
    tool()->setOpacity(255);
}

void EyeDrops::breakOff() {
    // A DoneOne left running would count an eye and turn touch on after the pop-up has gone, or
    // find pending_ emptied by a reopening.
    cancel(&EyeDrops::IndicationDelay);
    cancel(&EyeDrops::DoneOne);
    OutEyePopUp();
    eyes_.hideMarkers();
    ward.markers()->IndicationHide(kTargetMarker);
}

bool EyeDrops::press(Vec2 point) {
    if (!pending_ && pipette_->holds(point)) {
        pickPipette();
    } else if (pending_ && squeezes_ < kSqueezesPerEye && pipetteAtEye_->holds(point)) {
        squeeze();
    } else {
        return false;
    }
    return true;
}

void EyeDrops::pickPipette() {
    ward.hint()->HideHint();
    pipette_->stopActions();
    TapButtonSound();
    eyes_.showMarkers();
    hold(pipette_);
}

void EyeDrops::carry(Vec2 point) {
    pipette_->setPosition(point + Vec2{0, 80});
    if (const auto eye = eyes_.markedIn(pipette_->box())) holdOver(*eye);
}

void EyeDrops::letGo(Sprite* /*thing*/) {
    ward.pauseTouch(0.5f);
    eyes_.hideMarkers();
    returnPipette();
}

void EyeDrops::holdOver(Eye eye) {
    pipetteAtEye_->setPicture(numbered(kPipette, 1));
    pipetteAtEye_->setPosition(kOverEye[eye]);
    pipetteAtEye_->setOpacity(255);
    // The drop hangs 80 below the pipette: over the left eye at (451, 507) it starts from (451,
    // 427).
    drop_->setPosition(kOverEye[eye] - Vec2{0, 80});
    pipette_->setOpacity(0);
    eyes_.serve(eye);
    pending_ = eye;
    hold(nullptr);
    eyes_.hideMarkers();
    after(0.2f, &EyeDrops::IndicationDelay);
}

void EyeDrops::IndicationDelay() {
    ward.markers()->Indication(kTargetMarker, pipetteAtEye_->position());
}

void EyeDrops::squeeze() {
    audio().play("eye drop.mp3");
    MyEffect::SmartJelly(pipetteAtEye_, 0.3f, 0);
    drop_->setOpacity(255);
    // The last move takes the drop, by then faded out, back up the 30 it fell, so the second
    // squeeze starts from the same place. The three parts last 0.61 seconds, about as long as the
    // touch pause below.
    drop_->run(sequence(moveBy(0.5f, {0, -30}), fadeOut(0.1f), moveBy(0.01f, {0, 30})));

    // The first squeeze makes squeezes_ 1, fades the redness to 150 and plays pictures 1 to 2. The
    // second makes it 2, fades the redness to 0, plays 3 to 4 and leaves the rest to DoneOne.
    const bool isLast = ++squeezes_ == kSqueezesPerEye;
    eyes_.redness(*pending_)->run(fadeTo(0.2f, isLast ? 0 : 150));
    pipetteAtEye_->run(frames(isLast ? numbered(kPipette, 3, 4) : numbered(kPipette, 1, 2), 0.1f));
    if (!isLast) return ward.pauseTouch(0.6f);
    ward.disableTouch();
    ward.markers()->IndicationHide(kTargetMarker);
    after(1.5f, &EyeDrops::DoneOne);
}

void EyeDrops::DoneOne() {
    audio().play("FEELING GOOD (AFTER EYE DROP).mp3");
    eyes_.redness(*pending_)->setVisible(false);
    ward.markers()->particleShow(Burst::Tool, kReliefBurst[*pending_]);
    // Emptied after its last use above; from here on a press can pick up the pipette again.
    pending_.reset();
    squeezes_ = 0;
    drop_->setOpacity(0);
    pipetteAtEye_->setOpacity(0);
    pipette_->setOpacity(255);
    returnPipette();
    ward.enableTouch();
    if (++eyesDone_ < std::ssize(kBothEyes)) return;

    // returnPipette has just pointed at the pipette again, which is not wanted once both eyes are
    // done.
    ward.hint()->HideHint();
    eyes_.cheerUp();
    eyes_.showOnWard(false);
    after(0.5f, &EyeDrops::OutEyePopUp);
    playClosingSound();
    finish();
    ward.markers()->particleShow(Burst::Tool, kWardEyes);
}

void EyeDrops::returnPipette() {
    beckon(pipette_);
    pipette_->run(moveTo(0.5f, kPipetteRest));
    pointAt(kPipetteHint);
}

}  // namespace game::hospital
