/*
 * Runs the tea-bag pop-up as three steps kept in step_. While PuttingOn, a loose bag is dragged
 * from the saucer and putOn swaps it for the one lying on the eye; the second bag starts the clock
 * and Soaking. ComlateEyes ends that after kSoakSeconds and marks both eyes again, and in
 * PullingOff a press on a marker takes a bag away. bagsPlaced_ counts up to two and back to zero,
 * which leads to ComplateTool and the end of the treatment.
 */
#include "Classes/hospital/EyeMask.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {
namespace {

constexpr std::array kRightEyeFirst = {kRightEye, kLeftEye};
constexpr std::array<Vec2, 2> kOnSaucer{{{238, 230}, {323, 230}}};
constexpr std::array<Vec2, 2> kOnEye{{{447, 417}, {625, 418}}};
constexpr Vec2 kSaucerHint{392, 189};
constexpr Vec2 kClockAway{236, 1500};
constexpr float kSoakSeconds = 3;

}  // namespace

EyeMask::EyeMask(Doctore_View& ward)
    : CloseUp(ward, {.toolPicture = "Doctore_pannelteaBag_04.png",
                     .away = {-480, 420},
                     .onTray = {225 - I5_Width, 420},
                     .target = Vec2{520, 640} + kLowered,
                     .aboveFinger = 100,
                     .secondsBackAfterMiss = 0.5f,
                     .secondsBackAfterClosing = 0.5f,
                     .backKeyLog = "log 3"}),
      eyes_(ward) {}

void EyeMask::prepare() {
    eyes_.showOnWard(true);
    complain("AW THE EYE MASK .mp3", 2.5f);
}

void EyeMask::Create_TeaBeg() {
    Layer* popUp = newPopUp(10);
    eyes_.addTo(popUp, 0, 0);
    addSprite(popUp, "DoctoreView_panel_01.png", kScreenCentre);
    clock_ = addSprite(popUp, "Doctore_Tea_clock_01.png", kClockAway);
    clockHand_ = addSprite(popUp, "Doctore_Tea_up.png", kClockAway);
    clockHand_->setAnchor({0.8f, 0.1f});
    addSprite(popUp, "Doctore_Tea_tray_02.png", {220, 185});
    for (Eye eye : kRightEyeFirst) looseBags_[eye] = addSprite(popUp, "Doctore_Tea_teaBag_02.png", kOnSaucer[eye], 4);
    for (Eye eye : kRightEyeFirst) bagsOnEyes_[eye] = addSprite(popUp, "Doctore_Tea_teaBag_01.png", kOnEye[eye], 4);
    addCloseButton({860, 610});
    startOver();
}

void EyeMask::ComeTeaBeg() {
    startOver();
    springOpen();
}

void EyeMask::startOver() {
    pointAt(kSaucerHint);
    eyes_.reset();
    step_ = Step::PuttingOn;
    bagsPlaced_ = 0;
    for (Eye eye : kBothEyes) {
        bagsOnEyes_[eye]->setOpacity(0);
        looseBags_[eye]->setOpacity(255);
        looseBags_[eye]->setPosition(kOnSaucer[eye]);
    }
    // Hidden as well as out of the way, or they would fly past while the pop-up is small.
    for (Sprite* part : {clock_, clockHand_}) {
        // A visit broken off during the soak leaves the hand turning, and a running action would
        // overwrite the values set here.
        part->stopActions();
        part->setPosition(kClockAway);
        part->setOpacity(0);
    }
    clockHand_->setRotation(0);
}

void EyeMask::OutTeaBeg() {
    ward.disableTouch();
    shrinkAway();
    eyes_.hideMarkers();
}

void EyeMask::breakOff() {
    ticking_.stop();
    cancel(&EyeMask::ComlateEyes);
    OutTeaBeg();
}

// Soaking takes the same path as PullingOff, and relies on putOn having hidden the markers to find
// no eye.
bool EyeMask::press(Vec2 point) {
    if (step_ == Step::PuttingOn) return pickBag(point);
    const auto eye = eyes_.markedIn({point, point});
    if (eye) pullOff(*eye, point);
    return eye.has_value();
}

