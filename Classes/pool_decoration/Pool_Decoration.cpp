/*
 * Sets up the decorating scene and shares out each touch between the catalogue, the popup, the
 * buttons and the speaker. The catalogue calls celebrate() back, which answers with confetti, a
 * voice and pulsing buttons. Leaving by the done button or by an arrow also returns to the gentle
 * music.
 */
#include "Classes/pool_decoration/Pool_Decoration.h"

#include "Classes/toolkit/PoolSide.h"

namespace game::pool_decoration {
namespace {

const Route kRoute{SceneId::PoolDecoration, Pool_Decoration::scene};

}  // namespace

Pool_Decoration::Pool_Decoration() : Level({SceneId::PoolDecoration, "Larkmeadow_Pool Decoration"}) {
    enableTouch();
    confetti_ = add(ParticleSetup::create(), 40);
    addHomeButton(100);
    addSprite(addFilledPool(this, 1), "Water 1.png", {527, 290})->setScale({0.7f, 0.85f});
    doneButton_ = addSprite(furniture_.floor(), "Setting_done.png", {876, 720});
    addArrows(Arrow{SceneId::PoolCleaning, {338 - I5_Width, 715}}, Arrow{SceneId::Lunch, {972 + I5_Width, 634}}, 50);
    // For the settings panel to show.
    addHiddenSprite(this, "img_panel_decoration.png", {157, 80}, 100);
    TextPopupCreate();
}

void Pool_Decoration::TextPopupCreate() {
    popup_ = TextPopup::addTo(this, "IT'S TIME TO DECORATE THE SWIMMING POOL", 45);
    audio().play("its time to decorate the swimming pool.mp3");
    after(2.0f, &Pool_Decoration::OutOffText);
}

void Pool_Decoration::touchBegan(Vec2 point) {
    // The catalogue hears of the point first, even when the touch then closes the popup and goes
    // no further.
    catalogue_.setTouchPoint(point);
    if (popup_->closeButtonHolds(point)) {
        // Without this the timer from TextPopupCreate() would slide out a popup that has already
        // been closed.
        cancel(&Pool_Decoration::OutOffText);
        return popup_->close();
    }
    if (homeButton()->holds(point)) pressHome();
    if (doneButton_->holds(point)) pressDone();
    speaker_.touchBegan(point);
}

// The order matters: effects stop before the tap sound, which would otherwise be cut off, and the
// timers are cancelled before Done_Action is scheduled, or the scene would never change.
void Pool_Decoration::pressDone() {
    audio().stopAllEffects();
    cancelTimers();
    hideUI();
    TapButtonSound();
    playGentleMusic();
    globals.isPoolDecoration = true;
    globals.isDressUp = false;
    runInstead(doneButton_, throb(0.2f, 0.9f, 1));
    after(0.2f, &Pool_Decoration::Done_Action);
}

void Pool_Decoration::level_redirect(MenuItem* arrow) {
    Level::level_redirect(arrow);
    playGentleMusic();
}

void Pool_Decoration::celebrate() {
    confetti_->ResetParticle(Burst::Phase, kScreenCentre, 0.1f);
    after(0.1f, &Pool_Decoration::admireTheRenovation);
    doneButton_->run(pulse(0.5f, 0.9f, 1));
    arrows()->childWithTag(kNextTag)->run(pulse(0.2f, 0.9f, 1));
}

void Pool_Decoration::admireTheRenovation() {
    // The confetti stops every sound in this frame, so the voice starts in the next.
    run(soundAfter(0.001f, "I LOVE THE RENOVATION AND THE CHANGE .mp3", 3.0f));
}

// The catalogue and the done button are this scene's additions to what the base class hides, so
// showNextPrev() has to bring back the same two.
void Pool_Decoration::hideNextPrev() {
    Level::hideNextPrev();
    catalogue_.setVisible(false);
    doneButton_->setVisible(false);
}

void Pool_Decoration::showNextPrev() {
    Level::showNextPrev();
    catalogue_.setVisible(true);
    doneButton_->setVisible(true);
}

}  // namespace game::pool_decoration
