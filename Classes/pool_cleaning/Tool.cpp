/*
 * Carries out the life of a tool: shown as an icon, taken in hand with its markers lit, moved with
 * the finger, then sent back to the panel. Icon and sprite take turns, and the icon's opacity also
 * records whether the tool can be taken.
 */
#include "Classes/pool_cleaning/Tool.h"

namespace game::pool_cleaning {

Tool::Tool(const Workplace& workplace, const Design& design, Items items)
    : ScenePart(workplace.scene),
      workplace_(workplace),
      items_(std::move(items)),
      sprite_(addSprite(layer(), design.picture, design.rest, design.z)),
      design_(design),
      icon_(addSprite(layer(), design.icon, design.iconPlace)),
      probe_(addHiddenSprite(layer(), "Hidden_fire.png", kParked)) {
    sprite_->setAnchor(design.anchor);
    sprite_->setOpacity(0);
    icon_->setScale(0);
    probe_->setScale(design.probeScale);
}

void Tool::take(Vec2 finger) {
    // At opacity 0 the icon fails isOfferedAt(), so a tool in hand can't be taken again.
    icon_->setOpacity(0);
    sprite_->setOpacity(255);
    for (int item = 0; item < itemCount(); ++item) {
        if (wantsMarker(item)) workplace_.SwimParticle->Indication(design_.firstMarker + item, items_[item].home);
    }
    onTaken(finger);
}

void Tool::release() {
    onReleased();
    park(probe_);
    hideMarkers();
    goBack();
}

void Tool::holdAt(Vec2 position) {
    sprite_->setPosition(position);
    probe_->setPosition(position + design_.probeOffset);
}

std::optional<int> Tool::markedItemInReach() const {
    for (int item = 0; item < itemCount(); ++item) {
        if (reaches(workplace_.SwimParticle->marker(design_.firstMarker + item))) return item;
    }
    return std::nullopt;
}

void Tool::hideMarkers() {
    for (int item = 0; item < itemCount(); ++item) hideMarker(item);
}

void Tool::goBack(float seconds) {
    sprite_->run(sequence(moveTo(seconds, design_.rest), fadeTo(0.01f, 0)));
    // The icon waits as long as the sprite flies, so it appears on landing. isFinished() is read
    // now, not then, so itemsDone_ must be up to date before the call.
    icon_->run(sequence(delay(seconds), fadeTo(0.01f, isFinished() ? kUsedUp : kOffered)));
}

void Tool::finish(float wait) {
    workplace_.grip.letGo();
    goBack();
    workplace_.toolFinished(wait);
}

}  // namespace game::pool_cleaning
