#include "Classes/pool_repair/Speaker_Repairing.h"

#include <algorithm>

#include "Classes/app/GoogleAnalytics.h"

namespace game::pool_repair {
namespace {

Vec2 traySlot(int index) {
    return {208 + 30 * index, 226};
}

}  // namespace

Speaker_Repairing::Speaker_Repairing()
    : RepairLayer({.done = globals.isSpeakerDone,
                   .closed = globals.isSpeakerClose,
                   .openingLine = "AW WE NEED TO REPAIR THE SPEAKERS.mp3",
                   .panel = "poolRepair_panal.png",
                   .panelPlace = {494, 437},
                   .closeButtonPlace = {810, 687},
                   .backdropPlace = {513, 436},
                   .dimmerStretch = 2.5f}),
      unscrewer_(*this, screws_, Screwdriver::Task::Unscrew, [this] { takeFrontOff(); }),
      tightener_(*this, screws_, Screwdriver::Task::Tighten, [this] { celebrate(); }),
      wires_(*this, [this] { putFrontBack(); }) {
    GoogleAnalytics::sendScreen("Larkmeadow_Speaker_repairing");
    setPosition({0, -50});
    addSprite(popup(), "poolRepair_speaker_back01.png", {479, 439});
    front_ = addSprite(popup(), "speaker_broken_wire.png", {482, 438});
    addSprite(popup(), "poolRepair_speakerBroken.png", {482, 432});
    for (int corner = 0; Screw & screw : screws_) {
        screw.base = addSprite(popup(), "poolRepair_hexagonScrewBase.png", kParked);
        screw.screw = addSprite(popup(), "poolRepair_screw_01.png", kParked, 2);
        screw.moveBaseTo(corner);
        screw.moveScrewTo(corner++);
    }
    unscrewer_.enter();
}

void Speaker_Repairing::press(Vec2 point) {
    unscrewer_.press(point);
    if (!screwsGoBack_) return;
    for (int index = 0; index < kScrewCount; ++index) {
        if (!screws_[index].isBackIn && screws_[index].screw->holds(point)) return takeScrew(index);
    }
    tightener_.press(point);
}

void Speaker_Repairing::touchMoved(Vec2 point) {
    unscrewer_.move(point);
    wires_.move(point);
    if (screwInHand_) carryScrew(point);
    tightener_.move(point);
    // It lies just off the canvas, and would come back into view as the pop-up shrinks.
    if (tightener_.isAtScrews()) unscrewer_.putAway();
}

void Speaker_Repairing::touchEnded(Vec2 /*point*/) {
    unscrewer_.release();
    wires_.release();
    returnScrew();
    tightener_.release();
}

void Speaker_Repairing::takeFrontOff() {
    praiseAfter(1.5f);
    front_->run(
        sequence(ImageChange::create("poolRepair_speaker_halfOpen.png", 2), delay(0.5f), moveTo(0.3f, {1500, 384})));
    after(2.0f, &Speaker_Repairing::Hide_Base);
    wires_.after(3.0f, &WireView::open_wireView);
}

void Speaker_Repairing::Hide_Base() {
    for (const Screw& screw : screws_) screw.base->setVisible(false);
}

void Speaker_Repairing::putFrontBack() {
    praiseAfter(0.08f);
    front_->run(
        sequence(delay(1), moveTo(0.3f, {482, 447}), ImageChange::create("poolRepair_speaker_closed.png", 0.5f)));
    for (int index = 0; index < kScrewCount; ++index) {
        ActionPtr flight = sequence(delay(1.5f), moveTo(0.7f, traySlot(index)));
        if (index == 0) flight = sequence(std::move(flight), SoundAction::create("5.LET'S FIX IT.mp3", 1.3f));
        screws_[index].screw->run(std::move(flight));
    }
    after(2.0f, &Speaker_Repairing::Show_Base);
    after(2.2f, &Speaker_Repairing::Screw_zoomInOut);
}

void Speaker_Repairing::Show_Base() {
    screwsGoBack_ = true;
    for (int corner = 0; const Screw& screw : screws_) {
        screw.base->setVisible(true);
        screw.moveBaseTo(corner++);
    }
}

void Speaker_Repairing::Screw_zoomInOut() {
    for (int index = 0; index < kScrewCount; ++index) {
        // One that was caught in flight is past beckoning.
        if (index != screwInHand_ && !screws_[index].isBackIn) screws_[index].screw->run(pulse(0.5f, 1.1f, 1));
    }
    hand()->BlinkHint({296, 160}, 0.1f);
}

void Speaker_Repairing::takeScrew(int index) {
    // A second finger must not strand the screw in hand, which may be above the canvas.
    if (index != screwInHand_) returnScrew();
    screwInHand_ = index;
    TapButtonSound();
    screws_[index].screw->stopActions();
    hand()->HideHint();
    showRing(index, screws_[index].base->position());
}

void Speaker_Repairing::carryScrew(Vec2 finger) {
    const int index = *screwInHand_;
    Screw& screw = screws_[index];
    screw.screw->setPosition(finger + Vec2{0, 90});
    if (!screw.screw->meets(screw.base)) return;
    screw.moveScrewTo(index);
    screw.isBackIn = true;
    screwInHand_.reset();
    hideRing(index);
    after(0.1f, &Speaker_Repairing::SD2_zoomInOut);
}

void Speaker_Repairing::returnScrew() {
    if (!screwInHand_) return;
    screws_[*screwInHand_].screw->setPosition(traySlot(*screwInHand_));
    hideRing(*screwInHand_);
    screwInHand_.reset();
}

void Speaker_Repairing::SD2_zoomInOut() {
    if (!std::ranges::all_of(screws_, &Screw::isBackIn)) return;
    praiseAfter(0.01f);
    tightener_.enter();
}

void Speaker_Repairing::celebrate() {
    praiseAfter(1.3f);
    finish(3.5f);
}

}  // namespace game::pool_repair
