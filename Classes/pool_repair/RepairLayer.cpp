#include "Classes/pool_repair/RepairLayer.h"

#include "Classes/pool_repair/Pool_Repair.h"
#include "engine/scene/Director.h"

namespace game::pool_repair {

Sprite* addProbe(Node* parent, Vec2 position, float scale) {
    Sprite* probe = addHiddenSprite(parent, "fire.png", position);
    probe->setScale(scale);
    return probe;
}

void parkTrail(Particles* trail) {
    park(trail);
    trail->reset();
}

RepairLayer::RepairLayer(const Setting& setting)
    : setting_(setting),
      bursts_(add(ParticleSetup::create(), 1000)),
      moreBursts_(add(ParticleSetup::create(), 1000)),
      backdrop_(addSprite(this, "Complete_PopupBg.png", setting.backdropPlace)),
      popup_(add(Layer::create(), 2)) {
    setTouchEnabled(true);
    for (HintAnimation*& ring : rings_) ring = add(HintAnimation::create(), 100);
    hand_ = add(HintAnimation::create(), 100);
    addDimmer(popup_, {1, setting.dimmerStretch});
    addSprite(popup_, setting.panel, setting.panelPlace);
    closeButton_ = addSprite(popup_, "poolRepair_close_button.png", setting.closeButtonPlace);
    run(soundAfter(1, setting.openingLine, 3));
}

void RepairLayer::hideRings() {
    for (HintAnimation* ring : rings_) ring->HideRoundHint();
}

void RepairLayer::touchBegan(Vec2 point) {
    closeButton_->holds(point) ? closeByButton() : press(point);
}

void RepairLayer::finish(float wait) {
    setting_.done = Repair::Repaired;
    popup_->run(sequence(delay(wait), scaleTo(0.5f, 0)));
    after(wait + 0.5f, &RepairLayer::removeParent);
}

void RepairLayer::closeByButton() {
    setTouchEnabled(false);
    TapButtonSound();
    closeButton_->run(sequence(scaleTo(0.1f, 0.9f), scaleTo(setting_.closeButtonRecovery, 1)));
    popup_->run(sequence(delay(0.2f), scaleTo(0.2f, 0)));
    backdrop_->run(soundAfter(setting_.closeSoundWait, "pop up close.mp3", 3));
    // A finished repair is already waiting to close, but later.
    restart(0.5f, &RepairLayer::removeParent);
}

void RepairLayer::removeParent() {
    audio().stopAllEffects();
    if (auto* hub = dynamic_cast<Pool_Repair*>(parent())) hub->hintBrokenThings();
    setting_.closed = true;
    removeFromParent();
}

void RepairLayer::Close_Popup() {
    setting_.closed = true;
    director().pop();
}

}  // namespace game::pool_repair
