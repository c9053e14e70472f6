/*
 * Takes the wax stick to the legs, then works in the close-up on a list of WaxZone objects.
 * dragStick() opens the close-up, rub() spreads wax until all zones have strips, and takeStrip()
 * and pull() bring the strips to the shared tray. cmpleteWax() ends the treatment once all zones
 * are gone, and is reached both from letting go and from a check on each frame. step_ decides what
 * a new touch can do, and held_strip is the zone whose strip follows the finger.
 */
#include "Classes/spa/LegWax.h"

#include <algorithm>

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

constexpr Vec2 kHairOnCat[] = {{531, 308}, {466, 306}, {454, 194}, {535, 193}};
// The probe sits 170 above the finger, and this hidden sprite, not the drawn stick, is what is
// tested against the drop marker, the legs and the zones.
constexpr Vec2 kProbeOffset{0, 170};
constexpr Vec2 kSpatulaOut{-289, 300};
constexpr Vec2 kTrayIn{219, 174};
constexpr Vec2 kTrayOut = atLeft(-219, 174);

}  // namespace

LegWax::LegWax(SpaView& spa)
    : Treatment(spa, kWax),
      wax_pot(addHiddenSprite(&spa, "SpaViewwaxtool_01.png", atLeft(177, 383), kToolZ)),
      wax_stick(addHiddenSprite(&spa, "SpaView_waxtool_Stick.png", {179, 398}, kToolZ)),
      wax_stick_2(addHiddenSprite(&spa, "SpaView_waxtool_Stick.png", {-289, 220}, kToolZ)),
      wax_probe(addHiddenSprite(&spa, "Indication.png", {247, 281}, kMarkerZ)),
      strip_target(addHiddenSprite(&spa, "Indication.png", {247, 201}, kMarkerZ)),
      popup_legs(addShrunkSprite(spa.closeUp().layer(), "Spaview_PopupLegs.png", {511, 467}, kCloseUpZ)) {
    wax_probe->setScale(0.2f);
    strip_target->setScale(0.4f);
    for (int i = 0; i < WaxZone::kCount; ++i) {
        wax_hair[i] = addHiddenSprite(&spa, numbered("Spaview_Bodywaxhair_0%d.png", i + 1), kHairOnCat[i], kOnFurZ);
        // held_strip will point into this vector, so it must not grow after the constructor: a
        // reallocation would leave the pointer dangling.
        zones_.emplace_back(spa, *spa.closeUp().layer(), i);
    }
}

void LegWax::request() {
    spa.dropMarker()->setPosition({481, 276});
    setAllVisible(wax_hair, true);
    spa.playAside(2.0f, "I NEED SOME WAXING.mp3", 3.0f);
}

void LegWax::touchBegan(Vec2 point) {
    if (pickTool(point)) {
        spa.dropMarker()->setPosition({452, 200});
        spa.dropMarker()->setVisible(true);
    } else if (step_ == Step::SpatulaOffered || step_ == Step::Spreading) {
        if (wax_stick_2->holds(point)) takeSpatula();
    } else if (step_ == Step::Pulling) {
        takeStrip(point);
    }
}

void LegWax::touchMoved(Vec2 point) {
    if (isToolHeld()) {
        dragStick(point);
    } else if (step_ == Step::Spreading) {
        rub(point);
    } else if (held_strip) {
        pull(*held_strip, point);
    }
}

void LegWax::touchEnded() {
    if (isToolHeld()) {
        dropToolShortOf(spa.dropMarker());
        showStickInHand(false);
    } else if (step_ == Step::Spreading) {
        // The spatula goes back to rest but stays taken: the next drag rubs, wherever it starts.
        for (WaxZone& zone : zones_) zone.hideRubMark();
        offerSpatula(atLeft(289, 330));
    } else if (strip_in_hand) {
        letStripsGo();
    }
}

void LegWax::dragStick(Vec2 finger) {
    spa.hideUI();
    spa.setOpenPopup(Popup::Wax);
    showStickInHand(true);
    wax_stick->setPosition(finger + Vec2{-40, 120});
    wax_probe->setPosition(finger + kProbeOffset);
    if (wax_probe->meets(spa.dropMarker())) open();
}

void LegWax::showStickInHand(bool inHand) {
    tool()->setVisible(!inHand);
    wax_pot->setVisible(inHand);
    wax_stick->setVisible(inHand);
}

void LegWax::open() {
    useUpTool();
    step_ = Step::SpatulaOffered;
    spa.enterCloseUp(Popup::Wax);
    spa.closeUp().openWithoutPanel(0.5f);
    spa.playAside(0.1f, "pop up open.mp3", 2.0f);
    popup_legs->setPicture(numbered("Spaview_PopupLegs_%d.png", spa.currentCat()));
    // The legs have a scale of their own because the layer is shared: at 0 they stay out of sight
    // when EyeMask opens it.
    popup_legs->run(scaleTo(0.5f, 1));
    for (WaxZone& zone : zones_) zone.appear();

    showStickInHand(false);
    runInstead(tool(), moveTo(0.5f, ToolTray::tool_home(kSpotCream)));
    spa.tray().withdraw(0.5f);
    wax_stick_2->setVisible(true);
    offerSpatula({289, 330});
}