bool EyeMask::pickBag(Vec2 point) {
    for (Eye eye : kRightEyeFirst) {
        Sprite* bag = looseBags_[eye];
        // Opacity doubles as the record of which bags are used: a placed bag stays, transparent,
        // where it met the eye's marker, and must not be picked up again there.
        if (bag->opacity() < 255 || !bag->holds(point)) continue;
        ward.hint()->HideHint();
        TapButtonSound();
        hold(bag);
        eyes_.showMarkers();
        return true;
    }
    return false;
}

void EyeMask::carry(Vec2 point) {
    held()->setPosition(point);
    if (const auto eye = eyes_.markedIn(held()->box())) putOn(*eye);
}

void EyeMask::letGo(Sprite* bag) {
    const Vec2 place = kOnSaucer[bag == looseBags_[kLeftEye] ? kLeftEye : kRightEye];
    bag->run(moveTo(0.2f, place - Vec2{I5_Width, 0}));
    // As long as the move, because pickBag does not stop a bag's actions and one caught on its way
    // would be pulled from the finger.
    ward.pauseTouch(0.2f);
    eyes_.hideMarkers();
    pointAt(kSaucerHint);
}

void EyeMask::putOn(Eye eye) {
    audio().play("tea bag put.mp3");
    ward.markers()->particleShow(Burst::Tool, eyes_.pointOf(eye));
    bagsOnEyes_[eye]->setOpacity(255);
    held()->setOpacity(0);
    hold(nullptr);
    eyes_.serve(eye);
    // Cleared while the bag covers it, so the eye is healed when the bag comes off.
    eyes_.redness(eye)->setOpacity(0);
    eyes_.hideMarkers();
    if (++bagsPlaced_ < std::ssize(kBothEyes)) return;
    startClock();
    if (eye == kRightEye) audio().play("THE EYE MASK IS VERY GOOD .mp3");
}

void EyeMask::startClock() {
    step_ = Step::Soaking;
    for (Sprite* part : {clock_, clockHand_}) part->setOpacity(255);
    clock_->setPosition({236, 540});
    EntryEffects::EntryAction(clock_, 0.5f, EnterFromTop);
    clockHand_->setPosition({237, 538});
    // Four full turns, 1440 / 360, in the three seconds of the soak, starting from the 0 that
    // startOver sets.
    clockHand_->run(rotateTo(kSoakSeconds, 1440));
    ticking_.playLooped("Time clock.mp3");
    after(kSoakSeconds, &EyeMask::ComlateEyes);
}

void EyeMask::ComlateEyes() {
    step_ = Step::PullingOff;
    EntryEffects::EntryAction(clock_, 0.5f, ExitToTop);
    clock_->run(sequence(delay(0.5f), fadeOut(0)));
    clockHand_->setOpacity(0);
    ticking_.stop();
    // putOn marked both eyes as served, and showMarkers would otherwise park their markers instead
    // of putting them on the eyes.
    eyes_.unserveBoth();
    eyes_.showMarkers();
}

void EyeMask::pullOff(Eye eye, Vec2 point) {
    audio().play("tea bag pick out.mp3");
    bagsOnEyes_[eye]->setOpacity(0);
    eyes_.hideMarker(eye);
    looseBags_[eye]->setOpacity(255);
    looseBags_[eye]->setPosition(point);
    looseBags_[eye]->run(moveTo(0.2f, kOnSaucer[eye]));
    if (--bagsPlaced_ > 0) return;
    markDone();
    eyes_.cheerUp();
    ward.disableTouch();
    after(0.3f, &EyeMask::ComplateTool);
}

void EyeMask::ComplateTool() {
    // Each burst is 20 above that eye's place in kOnEye, such as 438 over 418.
    for (Vec2 point : {Vec2{625, 438}, Vec2{447, 437}}) addParticles(&ward, "ToolCompleteParticle.plist", point, 10000);
    OutTeaBeg();
    playClosingSound();
    eyes_.showOnWard(false);
    finish();
}

}  // namespace game::hospital
