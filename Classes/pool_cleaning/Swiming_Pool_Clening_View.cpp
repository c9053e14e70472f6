/*
 * Runs the cleaning level as three rounds of two tools, driven by one counter. Touches go to the
 * grip together with the six tools, and a tool that has dealt with its items reports back through
 * the workplace's callback. The second and fourth reports swap the pair of icons on the panel, and
 * the sixth starts the ending, which leads to the decoration scene.
 */
#include "Classes/pool_cleaning/Swiming_Pool_Clening_View.h"

#include "Classes/toolkit/PoolSide.h"

namespace game::pool_cleaning {
namespace {

const Route kRoute{SceneId::PoolCleaning, Swiming_Pool_Clening_View::scene};

// Tool's constructor leaves the icon at scale 0, so the scale has to be restored here or the icon
// would slide in unseen.
void bringIn(const Tool& upper, const Tool& lower) {
    for (Sprite* icon : {upper.icon(), lower.icon()}) {
        icon->setScale(1);
        EntryEffects::EntryAction(icon, 1.0f, EnterFromLeft);
    }
}

void sendOut(const Tool& upper, const Tool& lower) {
    for (Sprite* icon : {upper.icon(), lower.icon()}) EntryEffects::EntryAction(icon, 0.5f, ExitToLeft);
}

}  // namespace

Swiming_Pool_Clening_View::Swiming_Pool_Clening_View()
    : Level({SceneId::PoolCleaning, "Larkmeadow_PoolReparing"}),
      workplace_{.scene = *this,
                 .grip = grip_,
                 .narrator = narrator_,
                 .SwimParticle = add(ParticleCommon::create(), 10),
                 .bursts = add(ParticleSetup::create(), 10),
                 .toolFinished = [this](float wait) { toolFinished(wait); }} {
    addHomeButton(100);
    addArrows(Arrow{SceneId::PoolRepair, {60 - I5_Width, 720}}, Arrow{SceneId::PoolDecoration, {972 + I5_Width, 634}},
              10);
    bringIn(laundryPicker_, garbagePicker_);
    audio().play("TIME TO CLEAN THE SWIMMING POOL.mp3");
    after(2.0f, &Swiming_Pool_Clening_View::FirstTimeTouch);
}

// Runs as the initialiser of poolSide_, before the view's other members exist, so it may use only
// the Level base and its own locals.
Layer* Swiming_Pool_Clening_View::addPoolSide() {
    Layer* poolSide = addFilledPool(this, 2);
    Sprite* glitter = addSprite(poolSide, "Water 1.png", {527, 290});
    glitter->setScale({0.7f, 0.85f});
    glitter->run(forever(frames(numbered("Water %d.png", 1, 20), 0.15f)));
    addSprite(this, "poolDesign_panel2.png", {100 - I5_Width, 400});
    return poolSide;
}

void Swiming_Pool_Clening_View::touchBegan(Vec2 point) {
    if (homeButton()->holds(point)) pressHome();
    grip_.touchBegan(point, std::array<Tool*, 6>{&laundryPicker_, &garbagePicker_, &net_, &trimmer_, &sponge_, &mop_});
}

void Swiming_Pool_Clening_View::toolFinished(float wait) {
    // At an odd count the partner still has work, so the wait is dropped. With the laundry done
    // (1) nothing follows; with the garbage done too (2), FirstTwoDone() comes after the garbage
    // picker's wait.
    switch (++toolsFinished_) {
        case 2: return after(wait, &Swiming_Pool_Clening_View::FirstTwoDone);
        case 4: return after(wait, &Swiming_Pool_Clening_View::SeconTwooDone);
        case 6: return after(wait, &Swiming_Pool_Clening_View::ComplateLevel);
        default: return;
    }
}

void Swiming_Pool_Clening_View::FirstTwoDone() {
    sendOut(laundryPicker_, garbagePicker_);
    bringIn(net_, trimmer_);
}

void Swiming_Pool_Clening_View::SeconTwooDone() {
    // The trimmer may still be in hand after its last cut, so its sprite is parked before the next
    // pair comes in.
    trimmer_.putAway();
    sendOut(net_, trimmer_);
    bringIn(sponge_, mop_);
}

// Counted from here, the popup comes at 0.5 s, touch is back on at 0.7 s and the next scene
// follows at 1.0 s.
void Swiming_Pool_Clening_View::ComplateLevel() {
    disableTouch();
    arrows()->childWithTag(kNextTag)->run(pulse(0.2f, 0.9f, 1));
    workplace_.SwimParticle->particleShow(Burst::Phase, kScreenCentre);
    audio().play("LOOK EVERYTHING IS CLEAN NOW .mp3");
    after(0.5f, &Swiming_Pool_Clening_View::TextPopupCreate);
    after(1.0f, &Swiming_Pool_Clening_View::NextScene);
}

void Swiming_Pool_Clening_View::TextPopupCreate() {
    after(0.2f, &Swiming_Pool_Clening_View::FirstTimeTouch);
    popup_ = TextPopup::addTo(this, "IT'S TIME TO DECORATE THE SWIMMING POOL", 45);
}

void Swiming_Pool_Clening_View::OutOffText() {
    disableTouch();
    if (popup_) popup_->slideOut();
}

}  // namespace game::pool_cleaning