void LegWax::offerSpatula(Vec2 place) {
    runInstead(wax_stick_2, moveTo(0.5f, place));
    beckon(wax_stick_2);
}

void LegWax::takeSpatula() {
    step_ = Step::Spreading;
    TapButtonSound();
    // An action still running, such as the 0.5 s slide, would move the spatula against the finger.
    wax_stick_2->stopActions();
    for (WaxZone& zone : zones_) zone.showRubMark();
}

void LegWax::rub(Vec2 finger) {
    wax_stick_2->setPosition(finger + Vec2{-40, 80});
    wax_probe->setPosition(finger + kProbeOffset);
    spa.hideUI();
    for (WaxZone& zone : zones_) {
        if (wax_probe->meets(popup_legs)) zone.hideRubMark();
        if (!zone.takesWaxFrom(wax_probe)) continue;
        spa.playToolSound("wax mask.mp3");
        zone.spreadWax();
        if (zone.hasStrip()) spa.LegWaxPrtcl()->setPosition(zone.strip()->position());
    }
    // Pulling begins only when every zone has its strip. The finger is still down then, but
    // held_strip is null, so the rest of this drag pulls nothing.
    if (!std::ranges::all_of(zones_, &WaxZone::hasStrip)) return;
    step_ = Step::Pulling;
    wax_stick_2->run(moveTo(0.5f, kSpatulaOut));
    for (WaxZone& zone : zones_) zone.startPointing();
}

void LegWax::takeStrip(Vec2 point) {
    Sprite* tray = spa.closeUp().tray();
    // After a strip is pulled off, the tray waits 0.3 s and leaves in 0.1 s; for those 0.4 s it is
    // busy and no new strip can be taken.
    if (!popup_legs->holds(point) || isBusy(tray)) return;
    const auto touched = std::ranges::find_if(zones_, [point](const WaxZone& zone) { return zone.holds(point); });
    if (touched == zones_.end()) return;
    TapButtonSound();
    tray->run(moveTo(0.2f, kTrayIn));
    held_strip = &*touched;
    strip_in_hand = true;
}

void LegWax::pull(WaxZone& zone, Vec2 finger) {
    // From the first pull on, the end is looked for on each frame, so it is noticed without
    // another touch.
    everyFrame(&LegWax::cmpleteWax);
    for (WaxZone& each : zones_) each.showHand(false);
    zone.follow(finger);
    spa.hideUI();
    Sprite* tray = spa.closeUp().tray();
    tray->setVisible(true);
    tray->run(scaleTo(0.1f, 1));

    // The tray comes to rest at x = 219. Until it is past 200, a strip held over the target just
    // keeps following the finger.
    const bool trayHasArrived = tray->position().x > 200;
    if (!trayHasArrived || !zone.strip()->meets(strip_target)) return;
    if (!isBusy(zone.strip())) {
        audio().stopAllEffects();
        audio().play("wax remove.mp3");
        spa.LegWaxPrtcl()->setPosition(tray->position() + Vec2{40, 0});
    }
    zone.pullOff();
    // The rest of this drag moves nothing, but strip_in_hand stays true, so letting go still runs
    // letStripsGo().
    held_strip = nullptr;
    runInstead(tray, sequence(delay(0.3f), moveTo(0.1f, kTrayOut)));
}

void LegWax::letStripsGo() {
    held_strip = nullptr;
    for (WaxZone& zone : zones_) {
        zone.showHand(true);
        zone.goHome();
    }
    cmpleteWax();
}

void LegWax::cmpleteWax() {
    if (!std::ranges::all_of(zones_, &WaxZone::isGone)) return;
    // Closes both ways back in: the check on each frame is cancelled, and with strip_in_hand false
    // touchEnded() no longer gets here. Without it the treatment would be finished again on the
    // next frame.
    endPulling();
    step_ = Step::Done;
    spa.leaveCloseUp();
    spa.voice().say(Line::NoMoreHair);
    spa.closeUp().close(0.2f, 0.5f);
    popup_legs->run(sequence(delay(0.5f), scaleTo(0.2f, 0)));
    setAllVisible(wax_hair, false);
    spa.clapAfter(1.5f);
    spa.finishTreatment(3.0f);
}

// Goes back to Closed from whichever step is current. The hair on the cat is left as it is, since
// within this class only cmpleteWax() takes it off.
void LegWax::resetWax() {
    tool()->stopActions();
    startOver(0.5f, 0.48f);
    endPulling();
    step_ = Step::Closed;
    showStickInHand(false);
    wax_stick_2->run(moveTo(0.5f, kSpatulaOut));
    spa.closeUp().close(0.5f);
    popup_legs->run(scaleTo(0.5f, 0));
    for (WaxZone& zone : zones_) zone.reset();
}

void LegWax::endPulling() {
    cancel(&LegWax::cmpleteWax);
    held_strip = nullptr;
    strip_in_hand = false;
    // Replaces whatever the tray is doing, so one that is still on its way in turns back at once.
    runInstead(spa.closeUp().tray(), moveTo(0.4f, kTrayOut));
}

}  // namespace game::spa
